// Team matching of the daily team theme: the difficulties, the state of the match, its two countdowns, the members
// found, and the reward lists.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace desertDungeon::gobiMatch {

inline constexpr int idle = 1, matching = 2, waiting = 3, complete = 4;

struct Difficulty {
    int diffId = 1;
    int needKingLv = 0;
    int challenge = 0;
    int maxChallenge = 0;
};

struct MatchMember {
    int index = 0;
    std::string headMark = "1001";
    int headId = 1001;
    int headWearId = 1;
    std::string name = "玩家名字有八个字";
    double maxBlood = 1;
    bool isMy = false;
    int areaId = 0;
};

struct RewardSection {
    int id = 1;
    std::string title{};
    Awards rewards{};
};

struct ActivityAwardData {
    std::vector<RewardSection> passRewardData;
    std::vector<RewardSection> eliteRewardData;
};

struct UpdateResult {
    std::optional<int> gameStage;
    Json matchingData = Json::object();
    Json gameData = Json::object();
};

class Model : public ActivityModel {
public:
    void init(const Json& matchingData);
    bool isDayEnded() const;

    /// Silent; a refusal or no reply fails at once.
    void requestUpdate(Outcome<UpdateResult> outcome);
    void requestMatchingTeam(int diffId, Outcome<> outcome);
    void requestExitTeam(Outcome<> outcome);
    /// The game record to enter.
    void requestSingleGame(Outcome<Json> outcome);
    void requestEnterActivityAward(Outcome<ActivityAwardData> outcome);
    void saveOpenViewData(bool isOpenedGobiPassView);

    int matchingState = idle;
    Json matchingTeamId{};
    std::optional<Count> matchingEndCd;
    UnixStamp matchingEndStamp{0};
    std::optional<Count> startGameCd;
    UnixStamp startGameStamp{0};
    int matchingDiffId = 0;
    std::vector<Difficulty> matchingDiffInfo;
    std::vector<MatchMember> matchingTeamData;
    UnixStamp endGameStamp{0};
    /// The boss-kill rewards are credited once a visit.
    bool hasCreditedBossKill = false;
    Awards bossKillRewards;
    ActivityAwardData activityAwardData;

private:
    void dropCountdowns();
};

}
