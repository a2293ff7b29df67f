// All that the final battle's views may ask of their scene.
#pragma once

#include "scenes/championChinaNew1/hegemony/records.hpp"

namespace championChinaNew1::hegemony {

// Views call these through callAction. A purchase or a cure reports back through `onSuccess`,
// which is where the view redraws.
struct Action {
    virtual void goBack() = 0;
    virtual void goWarReport() = 0;
    /// `tripodId` is the appointed target, missing for other skills.
    virtual void useSkill(int skillStyle, int roundIndex, Count costValue, std::optional<int> tripodId,
                          double multiples) = 0;
    // The cure box passes the cure item's id as `listIndex`.
    virtual void cure(int roundIndex, int listIndex, Fn<void()> onSuccess) = 0;
    virtual void buyAura(int index, Count addValue, int continuedRounds, Fn<void()> onSuccess) = 0;

    // The model's record and queries. Null once the scene is gone.
    virtual const EnterData* getEnterData() = 0;
    virtual RoleInfo getRoleInfo(int tripodId) = 0;
    // `key` picks the field of RoleInfo to read, and the field's type chooses between this
    // overload and the next.
    virtual std::optional<Count> getTripodInfoAppoint(int tripodId, std::optional<Count> RoleInfo::*key) = 0;
    virtual std::optional<int> getTripodInfoAppoint(int tripodId, std::optional<int> RoleInfo::*key) = 0;
    // The setters take a plain value for an optional field, so they can fill a field but not empty
    // it.
    virtual void setTripodInfoAppoint(int tripodId, std::optional<Count> RoleInfo::*key, Count value) = 0;
    virtual void setTripodInfoAppoint(int tripodId, std::optional<bool> RoleInfo::*key, bool value) = 0;
    // Callers must test the result before they read a field, as the aura box does for the aura.
    virtual std::optional<RoleInfo> getMyInfo() = 0;
    virtual SkillDetail getSkillDetail(int skillStyle) = 0;
    virtual std::vector<OtherRole> getOtherMapInfo() = 0;
    virtual bool judgeTripodHadRole(int tripodId) = 0;
    // `index` is the offer's own index field, not its position in the list.
    virtual bool judgeIsCanBuyAura(int index) = 0;
    virtual Count getNextDisasterDamage(std::optional<int> round) = 0;
    virtual std::string getOtherMapInfoName(int tripodId) = 0;
    virtual bool judgeIsFinalDisaster() = 0;
    virtual int getWinRoleTripodId() = 0;
    virtual int getRoleIsCure(int tripodId) = 0;
    virtual bool isHideDisasterTip() = 0;
};

}
