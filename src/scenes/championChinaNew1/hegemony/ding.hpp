// A seat of the battlefield: the holder of one tripod, or the empty seat, and what happens on it in a round.
#pragma once

#include "host/kit/headMod.hpp"
#include "scenes/championChinaNew1/hegemony/widgets.hpp"

namespace championChinaNew1::hegemony {

class Ding : public ActivityView<Action> {
public:
    /// `onOwnBlood` asks the own panel to redraw its blood from the record.
    Ding(Group parent, Delegate<Action> delegate, int tripodId, Fn<void()> onOwnBlood);

    void updateRole();
    void showSelectRole() const;
    void hideSelectRole() const;
    void updateAuraAndBlood() const;
    void updateTemporaryBlood(Count blood) const;
    void showDie();
    void headShock() const;
    void showAnimateCure() const;
    Object createSingleSkillInfo(int skillStyle, const std::string& defender) const;
    void createSingleSkillEffect(std::optional<int> skillStyle) const;
    void createDamageFlyWord(std::optional<Count> damage, Fn<void()> onComplete) const;
    void cleanAnimation() const;

    const int tripodId;

private:
    void addRole(const RoleInfo& role);
    void addEmptySeat();

    Fn<void()> onOwnBlood;
    Group roleLayer;
    Group animLayer;
    Group marker;
    Widget<headMod::RoleHead> head;
    Ref<BloodProgress> blood;
    Image failIcon;
};

/// A seat, its role drawn once.
Ref<Ding> createDing(Group parent, Delegate<Action> delegate, int tripodId, Fn<void()> onOwnBlood);

/// True in a decision phase only.
bool checkIsShowUseSkill(const EnterData* data);

}
