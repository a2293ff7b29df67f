// The privileges tab: a carousel of the VIP levels, each with its badge, its privileges and its award box.
#pragma once

#include "host/kit/gameUi/claimButton.hpp"
#include "host/sdk/rechargeModel.hpp"
#include "old_scenes/recharge/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace recharge {

/// A level's award box: 0 below the player's level, 1 claimable, 2 or 3 claimed.
enum class BoxState { locked = 0, claimable = 1, claimed = 2, justClaimed = 3 };

/// The label that names a neighbouring level.
std::string levelLabel(int level);

class PrivilegesView : public ActivityView<Action> {
public:
    PrivilegesView(Group parent, Delegate<Action> delegate);

    void init(const rechargeModel::Privileges& data, int envoyVip);
    /// Keeps the highest VIP level that the player had when the tab showed.
    void afterShowTab();
    void removeTab() {}

private:
    struct AwardBox {
        Group root;
        gameUiMod::ClaimButton claim;
    };

    Object addPage(int level, const rechargeModel::Privileges& data, int envoyVip);
    void addAwardBox(Group page, int level, const rechargeModel::VipAward& record);
    void addPrivileges(Group page, const Rich& text);
    void setState(int level, BoxState state);
    void showArrows(int page);

    std::optional<int> recordedVip;
    Widget<myWidget::SlideView> slide;
    std::map<int, AwardBox> boxes;
    Group leftArrow, rightArrow;
    Text leftLabel, rightLabel;
};

}
