/*
 * Turns server records into the matching state that the screen reads, and sends the commands that
 * change it. A whole record arrives through init, first from the caller and then from
 * requestUpdate while the game stage is 1; the join and exit replies change a few fields in place.
 * Fields are written before the success callback runs, so a callback can read the new state from
 * the model. Each countdown is a pair: a held Cd marks that its stamp has been fixed, and
 * dropCountdowns clears both marks for the next match.
 */
#include "scenes/desertDungeon/gobiTheme/match/model.hpp"

#include <algorithm>

#include "lib/func/calls.hpp"
#include "lib/func/marks.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/system/timeMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/mappings/readers.hpp"
#include "scenes/frame/outcomes.hpp"
#include "store/guide.hpp"

namespace desertDungeon::gobiMatch {
namespace {

// Sorting by index puts members in seat order whatever order the rows came in; rows with an equal
// index keep the order they had.
std::vector<MatchMember> mappingMatchingTeamData(const Json& list) {
    std::vector<MatchMember> members;
    for (const Json& row : list.items()) {
        MatchMember member{.index = row["index"].integer(),
                           .headMark = row["headMark"].string("1001"),
                           .headWearId = row["headWearId"].integer(1),
                           .name = row["name"].string("玩家名字有八个字"),
                           .maxBlood = row["maxBlood"].optNumber().value_or(1),
                           .isMy = mappings::readFlag(row["isMy"]),
                           .areaId = row["areaId"].integer()};
        if (const auto id = func::getHeadIdByHeadMark(member.headMark).id) member.headId = *id;
        members.push_back(member);
    }
    std::ranges::stable_sort(members, {}, &MatchMember::index);
    return members;
}

// The id picks the title, 1 to 3 mapping to titles[0] to titles[2]; another id gets an empty title
// instead of reading past the array. Ids 1, 2, 3 come out as 3, 2, 1.
std::vector<RewardSection> sections(const Json& list, const char* const (&titles)[3]) {
    std::vector<RewardSection> out;
    for (const Json& row : list.items()) {
        const int id = row["id"].integer(1);
        out.push_back(RewardSection{.id = id,
                                    .title = id >= 1 && id <= 3 ? std::string(titles[id - 1]) : std::string(),
                                    .rewards = readAwards(row["rewards"])});
    }
    std::ranges::stable_sort(out, std::greater{}, &RewardSection::id);
    return out;
}

}

void Model::dropCountdowns() {
    matchingEndCd.reset();
    startGameCd.reset();
}

void Model::init(const Json& given) {
    const Json data = given.isObject() ? given : Json::object();
    // A record without this array leaves the earlier rewards as they were.
    if (data["bossKillRewards"].isArray()) {
        bossKillRewards = readAwards(data["bossKillRewards"]);
        // Once a visit, whichever record carries it.
        if (!hasCreditedBossKill && !bossKillRewards.empty()) {
            hasCreditedBossKill = true;
            goodsAwardMod::Award(bossKillRewards);
        }
    }
    matchingTeamId = data["matchingTeamId"];
    matchingState = data["matchingState"].integer(idle);
    const UnixStamp now = timeMod::getTime();
    // The stamp is fixed once and then held: with now at 1000 and a count of 30 it becomes 1030,
    // and a later poll that is still waiting leaves it there, so the countdown does not jump with
    // each answer.
    if (!matchingEndCd) {
        matchingEndCd = data["matchingEndCd"].count();
        matchingEndStamp = now + *matchingEndCd;
    }
    if (!startGameCd) {
        startGameCd = data["startGameCd"].count();
        startGameStamp = now + *startGameCd;
    }
    if (matchingState == idle) {
        matchingEndStamp = UnixStamp{0};
        startGameStamp = UnixStamp{0};
    }
    // A countdown is held just during its own state. While the state is waiting, startGameCd is
    // emptied at the end of init, so the first record that says complete supplies its own start
    // time.
    if (matchingState != waiting) matchingEndCd.reset();
    if (matchingState != complete) startGameCd.reset();
    matchingDiffId = data["matchingDiffId"].integer();
    matchingDiffInfo.clear();
    for (const Json& row : data["matchingDiffInfo"].items())
        matchingDiffInfo.push_back({.diffId = row["diffId"].integer(1),
                                    .needKingLv = row["needKingLv"].integer(),
                                    .challenge = row["challenge"].integer(),
                                    .maxChallenge = row["maxChallenge"].integer()});
    std::ranges::stable_sort(matchingDiffInfo, std::greater{}, &Difficulty::diffId);
    endGameStamp = UnixStamp{data["endGameStamp"].count()};
    matchingTeamData = mappingMatchingTeamData(data["matchingTeamData"]);
}

// A stamp of 0 means that no end is set, and at the exact second of the end the day still counts
// as open.
bool Model::isDayEnded() const { return endGameStamp > UnixStamp{0} && endGameStamp < timeMod::getTime(); }

void Model::requestUpdate(Outcome<UpdateResult> outcome) {
    Json fields = Json::object();
    if (matchingTeamId.exists() && !matchingTeamId.isNull()) fields.set("matchingTeamId", matchingTeamId);
    // A silent poll: whatever ends it without a body, a refusal or no reply at all, fails it before its end.
    const Outcome<UpdateResult> quiet = failingAtEnd(std::move(outcome));
    request(
        {.data = roleCommand("Desert.RefreshGobi", fields),
         .noLoading = true,
         .noShowErr = true,
         .isNotPrint = true,
         .funcCallBack = onBody([this, onSuccess = quiet.onSuccess](const Json& body) {
             UpdateResult result{
                 .gameStage = body["gameStage"].exists() ? std::optional(body["gameStage"].integer()) : std::nullopt,
                 .matchingData = body["matchingData"].isObject() ? body["matchingData"] : Json::object(),
                 .gameData = body["gameData"].isObject() ? body["gameData"] : Json::object()};
             // init runs before onSuccess, so the callback sees the new matchingState. At another
             // stage, or none, the held countdowns are dropped and a later match takes its own.
             if (result.gameStage == 1) {
                 init(result.matchingData);
             } else {
                 dropCountdowns();
             }
             onSuccess(result);
         })},
        quiet);
}

void Model::requestMatchingTeam(int diffId, Outcome<> outcome) {
    request(roleCommand("Desert.JoinTeam", {{"diffId", diffId}}), outcome, [this, diffId, outcome](const Json& body) {
        matchingTeamData = mappingMatchingTeamData(body["matchingTeamData"]);
        // Kept so that requestExitTeam can find the difficulty being left.
        matchingDiffId = diffId;
        matchingState = matching;
        func::tryCall(outcome.onSuccess);
    });
}

void Model::requestExitTeam(Outcome<> outcome) {
    request(roleCommand("Desert.ExitTeam"), outcome, [this, outcome](const Json&) {
        matchingState = idle;
        matchingTeamData.clear();
        // The reply body is not read here, so the counter of the difficulty just left is set back
        // locally; matchingDiffId itself stays.
        for (Difficulty& difficulty : matchingDiffInfo) {
            if (difficulty.diffId == matchingDiffId) difficulty.challenge = 0;
        }
        dropCountdowns();
        func::tryCall(outcome.onSuccess);
    });
}

void Model::requestSingleGame(Outcome<Json> outcome) {
    request(roleCommand("Desert.AgreeSingleMode"), outcome, [this, outcome](const Json& body) {
        // matchingState is left as it is; the caller gets the game record, or an empty object when
        // the reply has none.
        dropCountdowns();
        func::tryCall(outcome.onSuccess, body["gameData"].isObject() ? body["gameData"] : Json::object());
    });
}

void Model::requestEnterActivityAward(Outcome<ActivityAwardData> outcome) {
    request(roleCommand("Desert.GetGobiReward"), outcome, [this, outcome](const Json& body) {
        static const char* const pass[3] = {"初级寻宝", "中级寻宝", "高级寻宝"};
        static const char* const elite[3] = {"初级场精英怪", "中级场精英怪", "高级场精英怪"};
        activityAwardData = {.passRewardData = sections(body["passRewardData"], pass),
                             .eliteRewardData = sections(body["eliteRewardData"], elite)};
        func::tryCall(outcome.onSuccess, activityAwardData);
    });
}

void Model::saveOpenViewData(bool isOpenedGobiPassView) {
    Json& guide = gConfigure::tGuide();
    // With no guides at all the section is 0, and there is nothing to save.
    if (!guide.isObject()) return;
    // guide refers to the shared record, so the flag changes there at once, and the whole record
    // is sent, not the flag alone.
    guide.set("isOpenedGobiPassView", isOpenedGobiPassView);
    request({.data = roleCommand("Old.UpdateGuide", {{"State", guide}}), .noLoading = true, .noShowErr = true});
}

}
