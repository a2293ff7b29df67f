/*
 * Keeps the banquet state on the client and sends the Banquet commands that change it. A reply is
 * read into typed records, stored where later calls need it, and passed to the caller's onSuccess.
 * Actions inside a feast take their ids from feastData, so a reply that stores a feast has to come
 * before them, and an exchange needs the shop loaded by request_enterExchangeMall. Prices and
 * rewards both go through goodsAwardMod::Award, prices as negative amounts, and only once a reply
 * is in. The lookups at the end read the configs that request_enter stored.
 */
#include "scenes/banquet/model.hpp"

#include <algorithm>

#include "engine/core/search.hpp"
#include "lib/common/characters.hpp"
#include "lib/func/events.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"

namespace banquet {
namespace {

/// A poll's record: no mask, no error pop-up and no debug trace.
NetParams silent(Json data) {
    return {.data = std::move(data), .noLoading = true, .noShowErr = true, .isNotPrint = true};
}

Json ids(Ids given) { return {{"banquetId", given.banquetId}, {"banquetCfgId", given.banquetCfgId}}; }

/// The list rows count down to an end on the same clock as the lists.
std::vector<Banquet> readListRows(const Json& rows) {
    std::vector<Banquet> list = rows.list(readBanquet);
    // The clock is read once so that the rows of one reply share the same base: at 1000, a row
    // with 300 left ends at 1300.
    const UnixStamp now = timeMod::getTime();
    for (Banquet& row : list) row.endOn = now + row.leftTime;
    return list;
}

std::vector<Notice> readNotices(const Json& rows) { return rows.list(readNotice); }

std::optional<AwardBlock> readAwardBlock(const Json& block) {
    // A missing block gives nullopt, which lets the caller tell no award block from one with
    // nothing in it.
    if (!block.isObject()) return std::nullopt;
    return AwardBlock{.popularity = block["popularity"].count(),
                      .awards = readAwards(block["awards"]),
                      .isObtained = block["state"] == 1};
}

/// A feast event's outcome, whose rewards the player holds from its reply on when it is a success: only then does the
/// feast show them as his.
EventResult creditedResult(const Json& body) {
    EventResult result = readEventResult(body);
    if (result.state == 0) goodsAwardMod::Award(result.rewards);
    return result;
}

}

// The price is taken when the last holder of the shared pointer lets go, so whoever keeps the
// pointer decides when the player's goods drop. Share the pointer rather than making a second
// object, which would charge again.
PendingCharge::~PendingCharge() { chargeEventCost(price); }

// Negates a copy and awards it, so a cost of 3 pieces is booked as -3 and the caller's list keeps
// its positive amounts.
void chargeCost(const Awards& price) {
    Awards costs = price;
    for (AwardTuple& cost : costs) cost.num = -cost.num;
    goodsAwardMod::Award(costs);
}

/// An event's price is in gold, or else in diamonds, whatever its tuple names.
void chargeEventCost(const AwardTuple& price) {
    goodsAwardMod::Award({{.bigType = AwardKind::resource,
                           .smallType = isGoldCost(price) ? Resource::gold : Resource::diamond,
                           .num = -static_cast<double>(price.count())}});
}

// Adds the ids of the feast stored at the moment of the call, so the request goes to the feast on
// show. A feast must have been stored before.
Json Model::withFeastIds(Json data) const {
    return data.merge(ids({.banquetId = feastData->id, .banquetCfgId = feastData->banquetCfgId}));
}

// Both parts are replaced together, so that the event info stays that of the feast beside it.
void Model::storeFeast(const FeastReply& reply) {
    feastData = reply.banquet;
    eventInfoData = reply.eventInfo;
}

// ---- Requests

void Model::request_enter(Outcome<BanquetData> outcome) {
    request(command("Banquet.Enter"), outcome, [this, outcome](const Json& body) {
        // Stored before the caller is told, so a listener can already use the config lookups.
        banquetData = readBanquetData(body);
        func::tryCall(outcome.onSuccess, banquetData);
    });
}

void Model::request_mainUpdate(Outcome<> outcome) {
    NetParams params = silent(command("Banquet.MainUpdate"));
    // Every refusal stays quiet, and a `uiType` reply counts as one.
    countRefusals(params, continueErrorCount,
                  {.onRepeat = outcome.onFail, .isFifthShown = false, .isUiTypeCounted = true});
    params.funcCallBack = onBody([this, funcCallBack = outcome.onSuccess](const Json& body) {
        // A success starts the count over, so only refusals in a row add up: four, a success and
        // four more do not reach the fifth.
        continueErrorCount = 0;
        // Only these two fields are refreshed; the configs read by request_enter stay as they are.
        banquetData.isInvited = body["isInvited"].boolean();
        banquetData.disturbRed = body["redPoint"]["disturbRed"].integer();
        func::tryCall(funcCallBack);
    });
    // With every refusal quiet no pop-up calls the failure: the count does, from the fifth refusal in a row on.
    request(std::move(params), outcome);
}

// Opens a banquet with the co-hosts held in invateList. The callback takes the whole reply instead
// of its body, because the held picks must go even when there is no body.
void Model::request_hold(int banquetCfgId, Outcome<FeastReply> outcome) {
    // Two parallel arrays: the seat at an index belongs to the user id at the same index, so both
    // must be filled in the same loop.
    Json userIds = Json::array(), seats = Json::array();
    for (const Invitee& row : invateList) {
        userIds.push(row.userId);
        seats.push(row.seatType);
    }
    const Json data =
        command("Banquet.Hold", {{"banquetCfgId", banquetCfgId}, {"invateList", userIds}, {"seatList", seats}});
    request({.data = data,
             .funcCallBack =
                 [this, banquetCfgId, outcome](const Json& reply) {
                     invateList.clear();
                     // Without a body the picks are already cleared, but no feast is stored, no
                     // cost is taken and onSuccess is not called.
                     if (!reply.has("Body")) return;
                     const FeastReply feast = readFeastReply(reply["Body"]);
                     storeFeast(feast);
                     // A reply that names no game counts as game type 1. It is set before
                     // onSuccess, so that getSmallGameCfgByType already answers for the new feast.
                     smallGameType = feast.gameType.value_or(1);
                     func::tryCall(outcome.onSuccess, feast);
                     // The cost comes from the stored config, not from the reply, and is booked
                     // after the listener has run.
                     chargeCost(getBanquetCfgById(banquetCfgId).holdItems);
                 }},
            outcome);
}

// Besides the two lists, this replaces the stored feast and its event info, but it leaves
// smallGameType alone.
void Model::request_myBanquet(Outcome<MyBanquets> outcome) {
    request(command("Banquet.MyBanquet"), outcome, [this, outcome](const Json& body) {
        const FeastReply reply = readFeastReply(body);
        storeFeast(reply);
        const MyBanquets lists{.banquetList = readListRows(body["banquetList"]),
                               .joinBanquetList = readListRows(body["joinBanquetList"])};
        func::tryCall(outcome.onSuccess, lists);
    });
}

// The ids come from the caller, as the feast to enter is not the stored one yet. What gets stored
// is the feast the reply describes.
void Model::request_enterBanquet(Ids given, bool isNext, Outcome<FeastReply> outcome) {
    request(command("Banquet.EnterBanquet", ids(given).set("isNext", isNext)), outcome,
            [this, outcome](const Json& body) {
                const FeastReply reply = readFeastReply(body);
                storeFeast(reply);
                smallGameType = reply.gameType.value_or(1);
                func::tryCall(outcome.onSuccess, reply);
            });
}

void Model::request_update(Ids given, const Json& timestamp, Outcome<FeastReply> outcome) {
    NetParams params = silent(command("Banquet.Update", ids(given).set("timestamp", timestamp)));
    params.funcCallBack = onBody([this, funcCallBack = outcome.onSuccess](const Json& body) {
        const FeastReply reply = readFeastReply(body);
        // A late reply for the banquet shown before a switch must not send the next actions to it.
        if (reply.banquet->id == feastData->id) storeFeast(reply);
        // The caller gets a late reply too, although it was not stored: with feast 8 on show, a
        // reply for feast 7 still arrives here. Its banquet id tells which feast it is about.
        func::tryCall(funcCallBack, reply);
    });
    request(std::move(params), outcome);
}

void Model::request_inviteList(Ids given, Outcome<InviteLists> outcome) {
    request(command("Banquet.InviteList", ids(given)), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readInviteLists(body)); });
}

// Type 1 invites and 2 withdraws. The reply's inviting list goes straight to the caller; the model
// keeps no copy, and invateList, which holds unsent picks, is not touched.
void Model::request_handelInvite(Ids given, const std::string& userId, int type, int seatType,
                                 Outcome<std::vector<Invitee>> outcome) {
    const Json data =
        command("Banquet.HandelInvite", ids(given).merge({{"userId", userId}, {"type", type}, {"seatType", seatType}}));
    request(data, outcome, [listener = outcome.onSuccess](const Json& body) {
        func::tryCall(listener, readInvitees(body["invitingList"]));
    });
}

void Model::request_queryInviting(Ids given, Outcome<std::vector<Invitee>> outcome) {
    request(command("Banquet.QueryInviting", ids(given)), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readInvitees(body["invitingList"])); });
}

void Model::request_acceptList(Outcome<std::vector<Invitee>> outcome) {
    request(command("Banquet.AcceptList"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readInvitees(body["acceptList"])); });
}

// Type 1 accepts and 2 rejects; the reply brings the list of invitations that the view redraws.
void Model::request_handelAccept(Ids given, int type, Outcome<std::vector<Invitee>> outcome) {
    request(command("Banquet.HandelAccept", ids(given).set("type", type)), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readInvitees(body["acceptList"])); });
}

void Model::request_joinList(Outcome<std::vector<Banquet>> outcome) {
    request(command("Banquet.JoinList"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readListRows(body["banquetList"])); });
}

// The gift is captured by value because its cost is needed only when the reply comes. The cost is
// booked first, then the rewards, and the caller is told last.
void Model::request_join(Ids given, const GiftCfg& gift, Outcome<JoinResult> outcome) {
    request(command("Banquet.Join", ids(given).set("giftId", gift.id)), outcome, [gift, outcome](const Json& body) {
        chargeCost({gift.cost});
        const Json& result = body["joinResult"];
        const JoinResult joined{.awardList = readRewards(result["awardList"]),
                                .addPopularity = result["addPopularity"].count()};
        goodsAwardMod::Award(joined.awardList);
        func::tryCall(outcome.onSuccess, joined);
    });
}

void Model::request_record(Outcome<Records> outcome) {
    request(command("Banquet.Record"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readRecords(body)); });
}

void Model::request_lastNotice(const Json& lastId, Outcome<NewNotices> outcome) {
    Json data = withFeastIds(command("Banquet.NewNotice"));
    // Without a last id the field is left out altogether instead of being sent as null.
    if (lastId.exists()) data.set("noticeId", lastId);
    request({.data = data,
             .noLoading = true,
             .noShowErr = true,
             .funcCallBack =
                 [this, outcome](const Json& reply) {
                     NewNotices notices{.newList = readNotices(reply["Body"]["messageList"])};
                     // The mark moves to the last row of the reply, which relies on the rows being
                     // in order. Rows 11, 12 and 13 set it to 13; an empty list after that leaves
                     // it at 13, and the caller gets 13 again.
                     if (!reply["Body"]["messageList"].empty())
                         noticeId = reply["Body"]["messageList"].items().back()["noticeId"];
                     notices.noticeId = noticeId;
                     func::tryCall(outcome.onSuccess, notices);
                 }},
            outcome);
}

void Model::request_notice(std::optional<Count> page, Outcome<NoticePage> outcome) {
    Json data = withFeastIds(command("Banquet.Notice"));
    if (page) data.set("page", *page);
    request(data, outcome, [outcome](const Json& body) {
        // The total may come as a list or as a plain number: the first element is tried, then the
        // value itself, so [37] and 37 both give 37. A missing current page or page count is read
        // as 1.
        func::tryCall(outcome.onSuccess, NoticePage{.total = body["total"][0].count(body["total"].count()),
                                                    .currentPage = body["current"].count(1),
                                                    .totalPage = body["totalPage"].count(1),
                                                    .list = readNotices(body["rows"])});
    });
}

void Model::request_enterRandomEvent(Outcome<TimeEvent> outcome) {
    request(withFeastIds(command("Banquet.EnterTimeEvent")), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readTimeEvent(body["timeEventInfo"])); });
}

void Model::request_timeEventAnswer(Count eventId, Count answerId, Outcome<EventResult> outcome) {
    const Json data = withFeastIds(command("Banquet.TimeEventAnswer", {{"eventId", eventId}, {"answerId", answerId}}));
    request(data, outcome, [outcome](const Json& body) { func::tryCall(outcome.onSuccess, creditedResult(body)); });
}

// The price is booked on every body that arrives, before the caller sees it, and the body is
// passed on unread.
void Model::request_choiceDisturbEvent(int type, const AwardTuple& price, Outcome<Json> outcome) {
    request(withFeastIds(command("Banquet.ChoiceDisturbEvent", {{"type", type}})), outcome,
            [price, outcome](const Json& body) {
                chargeEventCost(price);
                func::tryCall(outcome.onSuccess, body);
            });
}

// Rewards are credited as soon as the reply is in, while the price travels to the caller as a
// PendingCharge and is booked when it is released. An outcome with a state other than 0 carries a
// null charge and costs nothing.
void Model::request_handleDisturbEvent(Count disturbId, const AwardTuple& price,
                                       Outcome<EventResult, std::shared_ptr<PendingCharge>> outcome) {
    const Json data = withFeastIds(command("Banquet.HandleDisturbEvent", {{"disturbId", disturbId}}));
    request(data, outcome, [price, outcome](const Json& body) {
        const EventResult result = creditedResult(body);
        // Only a handled disturbance is paid for; a caller who is gone lets the charge go at once.
        auto charge = result.state == 0 ? std::make_shared<PendingCharge>(price) : nullptr;
        func::tryCall(outcome.onSuccess, result, std::move(charge));
    });
}

// Unlike a disturbance, support is paid for whatever state the result has; the state decides only
// whether the rewards are credited.
void Model::request_supportEvent(int type, const AwardTuple& price, Outcome<EventResult> outcome) {
    request(withFeastIds(command("Banquet.SupportEvent", {{"type", type}})), outcome,
            [price, outcome](const Json& body) {
                chargeEventCost(price);
                func::tryCall(outcome.onSuccess, creditedResult(body));
            });
}

void Model::request_enterUnionPray(Outcome<PrayData> outcome) {
    request(command("Banquet.EnterUnionPray"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readPrayData(body)); });
}

// Passes on what the prayer added to the personal total and to the union total, in that order.
void Model::request_unionPray(int id, const AwardTuple& price, Outcome<Count, Count> outcome) {
    request(command("Banquet.UnionPray", {{"id", id}}), outcome, [price, outcome](const Json& body) {
        chargeEventCost(price);
        func::tryCall(outcome.onSuccess, body["addPersonalTotal"].count(), body["addUnionTotal"].count());
    });
}

void Model::request_activeBarrage(Outcome<std::vector<ActiveBanquet>> outcome) {
    NetParams params = silent(command("Banquet.ActiveBarrage"));
    params.funcCallBack = onBody([funcCallBack = outcome.onSuccess](const Json& body) {
        std::vector<ActiveBanquet> rows;
        // The line keeps them while it plays, poll after poll.
        for (const Json& row : body["activeBarrageList"])
            rows.push_back({.name = common::clipped(row["name"].string(), common::longestRowText),
                            .banquetId = row["banquetId"].count(),
                            .banquetCfgId = row["banquetCfgId"].integer()});
        func::tryCall(funcCallBack, rows);
    });
    request(std::move(params), outcome);
}

void Model::request_gameResult(Outcome<EventResult> outcome) {
    request(withFeastIds(command("Banquet.GameResult")), outcome, [funcCallBack = outcome.onSuccess](const Json& body) {
        const EventResult result = readEventResult(body);
        // Credits by its own rule and not through creditedResult: the state is not looked at, but
        // there must be rewards and a popularity other than 0. Rewards that come with 0 popularity
        // are passed to the caller without being credited.
        if (!result.rewards.empty() && result.addPopularity != 0) goodsAwardMod::Award(result.rewards);
        func::tryCall(funcCallBack, result);
    });
}

// Only shows what can be won, so nothing is credited here; either award block may be absent.
void Model::request_gameAwardPreview(Outcome<GamePreview> outcome) {
    request(withFeastIds(command("Banquet.GameAwardPreview")), outcome, [outcome](const Json& body) {
        func::tryCall(outcome.onSuccess, GamePreview{.passPlayerNum = body["passPlayerNum"].count(),
                                                     .addTotalPopularity = body["addTotalPopularity"].count(),
                                                     .firstPersonAward = readAwardBlock(body["firstPersonAward"]),
                                                     .firstHostAward = readAwardBlock(body["firstHostAward"])});
    });
}

void Model::request_enterExchangeMall(Outcome<> outcome) {
    request(command("Banquet.EnterExchangeMall"), outcome, [this, outcome](const Json& body) {
        // Makes a new object instead of changing the old one, so a pointer taken earlier still
        // shows the shop as it was before.
        shopData = std::make_shared<ShopData>(readShopData(body));
        func::tryCall(outcome.onSuccess);
    });
}

// The total is worked out by the caller for buyCount pieces and taken off the coins when the reply
// comes. The shop must have been loaded, as the product's price id is looked up in it.
void Model::request_exchange(const Json& id, Count buyCount, Count total, Outcome<Awards> outcome) {
    Json priceId;
    if (const Product* product = findBy(shopData->products, &Product::id, id)) priceId = product->priceId;
    const Json data = command("Banquet.Exchange", {{"id", id}, {"buyCount", buyCount}, {"consumeProType", priceId}});
    request(data, outcome, [this, id, buyCount, total, outcome](const Json& body) {
        coinRedPoint = body["coinRedPoint"];
        const Awards rewards = readRewards(body["rewards"]);
        goodsAwardMod::Award(rewards);
        // Looked up again rather than kept from the request, since the shop may have been loaded
        // anew in between and an old pointer would then dangle.
        if (Product* product = findBy(shopData->products, &Product::id, id)) product->hasBuy += buyCount;
        // The balance is reckoned here and not read from the reply: 500 coins less a total of 120
        // leaves 380.
        setShopData(shopData->exchangeCoin - total);
        func::tryCall(outcome.onSuccess, rewards);
    });
}

// The first row with the product id takes the count and ends both loops; an unknown id changes
// nothing.
void Model::addGiftPurchase(const std::string& productId, Count buyCount) {
    for (std::vector<GiftRow>& shop : shopData->shopList)
        for (GiftRow& row : shop)
            if (row.productId == productId) return void(row.curPurchaseNum += buyCount);
}

// The price of the next piece after hasBuy pieces. With tiers 10, 20 and 30, a first piece costs
// 10, the second 20, and every piece from the third on 30.
Count Model::getExchangeCostValue(const std::vector<PriceTier>& tiers, Count hasBuy) {
    if (tiers.empty()) return 0;
    const Count count = static_cast<Count>(tiers.size());
    // Past the tiers the last price holds, or 0 if the last tier names none.
    if (count <= hasBuy) return tiers.back().consume.value_or(0);
    const PriceTier& tier = tiers[static_cast<std::size_t>(std::max<Count>(0, hasBuy))];
    // Inside the tiers, one without a price falls back to the first tier's price, and then to 0. A
    // negative hasBuy was raised to 0 above.
    return tier.consume.value_or(tiers.front().consume.value_or(0));
}

// Adds up the pieces still inside the tiers one by one and multiplies the rest by the last price.
// With tiers 10, 20 and 30, one piece bought and 4 wanted, that is 20 + 30 plus 2 times 30, so
// 110. The count must not be negative, because std::clamp needs its bounds in order.
Count Model::totalCost(const std::vector<PriceTier>& tiers, Count hasBuy, Count count) {
    const Count inTiers = std::clamp<Count>(static_cast<Count>(tiers.size()) - hasBuy, 0, count);
    Count total = 0;
    for (Count piece = 0; piece < inTiers; ++piece) total += getExchangeCostValue(tiers, hasBuy + piece);
    return total + (count - inTiers) * getExchangeCostValue(tiers, static_cast<Count>(tiers.size()));
}

// The largest number of pieces, up to left, that the coins pay for. With tiers 10, 20 and 30, one
// piece bought, 10 left and 140 coins, the loop takes 20 and 30, and the other 90 coins buy 3 more
// at 30, so 5. With 40 coins the second piece no longer fits and the answer is 1.
Count Model::affordableCount(const std::vector<PriceTier>& tiers, Count hasBuy, Count left, Count coins) {
    Count n = 0, spent = 0;
    // Within the tiers each price is its own; past them one price holds, and a division finds the rest.
    for (; n < left && hasBuy + n < static_cast<Count>(tiers.size()); ++n) {
        const Count price = getExchangeCostValue(tiers, hasBuy + n);
        if (spent + price > coins) return n;
        spent += price;
    }
    // The limit was reached inside the tiers, or there was nothing left to buy; a left of 0 or
    // less gives 0.
    if (n >= left) return n;
    const Count price = getExchangeCostValue(tiers, hasBuy + n);
    // Pieces without a price are limited by left alone, and the division below must not see a
    // zero. Empty tiers end up here too.
    if (price <= 0) return left;
    return n + std::min(left - n, (coins - spent) / price);
}

// ---- Lookups

std::vector<BanquetCfg> Model::getBanquetCfgListByType(int type) const {
    std::vector<BanquetCfg> rows;
    for (const BanquetCfg& row : banquetData.banquetCfgList)
        if (row.type == type) rows.push_back(row);
    return rows;
}

// An unknown id gives a default record, so callers can read its fields without a test. The gift,
// disturbance, support and prayer lookups return nullopt instead.
BanquetCfg Model::getBanquetCfgById(int id) const {
    const BanquetCfg* row = findBy(banquetData.banquetCfgList, &BanquetCfg::id, id);
    return row ? *row : BanquetCfg{};
}

std::optional<GiftCfg> Model::getGiftCfgById(int id) const {
    const GiftCfg* row = findBy(banquetData.giftCfgList, &GiftCfg::id, id);
    return row ? std::optional(*row) : std::nullopt;
}

// True for the holder and for co-hosts as well: a guest whose seat is not the plain guest seat
// counts as a master.
bool Model::isBanquetMaster() const {
    const std::string me = roleRtUtils::getSoleRoleId();
    if (feastData->holder.userId == me) return true;
    return std::ranges::any_of(feastData->guestList, [&me](const Person& guest) {
        return guest.userId == me && guest.seatType != Seat::guest;
    });
}

// No map and no entry for the type both read as 0.
Count Model::getCurSupportTimes(int type) const {
    if (!eventInfoData->supportEventAniNums) return 0;
    const auto found = eventInfoData->supportEventAniNums->find(type);
    return found == eventInfoData->supportEventAniNums->end() ? 0 : found->second;
}

void Model::setCurSupportTimes(int type, Count num) {
    // Adds to the count rather than replacing it: 3 with a num of 2 becomes 5. A type not yet in
    // the map starts from 0, and without a map nothing is kept.
    if (eventInfoData->supportEventAniNums) (*eventInfoData->supportEventAniNums)[type] += num;
}

// Returns the earliest end, or 0 when there are no disturbances. It sorts the stored list in
// place, so ends of 900, 500 and 700 give 500 and leave the list as 500, 700, 900. Positions
// remembered from before the call no longer hold.
Count Model::getLastDisturbTimeEndOn() {
    if (!eventInfoData->disturbEventList || eventInfoData->disturbEventList->empty()) return 0;
    std::vector<Disturb>& list = *eventInfoData->disturbEventList;
    std::ranges::stable_sort(list, {}, &Disturb::disturbEndOn);
    return list.front().disturbEndOn.seconds;
}

// Works on the list it is given, not on the stored one unless that is passed. An id that is not
// there changes nothing.
void Model::deleteHandledDisturbEventData(std::vector<Disturb>& list, Count disturbId) {
    const auto found = std::ranges::find(list, disturbId, &Disturb::disturbId);
    if (found != list.end()) list.erase(found);
}

std::optional<DisturbCfg> Model::getDisturbSingleCfg(int type) const {
    const DisturbCfg* row = findBy(banquetData.disturbEventCfg, &DisturbCfg::type, type);
    return row ? std::optional(*row) : std::nullopt;
}

std::optional<SupportCfg> Model::getSingleSupportCfgByType(int type) const {
    const SupportCfg* row = findBy(banquetData.supportCfgList, &SupportCfg::type, type);
    return row ? std::optional(*row) : std::nullopt;
}

std::optional<AwardTuple> Model::getSupportLastCostItem() const {
    // back() on an empty list is undefined, so a missing config has to be caught first.
    if (banquetData.supportCfgList.empty()) return std::nullopt;
    return banquetData.supportCfgList.back().costItem;
}

std::optional<PrayCfg> Model::getPraySingleCfg(int id) const {
    const PrayCfg* row = findBy(banquetData.unionAddCfg, &PrayCfg::id, id);
    return row ? std::optional(*row) : std::nullopt;
}

Count Model::getRemainUnionPrayNum(const std::map<int, Count>& list, int id) {
    const auto found = list.find(id);
    return found == list.end() ? 0 : found->second;
}

// The position counts from 0, so a found 0 is a valid answer; nullopt alone means the id is not in
// the list.
std::optional<std::size_t> Model::getDamuDataIndexById(const std::vector<Json>& list, const Json& id) {
    const auto found = std::ranges::find(list, id);
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

// Relies on smallGameType, which is set on holding or entering a banquet and not by
// request_update. A type without a config gives a default record.
GameCfg Model::getSmallGameCfgByType() const {
    const GameCfg* row = findBy(banquetData.gameCfg, &GameCfg::type, smallGameType);
    return row ? *row : GameCfg{};
}

// Drops a held pick before the banquet is opened. Nothing is sent, as the server learns of the
// picks only through request_hold.
void Model::delInvateList(const std::string& userId) {
    std::erase_if(invateList, [&userId](const Invitee& row) { return row.userId == userId; });
}

}
