/*
 * Sends the commands that read the reward statuses, claim a reward and fetch a ranking, and turns
 * two reply formats into the same Claim and Ranking values. For claims and rankings the kind picks
 * the route: one listed in tNewServerCodeId goes through askNewServer, any other through
 * askLegacyServer. The statuses need both servers, asked one after the other. They end up in the
 * store, where a later claim changes the entry of its kind before the caller hears of the result.
 */
#include "scenes/wholeRun/model.hpp"

#include "engine/core/search.hpp"
#include "lib/func/calls.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "net/dataNetMod.hpp"

namespace wholeRun {
namespace {

/// The kinds that the "Rally" commands serve.
constexpr std::array tNewServerCodeId{7};

void storeStatus(const Json& kind, const Json& status) {
    gConfigure::wholeRunStatus().awardStatus[kind.integer()] = status.as(RaceStatus::notMet);
}

// The two refusals carry only their result, so title and awards stay empty. Any other value takes
// the second return, where `result` keeps its default, paid.
Claim readClaim(const Json& result, const Json& title, const Json& awards) {
    const Claim::Result sent = result.as(Claim::Result::paid);
    if (sent == Claim::Result::notMet || sent == Claim::Result::claimedBefore) return {.result = sent};
    return {.title = title.string(), .awards = readAwards(awards)};
}

// Rows are positional here, with the name first and the value second, while the newer reply names
// its fields.
Ranking readLegacyRanking(const Json& reply) {
    const auto readRow = [](const Json& row) { return Ranking::Row{row.nth(1).string(), row.nth(2).string()}; };
    return {reply["MyRank"].string(), reply["MyGrowth"].string("0"), reply["RankList"].list(readRow)};
}

Ranking readRanking(const Json& body) {
    const auto readRow = [](const Json& row) { return Ranking::Row{row["name"].string(), row["score"].string()}; };
    return {body["myRank"].string(), body["myGrowth"].string("0"), body["thisRanks"].list(readRow)};
}

}

void Model::askLegacyServer(Json data, Fn<void(const Json& reply)> onReply, const Outcome<>& ends) {
    // The callback owns a reference to the model, so the model lives until the reply has been
    // handled. request_statuses relies on this, because its reply handler captures a bare `this`.
    // shared_from_this() in turn needs a model that a shared_ptr owns.
    NetParams params{.data = std::move(data),
                     .isSend = true,
                     .isDebug = isDebug,
                     .funcCallBack = [keptAlive = shared_from_this(), onReply](const Json& reply) {
                         func::tryCall(onReply, reply);
                     }};
    // The endings have to be attached before the next line moves params away.
    endWith(params, ends);
    dataNetMod::callFunc(std::move(params));
}

void Model::askNewServer(Json data, Fn<void(const Json& body)> onBody, const Outcome<>& ends) {
    request({.data = std::move(data),
             .funcCallBack = [onBody](const Json& reply) { func::tryCall(onBody, reply["Body"]); }},
            ends);
}

void Model::request_statuses(Outcome<> outcome) {
    // The request ends with the newer command's, once the numeric one has answered.
    const auto isAskingNewer = std::make_shared<bool>(false);
    const auto onLegacyReply = [this, isAskingNewer, outcome](const Json& legacyReply) {
        *isAskingNewer = true;
        // The numeric command's pairs are kept here and stored only when the second request has
        // ended, together with the newer entries. The newer ones are written last, so they win for
        // a kind that appears in both.
        const auto finish = [onSuccess = outcome.onSuccess,
                             pairs = legacyReply["RankGrowth"].nth(2)](const Json& newerStates) {
            for (const Json& pair : pairs) storeStatus(pair.nth(1), pair.nth(2));
            for (const Json& entry : newerStates) storeStatus(entry["id"], entry["state"]);
            func::tryCall(onSuccess);
        };
        // Both error callbacks call finish with an empty value, so its second loop stores nothing,
        // but the pairs are still stored and onSuccess still runs.
        request({.data = roleCommand("Rally.FindStates"),
                 .noShowErr = true,
                 .funcCallBack = [finish](const Json& reply) { finish(reply["Body"]); },
                 .errorCallBack = [finish](const Json&) { finish({}); },
                 .netErrorCallBack = [finish] { finish({}); },
                 .finallyCallBack = outcome.onEnd});
    };
    // Once the numeric reply has set the flag, this does nothing and leaves onEnd to the second
    // request. If the numeric command fails, the flag is still false and onEnd runs here.
    const auto onLegacyEnd = [isAskingNewer, onEnd = outcome.onEnd] {
        if (!*isAskingNewer) func::tryCall(onEnd);
    };
    askLegacyServer(roleCommand("4803"), onLegacyReply, {.onFail = outcome.onFail, .onEnd = onLegacyEnd});
}

void Model::request_claim(int kind, Outcome<Claim> outcome) {
    // Both routes finish here. A reward claimed before also sets the status to claimed, which
    // corrects a stored status that was out of date. The store is changed before onSuccess runs,
    // so the callback already reads the new status.
    const auto settle = [kind, onSuccess = outcome.onSuccess](const Claim& claim) {
        updateStatus(kind, claim.result == Claim::Result::notMet ? RaceStatus::notMet : RaceStatus::claimed);
        goodsAwardMod::Award(claim.awards);
        func::tryCall(onSuccess, claim);
    };
    const Outcome<> ends = endsOf(outcome);
    if (holds(tNewServerCodeId, kind)) {
        const auto onBody = [settle](const Json& body) {
            settle(readClaim(body["resultType"], body["myReward"]["title"], body["myReward"]["awardT"]));
        };
        return askNewServer(roleCommand("Rally.ReciveRewards", {{"rankType", kind}}), onBody, ends);
    }
    // The union race has a claim command of its own, whereas its ranking shares 4800 with the
    // other numeric kinds. The key is RankType here but rankType in the newer commands.
    const Json claim = roleCommand(kind == gConfigure::unionRaceId ? "4802" : "4801", {{"RankType", kind}});
    const auto onReply = [settle](const Json& reply) {
        settle(readClaim(reply["ResultType"], reply["MyReward"].nth(1), reply["MyReward"].nth(2)));
    };
    askLegacyServer(claim, onReply, ends);
}

void Model::request_ranking(int kind, Outcome<Ranking> outcome) {
    const Outcome<> ends = endsOf(outcome);
    if (holds(tNewServerCodeId, kind)) {
        const auto onBody = [onSuccess = outcome.onSuccess](const Json& body) {
            func::tryCall(onSuccess, readRanking(body));
        };
        return askNewServer(roleCommand("Rally.Ranking", {{"rankType", kind}}), onBody, ends);
    }
    const auto onReply = [onSuccess = outcome.onSuccess](const Json& reply) {
        func::tryCall(onSuccess, readLegacyRanking(reply));
    };
    askLegacyServer(roleCommand("4800", {{"RankType", kind}}), onReply, ends);
}

// A kind without an entry stays without one, so statusOf still gives nothing for it. Only
// storeStatus creates entries.
void updateStatus(int kind, RaceStatus status) {
    if (RaceStatus* stored = lookUp(gConfigure::wholeRunStatus().awardStatus, kind)) *stored = status;
}

}
