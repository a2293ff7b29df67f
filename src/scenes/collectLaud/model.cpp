/*
 * Keeps the last server reply in enterData and brings it up to date as later replies come in.
 * Entering replaces the whole list, refreshing raises the count and opens tiers it now reaches,
 * and claiming marks one tier. Each reply is stored before the caller's callback runs, since the
 * view reads tiers back through tierAt while it rebuilds.
 */
#include "scenes/collectLaud/model.hpp"

#include "modules/award/goodsAwardMod.hpp"

namespace collectLaud {
namespace {

EnterData readEnterData(const Json& body) {
    EnterData data{.strCycle = body["strCycle"].string(),
                   .curLaud = body["curLaud"].count(),
                   .activityUrl = body["activityUrl"].string()};
    // The index is raised before it is stored, so the first row gets 1, which matches the counting
    // of nth.
    for (int index = 0; const Json& row : body["itemList"]) {
        data.itemList.push_back({.awards = readAwards(row["awards"]),
                                 .aimLaud = row["aimLaud"].count(),
                                 .state = row["state"].as(TierState::belowAim),
                                 .index = ++index});
    }
    return data;
}

}

void Model::request_enter(Outcome<EnterData> outcome) {
    request(roleCommand("AnnivLike.Enter"), outcome, [this, outcome](const Json& body) {
        enterData = readEnterData(body);
        func::tryCall(outcome.onSuccess, enterData);
    });
}

void Model::request_refresh(Outcome<Count> outcome) {
    request(roleCommand("AnnivLike.Refresh"), outcome, [this, outcome](const Json& body) {
        enterData.curLaud = body["curLaud"].count(enterData.curLaud);
        for (Tier& tier : enterData.itemList) {
            // States only move up here. With 500 likes, an unclaimed tier at 300 becomes
            // claimable, one at 800 is left alone, and a claimed one stays claimed.
            if (tier.state < TierState::claimed && tier.aimLaud <= enterData.curLaud) tier.state = TierState::claimable;
        }
        func::tryCall(outcome.onSuccess, enterData.curLaud);
    });
}

void Model::request_getAward(int index, Outcome<Awards> outcome) {
    const Tier* tier = nth(enterData.itemList, index);
    if (!tier) return outcome.failUnsent();  // a tier that a new reply has taken away
    // The server is told the tier's aim, not its place in the list.
    const Json claim = roleCommand("AnnivLike.Award", {{"aimLaud", tier->aimLaud}});
    request(claim, outcome, [this, index, outcome](const Json& body) {
        const Awards awards = readAwards(body["awards"]);
        goodsAwardMod::Award(awards);
        // Looked up again by index, because the list may have been replaced while the request was
        // under way and the earlier pointer would then dangle.
        if (Tier* claimed = nth(enterData.itemList, index)) claimed->state = TierState::claimed;
        func::tryCall(outcome.onSuccess, awards);
    });
}

}
