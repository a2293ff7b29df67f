/*
 * Turns replies into the typed records of the dungeon and keeps the player's current state in the
 * Model's fields. Every request takes its command name from dungeonCmd, which request_enter or
 * init must therefore have filled first. Enter and fight replies update the fields before the
 * caller's callback runs, so a view may read the model from inside it; the other requests only
 * hand their result on.
 */
#include "scenes/commonDungeon/model.hpp"

#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/mappings/readers.hpp"
#include "scenes/desertDungeon/bossTheme/model.hpp"

namespace commonDungeon {
namespace {

std::vector<StageRow> readStages(const Json& list) {
    return list.list([](const Json& row) {
        // A row without a state counts as one that cannot be claimed.
        return StageRow{.progress = row["progress"].count(),
                        .state = row["state"].integer(-1),
                        .awards = readAwards(row["awards"])};
    });
}

double amount(const Json& value) { return desertDungeon::boss::readAmount(value); }

}

// Levels count from 1, and a later box overrides an earlier one, so the list is expected in rising
// order. With needs of 100, 300 and 600, a damage of 350 gives level 2, and exactly 300 also gives
// 2.
int boxLevelOf(const Json& boxList, double damage) {
    int level = 0, index = 0;
    for (const Json& box : boxList.items()) {
        ++index;
        if (amount(box["needValue"]) <= damage) level = index;
    }
    return level;
}

double nextTarget(const Json& boxList, int level) {
    const auto& boxes = boxList.items();
    if (boxes.empty()) return 0;
    // A level counted from 1 is also the zero-based index of the box after it: level 2 reads the
    // third box. A negative level is raised to 0 before the cast, which would otherwise make it
    // huge.
    const std::size_t next = static_cast<std::size_t>(std::max(level, 0));
    return amount(next < boxes.size() ? boxes[next]["needValue"] : boxes.back()["needValue"]);
}

Json Model::commandOf(std::string_view key, bool withGuid) const {
    Json data = {{"cmd", dungeonCmd[key]}};
    if (withGuid) data.set("UserGuid", roleRtUtils::getRoleGuid());
    return data;
}

void Model::readFields(const Json& data) {
    isOpen = mappings::readFlag(data["isOpen"]);
    endStamp = data["endStamp"].count();
    boxLv = data["boxLv"].integer();
    boxProgress = amount(data["boxProgress"]);
    ministerId = data["ministerId"].integer();
    ministerCombat = amount(data["ministerCombat"]);
    achievementRed = mappings::readFlag(data["achievementRed"]);
}

// Replaces the commands too, with an empty record when data has none, so the caller must add cmd
// to the enter reply beforehand.
void Model::init(const Json& data) {
    readFields(data);
    dungeonCmd = data["cmd"].isObject() ? data["cmd"] : Json::object();
}

void Model::request_enter(int dungeonType, const Json& cmd, Outcome<Json> outcome) {
    // Set before commandOf is called, which looks up the Enter command in it.
    dungeonCmd = cmd;
    request(commandOf("Enter"), outcome, [this, dungeonType, outcome](const Json& reply) {
        Json body = reply;
        // The type is added to the reply because the scene that receives this body finds its
        // configuration by it.
        body.set("dungeonType", dungeonType);
        readFields(body);
        func::tryCall(outcome.onSuccess, body);
    });
}

void Model::request_awardList(Outcome<AwardListData> outcome) {
    request(commandOf("AwardList"), outcome, [outcome](const Json& body) {
        // Either pair of names is accepted for the two lists; itemAward and unionAward are read
        // only when the first name is absent.
        const Json& single = body.has("singleAward") ? body["singleAward"] : body["itemAward"];
        const Json& group = body.has("groupAward") ? body["groupAward"] : body["unionAward"];
        func::tryCall(outcome.onSuccess, AwardListData{readStages(single), readStages(group), body["totalLv"].count()});
    });
}

void Model::request_award(int awardType, Count progress, Outcome<Awards> outcome) {
    request(commandOf("Award").set("awardType", awardType).set("progress", progress), outcome,
            [outcome](const Json& body) {
                const Awards awards = readAwards(body["awards"]);
                // The awards go to goodsAwardMod before the callback, so callers only have to show
                // them.
                goodsAwardMod::Award(awards);
                func::tryCall(outcome.onSuccess, awards);
            });
}

void Model::request_rank(Outcome<std::vector<RankRow>> outcome) {
    request(commandOf("Rank"), outcome, [outcome](const Json& body) {
        func::tryCall(outcome.onSuccess, body["rankList"].list([](const Json& row) {
            return RankRow{row["memberName"].string(), amount(row["value"])};
        }));
    });
}

void Model::request_fight(Outcome<FightResult> outcome) {
    request(commandOf("Fight"), outcome, [this, outcome](const Json& body) {
        boxLv = body["boxLv"].integer();
        boxProgress = amount(body["boxProgress"]);
        achievementRed = mappings::readFlag(body["achievementRed"]);
        // Zero marks the fight as used up: the main view then draws the finished portrait and
        // makes no fight button on its next reload.
        ministerId = 0;
        FightResult result{.boxAwards = readAwards(body["boxAwards"]),
                           .fightInfo = body["fightInfo"].list([](const Json& hit) {
                               return Hit{hit["ministerId"].integer(), amount(hit["combat"]), amount(hit["damage"])};
                           })};
        goodsAwardMod::Award(result.boxAwards);
        func::tryCall(outcome.onSuccess, result);
    });
}

void Model::request_oneKeyAward(int awardType, Outcome<Awards> outcome) {
    // The one command sent without UserGuid.
    request(commandOf("OneKeyAward", false).set("awardType", awardType), outcome, [outcome](const Json& body) {
        const Awards awards = readAwards(body["awards"]);
        goodsAwardMod::Award(awards);
        func::tryCall(outcome.onSuccess, awards);
    });
}

}
