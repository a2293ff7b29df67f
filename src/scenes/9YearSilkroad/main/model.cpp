/*
 * Holds the activity's data on the client: it sends requests, reads the replies into its fields
 * and calls the success callback last, when the fields are up to date. The entry reply fills
 * everything, a state update only a part, and moves, exchanges and purchases are worked into the
 * stored counts here. Readers build on each other: the role has to be read before the map, and the
 * achievements before the view data. Won goods that match one of the role's own props are added to
 * roleInfo as well, which prices and affordability are judged by.
 */
#include "scenes/9YearSilkroad/main/model.hpp"

#include <algorithm>

#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/purchase.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"

namespace silkRoad {
namespace {

constexpr Count startCells = 4;
constexpr double percent = 100;
constexpr int diamondKind = 1, diamondId = 125;

// Compares the kind only; the counts may differ.
bool isSameGoods(const AwardTuple& left, const AwardTuple& right) {
    return left.bigType == right.bigType && left.smallType == right.smallType;
}

/// One exchange gives `item`; `nums` of them give as many times its count.
AwardTuple timesNums(AwardTuple item, Count nums) {
    // A count below 1 is taken as 1: three exchanges of an item with count 0 give 3, and with
    // count 5 they give 15.
    item.num = static_cast<double>(std::max<Count>(item.count(), 1) * nums);
    return item;
}

void setStoreCount(const AwardTuple& prop) {
    // A small type of 0 means there is no such prop, and nothing is written for it.
    if (prop.smallType != 0) propMod::setPropNumber(prop.smallType, prop.count());
}

}

// The first bulletin request carries the time at which the model was made.
Model::Model() : noticeTime(timeMod::getTime()) {}

// Gathers the options of one request. A live one has debug off whatever the model's own flag says;
// a quiet one neither prints nor shows errors.
NetParams Model::record(Json data, const Fn<void()>& onFail, BodyHandler onReply, Sending how) {
    NetParams params{.data = std::move(data),
                     .isSend = true,
                     .isDebug = how.isLive ? false : isDebug,
                     .isNotPrint = how.isQuiet,
                     .funcCallBack = onBody(std::move(onReply))};
    if (how.isQuiet) params.noShowErr = true;
    // The failure reply is dropped, so onFail learns only that the request failed.
    if (onFail) params.uiTypeCallBack = [onFail](const Json&) { onFail(); };
    return params;
}

// ---- Replies

void Model::readRoleInfo(const Json& role) {
    // A reply without a role leaves the known one in place.
    if (!role.exists()) return;
    roleInfo = readRole(role);
    // Both compass counts go to the prop store as well, because the roll buttons read their
    // numbers there.
    setStoreCount(roleInfo.costProp);
    setStoreCount(roleInfo.directionalProp);
}

void Model::initMapInfo(const Json& cells) {
    if (!cells.exists()) return;
    mapInfo = readCells(cells);
    // Cells before the first are added only when the list begins at cell 1 and the player has not
    // gone beyond the history that stays visible. It relies on roleInfo and
    // visibleHistoryCellCount being read already.
    if (!mapInfo.empty() && mapInfo.front().index == 1 && roleInfo.gridIndex <= visibleHistoryCellCount) {
        std::vector<Cell> start;
        // With startCells at 4 this gives the indexes -3, -2, -1 and 0, which gridPos can place.
        for (Count index = 1 - startCells; index <= 0; ++index) start.push_back({.index = index});
        mapInfo.insert(mapInfo.begin(), start.begin(), start.end());
    }
}

void Model::initViewData(const Json& view) {
    // Replaces the whole record, so no target or player from an earlier reply remains.
    viewData = {.myStep = view["myStep"].count(), .myRank = view["myRank"].count()};
    viewData.newMapData = readCells(view["newMapData"]);
    // Makes a player the next target. The offset is what it takes to pass him, one more than the
    // gap: he at 50 and we at 47 gives 4.
    const auto aimAt = [this](const HeadInfo& player) {
        viewData.preStepType = playerTarget;
        viewData.offsetStep = player.step - viewData.myStep + 1;
        viewData.preStep = player.step;
        viewData.preRank = player.rank;
    };
    std::optional<HeadInfo> last;
    for (const Json& row : view["headInfos"]) {
        const HeadInfo player{.headId = row["headId"].integer(),
                              .rank = row["rank"].count(),
                              .name = row["name"].string(),
                              .area = row["area"].integer(),
                              .step = row["step"].count()};
        viewData.headInfos[player.step].push_back(player);
        // Each row ranked ahead replaces the target before it, so the last such row wins. With
        // rows in rank order that is the nearest player ahead.
        if (player.rank < viewData.myRank) aimAt(player);
        last = player;
    }
    // Without a rank no row counts as ahead, so the last player of the list becomes the target.
    if (viewData.myRank == 0 && last) aimAt(*last);

    // Takes the first achievement beyond the player's steps, which is the nearest one as long as
    // the list runs upward.
    const auto next =
        std::ranges::find_if(achieveData, [this](const Achievement& a) { return a.step > viewData.myStep; });
    if (next == achieveData.end()) return;
    const Count distance = next->step - viewData.myStep;
    // The achievement takes over only when it is strictly nearer or no player is aimed at. With an
    // offset of 4, a distance of 4 leaves the player as target and a distance of 3 replaces him.
    if (viewData.offsetStep != 0 && distance >= viewData.offsetStep) return;
    viewData.preStepType = achievementTarget;
    viewData.offsetStep = distance;
}

void Model::readStateFields(const Json& body) {
    // A reply without a state is read as not started.
    state = body["state"].integer(notStarted);
    countDown = body["countDown"].count();
    dailyGain = readAwards(body["dailyGain"]);
    shopRedPoint = body["shopRedPoint"].integer();
    rewardRedPoint = body["rewardRedPoint"].integer();
}

void Model::readEnter(const Json& body) {
    readStateFields(body);
    maxStep = body["maxStep"].integer(6);
    minStep = body["minStep"].integer(1);
    directionalMaxStep = body["directionalMaxStep"].integer(6);
    directionalMinStep = body["directionalMinStep"].integer(1);
    chatId = body["chatId"].exists() ? body["chatId"] : Json("");
    visibleHistoryCellCount = body["visibleHistoryCellCount"].count();
    // Has to follow visibleHistoryCellCount and come before initMapInfo, which uses both. In the
    // same way the achievements are read before initViewData looks for the next one.
    readRoleInfo(body["roleInfo"]);
    initMapInfo(body["mapInfo"]);
    // Kept from before when the reply leaves it out, as is the shop below.
    if (body.has("historicalProps")) historicalProps = readAwards(body["historicalProps"]);
    if (body.has("shopInfo")) shopInfo = readExchangeEntries(body["shopInfo"]["senior"]);
    achieveData = readAchievements(body["personalAchieve"]);
    initViewData(body["viewData"]);
}

void Model::request_enter(Outcome<> outcome) {
    send(roleCommand("SilkRoad.Enter"), outcome, [this, outcome](const Json& body) {
        readEnter(body);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_updateState(Outcome<> outcome) {
    // Sends the same command as request_enter but reads less of the reply: step bounds, chat id,
    // shop and the length of the visible history stay as they are.
    send(roleCommand("SilkRoad.Enter"), outcome, [this, outcome](const Json& body) {
        readStateFields(body);
        readRoleInfo(body["roleInfo"]);
        initMapInfo(body["mapInfo"]);
        achieveData = readAchievements(body["personalAchieve"]);
        initViewData(body["viewData"]);
        func::tryCall(outcome.onSuccess);
    });
}

bool Model::isToken(const AwardTuple& award) const { return isSameGoods(award, roleInfo.exchangeProp); }

void Model::request_findPath(int moveType, std::optional<Count> step, Outcome<MoveResult> outcome) {
    // The index sent is the player's cell before the move. This method does not advance it;
    // trimAfterWalk does, from the path walked.
    Json fields = {{"moveType", moveType}, {"gridIndex", roleInfo.gridIndex}};
    if (step) fields.set("step", *step);
    send(roleCommand("SilkRoad.Move", fields), outcome, [this, moveType, outcome](const Json& body) {
        MoveResult result{.rewardRedPoint = body["rewardRedPoint"].integer()};
        for (const Json& index : body["gridIndexList"]) result.gridIndexList.push_back(index.count());
        // The field holds a single award written as an array, so the result has one reward or
        // none.
        if (body["rewards"].isArray() && !body["rewards"].empty()) result.rewards.push_back(readAward(body["rewards"]));

        goodsAwardMod::Award(result.rewards);
        // A landing on a compass or a token counts it with the rest of what he holds, whichever roll moved him.
        addPurchaseToRole(result.rewards);
        // A reference into roleInfo, so the subtraction below changes the role itself. The store
        // is lowered by the same amount to keep the two in step.
        AwardTuple& compass = moveType == directionalMove ? roleInfo.directionalProp : roleInfo.costProp;
        compass.num -= static_cast<double>(roleInfo.costUnit);
        propMod::subPropNumber(compass.smallType, roleInfo.costUnit);

        initViewData(body["viewData"]);
        // New cells join at the far end of the road; trimAfterWalk takes the walked ones from the
        // front.
        for (const Cell& cell : viewData.newMapData) mapInfo.push_back(cell);
        func::tryCall(outcome.onSuccess, result);
    });
}

void Model::request_getHistoricalInfo(Outcome<LookBack> outcome) {
    send(roleCommand("SilkRoad.LookBack"), outcome, [outcome](const Json& body) {
        // Handed straight to the caller; the model keeps nothing of it.
        LookBack lookBack{.pathNums = body["pathNums"].count()};
        for (const Json& row : body["getRewardlist"])
            lookBack.getRewardlist.push_back({readAwards(row["rewards"]), row["strDate"].string()});
        func::tryCall(outcome.onSuccess, lookBack);
    });
}

void Model::request_exchange(Count index, Count nums, const AwardTuple& rewards, const AwardTuple& tCost,
                             Outcome<Awards> outcome) {
    const Json fields = {{"nums", nums}, {"index", index}};
    // The reply comes after this method has returned, so rewards and tCost are captured as copies
    // and not as the references passed in.
    send(roleCommand("SilkRoad.Exchange", fields), outcome, [=, this](const Json&) {
        const Awards award{timesNums(rewards, nums)};
        goodsAwardMod::Award(award);
        setPropCurCost(index, nums);
        // Subtracted once and not multiplied by nums, so tCost has to be the price of the whole
        // exchange. A price in other goods leaves the tokens alone.
        if (isToken(tCost)) roleInfo.exchangeProp.num -= tCost.num;
        func::tryCall(outcome.onSuccess, award);
    });
}

void Model::request_notice(Outcome<> outcome) {
    send(roleCommand("SilkRoad.Bulletin", {{"noticeTime", noticeTime.seconds}}), outcome,
         [this, outcome](const Json& body) {
             addNotices(body);
             func::tryCall(outcome.onSuccess);
         },
         {.isQuiet = true});
}

/// The bound of the next request follows every notice received. The notices shown are let go, and of those waiting
/// the newest are kept, as many as the ticker shows in some minutes, however many a server sends.
void Model::addNotices(const Json& notices) {
    for (const Json& row : notices) {
        Notice notice = readNotice(row);
        // The maximum keeps the bound from moving back when notices come out of order. It is taken
        // before the notice is moved into the list.
        noticeTime.seconds = std::max(noticeTime.seconds, notice.time);
        noticeList.push_back(std::move(notice));
    }
    // noticeIndex counts from 1, so the notices before it number noticeIndex - 1. The clamp keeps
    // that within the list.
    const auto shown = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(noticeIndex - 1, 0, std::ssize(noticeList)));
    // The larger of two numbers: the notices shown, and the excess over mostWaiting. With 50 in
    // the list, a limit of 30 and 10 shown, 20 go. The inner minimum stops the unsigned
    // subtraction from wrapping on a short list.
    const std::size_t dropped = std::max(shown, noticeList.size() - std::min(noticeList.size(), mostWaiting));
    noticeList.erase(noticeList.begin(), noticeList.begin() + static_cast<std::ptrdiff_t>(dropped));
    // The index moves down with the erased front, but not below 1.
    noticeIndex = std::max(1, noticeIndex - static_cast<int>(dropped));
}

// ---- The gift shop

void Model::addPurchaseToRole(const Awards& awards) {
    // Adds to the role only the goods it keeps count of and passes over the rest. The break lets
    // one award count for one prop at most.
    for (const AwardTuple& award : awards) {
        for (AwardTuple* own : {&roleInfo.exchangeProp, &roleInfo.costProp, &roleInfo.directionalProp}) {
            if (!isSameGoods(award, *own)) continue;
            own->num += award.num;
            break;
        }
    }
}

void Model::request_enterShop(Outcome<std::vector<GiftPack>> outcome) {
    send(command("SilkRoad.GetMall"), outcome,
         [this, outcome](const Json& body) {
             // The reply holds the full list, so the old packs go first; otherwise each opening
             // would add them again.
             shopData.clear();
             for (const Json& pack : body["giftList"]) shopData.push_back(readGiftPack(pack));
             func::tryCall(outcome.onSuccess, shopData);
         },
         {.isLive = true});
}

void Model::request_goldBuy(const std::string& productId, Count buyNum, Count totalCost, Outcome<Awards> outcome) {
    const Json fields = {{"productId", productId}, {"buyNum", buyNum}};
    send(roleCommand("SilkRoad.Buy", fields), outcome,
         [=, this](const Json& body) {
             const Awards reward = readAwards(body["reward"]);
             goodsAwardMod::Award(reward);
             // The price is the caller's figure, not one from the reply, and must cover all buyNum
             // pieces.
             roleRtUtils::addGoldNum(-totalCost);
             addPurchaseToRole(reward);
             for (GiftPack& pack : shopData) {
                 if (pack.productId == productId) pack.curPurchaseNum += buyNum;
             }
             func::tryCall(outcome.onSuccess, reward);
         },
         {.isLive = true});
}

void Model::request_moneyBuy(const std::string& productId, int reuseId, const std::string& giftName,
                             Outcome<> outcome) {
    // Payment only marks the pack as paid. The goods come with request_awardPackage, which sets
    // the pack back to normal. The captured shared pointer keeps the model alive until the payment
    // is answered.
    logicMod::buyAppPurchase({.reuseId = reuseId,
                              .productId = productId,
                              .productName = giftName,
                              .onComplete = [keptAlive = shared_from_this(), this, productId, outcome] {
                                  for (GiftPack& pack : shopData) {
                                      if (pack.productId == productId) pack.state = packPaid;
                                  }
                                  func::tryCall(outcome.onSuccess);
                              }});
}

void Model::request_diamondBuy(const std::string& productId, int reuseId, const std::string& giftName, Count hasBuy,
                               Count limit, Outcome<Json> outcome) {
    // A single price tier runs from the first piece to the limit, so the unit price does not
    // depend on how many are bought.
    DiamondPurchase purchase{
        .cmd = "SilkRoad.MallBuy",
        .product = {.id = productId,
                    .hasBuy = hasBuy,
                    .limit = limit,
                    .prices = {{.biZhong = {diamondKind, diamondId},
                                .dangWei = {{.from = 1, .to = limit, .consume = reuseId}}}}},
        .productName = giftName,
        .onComplete = [keptAlive = shared_from_this(), this, productId, outcome](const Json& data) {
            // The goods can come under either of two names; "rewards" is preferred when present.
            addPurchaseToRole(readAwards(data.has("rewards") ? data["rewards"] : data["contents"]));
            // The number bought is read from the request data returned with the reply, since the
            // caller does not pass one in.
            const Count buyCount = data["reqData"]["buyCount"].count();
            for (GiftPack& pack : shopData) {
                if (pack.productId == productId) pack.curPurchaseNum += buyCount;
            }
            func::tryCall(outcome.onSuccess, data);
        }};
    logicMod::unityPayment(purchase);
}

void Model::request_awardPackage(const std::string& productId, Outcome<Awards> outcome) {
    send(roleCommand("SilkRoad.AwardPackage", {{"productId", productId}}), outcome,
         [=, this](const Json& body) {
             const Awards reward = readAwards(body["reward"]);
             goodsAwardMod::Award(reward);
             addPurchaseToRole(reward);
             for (GiftPack& pack : shopData) {
                 // Ends the paid state, so judgeShopRedPoint no longer counts this pack as
                 // waiting.
                 if (pack.productId == productId) pack.state = packNormal;
             }
             func::tryCall(outcome.onSuccess, reward);
         },
         {.isLive = true});
}

void Model::judgeShopRedPoint() {
    // Works the dot out from shopData alone and overwrites the value the server sent. With no
    // packs loaded the dot goes out.
    const bool isWaiting = std::ranges::any_of(
        shopData, [](const GiftPack& pack) { return pack.giftType == realMoney && pack.state == packPaid; });
    setShopRedPoint(isWaiting ? 1 : 0);
}

// ---- Previews, ranks and claims

void Model::request_checkGridRewards(Count index, Outcome<std::vector<PreviewEntry>> outcome) {
    send(roleCommand("SilkRoad.Preview", {{"index", index}}), outcome, [outcome](const Json& body) {
        std::vector<PreviewEntry> list;
        // Weights are multiplied by 100 on the way: 0.25 is handed on as 25.
        for (const Json& row : body["list"])
            list.push_back({.item = readAward(row["item"]), .weight = row["weight"].number() * percent});
        func::tryCall(outcome.onSuccess, list);
    });
}

void Model::request_rank(Outcome<Json> outcome) {
    // The reply is passed on unread, and nothing of it is stored; request_reward does the same.
    send(command("SilkRoad.Rank"), outcome, [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body); });
}

void Model::request_reward(Outcome<Json> outcome) {
    send(command("SilkRoad.Reward"), outcome, [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body); });
}

void Model::request_getRankAward(Outcome<Awards> outcome) {
    send(command("SilkRoad.GetRankAward"), outcome, [outcome](const Json& body) {
        const Awards reward = readAwards(body["reward"]);
        goodsAwardMod::Award(reward);
        func::tryCall(outcome.onSuccess, reward);
    });
}

void Model::request_getAchieveAward(Count step, Outcome<Json> outcome) {
    send(command("SilkRoad.GetAchieveAward", {{"step", step}}), outcome, [this, step, outcome](const Json& body) {
        for (Achievement& achievement : achieveData) {
            // Marked as claimed here, so the list is right without asking the server again.
            if (achievement.step == step) achievement.isGet = 1;
        }
        goodsAwardMod::Award(readAwards(body["reward"]));
        func::tryCall(outcome.onSuccess, body);
    });
}

// ---- Computations

Count Model::getSteps(const std::vector<Count>& list) const {
    if (list.empty()) return 0;
    // A grid index of 0 counts as cell 1: a path ending at 6 is 5 steps from there and 3 steps
    // from cell 3. Call this before trimAfterWalk, which moves the index to the end of the path
    // and would make the result 0.
    const Count from = roleInfo.gridIndex != 0 ? roleInfo.gridIndex : 1;
    return list.back() - from;
}

void Model::trimAfterWalk(const std::vector<Count>& path) {
    if (path.empty()) return;
    const Count g = path.back(), k = std::ssize(path), v = visibleHistoryCellCount;
    roleInfo.gridIndex = g;
    // Drops as many cells as the walk pushed out of the visible history. With v = 5 and four cells
    // walked: ending at 4 drops none, ending at 7 drops 7 - 5 = 2, and ending at 12 drops all 4.
    Count dropped = k;
    if (g <= v)
        dropped = 0;
    else if (g - k <= v)
        dropped = g - v;
    // The clamp keeps the erase within the list when it holds fewer cells than are to go.
    mapInfo.erase(mapInfo.begin(), mapInfo.begin() + std::clamp<Count>(dropped, 0, std::ssize(mapInfo)));
}

// Null for an unknown index. The pointer leads into shopInfo and is good only until readEnter
// replaces that list.
const ExchangeEntry* Model::entry(Count index) const {
    const auto found = std::ranges::find(shopInfo, index, &ExchangeEntry::index);
    return found == shopInfo.end() ? nullptr : &*found;
}

ExchangeEntry* Model::entry(Count index) {
    const auto found = std::ranges::find(shopInfo, index, &ExchangeEntry::index);
    return found == shopInfo.end() ? nullptr : &*found;
}

std::optional<Count> Model::getShopProp(Count index, std::string_view key) const {
    const ExchangeEntry* found = entry(index);
    if (!found || key.empty()) return {};
    if (key == "curBuys") return found->curBuys;
    if (key == "limit") return found->limit;
    if (key == "index") return found->index;
    return {};
}

std::optional<AwardTuple> Model::getPropCurCost(Count index) const {
    const ExchangeEntry* found = entry(index);
    if (!found) return {};
    // Prices go by the ordinal of the purchase. After 2 of 5 the third tier applies; when sold out
    // the last tier is used, so that a price can still be shown.
    const Count ordinal = found->curBuys == found->limit ? found->limit : found->curBuys + 1;
    const auto tier = std::ranges::find(found->costCfg, ordinal, &CostTier::nums);
    if (tier == found->costCfg.end()) return {};
    return tier->cost;
}

std::optional<Count> Model::getAppointCost(Count index, Count nums) const {
    const ExchangeEntry* found = entry(index);
    if (!found) return {};
    Count total = 0;
    // Adds up the tiers of the next purchases: with 2 bought and nums at 3 these are 3, 4 and 5. A
    // missing tier gives no result at all instead of a sum that is too low.
    for (Count ordinal = found->curBuys + 1; ordinal <= found->curBuys + nums; ++ordinal) {
        const auto tier = std::ranges::find(found->costCfg, ordinal, &CostTier::nums);
        if (tier == found->costCfg.end()) return {};
        total += tier->cost.count();
    }
    return total;
}

Count Model::getCanExchangeNums(Count index, Count limit, Count curBuys) const {
    const Count owned = roleInfo.exchangeProp.count();
    Count affordable = 0;
    // Tries one piece more each time until the sum exceeds the tokens. With tiers of 10, 20 and 30
    // and 35 tokens the sums are 10, 30 and 60, so 2 can be had.
    for (Count i = 1; i <= limit - curBuys; ++i) {
        const std::optional<Count> cost = getAppointCost(index, i);
        if (!cost || *cost > owned) break;
        affordable = i;
    }
    return affordable;
}

bool Model::getIsCanExchange() const {
    return std::ranges::any_of(shopInfo, [this](const ExchangeEntry& entry) {
        // Needed because getPropCurCost still names a price for a sold-out entry.
        if (entry.limit <= entry.curBuys) return false;
        const std::optional<AwardTuple> price = getPropCurCost(entry.index);
        return price && isToken(*price) && price->count() <= roleInfo.exchangeProp.count();
    });
}

void Model::setPropCurCost(Count index, Count addNums) {
    // Moves the entry on to its next price tier, as prices follow curBuys. An unknown index is
    // ignored.
    if (ExchangeEntry* found = entry(index)) found->curBuys += addNums;
}

const Notice* Model::getAppointNotice(int i) const {
    // Counts from 1, as noticeIndex does, and gives null outside the list. The pointer is good
    // only until addNotices next changes the list.
    if (i < 1 || i > getNoticeEndIndex()) return nullptr;
    return &noticeList[i - 1];
}

}
