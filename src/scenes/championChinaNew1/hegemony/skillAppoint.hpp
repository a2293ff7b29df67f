// One skill of the own panel: its icon, cool-down ring, cost, dimming and ban marks, and the selection light.
#pragma once

#include "host/kit/myWidget.hpp"
#include "scenes/championChinaNew1/hegemony/widgets.hpp"

namespace championChinaNew1::hegemony {

struct SkillBoxes {
    Fn<void(int skillStyle)> createSelectReleaseRoleBox;
    Fn<void(int skillStyle)> createSkillDetailBox;
};

class SkillAppoint : public ActivityView<Action> {
public:
    SkillAppoint(Group parent, Delegate<Action> delegate, const Skill& skill, SkillBoxes boxes);

    void updateSkillCd() const;
    void showBan() const;
    void hideBan() const;
    void showSelectLight() const;
    void hideSelectLight() const;

    const int skillStyle;
    const Count costValue;

private:
    void onTap() const;
    int curCd() const;

    SkillBoxes boxes;
    Widget<myWidget::Button> face;
    Widget<gameUiMod::CircleProgress> ring;
    Text cdNumber;
    Image mask;
    Image ban;
};

}
