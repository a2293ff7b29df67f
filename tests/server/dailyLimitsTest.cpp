// A limit that the screens show as the day's ("每日限购", "每日次数") is counted on the servers' day: reached, it
// refuses until the next day begins, and then the count shown starts again from nothing. A limit of the period is
// never given back by a new day.
#include <gtest/gtest.h>

#include "server/dispatch.hpp"
#include "server/periods.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

// One established player in a world of its own. Members are initialised in declaration order
// before the constructor's body runs, so the world is ready when the login fills the session, and
// the login has to come first because every later command carries that session.
struct Player {
    Player() {
        session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];
        play("Banquet.EnterExchangeMall");
        // Both balances are overwritten here once and never topped up by these helpers, so
        // whatever a case spends in gold or diamonds, up to a limit of 99 purchases and one more
        // the next day, comes out of these amounts.
        world.players["established"].edit("role").set("gold", 100'000).set("diamond", 100'000);
    }
    // The fields arrive by value, so the caller's object stays as it was; the command and the
    // session are set last and replace fields of the same names.
    Json play(const char* cmd, Json fields = Json::object()) {
        return execute(world, fields.set("cmd", cmd).set("Session", session));
    }
    int stat(const char* cmd, const Json& fields = Json::object()) { return play(cmd, fields)["Stat"].integer(); }

    World world = TestServer().world();
    Json session;
};

/// The count that a list of packs shows for one product.
Count shownOf(const Json& packs, const std::string& productId) {
    for (const Json& pack : packs)
        if (pack["productId"] == productId) return pack["curPurchaseNum"].count();
    // -1 means that the list does not hold the product, which differs from 0, listed but not
    // bought yet. A missing product therefore fails the check for 0 instead of passing it.
    return -1;
}

Count shownInMall(Player& player, const std::string& productId) {
    for (const Json& shelf : player.play("Mall.Enter")["Body"]["shopList"])
        if (const Count shown = shownOf(shelf["giftList"], productId); shown >= 0) return shown;
    return -1;
}

// One row of the table below. Its functions get the player as an argument and hold no state of a
// world, so each row can run against a fresh one.
struct Limit {
    const char* what;
    Count limit;
    bool isDaily;
    /// One more bought or watched: the stat of the command that the limit refuses.
    Fn<int(Player&)> take;
    /// The count that the screen shows.
    Fn<Count(Player&)> shown;
};

// The closures copy the pointers, not the text, so the ids and commands must outlive the row; the
// table passes string literals.
Limit mallPack(const char* what, const char* productId, Count limit, bool isDaily, const char* cmd) {
    return {what, limit, isDaily,
            [=](Player& player) {
                return player.stat(cmd, {{"productId", productId}, {"buyCount", 1}});
            },
            [=](Player& player) { return shownInMall(player, productId); }};
}

// Bought through the same commands as the mall's packs, told apart by the service type, but
// counted in another screen's reply, of which only the first entry is searched.
Limit battlePassPack(const char* what, const char* productId, Count limit, bool isDaily, const char* cmd) {
    return {
        what, limit, isDaily,
        [=](Player& player) {
            return player.stat(cmd, {{"serviceType", 144}, {"productId", productId}, {"buyCount", 1}});
        },
        [=](Player& player) { return shownOf(player.play("Boisterous.Shopping")["Body"][0]["giftList"], productId); }};
}

Limit banquetProduct(const char* what, int id, Count limit, bool isDaily) {
    return {what, limit, isDaily,
            [=](Player& player) {
                // Refilled before every exchange, so coins spent on earlier ones cannot add up to
                // a shortage that would look like the limit's refusal.
                player.world.players["established"].edit("banquet").set("exchangeCoin", 100'000);
                return player.stat("Banquet.Exchange", {{"id", id}, {"buyCount", 1}});
            },
            [=](Player& player) {
                for (const Json& product : player.play("Banquet.EnterExchangeMall")["Body"]["mall"]["products"])
                    if (product["id"] == id) return product["hasBuy"].count();
                return Count(-1);
            }};
}

Limit banquetPack(const char* what, const char* productId, Count limit, bool isDaily) {
    return {what, limit, isDaily,
            [=](Player& player) {
                // The purchase names the pack under "id", while the list that shows its count
                // names it under "productId".
                return player.stat("Banquet.BuyPackage", {{"id", productId}, {"buyCount", 1}});
            },
            [=](Player& player) {
                for (const Json& tab : player.play("Banquet.EnterExchangeMall")["Body"]["shopList"])
                    if (const Count shown = shownOf(tab["giftList"], productId); shown >= 0) return shown;
                // Written as a Count because both returns of a lambda without a stated return type
                // must have the same type.
                return Count(-1);
            }};
}

Limit fairylandPack(const char* what, const char* productId, Count limit, bool isDaily, const char* cmd) {
    return {
        what, limit, isDaily,
        [=](Player& player) {
            // Product and amount are each sent under two names, so one request shape serves both
            // commands that the table passes in.
            return player.stat(cmd, {{"productId", productId}, {"id", productId}, {"buyNum", 1}, {"buyCount", 1}});
        },
        [=](Player& player) { return shownOf(player.play("Fairyland.GetMall")["Body"]["lotteryList"], productId); }};
}

Count shownInAppraisal(Player& player, const char* id) {
    for (const Json& category : player.play("DoubleAppraisal.EnterShop")["Body"]["shopData"])
        for (const Json& gift : category["giftData"])
            if (gift["id"] == id) return gift["limit"].count();
    // The gift's "limit" field is read as the number bought: the test expects it to climb to the
    // limit, such as 3 for gift "4", and to be 0 for a daily gift after midnight.
    return -1;
}

Limit appraisalGift(const char* what, const char* id, Count limit, bool isDaily, const char* cmd) {
    return {what, limit, isDaily,
            [=](Player& player) {
                return player.stat(cmd, {{"productId", id}, {"id", id}, {"buyNum", 1}, {"buyCount", 1}});
            },
            [=](Player& player) { return shownInAppraisal(player, id); }};
}

/// An appraisal gift for money: allowed, paid for and opened.
Limit appraisalGiftForMoney(const char* what, const char* id, Count limit, bool isDaily) {
    return {what, limit, isDaily,
            [=](Player& player) {
                const int allowed = player.stat("DoubleAppraisal.ShopCheckBuy", {{"id", id}});
                // A refusal at the check ends the attempt before anything is paid, and its stat is
                // what the test sees once the limit is reached.
                if (allowed != Stat::success) return allowed;
                player.play("Iap.Pay", {{"productId", id}});
                return player.stat("DoubleAppraisal.OpenBlindBox", {{"id", id}});
            },
            [=](Player& player) { return shownInAppraisal(player, id); }};
}

/// A pack for money: allowed while in stock, then paid for and claimed.
int buyForMoney(Player& player, const char* productId) {
    // The same order as for the appraisal gifts: the check may refuse, the payment's own reply is
    // not looked at, and the claim's stat decides.
    const int allowed = player.stat("Mall.Examine", {{"productId", productId}});
    if (allowed != Stat::success) return allowed;
    player.play("Iap.Pay", {{"productId", productId}});
    return player.stat("Mall.Receive", {{"productId", productId}});
}

}

TEST(DailyLimits, StartAgainWhenTheNextDayBeginsAndALimitOfThePeriodDoesNot) {
    const std::vector<Limit> limits = {
        {"the adverts of a day", 3, true,
         [](Player& player) {
             return player.stat("Advertising.Award", {{"activityId", 0}, {"nType", 0}});
         },
         [](Player& player) { return player.play("Studio.Enter")["Body"]["advertisingGift"]["buyCount"].count(); }},
        mallPack("a gold pack of the day", "mall.gold.1", 2, true, "Mall.Purchase"),
        mallPack("a diamond pack of the day", "mall.diamond.1", 5, true, "Mall.Buy"),
        mallPack("a gold pack of the period", "mall.gold.3", 1, false, "Mall.Purchase"),
        {"a pack for money of the day", 3, true, [](Player& player) { return buyForMoney(player, "mall.money.2"); },
         [](Player& player) { return shownInMall(player, "mall.money.2"); }},
        battlePassPack("the battle pass's gold pack of the day", "bp.gold.1", 5, true, "Mall.Purchase"),
        battlePassPack("the battle pass's diamond pack of the period", "bp.diamond.1", 10, false, "Mall.Buy"),
        banquetProduct("a banquet exchange of the day", 2, 10, true),
        banquetProduct("a banquet exchange of the activity", 3, 20, false),
        banquetPack("a banquet pack of the day", "YHLB-2", 3, true),
        banquetPack("a banquet pack of the activity", "HLLB-1", 2, false),
        fairylandPack("a fairyland pack of the day", "fairyland_pack_gold", 5, true, "Fairyland.GoldBuy"),
        fairylandPack("a fairyland pack of the activity", "fairyland_pack_diamond", 3, false, "Fairyland.BuyPackage"),
        appraisalGift("an appraisal gift of the day", "11", 99, true, "DoubleAppraisal.goldBuyGifts"),
        appraisalGift("an appraisal gift of the activity", "12", 5, false, "DoubleAppraisal.BuyPackage"),
        appraisalGiftForMoney("an appraisal gift for money of the day", "2", 5, true),
        appraisalGiftForMoney("an appraisal gift for money of the activity", "4", 3, false),
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.what);
        // A new sandbox and player for each row keep one row's purchases out of another's counts;
        // declared first, the sandbox outlives the player.
        Sandbox box;
        Player player;
        // Late in the evening, so that the next day is an hour away.
        player.world.clockOffset +=
            calendar::dayStart(player.world.now()) + calendar::day - calendar::hour - player.world.now();
        // An assertion that stops the test, since the checks below mean nothing unless the limit
        // was filled exactly.
        for (Count taken = 0; taken < limit.limit; ++taken) ASSERT_EQ(limit.take(player), Stat::success) << taken;
        EXPECT_EQ(limit.shown(player), limit.limit);
        EXPECT_EQ(limit.take(player), Stat::refused) << "the limit is reached";

        // The clock was put at 23:00 of its day: from 10:00, for example, it moved on by 24 - 1 -
        // 10 = 13 hours. This hour brings it to midnight, so a daily count must restart at the
        // day's border, not 24 hours after the purchases.
        player.world.clockOffset += calendar::hour;
        // Read before the next purchase, which would raise the count. "mall.gold.1" goes from 2 to
        // 0, while "mall.gold.3" stays at 1, which also shows that the refused attempt was not
        // counted.
        EXPECT_EQ(limit.shown(player), limit.isDaily ? 0 : limit.limit);
        EXPECT_EQ(limit.take(player), limit.isDaily ? Stat::success : Stat::refused) << "on the next day";
    }
}
