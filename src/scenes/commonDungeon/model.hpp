// The common boss dungeon's requests. The command names come from the dungeon's configuration.
#pragma once

#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace commonDungeon {

struct StageRow {
    Count progress = 0;  ///< the total box level needed
    int state = -1;      ///< -1 cannot be claimed, 0 claimable, 1 claimed
    Awards awards;
};

struct AwardListData {
    std::vector<StageRow> singleAward;
    std::vector<StageRow> groupAward;
    Count totalLv = 0;
};

struct Hit {
    int ministerId = 0;
    double combat = 0;
    double damage = 0;
};

struct FightResult {
    Awards boxAwards;
    std::vector<Hit> fightInfo;
};

struct RankRow {
    std::string memberName;
    double value = 0;
};

/// The box level of a damage: the last box whose `needValue` it reaches, 0 for none.
int boxLevelOf(const Json& boxList, double damage);
/// The `needValue` of box level + 1, or of the last box at or beyond the end.
double nextTarget(const Json& boxList, int level);

class Model : public ActivityModel {
public:
    int isOpen = 0;
    Count endStamp = 0;
    int boxLv = 0;
    double boxProgress = 0;
    int ministerId = 0;
    double ministerCombat = 0;
    int achievementRed = 0;
    Json dungeonCmd = Json::object();

    /// From the enter reply, with `cmd`.
    void init(const Json& data);

    void request_enter(int dungeonType, const Json& cmd, Outcome<Json> outcome);
    void request_awardList(Outcome<AwardListData> outcome);
    void request_award(int awardType, Count progress, Outcome<Awards> outcome);
    void request_rank(Outcome<std::vector<RankRow>> outcome);
    void request_fight(Outcome<FightResult> outcome);
    void request_oneKeyAward(int awardType, Outcome<Awards> outcome);

private:
    Json commandOf(std::string_view key, bool withGuid = true) const;
    void readFields(const Json& data);
};

}
