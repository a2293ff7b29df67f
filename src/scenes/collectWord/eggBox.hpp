// The golden egg with its count, its buy button and the one-key switch.
#pragma once

#include "host/kit/gameUi/controls.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/collectWord/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace collectWord {

class EggBox : public ActivityView<Action> {
public:
    /// `isUseOneKey` belongs to the screen, which outlives its egg boxes.
    EggBox(Group parent, Delegate<Action> delegate, int eggId, Phase phase, bool& isUseOneKey);

    void isShowEggBtn(bool isShown) const;
    /// The egg bursts, and stays away until `isShowEggBtn`.
    void openEggEffect() const;
    /// Shows the count of the item records, and invites a tap while there is an egg to break.
    void refreshEggNum() const;

private:
    bool isClosed() const { return phase == Phase::notStarted || phase == Phase::awardPeriod; }
    void addEgg();
    void addCountPlate();
    void addOneKeySwitch();
    void judgeEggState() const;
    void showBoomEffect() const;
    void isShowOpenTip(bool isShown) const;

    int eggId;
    Phase phase;
    bool& isUseOneKey;
    Widget<myWidget::Button> eggButton;
    Widget<myWidget::Button> buyButton;
    Image light;
    Text openTip;
    Text count;
    Widget<gameUiMod::CheckBox> oneKeyBox;
};

}
