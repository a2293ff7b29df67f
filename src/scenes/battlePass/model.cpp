/*
 * Builds the battle pass's commands and turns each reply's body into a typed record for the
 * caller's onSuccess. Where a command changes the player's diamonds or pays awards here, that
 * happens before the callback, so a view redrawn from it reads the new amounts. The two purchases
 * hand their rewards back without paying them here. Between calls the model keeps the newest
 * notice's marker, the last list of packs and a small key store; the other replies pass through to
 * the caller.
 */
#include "scenes/battlePass/model.hpp"

#include "lib/common/characters.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace battlePass {
namespace {

using battlePassComponent::BoardNotice;
using battlePassComponent::ListNotice;
using battlePassComponent::NoticePage;
using battlePassComponent::NoticeReply;

PurchaseReply readPurchase(const Json& body, Count buyCount) {
    return {.rewards = readAwards(body["rewards"]), .buyCount = buyCount};
}

}

void Model::request_enter(Outcome<EnterData> outcome) {
    request(command("Boisterous.Enter"), outcome,
            [onSuccess = outcome.onSuccess](const Json& body) { func::tryCall(onSuccess, readEnterData(body)); });
}

void Model::request_complete(const Json& taskId, Outcome<CompleteReply> outcome) {
    request(command("Boisterous.Complete", {{"taskId", taskId}}), outcome, [outcome](const Json& body) {
        CompleteReply reply{.myLevel = readMyLevel(body["myLevel"]),
                            .levelList = readLevelList(body["levelList"]),
                            .taskRedPoint = body["taskRedPoint"].boolean()};
        // Read only when the reply holds a task: from an empty value readTask would still build
        // one, with id 0 and state 1.
        if (body["task"].isObject()) reply.task = readTask(body["task"]);
        func::tryCall(outcome.onSuccess, reply);
    });
}

void Model::request_buy(int num, Count cost, Outcome<BuyReply> outcome) {
    request(command("Boisterous.Buy", {{"num", num}}), outcome, [outcome, cost](const Json& body) {
        // The charge is the caller's `cost`, not a figure from the reply, so it has to be the
        // total for all `num`: 3 at 50 diamonds each need a `cost` of 150.
        roleRtUtils::addDiamondNum(-cost);
        func::tryCall(outcome.onSuccess, BuyReply{.myLevel = readMyLevel(body["myLevel"]),
                                                  .levelList = readLevelList(body["levelList"]),
                                                  .awardRedPoint = body["awardRedPoint"].boolean()});
    });
}

void Model::request_exchange(int level, bool isPay, Outcome<ExchangeReply> outcome) {
    request(command("Boisterous.Exchange", {{"level", level}, {"isPay", isPay}}), outcome, [outcome](const Json& body) {
        const ExchangeReply reply{.rewards = readAwards(body["rewards"]),
                                  .levelList = readLevelList(body["levelList"]),
                                  .awardRedPoint = body["awardRedPoint"].boolean()};
        // The callback gets the same rewards to show them; a caller that awarded them again would
        // pay twice.
        goodsAwardMod::Award(reply.rewards);
        func::tryCall(outcome.onSuccess, reply);
    });
}

void Model::request_enter_lottery(Outcome<RouletteData> outcome) {
    // Reads `Body` straight from the reply, so a reply without one still reaches the callback, as
    // a roulette without slots.
    request({.data = command("Boisterous.EnterRoulette"),
             .funcCallBack =
                 [outcome](const Json& reply) { func::tryCall(outcome.onSuccess, readRoulette(reply["Body"])); }},
            outcome);
}

void Model::request_lottery(int spinType, Outcome<SpinResult> outcome) {
    requestAny(command("Boisterous.Wager", {{"spinType", spinType}}), outcome, [outcome](const Json& body) {
        const SpinResult result = readSpinResult(body);
        // Only the awards of `awardList` are in `reward` and paid here; `deluxeReward` travels on
        // to the caller as information.
        goodsAwardMod::Award(result.reward);
        func::tryCall(outcome.onSuccess, result);
    });
}

void Model::request_lastNotice(const Json& marker, Outcome<NoticeReply> outcome) {
    Json fields = Json::object();
    // With no notice seen yet the field is left out altogether instead of being sent as an empty
    // value.
    if (marker.exists()) fields.set("noticeId", marker);
    request({.data = command("Boisterous.NewNotice", fields),
             .noLoading = true,
             .noShowErr = true,
             .funcCallBack =
                 [this, onSuccess = outcome.onSuccess](const Json& reply) {
                     const std::vector<BoardNotice> list = reply["Body"]["messageList"].list([](const Json& row) {
                         // The ticker keeps what waits behind its line, poll after poll.
                         return BoardNotice{.noticeId = row["noticeId"],
                                            .name = common::clipped(row["name"].string(), common::longestRowText),
                                            .award = readAwards(row["award"])};
                     });
                     // The marker relies on the newest notice standing first in the list. An empty
                     // poll leaves it alone, and the reply carries it either way: after notices
                     // 17, 16 and 15 it is 17, and it stays 17 through empty polls until a newer
                     // one comes.
                     if (!list.empty()) noticeId = list.front().noticeId;
                     func::tryCall(onSuccess, NoticeReply{.noticeId = noticeId, .newList = list});
                 }},
            outcome);
}

void Model::request_notice(std::optional<int> page, Outcome<NoticePage> outcome) {
    Json fields = Json::object();
    // Without a page the field is left out, and `currentPage` tells which page came; it reads as 1
    // when the reply doesn't say.
    if (page) fields.set("page", *page);
    requestAny(command("Boisterous.Notice", fields), outcome, [outcome](const Json& body) {
        func::tryCall(outcome.onSuccess,
                      NoticePage{.total = body["total"].nth(1).count(),
                                 .currentPage = body["current"].integer(1),
                                 .totalPage = body["totalPage"].integer(1),
                                 .list = body["rows"].list([](const Json& row) {
                                     // The list's pages pile up as the player reads back.
                                     return ListNotice{
                                         .name = common::clipped(row["name"].string(), common::longestRowText),
                                         .award = readAwards(row["award"]),
                                         .time = common::clipped(row["time"].string(), common::longestRowText),
                                         .areaId = row["areaId"].integer(1001),
                                         .spinType = row["spinType"].integer(1)};
                                 })});
    });
}

void Model::request_getMall(Outcome<std::vector<GiftTab>> outcome) {
    requestAny(command("Boisterous.Shopping"), outcome, [this, outcome](const Json& body) {
        // Each reply replaces the whole list, and it is stored before the callback, so a view may
        // read either the argument or the member.
        giftList = readGiftTabs(body);
        func::tryCall(outcome.onSuccess, giftList);
    });
}

void Model::request_awardRecord(Outcome<WagerLog> outcome) {
    requestAny(command("Boisterous.GetWagerLog"), outcome,
               [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readWagerLog(body)); });
}

void Model::request_overview(Outcome<std::vector<Pool>> outcome) {
    requestAny(command("Boisterous.Overview"), outcome,
               [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readPools(body)); });
}

void Model::request_preview(const Json& taskId, Outcome<std::vector<PreviewEntry>> outcome) {
    requestAny(command("Boisterous.Preview", {{"taskId", taskId}}), outcome, [outcome](const Json& body) {
        // The award stays the text that was sent; it is not read into an AwardTuple as the awards
        // of the other replies are.
        func::tryCall(outcome.onSuccess, body["awardList"].list([](const Json& row) {
            return PreviewEntry{.award = row["award"].string(), .exp = row["exp"].count()};
        }));
    });
}

void Model::request_diamondBuyGift(const std::string& productId, Count buyCount, Count price,
                                   Outcome<PurchaseReply> outcome) {
    // The product goes out twice, as `productId` and as `id`, and the store is named `serviceType`
    // here but `storeType` in "Mall.Purchase". Keep the two sets of fields apart when changing
    // either.
    requestAny(command("Mall.Buy", {{"productId", productId},
                                    {"serviceType", storeType},
                                    {"UserGuid", roleRtUtils::getRoleGuid()},
                                    {"id", productId},
                                    {"buyCount", buyCount}}),
               outcome, [outcome, buyCount, price](const Json& body) {
                   const PurchaseReply reply = readPurchase(body, buyCount);
                   // Three packs at 60 diamonds add -180. The count is the one that was sent,
                   // which readPurchase put into the reply, so `price` must be that of a single
                   // pack and not the total.
                   roleRtUtils::addDiamondNum(-reply.buyCount * price);
                   func::tryCall(outcome.onSuccess, reply);
               });
}

void Model::request_purchase(const std::string& productId, Outcome<PurchaseReply> outcome) {
    // This command carries no count, so the reply is given a count of 1. No diamonds are taken
    // off, since the price is not paid in them.
    requestAny(command("Mall.Purchase",
                       {{"productId", productId}, {"storeType", storeType}, {"UserGuid", roleRtUtils::getRoleGuid()}}),
               outcome, [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readPurchase(body, 1)); });
}

void Model::request_houGongEnter(Outcome<> outcome) {
    // The body is ignored: the callback only tells that the reply has come, and the screen may
    // open from then on.
    request(roleCommand("HouGong.EnterRespone"), outcome, [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

void Model::setData(const std::string& key, const Json& value) {
    // The flag is kept as a member too, and getData answers from that member. Code that sets
    // `activityEnd` directly is therefore seen by getData as well, and before any write the answer
    // is false, not an absent value.
    if (key == "activityEnd") activityEnd = value.boolean();
    store[key] = value;
}

Json Model::getData(const std::string& key) const {
    if (key == "activityEnd") return activityEnd;
    // Looked up with find because this method is const and operator[] would add an entry; an
    // unknown key gives an absent Json.
    const auto found = store.find(key);
    return found == store.end() ? Json() : found->second;
}

}
