// The final battle's small widgets: the layered blood bar and the role card of the target box.
#pragma once

#include "host/kit/gameUi/controls.hpp"
#include "scenes/championChinaNew1/hegemony/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace championChinaNew1::hegemony {

/// The two count-down bars at the top of the battlefield, below the inset: the phase's and, under it, the whole
/// battle's with its clock.
constexpr double countdownY = 60, totalBelow = 64, totalHeight = 44;
/// Below the inset, where the lower bar ends and nothing that flies over the seats may reach.
constexpr double topBarsBottom = countdownY + totalBelow + totalHeight / 2;

struct BloodProgressOptions {
    Count curBlood = 0;
    std::optional<Count> unitBlood{};  ///< The record's unit without it.
    double width = 169;
    double height = 21;
    double numTextSize = 0;
    double numBgScale = 1;
    int isShowNum = 1;
};

class BloodProgress : public ActivityView<Action> {
public:
    BloodProgress(Group parent, Delegate<Action> delegate, const BloodProgressOptions& options);

    void updateBloodAndShield(Count blood);
    /// Starts again with the record's current unit.
    void init(Count blood = 0);

private:
    Count recordUnit() const;

    Widget<gameUiMod::MoreLayerBlood> bar;
};

Ref<BloodProgress> createBloodProgress(Group parent, Delegate<Action> delegate, const BloodProgressOptions& options);

/// Portrait, name and a short blood bar.
Group createRoleInfo(Group parent, Delegate<Action> delegate, int headId, const std::string& name, Count curBlood);

}
