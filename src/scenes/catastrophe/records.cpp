/*
 * Turns the JSON bodies of server replies into the event's plain records, one reader for each kind
 * of reply. Fields are read one by one through typed getters, some given a fallback, and lists are
 * built row by row. The readers keep no state and do not call one another, so their order does not
 * matter.
 */
#include "scenes/catastrophe/records.hpp"

namespace catastrophe {

ActiveData readActiveData(const Json& body) {
    ActiveData data;
    data.isFirstEnter = body["isFirstEnter"].boolean();
    // Kept as a plain int, so a number outside Stage is stored unchanged.
    data.activityState = body["activityState"].integer(preparation);
    data.disNextStageTime = body["activityNextStageTime"].count(99999);
    // The field's own initial value serves as the fallback, which leaves the default text in the
    // header alone.
    data.activityTime = body["activityTime"].string(data.activityTime);
    data.publicityResult = body["publicityResult"].boolean();
    if (body.has("repairStone")) {
        // readAwards takes a list, so the single stone is wrapped in an array of one. If nothing
        // comes out, the default item stays.
        const std::vector<AwardTuple> stone = readAwards(Json::array({body["repairStone"]}));
        if (!stone.empty()) data.repairStoneItem = stone.front();
    }
    data.killMonsterCount = body["killMonsterCount"].count();
    data.rewardRedPoint = body["rewardRedPoint"].boolean();
    data.columnInfo = body["columnInfo"].list([](const Json& row) {
        return Column{.index = row["index"].integer(), .isMyRepair = row["isMyRepair"].boolean()};
    });
    const Json& progress = body["rewardProgress"];
    // Without this check a reply lacking the key would overwrite the default thresholds 40, 70 and
    // 100.
    if (progress.has("progress")) data.rewardProgress.progress = progress["progress"].counts();
    data.rewardProgress.currentProgress = progress["currentProgress"].count();
    data.rewardProgress.receiveRewardProgress = progress["receiveRewardProgress"].counts();
    data.rewardProgress.rewardCfgs = progress["rewardCfgs"].list(readAwards);
    return data;
}

RankRecord readRankRecord(const Json& body) {
    RankRecord record;
    const Json& rank = body["personRank"];
    record.personRank.myRank = rank["myRank"].count();
    record.personRank.myScore = rank["myScore"].count();
    record.personRank.list = rank["list"].list([](const Json& row) {
        return RankRecord::Row{row["rank"].count(), row["name"].string(), row["score"].count()};
    });
    return record;
}

RewardRecord readRewardRecord(const Json& body) {
    // The fallback is -1, not begun, because 0 would already mean claimable.
    RewardRecord record{.rewardState = body["rewardState"].integer(-1),
                        .myRank = body["myRank"].count(),
                        .myScore = body["myScore"].count()};
    record.personList = body["personList"].list([](const Json& row) {
        return RewardRecord::Bracket{row["firstRank"].count(1), row["lastRank"].count(1), readAwards(row["award"])};
    });
    record.achievementList = body["achievementList"].list([](const Json& row) {
        return RewardRecord::Achievement{.id = row["id"].integer(),
                                         .title = row["title"].string(),
                                         .progress = row["progress"].count(1),
                                         .maxProgress = row["maxProgress"].count(1),
                                         .state = row["state"].integer(-1),
                                         .rewards = readAwards(row["rewards"])};
    });
    return record;
}

}
