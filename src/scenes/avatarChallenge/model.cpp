/*
 * Turns the host's block and the server's replies into typed records and sends the challenge's
 * commands. `mapData` fills the one shared record, from which the commands then take their
 * activity type, so it has to run before them. Six commands go through `send`, the diamond
 * purchase builds its own parameters, and the store purchase leaves through logicMod. A purchase
 * completed in either way sets `isActivate` in the record.
 */
#include "scenes/avatarChallenge/model.hpp"

#include "engine/core/moduleState.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/purchase.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/settings/activities.hpp"

namespace avatarChallengeModel {
namespace {

// One record serves the whole module. `record()` hands out a reference to it, so the view's
// changes reach the commands too.
ModuleState<Record> state{"scenes.avatarChallenge.model", Until::login};

BuyCfg readBuyCfg(const Json& block) {
    return {.rewards = readAwards(block["rewards"]),
            .productId = block["productId"].string(),
            .reuseId = block["reuseId"].integer(5),
            .price = block["price"].count(30),
            .giftName = block["giftName"].string()};
}

// `areaId` stays optional so that a missing area differs from 0; the view leaves a leader without
// one out of the top three. `score` and `restoreGrowth` take the same number, one for the
// shortened display and one for the bubble.
RankEntry readRankEntry(const Json& row) {
    return {.roleId = row["roleId"],
            .rank = row["rank"].count(),
            .name = row["name"].string(),
            .score = row["score"].count(),
            .areaId = row["areaId"].optInteger(),
            .restoreGrowth = row["score"].count()};
}

ChallengeRank readRank(const Json& body) {
    ChallengeRank rank{.areaId = body["areaId"].integer(10101),
                       .activityState = body["activityState"].integer(1),
                       .countdown = body["countdown"].count(),
                       .aimValue = body["aimValue"].count(),
                       .currentScore = body["currentScore"].count(),
                       .state = body["state"].integer(ChallengeRank::notYet),
                       .rewards = readAwards(body["rewards"]),
                       .rankList = body["rankList"].list(readRankEntry)};
    // By place: a list of three, or an object keyed by the place.
    const Json& tops = body["rankTopInfo"];
    // Places count from 1 in both shapes: place 2 is nth(2) of a list, or the key "2" of an
    // object. A place that holds no object gets no entry in the map, so readers must allow for
    // gaps.
    for (int place = 1; place <= 3; ++place) {
        const Json& top = tops.isArray() ? tops.nth(place) : tops[std::to_string(place)];
        if (top.isObject()) rank.rankTopInfo[place] = {.headMark = top["headMark"].string(), .roleId = top["roleId"]};
    }
    return rank;
}

DefenceRecord readDefence(const Json& row) {
    return {.id = row["id"],
            .roleId = row["roleId"],
            .headId = row["headId"].integer(1001),
            .headWearId = row["headWearId"].integer(),
            .areaId = row["areaId"].integer(),
            .name = row["name"].string(),
            .kingLv = row["kingLv"].integer(),
            .score = row["score"].count(),
            .resultState = row["resultState"].integer(),
            .state = row["state"].integer()};
}

// The activity type is read from the record at the moment of sending, so a block mapped after the
// panel was built already counts for the next command.
Json commandOf(std::string_view cmd, Json fields = Json::object()) {
    fields.set("UserGuid", roleRtUtils::getRoleGuid());
    fields.set("activityType", record().activityType);
    return ::command(cmd, fields);
}

/// A refusal, a `uiType` refusal and a lost reply each reach `onFail` once. Replies that carry data reach nothing
/// without `Body`; the others succeed with or without one.
enum class Reply { withBody, any };
// `onBody` receives the reply's Body, which under Reply::any may be a missing value; the callers
// that pass `any` ignore the argument. The callbacks hold copies of what they use, since a reply
// may arrive after the caller has returned.
template <class... Results>
void send(std::string_view cmd, Json fields, Reply needs, Fn<void(const Json& body)> onBody,
          const Outcome<Results...>& outcome) {
    NetParams params{.data = commandOf(cmd, std::move(fields)),
                     .isSend = true,
                     .isDebug = record().isDebug,
                     .funcCallBack =
                         [onBody, needs](const Json& reply) {
                             if (needs == Reply::any || reply["Body"].exists()) func::tryCall(onBody, reply["Body"]);
                         },
                     .uiTypeCallBack = [onFail = outcome.onFail](const Json&) { func::tryCall(onFail); }};
    endWith(params, outcome);
    dataNetMod::callNewServer(std::move(params));
}

}

Record& record() { return *state; }

// The shared record is overwritten field by field, so a field that the block lacks falls back to
// its default instead of keeping the old value; `scoreType` is the exception. After the first call
// `state` holds a number, while `buttonType` can still be empty.
void mapData(const Json& block) {
    Record& model = record();
    model.buttonType = block["buttonType"].optInteger();
    model.buttonDisplay = block["buttonDisplay"].integer();
    model.state = block["state"].integer();
    model.redPoint = block["redPoint"].integer();
    model.id = block["id"].string();
    model.buyCfg = readBuyCfg(block["buyCfg"]);
    model.challengeList = block["challengeList"].list([](const Json& row) {
        return Challenger{.headId = row["headId"].integer(1001),
                          .headWearId = row["headWearId"].integer(),
                          .areaId = row["areaId"].integer(),
                          .name = row["name"].string()};
    });
    model.iconId = block["iconId"].integer();
    if (model.iconId > 0) {
        // A kind of race that the table lacks keeps the name that there was.
        if (const auto* kind = gSetting::allWholeRunCfg().find(model.iconId)) model.scoreType = kind->growthName;
    }
    model.activityType = block["activityType"].integer();
}

void request_checkBuyState(const std::string& productId, Outcome<> outcome) {
    send(
        "Incarnate.CheckBuyState", {{"productId", productId}}, Reply::any,
        [onSuccess = outcome.onSuccess](const Json&) { func::tryCall(onSuccess); }, outcome);
}

void request_match(Outcome<> outcome) {
    send(
        "Incarnate.Match", Json::object(), Reply::any,
        [onSuccess = outcome.onSuccess](const Json&) { func::tryCall(onSuccess); }, outcome);
}

void request_checkChallengeList(Outcome<std::vector<DefenceRecord>> outcome) {
    send(
        "Incarnate.GetIncarnateList", Json::object(), Reply::withBody,
        [onSuccess = outcome.onSuccess](const Json& body) {
            func::tryCall(onSuccess, body["challengeList"].list(readDefence));
        },
        outcome);
}

void request_getDefendAwards(const Json& id, Outcome<Awards> outcome) {
    send(
        "Incarnate.ReceiveDefendRewards", {{"id", id}}, Reply::withBody,
        [onSuccess = outcome.onSuccess](const Json& body) {
            const Awards rewards = readAwards(body["rewards"]);
            // The awards go to goodsAwardMod before the callback runs, so the view's
            // congratulation comes after it.
            goodsAwardMod::Award(rewards);
            func::tryCall(onSuccess, rewards);
        },
        outcome);
}

void request_enterRank(Outcome<ChallengeRank> outcome) {
    send(
        "Incarnate.GetChallengeRank", Json::object(), Reply::withBody,
        [onSuccess = outcome.onSuccess](const Json& body) { func::tryCall(onSuccess, readRank(body)); }, outcome);
}

void request_getChallengeAwards(Outcome<Awards> outcome) {
    send(
        "Incarnate.ReceiveChallengeReward", Json::object(), Reply::withBody,
        [onSuccess = outcome.onSuccess](const Json& body) {
            const Awards rewards = readAwards(body["rewards"]);
            goodsAwardMod::Award(rewards);
            func::tryCall(onSuccess, rewards);
        },
        outcome);
}

void request_diamondBuyGift(const std::string& productId, int reuseId, Outcome<> outcome) {
    // This does not use `send`, which would wire `onFail` to refusals. The local diamond count
    // changes on the reply, not on the press: a `reuseId` of 30 takes 30 off, and a refused
    // purchase takes nothing.
    NetParams params{.data = commandOf("Incarnate.Buy", {{"productId", productId}}),
                     .isSend = true,
                     .isDebug = record().isDebug,
                     .funcCallBack = [onSuccess = outcome.onSuccess, reuseId](const Json&) {
                         // The avatar's price is the diamonds of its tier, as the payment view showed.
                         roleRtUtils::addDiamondNum(-reuseId);
                         record().isActivate = 1;
                         func::tryCall(onSuccess);
                     }};
    // Unlike the other commands, the purchase tells of its failure by the error pop-up alone.
    endWith(params, withoutFailure(outcome));
    dataNetMod::callNewServer(std::move(params));
}

void request_buyGift(const std::string& productId, int reuseId, Outcome<> outcome) {
    // The purchase reports its completion alone: `onFail` and `onEnd` have no moment to run.
    logicMod::buyAppPurchase(
        {.reuseId = reuseId, .productId = productId, .onComplete = [onSuccess = outcome.onSuccess] {
             // The flag is set first, so the callback already reads the new value. The view runs
             // `request_checkBuyState` before this purchase and `request_match` after it.
             record().isActivate = 1;
             func::tryCall(onSuccess);
         }});
}

}
