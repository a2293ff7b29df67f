/*
 * Sends the team's commands to the server and turns each reply into model fields or into a record
 * for the caller. Every request goes through `send`, whose handler first updates the model where
 * needed and then calls `onSuccess`, so a callback already sees the new state. `request_enter` has
 * to be answered first: it fills the stamps and the daily window that `getIsActivityTime` checks,
 * and with the defaults the activity counts as ended. `teammateList` is shared, being replaced by
 * both the enter and the team information replies.
 */
#include "scenes/dragonVeinTeam/main/model.hpp"

#include <algorithm>

#include "modules/award/goodsAwardMod.hpp"
#include "modules/system/timeMod.hpp"

namespace dragonVeinTeam {
namespace {

// The arguments repeat the defaults of `TeamEntry`, so the two have to be changed together.
// `isApply` stays optional, which keeps an absent flag apart from a false one.
TeamEntry readTeam(const Json& row) {
    return {.id = row["id"].count(1),
            .areaId = row["areaId"].integer(1),
            .teamName = row["teamName"].string(),
            .headId = row["headId"].integer(1001),
            .headFrameId = row["headFrameId"].integer(1),
            .name = row["name"].string(),
            .curMate = row["curMate"].count(),
            .maxMate = row["maxMate"].count(),
            .isApply = row["isApply"].optBoolean()};
}

Applicant readApplicant(const Json& row) {
    return {.id = row["id"].count(),
            .headId = row["headId"].integer(1001),
            .headFrameId = row["headFrameId"].integer(1),
            .strength = row["strength"].count(),
            .name = row["name"].string()};
}

}

// The limits of the whole activity are checked before the daily window. `endStamp` itself is
// already too late, while both ends of the daily window still count. With 600 and 1320 as the
// daily minutes, the window runs from 10:00:00 to 22:00:00, and 22:00:01 is outside it.
ActivityTime HubModel::getIsActivityTime() const {
    const UnixStamp now = timeMod::getTime();
    if (now < startStamp) return {false, "活动未开始", TimeType::beforeStart};
    if (endStamp <= now) return {false, "活动已结束", TimeType::ended};
    // Both daily limits count from the start of the current day, so a window must lie within one
    // day: if it began later than it ended, no time would match.
    const UnixStamp dayStart = timeMod::getZeroTime(now);
    const UnixStamp dailyBegin = dayStart + dailyBeganOn * secondsPerMinute;
    const UnixStamp dailyEnd = dayStart + dailyEndedOn * secondsPerMinute;
    if (dailyBegin <= now && now <= dailyEnd) return {true, "活动中", TimeType::running};
    // The tip is the same as before the first start. Only the type tells the two cases apart.
    return {false, "活动未开始", TimeType::outsideDaily};
}

// Both flags must be set on the same entry. An absent flag counts as false, and an empty list
// gives false.
bool HubModel::getIsCaptain() const {
    return std::ranges::any_of(
        teammateList, [](const Teammate& mate) { return mate.isMe.value_or(false) && mate.isCaptain.value_or(false); });
}

// Places count from 1, so the third entry gives 3. A result of 1 does not prove that the player is
// in the list.
int HubModel::myPlace() const {
    const auto mine =
        std::ranges::find_if(teammateList, [](const Teammate& mate) { return mate.isMe.value_or(false); });
    return mine == teammateList.end() ? 1 : static_cast<int>(mine - teammateList.begin()) + 1;
}

// Replaces the whole list, so pointers and references to earlier entries are no longer valid after
// a call.
void HubModel::mappingTeammateList(const Json& list) {
    teammateList.clear();
    for (const Json& row : list) {
        Teammate mate{.index = row["index"].integer(1),
                      .score = row["score"].count(),
                      .headId = row["headId"].integer(1001),
                      .name = row["name"].string(),
                      .isMe = row["isMe"].optBoolean(),
                      .isCaptain = row["isCaptain"].optBoolean()};
        for (const Json& crystal : row["crystals"])
            mate.crystals.push_back({.type = crystal["type"].integer(1), .num = crystal["num"].count()});
        // The crystals have to be in place before this, as the move empties `mate`.
        teammateList.push_back(std::move(mate));
    }
}

void HubModel::request_enter(Outcome<std::optional<Awards>> outcome) {
    send("TeamDragonVein.Enter", {}, outcome, [this, outcome](const Json& body) {
        mappingTeammateList(body["teammateList"]);
        isHasApply = body["applyRedDot"].optBoolean();
        stoneNum = body["stoneNum"].count();
        power = body["power"].count();
        chatId = body["chatId"].string();
        hasRedDot = body["hasRedDot"].optBoolean();
        picShowStamp = UnixStamp(body["picShowStamp"].count());
        picHideStamp = UnixStamp(body["picHideStamp"].count());
        startStamp = UnixStamp(body["startStamp"].count());
        endStamp = UnixStamp(body["endStamp"].count());
        dailyBeganOn = body["dailyBeganOn"].count();
        dailyEndedOn = body["dailyEndedOn"].count();
        isPool = body["isPool"].optBoolean();
        // Stays empty when the reply has no such field, so the caller can tell "no rewards this
        // time" from an empty set.
        std::optional<Awards> firstRewards;
        if (body.has("firstRewards")) {
            firstRewards = readAwards(body["firstRewards"]);
            // The rewards are handed to the award module here, before the callback. The caller
            // gets them to show and must not award them again.
            goodsAwardMod::Award(*firstRewards);
        }
        func::tryCall(outcome.onSuccess, firstRewards);
    });
}

void HubModel::request_enterTeamList(Outcome<> outcome) {
    send("TeamDragonVein.GetOptionalTeams", {}, outcome, [this, outcome](const Json& body) {
        // The old list stays until the reply arrives, then gives way to the new one. The callback
        // carries no list, so callers read `teamList`.
        teamList.clear();
        for (const Json& row : body["teamList"]) teamList.push_back(readTeam(row));
        func::tryCall(outcome.onSuccess);
    });
}

void HubModel::request_createTeam(const std::string& teamName, bool isFreeJoin, Outcome<> outcome) {
    // The name goes as it was typed: the server checks it.
    send("TeamDragonVein.CreateTeam", {{"teamName", teamName}, {"isFreeJoin", isFreeJoin}}, outcome,
         [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

void HubModel::request_applyTeam(std::optional<Count> id, Outcome<bool> outcome) {
    Json fields = Json::object();
    // A random join is marked by leaving the field out, not by sending a zero.
    if (id) fields.set("id", *id);
    send("TeamDragonVein.ApplyTeam", fields, outcome, [this, id, outcome](const Json& body) {
        if (id) {
            // The team is looked up again by its id, because the list may have changed while the
            // request was on its way. If it is gone, nothing is marked. A random join marks no
            // team at all.
            const auto applied = std::ranges::find(teamList, *id, &TeamEntry::id);
            if (applied != teamList.end()) applied->isApply = true;
        }
        func::tryCall(outcome.onSuccess, body["isJoinSuccess"].boolean());
    });
}

// Refreshes the model's list and gives the caller a copy, so later changes to one do not reach the
// other. `isHasApply` goes into the record only; the model's own field keeps its value.
void HubModel::request_enterTeamInfo(Outcome<TeamRecord> outcome) {
    send("TeamDragonVein.GetTeamInfo", {}, outcome, [this, outcome](const Json& body) {
        mappingTeammateList(body["teammateList"]);
        func::tryCall(outcome.onSuccess, TeamRecord{.maxMate = body["maxMate"].count(),
                                                    .teammateList = teammateList,
                                                    .isHasApply = body["isHasApply"].optBoolean(),
                                                    .isFreeJoin = body["isFreeJoin"].optBoolean(),
                                                    .teamName = body["teamName"].string(),
                                                    .areaId = body["areaId"].integer(1)});
    });
}

// No wanted value is sent and none is passed back, so the caller has to keep track of the setting.
// Sending it twice would undo the first call.
void HubModel::request_setFreeJoin(Outcome<> outcome) {
    send("TeamDragonVein.SetFreeJoin", {}, outcome, [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

// The applicants are not kept in the model; the caller owns the list it receives.
void HubModel::request_enterApplyInfo(Outcome<std::vector<Applicant>> outcome) {
    send("TeamDragonVein.GetApplyList", {}, outcome, [outcome](const Json& body) {
        std::vector<Applicant> applicants;
        for (const Json& row : body["applyList"]) applicants.push_back(readApplicant(row));
        func::tryCall(outcome.onSuccess, applicants);
    });
}

// Changes nothing in the model, so removing the handled request from a list is up to the caller.
void HubModel::request_handleApply(Count id, int type, Outcome<> outcome) {
    send("TeamDragonVein.HandleApply", {{"id", id}, {"type", type}}, outcome,
         [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

void HubModel::request_getTreasureBox(Outcome<StoneResult> outcome) {
    send("TeamDragonVein.OpenDragonVeinBox", {}, outcome, [this, outcome](const Json& body) {
        // The count is lowered here and not read from the reply. It comes before the callback, so
        // a view rebuilt there shows the new number.
        --stoneNum;
        std::optional<int> type;
        // `type` stays empty when the stone gave no crystal, so that case is not mistaken for a
        // crystal type.
        if (body.has("type")) type = body["type"].integer();
        func::tryCall(
            outcome.onSuccess,
            StoneResult{.type = type, .name = body["name"].string(), .personScore = body["personScore"].count()});
    });
}

// The body is passed on unread; the caller interprets it.
void HubModel::request_playGame(Outcome<Json> outcome) {
    send("TeamDragonVein.EnterVeinMap", {}, outcome,
         [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body); });
}

// The rank and reward requests tell of a failure by the pop-up alone.

void HubModel::request_enterRank(Outcome<RankRecord> outcome) {
    // `withoutFailure` wraps only the outcome given to `send`. The handler keeps the full one for
    // its success call.
    send("TeamDragonVein.Rank", {}, withoutFailure(outcome),
         [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readRankRecord(body)); });
}

// As in the other claims below, the rewards are awarded first and then passed on for display.
void HubModel::request_getPersonReward(Outcome<Awards> outcome) {
    send("TeamDragonVein.ReceiveRankReward", {}, withoutFailure(outcome), [outcome](const Json& body) {
        const Awards rewards = readAwards(body["rewards"]);
        goodsAwardMod::Award(rewards);
        func::tryCall(outcome.onSuccess, rewards);
    });
}

void HubModel::request_getAchievemReward(Count progress, int id, Outcome<Awards> outcome) {
    send("TeamDragonVein.ReceiveAchievementReward", {{"progress", progress}, {"id", id}}, withoutFailure(outcome),
         [outcome](const Json& body) {
             const Awards rewards = readAwards(body["rewards"]);
             goodsAwardMod::Award(rewards);
             func::tryCall(outcome.onSuccess, rewards);
         });
}

// Sends no progress or id, so the server decides which rewards are due and returns them together.
void HubModel::request_getAchievemRewardOneKey(Outcome<Awards> outcome) {
    send("TeamDragonVein.OneKeyReceiveAchievementReward", {}, withoutFailure(outcome), [outcome](const Json& body) {
        const Awards rewards = readAwards(body["rewards"]);
        goodsAwardMod::Award(rewards);
        func::tryCall(outcome.onSuccess, rewards);
    });
}

void HubModel::request_enterReward(Outcome<RewardRecord> outcome) {
    send("TeamDragonVein.EnterReward", {}, withoutFailure(outcome),
         [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readRewardRecord(body)); });
}

}
