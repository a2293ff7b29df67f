/*
 * Sends the hub's commands and folds the replies into the model before telling the caller. A
 * request builds its data with command or roleCommand, and its reply handler updates the team,
 * red-point, reward or shop fields first and calls onSuccess last, so a listener reads the new
 * state. Remaining times become end stamps on arrival. Claims and purchases also credit the awards
 * locally and mark the entry as taken, which keeps the red points right without another request.
 * The reward and shop data are shared with the views, so their enter requests must come before the
 * requests that edit them.
 */
#include "scenes/doubleAppraisal/main/model.hpp"

#include <algorithm>

#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"

namespace doubleAppraisal {
namespace {

// States of the score reward. They run opposite to the gifts' numbers below, where 1 is the
// finished state and 2 the one that calls for action.
constexpr int claimable = 1, claimed = 2;
// Values of a gift's getState: boughtUnopened lights the shop's red points, and opening or
// collecting the gift sets taken, which puts them out.
constexpr int boughtUnopened = 2, taken = 1;
// The tabPage values whose gift lists live in gemGiftsData and keyGiftsData.
constexpr int gemTab = 1, keyTab = 2;

bool anyBought(const std::vector<Gift>& gifts) {
    return std::ranges::any_of(gifts, [](const Gift& gift) { return gift.getState == boughtUnopened; });
}

// True when some tier is reached but not yet taken. With 3 complete sets and tiers at 1, 3 and 5,
// of which 1 is taken, the tier at 3 lights it; once that is taken too, the one at 5 is still out
// of reach and the result is false.
bool suitLights(const Suit& suit) {
    const std::optional<Count> sets = suit.completeSets();
    // No value is different from zero sets: it ends here, so even a tier that needs 0 would not
    // light.
    if (!sets) return false;
    return std::ranges::any_of(suit.list,
                               [&](const Achievement& tier) { return !tier.isGet && tier.needCount <= *sets; });
}

// Marks every gift with this id and does nothing if there is none. The gifts are edited in place,
// so views holding the same ShopData see the change.
void markGifts(std::vector<Gift>& gifts, const Json& id) {
    for (Gift& gift : gifts) {
        if (gift.id == id) gift.getState = taken;
    }
}

}

// ---- The hub's own

void Model::request_enter(bool isUpdate, Outcome<bool> outcome) {
    // An update is a background refresh, so it is not printed and, by the next line, shows neither
    // a loading sign nor an error.
    NetParams record{.data = roleCommand("DoubleAppraisal.Enter"), .isNotPrint = isUpdate};
    if (isUpdate) record.noLoading = record.noShowErr = true;
    record.funcCallBack = onBody([this, onSuccess = outcome.onSuccess](const Json& body) {
        teamList = readTeam(body["teamList"]);
        const int newState = body["state"].integer(1);
        // Has to be compared before state is overwritten; the result is what onSuccess receives,
        // letting the caller tell a new phase from a plain refresh.
        const bool isChangeState = newState != state;
        state = newState;
        timeState = body["timeState"].integer(1);
        // The reply gives the seconds left, and the model keeps the moment of the end: a cdTime of
        // 60 received at 1000 is stored as 1060 and does not age while the screen is open.
        endStamp = timeMod::getTime() + body["cdTime"].count();
        teamName = body["teamName"].string();
        todayChapter = body["todayChapter"].count();
        myScore = body["myScore"].count();
        myRank = body["myRank"].count();
        luckPoolDailyBeginedOn = body["luckPoolDailyBeginedOn"].count();
        modifyTeamNameGold = body["modifyTeamNameGold"].count();
        vipCard = body["vipCard"].boolean();
        isModifyTeamName = body["isModifyTeamName"].boolean();
        // Sets the player's item counts to the given numbers rather than adding to them. A row
        // lacking a numeric id or count is passed over, so it cannot reset an item.
        for (const Json& row : body["itemMappingList"]) {
            if (row["itemId"].isNumber() && row["num"].isNumber())
                propMod::setPropNumber(row["itemId"].integer(), row["num"].count());
        }
        // Without a team the id is the number 0, not a missing value; setTeamFrom and
        // request_createTeam keep the same rule.
        teamId = body["teamId"].exists() ? body["teamId"] : Json(0);
        appraisalState = body["appraisalState"].integer();
        freeJoinState = body["freeJoinState"].integer();
        rewardRedPoint = body["rewardRedPoint"].boolean();
        shopRedPoint = body["shopRedPoint"].boolean();
        inviteInfoRedPoint = body["inviteInfoRedPoint"].boolean();
        applyInfoRedPoint = body["applyInfoRedPoint"].boolean();
        isPool = body["isPool"].boolean();
        func::tryCall(onSuccess, isChangeState);
    });
    // Every failure fails at once, a lost connection and the quiet `uiType` refusal too.
    if (Fn<void()> failed = outcome.onFail) {
        // The refusal's reply is dropped, as the failure callback takes no arguments. Without an
        // onFail neither callback is set.
        record.uiTypeCallBack = [failed](const Json&) { failed(); };
        record.netErrorCallBack = failed;
    }
    send(std::move(record), outcome);
}

// Both flags must be on the same member: a team whose captain is the other player gives false.
bool Model::getIsCaptain() const {
    return std::ranges::any_of(teamList, [](const Member& member) { return member.isMy && member.isCaptain; });
}

// Finds the first member whose isCaptain equals the argument, or null if there is none. The
// pointer leads into teamList and must not be kept across a reply that replaces the list.
const Member* Model::getTeamInfo(bool isCaptain) const {
    const auto found = std::ranges::find(teamList, isCaptain, &Member::isCaptain);
    return found == teamList.end() ? nullptr : &*found;
}

// Answers 1 or 0 from data already held, without asking the server. An unknown key gives 0.
int Model::request_redPointData(std::string_view key, int key2) const {
    // Both pointers are followed whatever the key, so the shop and the reward data must both be
    // set before this is called.
    const ShopData& shop = *shopData;
    const RewardData& rewards = *activityAwardsData;
    if (key == gemGifts) return anyBought(shop.gemGiftsData.giftsData);
    if (key == keysGifts) return anyBought(shop.keyGiftsData.giftsData);
    if (key == teammateGifts) {
        // These gifts stay as raw Json rather than Gift records, hence the lookup by field name.
        return std::ranges::any_of(shop.teammateGiveList.items(),
                                   [](const Json& gift) { return gift["getState"] == boughtUnopened; });
    }
    if (key == rankAwards) return rewards.scoreRewardData.state == claimable;
    if (key == suitsGem) {
        // Here key2 picks one suit, and a position that nth does not find gives 0. The suits key
        // below ignores key2 and asks about all of them.
        const Suit* suit = nth(rewards.suitAchievementList, key2);
        return suit && suitLights(*suit);
    }
    if (key == suits) return std::ranges::any_of(rewards.suitAchievementList, suitLights);
    return 0;
}

// ---- Team forming

// The team commands that the model's debug switch reaches tell of a failure by the pop-up alone.

void Model::setTeamFrom(const Json& body) {
    // Replaces list, name and id together, so the three do not come from different teams.
    teamList = readTeam(body["teamList"]);
    teamName = body["teamName"].string();
    teamId = body["teamId"].exists() ? body["teamId"] : Json(0);
}

void Model::request_createTeam(const std::string& name, int freeJoin, Outcome<> outcome) {
    const Json data = command("DoubleAppraisal.CreateTeam", {{"teamName", name}, {"freeJoinState", freeJoin}});
    send(
        data, withoutFailure(outcome),
        [this, outcome](const Json& body) {
            // Not setTeamFrom, because this reply also brings the free-join and rename flags.
            teamList = readTeam(body["teamList"]);
            teamName = body["teamName"].string();
            freeJoinState = body["freeJoinState"].integer();
            isModifyTeamName = body["isModifyTeamName"].boolean();
            teamId = body["teamId"].exists() ? body["teamId"] : Json(0);
            // Set here rather than read from the reply, so a value left from before the team
            // existed does not survive.
            appraisalState = 0;
            func::tryCall(outcome.onSuccess);
        },
        true);
}

void Model::request_formTeamInfo(Outcome<Json> outcome) {
    send(
        command("DoubleAppraisal.FormTeamInfo"), withoutFailure(outcome),
        [outcome](const Json& body) {
            // The body is const, so the end stamp is added to a copy. The copy goes to the caller
            // and the model keeps nothing of it.
            Json info = body;
            const Json& union_ = body["union"];
            // Adds the end as plain seconds next to the original fields: an inviteCd of 30 at time
            // 1000 becomes a unionInviteEndTime of 1030.
            info.edit("union").set("unionInviteEndTime", (timeMod::getTime() + union_["inviteCd"].count()).seconds);
            func::tryCall(outcome.onSuccess, info);
        },
        true);
}

void Model::request_inviteUnionMember(Outcome<UnixStamp> outcome) {
    send(
        command("DoubleAppraisal.InviteUnionMember"), withoutFailure(outcome),
        [outcome](const Json& body) {
            // Gives the caller the moment when the next invitation is possible, counted from the
            // reply's arrival.
            func::tryCall(outcome.onSuccess, timeMod::getTime() + body["inviteCd"].count());
        },
        true);
}

void Model::request_dealApply(const Json& userId, int dealResult, Outcome<> outcome) {
    const Json data = command("DoubleAppraisal.DealApply", {{"userId", userId}, {"dealResult", dealResult}});
    send(
        data, withoutFailure(outcome),
        [this, outcome](const Json& body) {
            // A reply without a list leaves the known members as they are.
            if (body.has("teamList")) teamList = readTeam(body["teamList"]);
            func::tryCall(outcome.onSuccess);
        },
        true);
}

void Model::request_changeFreeJoin(int freeJoin, Outcome<> outcome) {
    const Json data = command("DoubleAppraisal.ChangeFreeJoin", {{"freeJoinState", freeJoin}});
    // The reply says nothing: the model keeps what it sent. A reply without `Body` is a success too.
    NetParams params{.data = data, .isDebug = isDebug};
    // Holding the shared pointer keeps the model alive until the reply comes, as the handler
    // writes to its fields.
    params.funcCallBack = [keptAlive = shared_from_this(), this, freeJoin, outcome](const Json&) {
        freeJoinState = freeJoin;
        func::tryCall(outcome.onSuccess);
    };
    send(std::move(params), withoutFailure(outcome));
}

void Model::request_queryTeamList(Outcome<TeamListChange> outcome) {
    send(
        command("DoubleAppraisal.QueryTeamList"), withoutFailure(outcome),
        [this, outcome](const Json& body) {
            // Counted before setTeamFrom replaces the list. Going from 1 to 2 members reports a
            // change; one member replaced by another keeps the count and reports none.
            const int before = countReal(teamList);
            setTeamFrom(body);
            applyInfoRedPoint = body["applyInfoRedPoint"].boolean();
            func::tryCall(outcome.onSuccess, TeamListChange{.teamMemberChange = before != countReal(teamList)});
        },
        true);
}

void Model::request_getTeamList(Outcome<Json> outcome) {
    send(
        command("DoubleAppraisal.GetTeamList"), withoutFailure(outcome),
        [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body); }, true);
}

void Model::request_applyJoin(const Json& id, Outcome<> outcome) {
    send(
        command("DoubleAppraisal.ApplyJoin", {{"teamId", id}}), withoutFailure(outcome),
        [this, outcome](const Json& body) {
            // The team is replaced only when the reply carries one; otherwise success means just
            // that the request was accepted.
            if (body.has("teamList")) setTeamFrom(body);
            func::tryCall(outcome.onSuccess);
        },
        true);
}

void Model::request_randomJoin(Outcome<> outcome) {
    send(
        command("DoubleAppraisal.RandomJoin"), withoutFailure(outcome),
        [this, outcome](const Json& body) {
            if (body.has("teamList")) setTeamFrom(body);
            func::tryCall(outcome.onSuccess);
        },
        true);
}

void Model::request_modifyTeamName(const std::string& name, Outcome<> outcome) {
    NetParams params{.data = roleCommand("DoubleAppraisal.Rename", {{"teamName", name}})};
    params.funcCallBack = [keptAlive = shared_from_this(), this, name, outcome](const Json&) {
        // Tested before the flag is set, so the first rename is free. With 500 gold and a price of
        // 100, the first rename leaves 500 and the second 400.
        if (isModifyTeamName) roleRtUtils::addGoldNum(-modifyTeamNameGold);
        isModifyTeamName = true;
        // The new name is the one that was sent, since the reply is not read.
        teamName = name;
        func::tryCall(outcome.onSuccess);
    };
    send(std::move(params), outcome);
}

void Model::request_enterInvite(Outcome<Friends> outcome) {
    send(roleCommand("DoubleAppraisal.GetFriends"), outcome,
         [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readFriends(body)); });
}

void Model::request_invite(const Json& userId, int type, Outcome<> outcome) {
    const Json data = roleCommand("DoubleAppraisal.Invite", {{"userId", userId}, {"type", type}});
    send(data, outcome, [this, outcome](const Json& body) {
        teamList = readTeam(body["teamList"]);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_enterInviteInfo(Outcome<std::vector<Invitation>> outcome) {
    send(roleCommand("DoubleAppraisal.EnterInviteInfo"), outcome,
         [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readInvitations(body["inviteInfoList"])); });
}

void Model::request_joinTeam(const Json& id, Outcome<> outcome) {
    NetParams params{.data = command("DoubleAppraisal.Accept", {{"teamId", id}}), .isSend = true};
    // The model's team fields are not touched here; a caller that needs the joined team has to ask
    // for it again.
    params.funcCallBack = [keptAlive = shared_from_this(), outcome](const Json&) { func::tryCall(outcome.onSuccess); };
    // The accept's failure waits for the player to confirm the pop-up, after a lost connection too.
    params.errorAfter = outcome.onFail;
    // The failure callback already sits in errorAfter, so it is left out of the outcome here to
    // keep it from being handed over twice.
    send(std::move(params), withoutFailure(outcome));
}

// ---- Board, rewards, shop, rank, lucky pool

void Model::request_enterGame(Outcome<Json> outcome) {
    send(roleCommand("DoubleAppraisal.EnterAttic"), outcome,
         [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body); });
}

void Model::request_enterReward(Outcome<std::shared_ptr<RewardData>> outcome) {
    send(roleCommand("DoubleAppraisal.EnterReward"), outcome, [this, outcome](const Json& body) {
        // Makes a new object instead of refilling the old one: a view still holding the earlier
        // pointer no longer sees later claims.
        activityAwardsData = std::make_shared<RewardData>(readRewards(body));
        func::tryCall(outcome.onSuccess, activityAwardsData);
    });
}

void Model::request_getReward(int type, std::optional<Json> id, Outcome<Awards> outcome) {
    Json fields = {{"type", type}};
    // The id field is left out altogether when there is none, rather than sent as an empty value.
    if (id) fields.set("id", *id);
    send(roleCommand("DoubleAppraisal.Award", fields), outcome, [this, outcome](const Json& body) {
        const Awards rewards = readAwards(body["rewards"]);
        goodsAwardMod::Award(rewards);
        // Takes effect in the object shared with the reward view, and makes request_redPointData
        // answer 0 for rankAwards.
        activityAwardsData->scoreRewardData.state = claimed;
        func::tryCall(outcome.onSuccess, rewards);
    });
}

void Model::request_enterAchievement(Outcome<std::vector<Suit>, std::vector<SuitRule>> outcome) {
    send(command("DoubleAppraisal.EnterAchievement"), withoutFailure(outcome), [outcome](const Json& body) {
        // The suits go only to the caller; those in activityAwardsData, on which the red points
        // rest, stay unchanged.
        func::tryCall(outcome.onSuccess, readSuits(body["suitAchievementList"], false),
                      readSuitRules(body["suitRuleData"]));
    });
}

void Model::request_achievementAwards(const Json& suitId, Count curProgress, int page, Outcome<Awards> outcome) {
    const Json data =
        command("DoubleAppraisal.GetAchievementReward", {{"suitId", suitId}, {"curProgress", curProgress}});
    send(data, withoutFailure(outcome), [this, curProgress, page, outcome](const Json& body) {
        const Awards rewards = readAwards(body["rewards"]);
        goodsAwardMod::Award(rewards);
        // Here page is the suit's position in the list, not its id. If nth finds nothing, the
        // awards are still credited and reported, but no tier is marked.
        if (Suit* suit = nth(activityAwardsData->suitAchievementList, page)) {
            // Marks the tier whose needCount equals curProgress and keeps earlier marks. With
            // tiers 1, 3 and 5, claiming 3 marks only the middle one.
            for (Achievement& tier : suit->list) tier.isGet = tier.isGet || tier.needCount == curProgress;
        }
        func::tryCall(outcome.onSuccess, rewards);
    });
}

void Model::request_quicklyAchievementAwards(const Json& suitId, int page, Outcome<Awards> outcome) {
    send(roleCommand("DoubleAppraisal.OneKeyAwardAchievement", {{"suitId", suitId}}), withoutFailure(outcome),
         [this, page, outcome](const Json& body) {
             const Awards rewards = readAwards(body["rewards"]);
             goodsAwardMod::Award(rewards);
             if (Suit* suit = nth(activityAwardsData->suitAchievementList, page)) {
                 for (Achievement& tier : suit->list) tier.isGet = true;
             }
             func::tryCall(outcome.onSuccess, rewards);
         });
}

void Model::request_enterShop(Outcome<std::shared_ptr<ShopData>> outcome) {
    send(roleCommand("DoubleAppraisal.EnterShop"), withoutFailure(outcome), [this, outcome](const Json& body) {
        // As with the rewards, each entry makes a new object, and later purchases are marked in
        // that one.
        shopData = std::make_shared<ShopData>(readShop(body));
        func::tryCall(outcome.onSuccess, shopData);
    });
}

void Model::request_shopCheckBuy(const Json& id, Outcome<> outcome) {
    NetParams params{.data = roleCommand("DoubleAppraisal.ShopCheckBuy", {{"id", id}})};
    // Only a check: success reaches the caller and the model stays as it was.
    params.funcCallBack = [keptAlive = shared_from_this(), outcome](const Json&) { func::tryCall(outcome.onSuccess); };
    send(std::move(params), outcome);
}

void Model::request_openBlindBox(const Json& id, int tabPage, Outcome<Awards> outcome) {
    send(roleCommand("DoubleAppraisal.OpenBlindBox", {{"id", id}}), outcome,
         [this, id, tabPage, outcome](const Json& body) {
             // Filtered once, so that what is credited and what the caller shows are the same
             // list.
             const Awards rewards = goodsAwardMod::filterAward(readAwards(body["rewards"]));
             goodsAwardMod::Award(rewards);
             // The tab decides which list is searched for the id; any other tab marks nothing.
             if (tabPage == gemTab) markGifts(shopData->gemGiftsData.giftsData, id);
             if (tabPage == keyTab) markGifts(shopData->keyGiftsData.giftsData, id);
             func::tryCall(outcome.onSuccess, rewards);
         });
}

void Model::request_GoldBuy(const Json& productId, Count buyNum, Count totalCost, Outcome<Awards> outcome) {
    const Json data = roleCommand("DoubleAppraisal.goldBuyGifts", {{"productId", productId}, {"buyNum", buyNum}});
    send(data, withoutFailure(outcome), [totalCost, outcome](const Json& body) {
        const Awards rewards = readAwards(body["rewards"]);
        goodsAwardMod::Award(rewards);
        // The gold goes down only after a successful reply. The total is not part of the command,
        // so the caller must pass the one that fits buyNum.
        roleRtUtils::addGoldNum(-totalCost);
        func::tryCall(outcome.onSuccess, rewards);
    });
}

void Model::request_getTeamateRewards(const Json& id, Outcome<Json> outcome) {
    send(
        command("DoubleAppraisal.GetTeamateRewards", {{"id", id}}), withoutFailure(outcome),
        [this, id, outcome](const Json& body) {
            goodsAwardMod::Award(goodsAwardMod::filterAward(readAwards(body["rewards"])));
            // Edits the raw items in place and stops at the first match, so ids are taken to be
            // unique here.
            for (Json& gift : shopData->teammateGiveList.editItems()) {
                if (gift["id"] == id) {
                    gift.set("getState", taken);
                    break;
                }
            }
            // Hands on the whole reply, so the awards in it are the unfiltered ones, unlike those
            // just credited.
            func::tryCall(outcome.onSuccess, body);
        },
        true);
}

void Model::request_enterRank(Outcome<Json> outcome) {
    send(roleCommand("DoubleAppraisal.EnterRank"), outcome,
         [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body); });
}

void Model::request_enterLuckPool(Outcome<LuckPoolEntry> outcome) {
    send(roleCommand("DoubleAppraisal.EnterLuckPool"), outcome, [this, outcome](const Json& body) {
        // The reply has two forms. One with luckPoolData is passed on whole for the pool's own
        // screen; anything else is condensed into LuckPoolInfo, and just one of the two members is
        // filled.
        if (body.has("luckPoolData")) return func::tryCall(outcome.onSuccess, LuckPoolEntry{.luckPool = body});
        // The state and the time come from this reply, but luckPoolDailyBeginedOn is the value
        // kept from the last request_enter.
        LuckPoolInfo info{.state = body["state"].integer(1),
                          .endStamp = timeMod::getTime() + body["cdTime"].count(),
                          .luckPoolDailyBeginedOn = luckPoolDailyBeginedOn};
        // Left unset when the reply has no final prize, so the caller can tell that apart from an
        // empty one.
        if (body.has("finalBigReward")) info.finalBigReward = readAward(body["finalBigReward"]);
        for (const Json& row : body["vipList"])
            info.vipList.push_back({row["teamName"].string(), row["timeStr"].string()});
        func::tryCall(outcome.onSuccess, LuckPoolEntry{.info = info});
    });
}

}
