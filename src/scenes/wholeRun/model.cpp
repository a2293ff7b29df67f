#include "scenes/wholeRun/model.hpp"

#include "engine/core/search.hpp"
#include "lib/func/calls.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "net/dataNetMod.hpp"

namespace wholeRun {
namespace {

/// The kinds that the "Rally" commands serve.
constexpr std::array tNewServerCodeId{7};

void askLegacyServer(Json data, Fn<void(const Json& reply)> onReply) {
    dataNetMod::callFunc({.data = data, .isSend = true, .funcCallBack = onReply});
}

/// A reply without `Body` reads as an empty one, like a numeric command's reply without its fields.
void askNewServer(Json data, Fn<void(const Json& body)> onBody) {
    const auto onReply = [onBody](const Json& reply) { onBody(reply["Body"]); };
    dataNetMod::callNewServer({.data = data, .isSend = true, .funcCallBack = onReply});
}

void storeStatus(const Json& kind, const Json& status) {
    gConfigure::wholeRunStatus().awardStatus[kind.integer()] = status.as(RaceStatus::notMet);
}

Claim readClaim(const Json& result, const Json& title, const Json& awards) {
    const Claim::Result sent = result.as(Claim::Result::paid);
    if (sent == Claim::Result::notMet || sent == Claim::Result::claimedBefore) return {.result = sent};
    return {.title = title.string(), .awards = readAwards(awards)};
}

Ranking readLegacyRanking(const Json& reply) {
    const auto readRow = [](const Json& row) { return Ranking::Row{row.nth(1).string(), row.nth(2).string()}; };
    return {reply["MyRank"].string(), reply["MyGrowth"].string("0"), reply["RankList"].list(readRow)};
}

Ranking readRanking(const Json& body) {
    const auto readRow = [](const Json& row) { return Ranking::Row{row["name"].string(), row["score"].string()}; };
    return {body["myRank"].string(), body["myGrowth"].string("0"), body["thisRanks"].list(readRow)};
}

}

void request_statuses(Fn<void()> onSuccess) {
    askLegacyServer(roleCommand("4803"), [onSuccess](const Json& legacyReply) {
        const auto finish = [onSuccess, pairs = legacyReply["RankGrowth"].nth(2)](const Json& newerStates) {
            for (const Json& pair : pairs) storeStatus(pair.nth(1), pair.nth(2));
            for (const Json& entry : newerStates) storeStatus(entry["id"], entry["state"]);
            func::tryCall(onSuccess);
        };
        dataNetMod::callNewServer({.data = roleCommand("Rally.FindStates"),
                                   .isSend = true,
                                   .noShowErr = true,
                                   .funcCallBack = [finish](const Json& reply) { finish(reply["Body"]); },
                                   .errorCallBack = [finish](const Json&) { finish({}); },
                                   .netErrorCallBack = [finish] { finish({}); }});
    });
}

void request_claim(int kind, Fn<void(const Claim&)> onSuccess) {
    const auto settle = [kind, onSuccess](const Claim& claim) {
        updateStatus(kind, claim.result == Claim::Result::notMet ? RaceStatus::notMet : RaceStatus::claimed);
        goodsAwardMod::Award(claim.awards);
        func::tryCall(onSuccess, claim);
    };
    if (holds(tNewServerCodeId, kind)) {
        return askNewServer(roleCommand("Rally.ReciveRewards", {{"rankType", kind}}), [settle](const Json& body) {
            settle(readClaim(body["resultType"], body["myReward"]["title"], body["myReward"]["awardT"]));
        });
    }
    const Json claim = roleCommand(kind == gConfigure::unionRaceId ? "4802" : "4801", {{"RankType", kind}});
    askLegacyServer(claim, [settle](const Json& reply) {
        settle(readClaim(reply["ResultType"], reply["MyReward"].nth(1), reply["MyReward"].nth(2)));
    });
}

void request_ranking(int kind, Fn<void(const Ranking&)> onSuccess) {
    if (holds(tNewServerCodeId, kind)) {
        return askNewServer(roleCommand("Rally.Ranking", {{"rankType", kind}}),
                            [onSuccess](const Json& body) { func::tryCall(onSuccess, readRanking(body)); });
    }
    askLegacyServer(roleCommand("4800", {{"RankType", kind}}),
                    [onSuccess](const Json& reply) { func::tryCall(onSuccess, readLegacyRanking(reply)); });
}

void updateStatus(int kind, RaceStatus status) {
    if (RaceStatus* stored = lookUp(gConfigure::wholeRunStatus().awardStatus, kind)) *stored = status;
}

}
