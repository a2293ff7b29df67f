// The pop-up of temporary buffs: one can be bought before each duel.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "scenes/crossBattle/views/preFight/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace crossBattle::preFight {

class AttributeView : public ActivityView<Action> {
public:
    AttributeView(Group parent, Delegate<Action> delegate, std::shared_ptr<const Model> model,
                  Fn<void(const Json& index, int position)> onRelease);

    /// With `isShowBuyAni` a bought buff is stamped in.
    void reloadAttView(bool isShowBuyAni = false);

private:
    Group addRow(const TempAttr& buff, int position, bool isShowBuyAni);
    void tryBuy(const TempAttr& buff, int position);

    std::shared_ptr<const Model> model;
    Fn<void(const Json& index, int position)> onRelease;
    Widget<popupMod::PromptBox> box;
    Group page;
};

/// The buff's own picture by its kind and grade.
std::string buffIcon(const TempAttr& buff);

}
