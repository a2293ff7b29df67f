// What the drill-ground hub knows of the player's part: sign-up, score and grade, union rows, ministers, the current
// send, the ways to restore one, challenge candidates and assisting beasts; and the hub's own requests.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/component.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/settlements.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace drillGround::enter {

/// The double of minister 42, who takes part beside him.
inline constexpr int ministerDouble = -42;
inline constexpr int challengeItemId = 82;
/// No send can start before one is restored.
inline constexpr int noSend = -1;

struct GradeDetail {
    int gradeId = 1;
    Count needScore = 0;
};

struct UnionRow {
    int index = 1;
    std::string unionName;
    int areaId = 0;
    Json unionId = -1;
    Count score = 0;
};

struct RecoverOption {
    Json id;
    std::optional<AwardTuple> award;
};

/// An option paid in gold, which sends a player who lacks it to the recharge.
inline bool isGoldOption(const AwardTuple& award) { return award.bigType == 1 && award.smallType == 4; }

using GradeChange = component::GradeChange;

struct FightMinister {
    int id = 0;
    std::optional<int> state;  ///< 0 a free send, 1 matched, 2 candidates drawn; otherwise none can start
    Count cd = 0;
    std::optional<Count> freeNum;
    Count extraNum = 0, extraMaxNum = 0;
    ServerStamp refreshTime;
    bool isAllsent = false, isNotMinister = false, isAllChallenge = false;
};

struct MinisterEntry {
    int id = 0;
    int sentState = 0, challengeState = 0;
    double combat = 0, currentBlood = 0, strong = 0;
};

struct Beast {
    int beastId = 0, starLv = 0;
};

struct Candidate {
    Json roleId;
    std::string headMark;
    std::string name;
    Count ministerNums = 0;
    std::optional<int> gradeId;
    double strength = 0;
    int areaId = 0;
    std::string unionName;
    int headId = 1001;
    std::vector<Beast> beastList;
};

struct BaseInfo {
    Json crossWholeRunId;
    std::vector<GradeDetail> gradeDetails;
    bool isSignUp = false, userSignUpState = false, isStartGame = false;
    /// Whether the last reply said anything of the start at all.
    bool hasStartGame = false;
    std::vector<UnionRow> rankList;
    Count myScore = 0;
    int myGradeId = component::lowestGrade;
    Count visitNum = 0;
    int rewardRed = 0;
    std::vector<RecoverOption> recoverTreasure;
    std::optional<GradeChange> gradeChange;
    std::optional<FightMinister> fightMinister;
    std::vector<MinisterEntry> ministerList;
    std::optional<component::MonthSettlement> monthSettlement;
    std::vector<Beast> beastList;
};

class Model : public ActivityModel {
public:
    void init() { baseInfo = {}; }
    int getFightState() const;
    int getFightingMinisterId() const;
    /// Only a record that has a state takes a new one.
    void setFightState(int state = noSend);
    const std::vector<Candidate>& getChallenge() const { return challengeInfo; }
    /// A number of the send's record by its name; nothing when the record, the field or its value is missing or 0.
    std::optional<Count> getFightMinister(std::string_view key) const;

    /// The silent poll sets both flags: no pop-up, no mask, and nothing called back on a failure.
    void request_enter(Outcome<> outcome, bool noShowErr = false, bool noLoading = false);
    void request_buyTimes(const Json& nType, Outcome<> outcome);
    void request_giveup(Outcome<> outcome);
    /// Signed up whatever the reply holds.
    void request_signup(Outcome<> outcome);
    void request_challenge(Outcome<> outcome);
    void request_giveUpChallenge(Outcome<> outcome);
    /// A page of the activity's notices; a later page sends the last reply's `total` and the notice it starts after.
    void request_getNotices(int pageIndex, std::optional<Json> noticeId, Outcome<Json> outcome);

    BaseInfo baseInfo;
    std::vector<Candidate> challengeInfo;

private:
    void mapping(const Json& body);
    Json noticeTotal;
};

}
