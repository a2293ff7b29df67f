// The player's own panel along the bottom: blood, aura, the skills and the cure.
#pragma once

#include "host/kit/myWidget.hpp"
#include "scenes/championChinaNew1/hegemony/widgets.hpp"

namespace championChinaNew1::hegemony {

struct MyInfoBoxes {
    Fn<void()> createBuyAuraBox;
    Fn<void()> createBuyCureBox;
};

/// Empty for a spectator.
class MyInfo : public ActivityView<Action> {
public:
    MyInfo(Group parent, Delegate<Action> delegate, MyInfoBoxes boxes);

    bool isEmpty() const { return !hasRole; }
    void updateBtnCure() const;
    void refreBloodNum() const;
    void moveBtnAura() const;
    void showAuraGrowth() const;
    void hideAuraGrowth() const;
    void isShowAuraContinue() const;
    void updateAura() const;
    void updateBlood(std::optional<Count> newBlood = {}) const;
    void flyAddAura() const;
    void hideBtnCure() const;
    void showBtnCure() const;
    void grayBtnCure(bool isGray) const;
    void updateItemNum();

    /// Where the view lays out the skill widgets.
    Group skillRow;

private:
    void addBlood(const RoleInfo& me);
    void addAuraButton();
    void addCureButton();
    void tapCure() const;

    MyInfoBoxes boxes;
    bool hasRole = false;
    Text bloodNum;
    Text unitLine;
    Ref<BloodProgress> blood;
    Group btnAura;
    Text auraNum;
    Text auraGrowth;
    Image auraArrow;
    Group btnCure;
    Shape cureMask;
    Text cureNum;
    Count itemNum = 0;
};

/// The full bars behind the one being drawn; nothing without a unit.
std::optional<Count> bloodBarCount(Count curBlood, Count unitBlood);

}
