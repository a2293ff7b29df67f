// The final battle's record and its five commands. Polls are merged in the order they arrive; the blood on the field
// is held through a release phase, so that only the playback lowers it.
#pragma once

#include "scenes/championChinaNew1/hegemony/records.hpp"
#include "scenes/championChinaNew1/loop.hpp"
#include "scenes/frame/activityModel.hpp"

namespace championChinaNew1::hegemony {

/// The cure item, which "Throne.BuyShield" names as its `listIndex`.
inline constexpr int cureItemId = 261;

class Model : public ActivityModel {
public:
    void request_enter(Outcome<> outcome);
    /// Silent, but for the poll after four refusals in a row.
    void request_loop(Outcome<> outcome, LoopOptions options = {});
    void request_selectSkill(int skillStyle, std::optional<int> tripodId, Count costValue, int roundIndex,
                             double multiples, Outcome<> outcome);
    /// Hands on the blood that the cure added.
    void request_buyCure(int roundIndex, int listIndex, Outcome<Count> outcome);
    void request_buyAure(int index, Outcome<> outcome);

    const EnterData& getEnterData() const { return enterData; }
    /// Seconds between polls.
    double getRequestInterval() const { return requestInterval; }

    /// An empty record for a tripod without one.
    RoleInfo getRoleInfo(int tripodId) const;
    /// One field of that tripod's role; missing when the role lacks it.
    std::optional<Count> getTripodInfoAppoint(int tripodId, std::optional<Count> RoleInfo::*key) const;
    std::optional<int> getTripodInfoAppoint(int tripodId, std::optional<int> RoleInfo::*key) const;
    /// Each writes only a field that the role already has.
    void setTripodInfoAppoint(int tripodId, std::optional<Count> RoleInfo::*key, Count value);
    void setTripodInfoAppoint(int tripodId, std::optional<bool> RoleInfo::*key, bool value);
    /// The player's own role; missing for a spectator.
    std::optional<RoleInfo> getMyInfo() const;
    void setMyInfo(std::optional<Count> RoleInfo::*key, std::optional<Count> value);
    void setMyInfo(std::optional<int> RoleInfo::*key, std::optional<int> value);
    bool judgeTripodHadRole(int tripodId) const;
    /// The other living holders, by tripod id: the targets of an appointed skill.
    std::vector<OtherRole> getOtherMapInfo() const;
    std::string getOtherMapInfoName(int tripodId) const;
    int getRoleIsCure(int tripodId) const;
    /// 0 without a winner.
    int getWinRoleTripodId() const;
    int getCurAliveRoleNums() const;
    /// No disaster falls once three or fewer stand.
    bool isHideDisasterTip() const { return getCurAliveRoleNums() <= 3; }
    bool judgeIsFinalDisaster() const;
    Count getNextDisasterDamage(std::optional<int> round) const;
    /// An empty record for a style that the list lacks.
    SkillDetail getSkillDetail(int skillStyle) const;
    /// Whether the offer at that position shows as buyable.
    bool judgeIsCanBuyAura(int index = 1) const;

private:
    void updateData(const Json& body);
    void printRound(const Json& body) const;
    template <class T>
    void setEnterData(std::string_view key, std::optional<T>& field, std::optional<T> value);
    RoleInfo* myRole();

    EnterData enterData;
    double requestInterval = 1;
    bool cmdDetailPrint = true;
};

}
