// The fairyland's ticket lottery. It runs for a week from the first visit; tickets, draws, claimed stages, packs and
// exchanges are kept for each player, and the draws of all players feed the notices. A player is told of no draw but
// those that were made: his history holds his own, the notices those of every player, as they were made.
#include <fmt/format.h>

#include "engine/core/rng.hpp"
#include "engine/core/storedReplies.hpp"
#include "engine/core/text.hpp"
#include "server/claims.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr Count runDays = 7;
constexpr int ticketId = 2212, currencyId = 2213, fragmentId = 2214;
constexpr Count currencyPerDraw = 10, noticesPerPage = 10;
constexpr int moneyPack = 0, goldPack = 1, diamondPack = 2;

const Json prizes =
    Json::array({item(2, 1), item(31, 1), gold(100), item(fragmentId, 1), item(1726, 1), item(2211, 1)});
/// The grand prizes count as five-star. Each draw also earns the exchange currency, which its result lists after the
/// prizes.
const Json fiveStars = Json::array({item(2211, 1), item(fragmentId, 1)});
/// The stages of the draws made, each with its reward: the draw's own goods, more of them as the draws grow.
const Json stages = Json::array({{{"maxProgress", 1}, {"rewards", Json::array({item(ticketId, 1)})}},
                                 {{"maxProgress", 5}, {"rewards", Json::array({item(2, 2)})}},
                                 {{"maxProgress", 10}, {"rewards", Json::array({item(1726, 1)})}},
                                 {{"maxProgress", 20}, {"rewards", Json::array({item(fragmentId, 2)})}},
                                 {{"maxProgress", 30}, {"rewards", Json::array({item(ticketId, 5)})}},
                                 {{"maxProgress", 50}, {"rewards", Json::array({item(2211, 1)})}},
                                 {{"maxProgress", 80}, {"rewards", Json::array({item(fragmentId, 5)})}},
                                 {{"maxProgress", 120}, {"rewards", Json::array({item(2211, 2)})}},
                                 {{"maxProgress", 200}, {"rewards", Json::array({item(fragmentId, 10)})}}});

struct PackKind {
    const char* productId;
    int giftType;
    const char* giftName;
    Count price;  ///< gold for a gold pack, diamonds for a diamond pack
    int reuseId;  ///< the recharge entry of a money pack
    Count maxLimits;
    int limitType;
    Count tickets;
};
constexpr PackKind packKinds[] = {
    {"fairyland_pack_money", moneyPack, "仙境礼包", 0, 3, 2, 1, 10},
    {"fairyland_pack_gold", goldPack, "仙券小包", 100, 0, 5, 2, 1},
    {"fairyland_pack_diamond", diamondPack, "仙券大包", 60, 0, 3, 1, 10},
};

Json stored(std::string_view cmd) { return storedReplies::find(cmd)->envelope["Body"]; }

/// What he holds of the round that holds now: each round begins him afresh, but for the claims of the packs that he
/// paid, which his orders keep.
Json& state(Call& call) {
    return stateOfRound(call, "fairyland", calendar::fairyland, {{"draws", 0}, {"spent", 0}}, {"claimedPacks"});
}

/// The draw runs for its days of the world's calendar, then leaves a day for the award stage before it opens again.
Count openedAt(Call& call) { return calendar::roundOf(calendar::fairyland, call.world.now()).begin; }
static_assert(calendar::fairyland.runs == runDays * calendar::day);

/// The draws that everyone made in the round that holds now, oldest first: each round's notices are its own.
Json& notices(Call& call) { return call.sharedOfRound("fairylandNotices", openedAt(call), Json::array()); }

/// The stages of draws, each claimed once a round.
constexpr std::string_view stageClaim = "fairylandStages";

Json achievement(Call& call) {
    Json list = stages;
    for (Json& stage : list.editItems())
        stage.set("state", claims::isTaken(call, stageClaim, openedAt(call), stage["maxProgress"].string()) ? 2 : 0);
    return {{"currentProgress", state(call)["draws"]}, {"list", list}};
}

const PackKind* packOf(const Json& productId) {
    for (const PackKind& pack : packKinds) {
        if (productId.string() == pack.productId) return &pack;
    }
    return nullptr;
}

/// The packs by product that count against this one's limit: those of the servers' day for a daily limit.
Json& boughtWithin(Call& call, const PackKind& pack) {
    constexpr int daily = 2;
    if (pack.limitType == daily) return countsOfDay(state(call).edit("boughtOfDay"), call.world.now());
    return state(call).edit("bought");
}
Count boughtOf(Call& call, const PackKind& pack) { return boughtWithin(call, pack)[pack.productId].count(); }
Count paidOf(Call& call, const PackKind& pack) { return call.state("paidOrders")[pack.productId].count(); }
Count claimedOf(Call& call, const PackKind& pack) { return state(call)["claimedPacks"][pack.productId].count(); }

Json contentsOf(const PackKind& pack) { return Json::array({item(ticketId, pack.tickets), item(2, 1)}); }

/// The tickets and the exchange currency are those of the player's purse: whatever gives them gives him the item, and
/// a draw or an exchange spends it.
Count tickets(Call& call) { return held(call, item(ticketId, 0)); }
Count currency(Call& call) { return held(call, item(currencyId, 0)); }

Json shopRedDot(Call& call);

Json enter(Call& call) {
    Json body = stored("Fairyland.Enter");
    Json& player = state(call);
    body.set("itemTicket", item(ticketId, 1))
        .set("lotteryTimes", player["draws"])
        .set("achievement", achievement(call))
        .set("activityEndedOn", openedAt(call) + runDays * calendar::day)
        .set("dateTime", inServersZone(openedAt(call), "%Y.%-m.%-d") + "-" +
                             inServersZone(openedAt(call) + runDays * calendar::day - 1, "%Y.%-m.%-d"))
        .set("shopRedDot", shopRedDot(call))
        .set("fiveStarPoolList", fiveStars)
        .set("rewardPreview", Json::array({{{"item", item(2211, 1)}, {"name", "仙境宝箱"}},
                                           {{"item", item(fragmentId, 1)}, {"name", "霓裳碎片"}}}));
    const Count today = calendar::dayOf(call.world.now());
    if (player["enteredOn"].count() != today) {
        player.set("enteredOn", today);
        body.set("enterAward", grant(call, Json::array({item(ticketId, 1)})));
    }
    return ok(body.set("ticketCount", tickets(call)));
}

Json lottery(Call& call) {
    if (call.world.now() >= openedAt(call) + runDays * calendar::day) return refuse("活动已结束");
    const std::optional<Count> isTen = wholeWithinOr(call["isTen"], 0, 0, 1);
    if (!isTen) return refuse(wrongFigure);
    const Count count = *isTen == 1 ? 10 : 1;
    Json& player = state(call);
    if (!pay(call, item(ticketId, count))) return refuse("仙境券不足");
    Json reward;
    for (Count draw = 0; draw < count; ++draw)
        reward.push(prizes[rng::between(0, static_cast<int>(prizes.size()) - 1)]);
    player.set("draws", player["draws"].count() + count);
    const std::string when = inServersZone(call.world.now(), "%Y-%m-%d %H:%M:%S");
    Json& told = notices(call);
    const Count noticeId = std::ssize(told) + 1;
    told.push({{"noticeId", noticeId},
               {"areaId", me(call).areaId},
               {"name", me(call).name},
               {"isTen", *isTen},
               {"award", Json::array({reward[0]})},
               {"time", when}});
    reward.push(item(currencyId, currencyPerDraw * count));
    Json& records = player.edit("records");
    records.push({{"isTen", *isTen}, {"awardList", reward}, {"time", when}});
    return ok({{"reward", grant(call, reward)},
               {"ticketCount", tickets(call)},
               {"lotteryTimes", player["draws"]},
               {"achievement", achievement(call)}});
}

Json claimStage(Call& call) {
    const std::string key = call["lotteryTimes"].string();
    for (const Json& stage : stages) {
        if (stage["maxProgress"].string() != key) continue;
        if (state(call)["draws"].count() < stage["maxProgress"].count()) return refuse("抽奖次数不足");
        if (!claims::take(call, stageClaim, openedAt(call), key)) return refuse("奖励已领取");
        return ok({{"reward", grant(call, stage["rewards"])}});
    }
    return refuse("没有这一档奖励");
}

Json mall(Call& call) {
    Json body = stored("Fairyland.GetMall");
    Json packs;
    for (const PackKind& pack : packKinds) {
        const Count bought = pack.giftType == moneyPack ? paidOf(call, pack) : boughtOf(call, pack);
        const bool isWaiting = pack.giftType == moneyPack && paidOf(call, pack) > claimedOf(call, pack);
        packs.push({{"productId", pack.productId},
                    {"giftType", pack.giftType},
                    {"giftName", pack.giftName},
                    {"price", pack.giftType == goldPack ? pack.price : 0},
                    {"reuseId", pack.giftType == diamondPack ? pack.price : pack.reuseId},
                    {"curPurchaseNum", bought},
                    {"maxLimits", pack.maxLimits},
                    {"limitType", pack.limitType},
                    {"state", isWaiting ? 2 : 1},
                    {"giftContent", contentsOf(pack)}});
    }
    Json exchange = body["exchange"];
    const Json& exchanged = state(call)["exchanged"];
    for (Json& stage : exchange.edit("exchangeList").editItems()) {
        for (Json& product : stage.edit("products").editItems())
            product.set("hasBuy", exchanged[product["id"].string()].count());
    }
    exchange.edit("exchangeList")
        .editItems()[0]
        .edit("products")
        .push({{"id", 99},
               {"hasBuy", exchanged["99"].count()},
               {"prices", Json::array({{{"dangWei", Json::array({10, 20})}}})},
               {"limit", 5},
               {"award", item(fragmentId, 1)}});
    exchange.set("totalCostValue", state(call)["spent"]);
    return ok(body.set("itemExchangeCurrency", item(currencyId, 1))
                  .set("ticketCount", tickets(call))
                  .set("exchangeCurrencyCount", currency(call))
                  .set("lotteryList", packs)
                  .set("exchange", exchange));
}

/// A pack bought with gold or diamonds is paid and delivered at once, its tickets under `contentsKey`.
Json buyPack(Call& call, const PackKind* pack, Count count, int giftType, Json (*currency)(Count),
             const char* tooLittle, const char* contentsKey) {
    if (!pack || pack->giftType != giftType || count < 1) return refuse("礼包不存在");
    const Count bought = boughtOf(call, *pack);
    if (bought + count > pack->maxLimits) return refuse("已达购买上限");
    if (!pay(call, currency(pack->price * count))) return refuse(tooLittle);
    boughtWithin(call, *pack).set(pack->productId, bought + count);
    Json contents = Json::array();
    for (const Json& award : contentsOf(*pack)) contents.push({award[0], award[1], award[2], award[3].count() * count});
    const Json given = grant(call, contents);
    return ok({{contentsKey, given}, {"ticketCount", tickets(call)}});
}

Json goldBuy(Call& call) {
    return buyPack(call, packOf(call["productId"]), wholeWithin(call["buyNum"]).value_or(0), goldPack, gold, "元宝不足",
                   "reward");
}

Json claimPack(Call& call) {
    const PackKind* pack = packOf(call["productId"]);
    if (!pack || pack->giftType != moneyPack || paidOf(call, *pack) <= claimedOf(call, *pack))
        return refuse("礼包尚未购买");
    state(call).edit("claimedPacks").set(pack->productId, claimedOf(call, *pack) + 1);
    const Json given = grant(call, contentsOf(*pack));
    return ok({{"reward", given}, {"ticketCount", tickets(call)}});
}

Json buyWithDiamonds(Call& call) {
    return buyPack(call, packOf(call["id"]), wholeWithin(call["buyCount"]).value_or(0), diamondPack, diamonds,
                   "钻石不足", "contents");
}

/// The cost of the next exchange of a product, after those made: by its tiers, the first again beyond the last.
Count nextCost(const Json& product, Count made) {
    const Json& tiers = product["prices"][0]["dangWei"];
    return (made < std::ssize(tiers) ? tiers[made] : tiers[0]).count();
}

/// The shop's dots: a pack paid for and not yet claimed, and a product that the currency held can be exchanged for.
Json shopRedDot(Call& call) {
    const Json body = mall(call)["Body"];
    bool isWaiting = false, isExchangeable = false;
    for (const Json& pack : body["lotteryList"]) isWaiting |= pack["state"] == 2;
    for (const Json& stage : body["exchange"]["exchangeList"]) {
        if (stage["progress"].count() > state(call)["spent"].count()) continue;
        for (const Json& product : stage["products"]) {
            const Count made = product["hasBuy"].count();
            isExchangeable |= made < product["limit"].count() && nextCost(product, made) <= currency(call);
        }
    }
    return {{"lotteryRedDot", isWaiting ? 1 : 0}, {"exchangeRedDot", isExchangeable ? 1 : 0}};
}

Json exchange(Call& call) {
    const std::string id = call["exchangeId"].string();
    const Count num = wholeWithin(call["num"]).value_or(0);
    const Json mallBody = mall(call)["Body"];
    for (const Json& stage : mallBody["exchange"]["exchangeList"]) {
        for (const Json& product : stage["products"]) {
            if (product["id"].string() != id) continue;
            if (state(call)["spent"].count() < stage["progress"].count()) return refuse("未解锁");
            const Count hasBuy = product["hasBuy"].count();
            if (num < 1 || hasBuy + num > product["limit"].count()) return refuse("已达兑换上限");
            Count cost = 0;
            for (Count number = hasBuy; number < hasBuy + num; ++number) cost += nextCost(product, number);
            Json& player = state(call);
            if (!pay(call, item(currencyId, cost))) return refuse("仙缘玉不足");
            player.set("spent", player["spent"].count() + cost);
            player.edit("exchanged").set(id, hasBuy + num);
            const Json& award = product["award"];
            Json reward = Json::array({Json::array({award[0], award[1], award[2], award[3].count() * num})});
            return ok({{"reward", grant(call, reward)},
                       {"exchangeCurrencyCount", currency(call)},
                       {"totalCostValue", player["spent"]}});
        }
    }
    return refuse("没有这件商品");
}

/// A share of the draws as the pools write it: "50%", "16.7%".
std::string percentOf(Count part, Count whole) {
    const double percent = 100.0 * static_cast<double>(part) / static_cast<double>(whole);
    const bool isWhole = (100 * part) % whole == 0;
    return isWhole ? fmt::format("{:.0f}%", percent) : fmt::format("{:.1f}%", percent);
}

/// The pools are the draw's own prizes, each as likely as the others: the grand prizes in the highest pool.
Json awardPools() {
    const auto isGrand = [](const Json& prize) { return std::ranges::count(fiveStars.items(), prize) > 0; };
    const auto isFragmentLike = [](const Json& prize) { return prize[1] == 1726; };
    Json pools = Json::array();
    const Count all = std::ssize(prizes.items());
    const std::pair<const char*, Fn<bool(const Json&)>> kinds[] = {
        {"1星奖池", [&](const Json& prize) { return !isGrand(prize) && !isFragmentLike(prize); }},
        {"2星奖池", isFragmentLike},
        {"3星奖池", isGrand}};
    for (const auto& [name, belongs] : kinds) {
        Json awards = Json::array();
        for (const Json& prize : prizes) {
            if (belongs(prize)) awards.push({{"award", prize}, {"awardProbability", percentOf(1, all)}});
        }
        pools.push(
            {{"poolName", name}, {"probability", percentOf(std::ssize(awards.items()), all)}, {"awardList", awards}});
    }
    return pools;
}

/// The newest first; only those after the one named, or the latest few when none is named.
Json newNotices(Call& call) {
    const Json& told = notices(call);
    // The empty text names none.
    const Json& named = call["lastNoticeId"];
    const std::optional<Count> after =
        !named.exists() || (named.isString() && named.string().empty()) ? 0 : wholeWithin(named, 0);
    if (!after) return refuse(wrongFigure);
    Json rows = Json::array();
    for (Count index = std::ssize(told) - 1; index >= 0 && rows.size() < 5; --index) {
        if (told[index]["noticeId"].count() <= *after) break;
        rows.push(told[index]);
    }
    return ok({{"rows", rows}});
}

/// Pages count down from the newest, which has the highest number.
Json noticePage(Call& call) {
    const Json& all = notices(call);
    const Count total = std::ssize(all);
    const Count pages = std::max<Count>(1, (total + noticesPerPage - 1) / noticesPerPage);
    // The empty text asks for the newest page.
    const std::optional<Count> asked = call["page"].string().empty() ? pages : askedPage(call["page"], pages, pages);
    if (!asked) return refuse(wrongFigure);
    const Count page = *asked;
    Json rows = Json::array();
    for (Count index = std::min(total, page * noticesPerPage) - 1; index >= (page - 1) * noticesPerPage; --index)
        rows.push(all[index]);
    return ok({{"rows", rows}, {"current", page}, {"total", Json::array({total})}, {"totalPage", pages}});
}

Json history(Call& call) {
    Json records = Json::array();
    const Json& kept = state(call)["records"];
    for (Count index = std::ssize(kept) - 1; index >= 0; --index) records.push(kept[index]);
    return ok({{"lotteryTimes", state(call)["draws"]}, {"recordList", records}});
}

const Feature fairyland([] {
    on("Fairyland.Enter", enter);
    on("Fairyland.Lottery", lottery);
    on("Fairyland.AwardPool", [](Call&) { return ok({{"poolList", awardPools()}}); });
    on("Fairyland.GetAchieveAward", claimStage);
    on("Fairyland.GetMall", mall);
    on("Fairyland.CheckBuy", [](Call& call) { return packOf(call["productId"]) ? ok() : refuse("礼包不存在"); });
    on("Fairyland.GoldBuy", goldBuy);
    on("Fairyland.AwardPackage", claimPack);
    on("Fairyland.BuyPackage", buyWithDiamonds);
    on("Fairyland.Exchange", exchange);
    on("Fairyland.NewNotice", newNotices);
    on("Fairyland.Notice", noticePage);
    on("Fairyland.AwardRecord", history);
});

}
}
