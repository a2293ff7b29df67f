/*
 * Turns the fairyland's server replies into the model's state and pays what they grant. Each
 * request sends a command, reads the reply with the small readers at the top, updates gameData,
 * shopData or the notice cursors where needed, and calls the outcome last, so the caller finds the
 * state already changed. Enter starts gameData anew, while a draw merges just the fields that its
 * reply carries. Rewards are applied before the ticket count is settled, because the count is
 * written to the bag as an absolute number and would otherwise be thrown off by tickets in the
 * reward.
 */
#include "old_scenes/fairyland/model.hpp"
#include "lib/common/bounded.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "lib/common/characters.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/lists.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace fairyland {
namespace {

/// The draw-count stages of a lottery are some tens; the rows of a list beyond these are never read.
constexpr std::size_t mostStages = 1000;
/// A stage grants a few prizes and a notice tells one draw's, ten at most; the prizes beyond these are never read.
constexpr std::size_t mostStagePrizes = 100, mostNoticePrizes = 100;

// Reads at most mostStagePrizes rewards, so an overlong list cannot swell the stage.
Stage readStage(const Json& row) {
    return {.maxProgress = row["maxProgress"].count(),
            .rewards = func::firstAwards(row["rewards"], mostStagePrizes),
            .state = row["state"].integer()};
}

// A field that is absent falls back to the default of the Pack struct: a money pack, with reuseId,
// limitType and state at 1. State 2 marks a bought pack awaiting its claim, so the fallback cannot
// offer a claim by mistake.
Pack readPack(const Json& row) {
    return {.productId = row["productId"].string(),
            .giftType = row["giftType"].as(GiftType::money),
            .price = row["price"].count(),
            .reuseId = row["reuseId"].integer(1),
            .curPurchaseNum = row["curPurchaseNum"].count(),
            .maxLimits = row["maxLimits"].count(),
            .limitType = row["limitType"].integer(1),
            .state = row["state"].integer(1),
            .giftName = row["giftName"].string(),
            .giftContent = readAwards(row["giftContent"])};
}

// The id stays raw Json because request_exchange sends it back as it came, and the prices stay raw
// for getExchangeCostValue to pick a tier from.
Product readProduct(const Json& row) {
    return {.id = row["id"],
            .award = readAward(row["award"]),
            .hasBuy = row["hasBuy"].count(),
            .limit = row["limit"].count(),
            .prices = row["prices"]};
}

ExchangeStage readExchangeStage(const Json& row) {
    return {.progress = row["progress"].count(),
            .title = row["title"].string(),
            .products = row["products"].list(readProduct)};
}

// The spending and the exchange stages are nested under "exchange" here, whereas the reply to an
// exchange tells the spending at its top level.
ShopData readShopData(const Json& body) {
    return {.itemExchangeCurrency = readAward(body["itemExchangeCurrency"]),
            .exchangeCurrencyCount = body["exchangeCurrencyCount"].count(),
            .lotteryList = body["lotteryList"].list(readPack),
            .totalCostValue = body["exchange"]["totalCostValue"].count(),
            .exchangeList = body["exchange"]["exchangeList"].list(readExchangeStage)};
}

/// The history's pages pile up as the player reads back, so a row keeps no more of its texts than it draws.
Notice readNotice(const Json& row) {
    return {.noticeId = row["noticeId"],
            .areaId = row["areaId"].integer(),
            .name = common::clipped(row["name"].string(), common::longestRowText),
            .isTen = row["isTen"].integer(),
            .award = func::firstAwards(row["award"], mostNoticePrizes),
            .time = common::clipped(row["time"].string(), common::longestRowText)};
}

// The probabilities are kept as the texts that the server sends; nothing is computed from them.
Pool readPool(const Json& row) {
    Pool pool{.poolName = row["poolName"].string(), .probability = row["probability"].string()};
    for (const Json& prize : row["awardList"])
        pool.awardList.emplace_back(readAward(prize["award"]), prize["awardProbability"].string());
    return pool;
}

Record readRecord(const Json& row) {
    return {.isTen = row["isTen"].integer(), .awardList = readAwards(row["awardList"]), .time = row["time"].string()};
}

}

// nth counts from 1, so hasBuy + 1 is the tier of the next purchase. With tiers 10, 20, 30, none
// bought costs 10 and two bought cost 30; after three there is no fourth tier, and the cost is the
// first one's 10, not the last one's.
Count getExchangeCostValue(const Json& prices, Count hasBuy) {
    const Json& dangWei = prices.nth(1)["dangWei"];
    const Json& tier = dangWei.nth(hasBuy + 1);
    return tier.exists() ? tier.count() : dangWei.nth(1).count();
}

// Any value but 0 counts as ten draws.
std::string lotteryWord(int isTen) { return isTen == 0 ? "单抽" : "十连"; }

// Two prizes read like "name*3,name*1", in the order of the list, and equal goods are not added
// up.
std::string prizeText(const Awards& award) {
    std::vector<std::string> parts;
    for (const AwardTuple& prize : award)
        parts.push_back(text::cat(goodsAwardMod::GetGoodsName(prize), "*", text::cat(prize.num)));
    return text::join(parts, ",");
}

// The amount must match as well as the goods: if the pool lists 10 of an item, an award of 5 of it
// does not count.
bool Model::checkIsFiveStarRewards(const AwardTuple& award) const {
    return std::ranges::any_of(gameData.fiveStarPoolList, [&](const AwardTuple& star) {
        return star.isSameGoods(award) && star.num == award.num;
    });
}

// Points into gameData.achievement, which an enter or a merge may replace, so do not keep the
// pointer across a request.
const Stage* Model::stage(int index) const { return nth(gameData.achievement, index); }

/// Each field present replaces the kept one; the stages' progress wins over a plain count.
void Model::mergeGameData(const Json& body) {
    // Each field is tested first because a draw's reply may carry only some of them, and reading
    // an absent one would wipe the kept value.
    if (body.has("dateTime")) gameData.dateTime = body["dateTime"].string();
    if (body.has("activityEndedOn")) gameData.activityEndedOn = UnixStamp(body["activityEndedOn"].count());
    if (body.has("ticketCount")) gameData.ticketCount = body["ticketCount"].count();
    if (body.has("lotteryTimes")) gameData.lotteryTimes = body["lotteryTimes"].count();
    if (body.has("achievement")) {
        // Must follow the plain lotteryTimes above, as it overwrites it: with lotteryTimes 12 and
        // currentProgress 15 in one reply, both end as 15.
        gameData.currentProgress = body["achievement"]["currentProgress"].count();
        gameData.achievement = common::readFirst(body["achievement"]["list"], mostStages, readStage);
        gameData.lotteryTimes = gameData.currentProgress;
    }
    if (body.has("rewardPreview")) {
        // The new list replaces the old one. Without the clearing, the kept balls would fill the
        // limit and the new ones would never get in.
        gameData.rewardPreview.clear();
        for (const Json& row : body["rewardPreview"].items()) {
            if (gameData.rewardPreview.size() == previewBalls) break;
            gameData.rewardPreview.push_back({readAward(row["item"]), row["name"].string()});
        }
    }
    if (body.has("itemTicket")) gameData.itemTicket = readAward(body["itemTicket"]);
    if (body.has("costTicket")) {
        // Costs of types that the new list omits must not linger. If a type comes twice, the later
        // row wins.
        gameData.costTicket.clear();
        for (const Json& row : body["costTicket"])
            gameData.costTicket[row["lotteryType"].integer()] = row["costCount"].count();
    }
    // Both flags are replaced together, so neither keeps its old value when this object arrives.
    if (body.has("shopRedDot")) {
        gameData.shopRedDot = {body["shopRedDot"]["lotteryRedDot"].integer(),
                               body["shopRedDot"]["exchangeRedDot"].integer()};
    }
    if (body.has("fiveStarPoolList")) gameData.fiveStarPoolList = readAwards(body["fiveStarPoolList"]);
    // Comes last because the same reply may also bring itemTicket, which decides whether and where
    // the count is held.
    if (body.has("ticketCount")) holdTickets();
}

/// A ticket that is an item of the bag is held there as the draws count it, spent or given.
void Model::holdTickets() const {
    // Sets the number and does not add to it, so repeating the call is harmless. A ticket of
    // another kind leaves the bag alone.
    if (gameData.itemTicket.bigType == AwardKind::item)
        propMod::setPropNumber(gameData.itemTicket.smallType, gameData.ticketCount);
}

void Model::request_enter(Outcome<EnterData> outcome) {
    request(command("Fairyland.Enter"), outcome, [this, outcome](const Json& body) {
        // The day's first visit is paid for, before the count of tickets that already holds it is taken.
        const Awards enterAward = readAwards(body["enterAward"]);
        // With 3 tickets in the bag, a gift of 2 and a told count of 5, paying first gives 5 and
        // then sets 5. The other way round would end at 7.
        goodsAwardMod::Award(enterAward);
        // Clears what an earlier visit left, since the merge skips absent fields. The shop data
        // and the notice cursors are not touched.
        gameData = {};
        mergeGameData(body);
        func::tryCall(outcome.onSuccess, EnterData{enterAward});
    });
}

void Model::request_lottery(int isTen, Outcome<Awards> outcome) {
    request(command("Fairyland.Lottery", {{"isTen", isTen}}), outcome, [this, outcome](const Json& body) {
        // The merge brings the stages and counts up to date before the reward is paid. Say the
        // reply tells 9 tickets, one of them just won: the bag is set to 9, paying makes it 10,
        // and payReward's closing step sets it to 9 again.
        mergeGameData(body);
        func::tryCall(outcome.onSuccess, payReward(body));
    });
}

void Model::request_getAchieveAward(Count lotteryTimes, Outcome<Awards> outcome) {
    const Json claim = command("Fairyland.GetAchieveAward", {{"lotteryTimes", lotteryTimes}});
    // The reply is not merged, so the claimed stage is marked here. It is found by its
    // maxProgress, the same number that the claim sent.
    request(claim, outcome, [this, lotteryTimes, outcome](const Json& body) {
        for (Stage& stage : gameData.achievement) {
            if (stage.maxProgress == lotteryTimes) stage.state = claimedState;
        }
        func::tryCall(outcome.onSuccess, payReward(body));
    });
}

void Model::request_awardPool(Outcome<std::vector<Pool>> outcome) {
    // The pools go straight to the caller and are not kept in the model.
    request(command("Fairyland.AwardPool"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body["poolList"].list(readPool)); });
}

void Model::request_getMall(Outcome<> outcome) {
    request(command("Fairyland.GetMall"), outcome, [this, outcome](const Json& body) {
        // Replaces the whole shop, so references into its packs and stages do not outlive this
        // reply.
        shopData = readShopData(body);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_checkBuy(const std::string& productId, Outcome<> outcome) {
    // The reply's body is ignored; that the call succeeded is the whole answer.
    request(command("Fairyland.CheckBuy", {{"productId", productId}}), outcome,
            [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

// totalCost is not sent. It is only what the player's gold is lowered by here, so the caller must
// work it out for the same buyNum. The gold is taken in the success handler and a refused purchase
// leaves it as it was.
void Model::request_goldBuy(const std::string& productId, Count buyNum, Count totalCost, Outcome<Awards> outcome) {
    const Json buy = command("Fairyland.GoldBuy", {{"productId", productId}, {"buyNum", buyNum}});
    request(buy, outcome, [this, totalCost, outcome](const Json& body) {
        const Awards reward = payReward(body);
        roleRtUtils::addGoldNum(-totalCost);
        func::tryCall(outcome.onSuccess, reward);
    });
}

// Pays the pack's content but does not change its state in shopData; that takes a new
// request_getMall.
void Model::request_awardPackage(const std::string& productId, Outcome<Awards> outcome) {
    request(command("Fairyland.AwardPackage", {{"productId", productId}}), outcome, [this, outcome](const Json& body) {
        const Awards reward = payReward(body);
        func::tryCall(outcome.onSuccess, reward);
    });
}

void Model::request_exchange(const Json& exchangeId, Count num, Outcome<Awards> outcome) {
    const Json exchange = command("Fairyland.Exchange", {{"exchangeId", exchangeId}, {"num", num}});
    request(exchange, outcome, [this, outcome](const Json& body) {
        const Awards reward = payReward(body);
        // The held number serves as the fallback, so a reply that leaves out the currency or the
        // spending does not reset it to 0. The product's own hasBuy is not changed here.
        shopData.exchangeCurrencyCount = body["exchangeCurrencyCount"].count(shopData.exchangeCurrencyCount);
        shopData.totalCostValue = body["totalCostValue"].count(shopData.totalCostValue);
        func::tryCall(outcome.onSuccess, reward);
    });
}

void Model::request_awardRecord(Outcome<History> outcome) {
    request(command("Fairyland.AwardRecord"), outcome, [outcome](const Json& body) {
        func::tryCall(outcome.onSuccess, History{body["lotteryTimes"].count(), body["recordList"].list(readRecord)});
    });
}

// Leaves out the loading sign, the error toast and the log, so that the polling does not disturb
// the screen.
void Model::request_lastNotice(std::size_t most, Outcome<std::vector<Notice>> outcome, Fn<void()> onRefused) {
    // A background poll: a lost connection fails it at once, and a refusal, which it keeps quiet, calls `onRefused`
    // at once. The record carries both, and the outcome gives only its end.
    const auto refused = [onRefused](const Json&) { func::tryCall(onRefused); };
    request({.data = command("Fairyland.NewNotice", {{"lastNoticeId", lastNoticeId}}),
             .noLoading = true,
             .noShowErr = true,
             .isNotPrint = true,
             .funcCallBack = onBody([this, most, onSuccess = outcome.onSuccess](const Json& body) {
                 // The ticker shows the last rows only, however many a server sends.
                 const Json::Array& all = body["rows"].items();
                 std::vector<Notice> rows;
                 rows.reserve(std::min(most, all.size()));
                 // Starts at the last `most` rows: of 5 rows with most 3, it begins at index 2 and
                 // reads three, in the reply's order. The smaller of the two numbers keeps the
                 // start from falling before the list when fewer rows arrive.
                 for (auto row = all.end() - static_cast<std::ptrdiff_t>(std::min(most, all.size())); row != all.end();
                      ++row)
                     rows.push_back(readNotice(*row));
                 if (!all.empty()) lastNoticeId = all.front()["noticeId"];
                 func::tryCall(onSuccess, rows);
             }),
             .errorCallBack = refused,
             .netErrorCallBack = outcome.onFail,
             .uiTypeCallBack = refused},
            endAlone(outcome));
}

void Model::request_notice(bool isMore, Outcome<NoticePage> outcome) {
    Json fields = Json::object();
    // A fresh start forgets the cursor of the last reading, so the paging begins again from
    // whatever page the server names as current.
    if (!isMore) {
        noticeData.total = Json();
        noticeData.current.reset();
        fields.set("page", "");
    } else {
        // Pages are read downwards: after page 7 comes 6. After page 1 the result is 0 and the
        // request is refused, and so is a further page asked for before any first one, at 0 - 1 =
        // -1.
        noticeData.current = noticeData.current.value_or(0) - 1;
        if (*noticeData.current <= 0) {
            func::prompt("最后一页");
            return outcome.failUnsent();  // no page lies before the first
        }
        fields.set("page", *noticeData.current).set("total", noticeData.total);
    }
    request(command("Fairyland.Notice", fields), outcome, [this, outcome](const Json& body) {
        // The total is kept as raw Json and sent back with each further page. The current page is
        // taken from the reply, so the server's number replaces the one counted down here.
        noticeData.total = body["total"];
        noticeData.totalPage = body["totalPage"];
        noticeData.current = body["current"].count();
        func::tryCall(outcome.onSuccess, NoticePage{body["rows"].list(readNotice), *noticeData.current});
    });
}

// The goods are applied first and the tickets counted after, so that the number written to the bag
// is the final one.
Awards Model::payReward(const Json& body) {
    Awards reward = readAwards(body["reward"]);
    goodsAwardMod::Award(reward);
    takeTicketCount(body, reward);
    return reward;
}

void Model::takeTicketCount(const Json& body, const Awards& granted) {
    if (body.has("ticketCount")) {
        // The told count already includes granted tickets, so they are not added on this path.
        gameData.ticketCount = body["ticketCount"].count();
    } else {
        for (const AwardTuple& award : granted) {
            // With 4 tickets held and a reward that contains 1 more, the count becomes 5. Other
            // goods in the reward are passed over, and several ticket entries add up.
            if (award.isSameGoods(gameData.itemTicket)) gameData.ticketCount += award.count();
        }
    }
    // Runs on both paths, so the bag ends with the same number that the draws check against.
    holdTickets();
}

}
