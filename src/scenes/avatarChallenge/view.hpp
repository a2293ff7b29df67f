// The avatar challenge panel that the rank screens of the rank races embed: the entry, the barrage of avatars that
// came to this server, the gift box that buys or activates one, the rank board of the server it was sent to, and the
// list of the avatars that came, with their defence boxes. It keeps nothing of its own but its groups.
#pragma once

#include "engine/display/view.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/avatarChallenge/model.hpp"

namespace avatarChallengeView {

/// The entry, by the kind that the model had when it was made.
class Entrance : public View {
public:
    Entrance(Group parent, std::optional<int> buttonType);

    /// Builds the button again, of the same kind.
    void updateButton();
    /// 1 shows the red dot.
    void displayRedPoint(int redPoint);

private:
    std::optional<int> kind;
    Widget<myWidget::Button> button;
};

/// A fresh panel, in place of the groups of an earlier one; the host puts it above its content. A purchase leaves the
/// model's state as it was mapped, so `onPurchased` runs once one completes, for the host to fetch and map its block
/// again: until then the gift box would still offer what he has bought.
Group create(Fn<void()> onPurchased = {});
void mapModelData(const Json& block);
/// Made inside the panel; the host places it.
Widget<Entrance> createButtnonEntrance();
void createAvatarChallengeAni();
/// What the challenger's entry does, by the model's state: the gift box, the rank board, or nothing.
void controlContentShow();
void createChallengeList(const std::vector<avatarChallengeModel::DefenceRecord>& list);

}
