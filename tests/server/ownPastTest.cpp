// What the stand-in tells a player of his own past (his draws, orders, visits, purchases and fights) is what he did:
// the new player, who has done nothing, is told of nothing, and once he has done something he is told of exactly
// that, alike on every screen that tells of it.
#include <gtest/gtest.h>

#include <set>

#include "server/dispatch.hpp"
#include "server/periods.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts from its own world and
// nothing done in one reaches the next. Within a test both emperors live in that single world,
// which is what lets a test act as one of them and then ask what the other sees. The marks
// "newPlayer" and "established" serve both for the login and as keys of `world.players`.
class OwnPast : public testing::Test {
protected:
    // Logs in again before every request instead of keeping a session, so whatever a test asks, a
    // login of that player has come just before it. `fields` is taken by value: the command and
    // session are set on a copy, and a constant such as `season` can be passed again and again.
    Json reply(const char* mark, const char* cmd, Json fields = Json::object()) {
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
        return execute(world, fields.set("cmd", cmd).set("Session", session));
    }

    // For requests that must succeed. A refusal is recorded with the server's message but does not
    // stop the test, because a fatal ASSERT cannot be used in a function that returns a value; the
    // checks after it then run on whatever `Body` holds. Use `reply` where a refusal is the
    // expected answer.
    Json body(const char* mark, const char* cmd, Json fields = Json::object()) {
        const Json answer = reply(mark, cmd, fields);
        EXPECT_EQ(answer["Stat"], 1) << mark << " " << cmd << " " << answer["Message"].string();
        return answer["Body"];
    }

    /// The legacy commands keep their fields beside `Stat`.
    Json legacy(const char* mark, const char* cmd, Json fields = Json::object()) {
        const Json answer = reply(mark, cmd, fields);
        EXPECT_EQ(answer["Stat"], 1) << mark << " " << cmd << " " << answer["Message"].string();
        return answer;
    }

    // Reads the purse straight from the record, with no request in between, so a comparison before
    // and after a command sees that command's effect alone.
    Count gold(const char* mark) { return world.players[mark]["role"]["gold"].count(); }

    // Members are built in the order of their declaration, so the sandbox stands before the world
    // is made and is torn down after it. Keep it above `world`.
    Sandbox box;
    World world = TestServer().world();
};

}

// Follows the tickets through one chain of counts: 11 in the purse, one spent by the single draw
// and ten by the tenfold one, then 11 draws in the history, in the achievement and, at ten a draw,
// 110 of the exchange currency.
TEST_F(OwnPast, TheFairylandTellsOfTheDrawsThatWereMadeAndOfNoOthers) {
    const Json history = body("newPlayer", "Fairyland.AwardRecord");
    EXPECT_EQ(history["lotteryTimes"], 0);
    EXPECT_TRUE(history["recordList"].empty()) << history.dump();
    for (const char* mark : {"newPlayer", "established"}) {
        EXPECT_TRUE(body(mark, "Fairyland.NewNotice", {{"lastNoticeId", ""}})["rows"].empty()) << mark;
        EXPECT_TRUE(body(mark, "Fairyland.Notice", {{"page", ""}})["rows"].empty()) << mark;
    }
    EXPECT_EQ(body("newPlayer", "Fairyland.GetMall")["exchangeCurrencyCount"], 0) << "he has drawn nothing";
    EXPECT_EQ(body("newPlayer", "Fairyland.Enter")["shopRedDot"]["exchangeRedDot"], 0) << "nothing to exchange";

    // His tickets are those of his purse: the day's one, and a pack that he paid for.
    legacy("newPlayer", "Iap.Pay", {{"productId", "fairyland_pack_money"}, {"price", 30}});
    // The payment above comes first and this claim names the same product. With the day's ticket
    // counted as one, the pack accounts for the other ten of the 11 checked next.
    body("newPlayer", "Fairyland.AwardPackage", {{"productId", "fairyland_pack_money"}});
    EXPECT_EQ(body("newPlayer", "Fairyland.Enter")["ticketCount"], 11);
    // The view and the record are checked separately, so a screen that counted tickets by itself,
    // apart from the items he holds, would fail here.
    EXPECT_EQ(world.players["newPlayer"]["items"]["2212"], 11);
    // The single draw goes before the tenfold one on purpose: the two rewards are later matched by
    // position, the ten at index 0 and the single at index 1, which tells newest first from oldest
    // first.
    const Json single = body("newPlayer", "Fairyland.Lottery", {{"isTen", 0}});
    const Json ten = body("newPlayer", "Fairyland.Lottery", {{"isTen", 1}});
    const Json after = body("newPlayer", "Fairyland.AwardRecord");
    EXPECT_EQ(after["lotteryTimes"], 11);
    EXPECT_EQ(ten["ticketCount"], 0);
    EXPECT_EQ(world.players["newPlayer"]["items"]["2212"], 0) << "each draw spent one";
    // The purse is at zero by now, so one more draw must be refused with the message that the
    // tickets do not suffice.
    EXPECT_EQ(reply("newPlayer", "Fairyland.Lottery", {{"isTen", 0}})["Message"], "仙境券不足");
    EXPECT_EQ(body("newPlayer", "Fairyland.Enter")["achievement"]["currentProgress"], 11) << "the main view agrees";
    ASSERT_EQ(after["recordList"].size(), 2u);
    EXPECT_EQ(after["recordList"][0]["awardList"], ten["reward"]) << "the newest first";
    EXPECT_EQ(after["recordList"][1]["awardList"], single["reward"]);
    // The exact time can be expected because this test leaves `world.clockOffset` alone; moving
    // the clock earlier in the test would change this text.
    EXPECT_EQ(after["recordList"][1]["time"], "2026-01-01 12:00:00") << "when it was drawn, on the servers' clock";
    EXPECT_EQ(body("newPlayer", "Fairyland.GetMall")["exchangeCurrencyCount"], 110);
    EXPECT_EQ(body("newPlayer", "Fairyland.Enter")["shopRedDot"]["exchangeRedDot"], 1) << "now he can exchange";
    EXPECT_TRUE(body("established", "Fairyland.AwardRecord")["recordList"].empty()) << "his draws are not the other's";

    // Every player sees the draws of all, each by the name and the area of the one who drew.
    const Json notices = body("established", "Fairyland.NewNotice", {{"lastNoticeId", ""}})["rows"];
    ASSERT_EQ(notices.size(), 2u);
    for (const Json& notice : notices) {
        EXPECT_EQ(notice["name"], "少年天子");
        EXPECT_EQ(notice["areaId"], world.players["newPlayer"]["role"]["createAreaType"].integer(1));
    }
    // Both notice commands, asked without a starting point, must give the same rows in the same
    // order.
    EXPECT_EQ(body("established", "Fairyland.Notice", {{"page", ""}})["rows"], notices);
}

// Each order is an array read by position: 0 is its id, 1 the time, 2 the price, 3 its state (0
// while the store has not confirmed it, 1 once credited) and 5 the product code.
TEST_F(OwnPast, TheOrderListHoldsTheOrdersThatThePlayerPaid) {
    EXPECT_TRUE(legacy("newPlayer", "4012")["orderInfo"].empty());
    const Json theirs = legacy("established", "4012")["orderInfo"];
    ASSERT_EQ(theirs.size(), 2u) << "the established emperor's record holds two orders";
    // A copy taken before anything is verified. Its id is used twice below, first by the wrong
    // player and then by the owner.
    const Json pending = theirs[0];
    EXPECT_EQ(pending[3], 0) << "the store had not confirmed it";
    EXPECT_EQ(theirs[1][3], 1);

    // An order that is not his is verified for nobody.
    EXPECT_EQ(reply("newPlayer", "Order.SyncOrder", {{"orderId", pending[0]}})["Stat"], 0);
    // The refused attempt must have no effect on either side: the newcomer's purse stays at 0, and
    // the order must still be pending, as its owner is credited for it further down.
    EXPECT_EQ(gold("newPlayer"), 0);

    legacy("newPlayer", "Iap.Pay", {{"productId", "court.gold.60"}, {"price", 6}});
    const Json mine = legacy("newPlayer", "4012")["orderInfo"];
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0][2], 6);
    EXPECT_EQ(mine[0][3], 1) << "credited as it was paid";
    EXPECT_EQ(mine[0][5], "court.gold.60");
    EXPECT_EQ(mine[0][1], "2026-01-01 12:00:00");
    const Count paid = gold("newPlayer");
    EXPECT_GT(paid, 0);
    EXPECT_EQ(reply("newPlayer", "Order.SyncOrder", {{"orderId", mine[0][0]}})["Stat"], 0) << "credited once";
    EXPECT_EQ(gold("newPlayer"), paid);
    // An order of the list's gold is kept at that gold's price, whatever price it names.
    legacy("newPlayer", "Iap.Pay", {{"productId", "court.gold.60"}, {"price", 648}});
    EXPECT_EQ(legacy("newPlayer", "4012")["orderInfo"][0][2], 6);

    // His own order that the store had not confirmed is credited when it is verified again, and then only once.
    const Count before = gold("established");
    // Index 3 of an award is its amount. The purse must rise by just that much, and after the
    // second, refused verification it must still stand at the same sum.
    const Json credit = body("established", "Order.SyncOrder", {{"orderId", pending[0]}});
    ASSERT_FALSE(credit["awards"].empty());
    EXPECT_EQ(gold("established"), before + credit["awards"][0][3].count());
    EXPECT_GT(credit["rechargeValue"].count(), 0);
    EXPECT_EQ(legacy("established", "4012")["orderInfo"][0][3], 1);
    EXPECT_EQ(reply("established", "Order.SyncOrder", {{"orderId", pending[0]}})["Stat"], 0);
    EXPECT_EQ(gold("established"), before + credit["awards"][0][3].count());
}

// A price whose order his list shows credited has had its first purchase: the login and the price list no longer
// offer it twice, and paying it again brings its gold once. Verifying the order that the store had not confirmed is
// its first purchase.
TEST_F(OwnPast, ATierThatHisOrdersShowPaidHasHadItsFirstPurchase) {
    std::map<std::string, int> paidTiers;  // product code to the state of its order
    for (const Json& order : legacy("established", "4012")["orderInfo"])
        paidTiers[order[5].string()] = order[3].integer();
    // `at` matters here: `[]` would insert a missing product with state 0, and the check of the
    // unconfirmed order below would then pass even if that order were not in the list.
    ASSERT_EQ(paidTiers.at("court.gold.6480"), 1);
    ASSERT_EQ(paidTiers.at("court.gold.300"), 0);
    // Asks the login data afresh at each call, so it shows the state after the latest payment. A
    // tier with no row gives -1, which fails a check for 0 as well as one for 1.
    const auto isBought = [this](int tier) {
        for (const Json& row : body("established", "Old.Enter")["debut"])
            if (row["reuseId"] == tier) return row["isBuy"].integer();
        return -1;
    };
    EXPECT_EQ(isBought(6), 1) << "his order of the tier was credited";
    EXPECT_EQ(isBought(2), 0) << "the store had not confirmed it";
    EXPECT_EQ(isBought(5), 0) << "never paid";
    // The tier's first purchase is already used up, so the gold comes once with its bonus: 6480 +
    // 648 = 7128. Were it still offered as a first purchase, the gold would be doubled, as for the
    // 300 tier below.
    EXPECT_EQ(body("established", "Iap.Pay", {{"productId", "court.gold.6480"}, {"price", 648}})["awards"][0][3],
              6480 + 648);
    // The order is looked up by its state and not by a fixed index, because the payment just made
    // has added an order to the list.
    std::string pending;
    for (const Json& order : legacy("established", "4012")["orderInfo"])
        if (order[3] == 0) pending = order[0].string();
    // Here the first purchase still applies, so the base gold counts twice and the bonus once: 2 *
    // 300 + 30 = 630.
    EXPECT_EQ(body("established", "Order.SyncOrder", {{"orderId", pending}})["awards"][0][3], 2 * 300 + 30);
    EXPECT_EQ(isBought(2), 1);
    EXPECT_EQ(isBought(6), 1);
}

// One visit is followed from both ends. The guest's record, the host's record and the banquet
// itself must agree on who came and how often, and a later visit must push the outdated ones out
// of both records.
TEST_F(OwnPast, TheBanquetRecordsHoldTheVisitsMadeAndReceived) {
    for (const char* mark : {"newPlayer", "established"}) {
        const Json record = body(mark, "Banquet.Record");
        EXPECT_TRUE(record["myBanquetList"].empty()) << mark;
        EXPECT_TRUE(record["joinBanquetList"].empty()) << mark << " has exchanged no visit";
    }

    EXPECT_EQ(body("newPlayer", "Banquet.EnterExchangeMall")["exchangeCoin"], 0) << "he has earned no banquet coin";
    EXPECT_EQ(body("established", "Banquet.EnterExchangeMall")["exchangeCoin"], 630) << "as his record tallies them";
    const Json prayers = body("established", "Banquet.EnterUnionPray");
    EXPECT_EQ(prayers["addUnionTotal"], 0) << "nobody of his union has prayed";
    EXPECT_TRUE(prayers["addLogList"].empty());

    const Json held = body("established", "Banquet.Hold", {{"banquetCfgId", 5}})["banquet"];
    // A new player's purse is empty, so gold is put into his record before he brings his gifts.
    world.players["newPlayer"].edit("role").set("gold", 100);
    body("newPlayer", "Banquet.Join", {{"banquetId", held["id"]}, {"giftId", 1}});
    // This second visit goes to another host's banquet, so the established emperor, visited first,
    // must come second in the newcomer's list.
    body("newPlayer", "Banquet.Join", {{"banquetId", 101}, {"giftId", 1}});

    const Json mine = body("newPlayer", "Banquet.Record")["joinBanquetList"];
    ASSERT_EQ(mine.size(), 2u) << mine.dump();
    EXPECT_EQ(mine[0]["name"], "武德大帝") << "the latest first";
    EXPECT_EQ(mine[1]["name"], "承天大帝");
    for (const Json& row : mine) {
        // The two counts are told from the reader's side: `backBanquet` is how often he went to
        // the one named in the row, `joinBanquet` how often that one came to him. The same single
        // visit therefore reads 1 and 0 for the guest, and 0 and 1 in the host's record below.
        EXPECT_EQ(row["backBanquet"], 1) << "he went once";
        EXPECT_EQ(row["joinBanquet"], 0) << "nobody came to him";
    }
    const Json theirs = body("established", "Banquet.Record");
    ASSERT_EQ(theirs["joinBanquetList"].size(), 1u) << theirs.dump();
    EXPECT_EQ(theirs["joinBanquetList"][0]["name"], "少年天子");
    EXPECT_EQ(theirs["joinBanquetList"][0]["joinBanquet"], 1);
    EXPECT_EQ(theirs["joinBanquetList"][0]["backBanquet"], 0);
    ASSERT_EQ(theirs["myBanquetList"].size(), 1u);

    // The banquet that he sat at is one for both: the same guests, counted as many as are shown.
    for (const char* mark : {"newPlayer", "established"}) {
        const Json feast = body(mark, "Banquet.EnterBanquet", {{"banquetId", held["id"]}})["banquet"];
        EXPECT_EQ(feast["curNum"].count(), Count(feast["guestList"].size())) << mark;
        EXPECT_EQ(feast["guestList"].size(), 1u) << mark;
        EXPECT_EQ(feast["guestList"][0]["name"], "少年天子") << mark;
        EXPECT_EQ(theirs["myBanquetList"][0]["curNum"], feast["curNum"]) << mark;
    }

    // A month on, the record keeps no visit older than it shows.
    world.clockOffset += 31 * 86'400;
    const Json next = body("established", "Banquet.Hold", {{"banquetCfgId", 5}})["banquet"];
    body("newPlayer", "Banquet.Join", {{"banquetId", next["id"]}, {"giftId", 1}});
    // The guest's record held two visits and the host's one. Adding today's would make three and
    // two, so a size of one in each shows that those of 31 days ago were dropped.
    EXPECT_EQ(world.players["newPlayer"]["banquetVisits"].size(), 1u);
    EXPECT_EQ(world.players["established"]["banquetVisits"].size(), 1u);
}

TEST_F(OwnPast, TheSeasonShopMarksSoldOutOnlyWhatThePlayerBoughtToItsLimit) {
    const Json season = {{"year", 2025}, {"seasonIndex", 1}};
    for (const Json& tab : body("newPlayer", "XuanYuanSeason.Shop", season)["rewardList"])
        for (const Json& product : tab["products"]) EXPECT_EQ(product["hasBuy"], 0) << product.dump();

    // This tab is the second of the list, index 1, and the loop below relies on that position to
    // find the purchase again.
    const Json goldTab = body("established", "XuanYuanSeason.Shop", season)["rewardList"][1]["products"];
    // A set drops duplicates, so it is as large as the tab only if no two products share an id.
    // The check below depends on this: with a shared id, one purchase would mark two products as
    // bought.
    std::set<std::string> ids;
    for (const Json& product : goldTab) ids.insert(product["id"].string());
    EXPECT_EQ(ids.size(), goldTab.size()) << "each product is bought by an id of its own";
    const Json bought = goldTab[0];
    // Buys the whole limit in a single request. The fields are merged into a copy, so `season`
    // stays as it was for the requests that follow.
    body("established", "XuanYuanSeason.Buy",
         Json(season).merge({{"id", bought["id"]}, {"buyCount", bought["limit"]}, {"consumeProType", 1}}));
    const Json shop = body("established", "XuanYuanSeason.Shop", season)["rewardList"];
    for (Count tab = 0; tab < Count(shop.size()); ++tab) {
        for (const Json& product : shop[tab]["products"]) {
            // Tab and id must both match, because ids were found to be distinct within this tab
            // and not across tabs. One product then shows its limit as bought, and every other
            // shows 0.
            const bool isBought = tab == 1 && product["id"] == bought["id"];
            EXPECT_EQ(product["hasBuy"], isBought ? bought["limit"].count() : 0) << tab << " " << product.dump();
        }
    }
    for (const Json& tab : body("newPlayer", "XuanYuanSeason.Shop", season)["rewardList"])
        for (const Json& product : tab["products"]) EXPECT_EQ(product["hasBuy"], 0) << "another's purchase";
}

TEST_F(OwnPast, TheStrongholdReportsAreOfTheFightsThatThePlayerFought) {
    for (const char* mark : {"newPlayer", "established"})
        EXPECT_TRUE(body(mark, "Campaign.Enter")["reports"].empty()) << mark << " has fought for no stronghold";

    body("newPlayer", "Campaign.Fight");
    body("newPlayer", "Campaign.Fight");
    const Json reports = body("newPlayer", "Campaign.Enter")["reports"];
    ASSERT_EQ(reports.size(), 2u);
    // The ids of the ministers in his own record; an attacker from outside this set would mean a
    // report of somebody else's fight.
    std::set<Count> own;
    for (const Json& minister : world.players["newPlayer"]["ministers"]) own.insert(minister["id"].count());
    for (const Json& report : reports) {
        EXPECT_TRUE(report["isWin"].boolean()) << "the stronghold fell, as the campaign has it";
        ASSERT_FALSE(report["roundList"].empty());
        for (const Json& attacker : report["attackers"]) EXPECT_TRUE(own.contains(attacker["ministerId"].count()));
        // Each round takes on from the blood that the round before left.
        const Json& last = report["roundList"][Count(report["roundList"].size()) - 1];
        // As the report is of a victory, the defender must have no blood left after the last
        // round.
        EXPECT_EQ(last["defender"]["afterBlood"], 0);
    }
    // Reports stand in the order of the fights, index 0 for the first, unlike the lists of draws
    // and banquet visits, which begin with the newest.
    EXPECT_GT(reports[1]["defenders"][0]["maxBlood"].count(), reports[0]["defenders"][0]["maxBlood"].count())
        << "the second stronghold holds more";
    EXPECT_TRUE(body("established", "Campaign.Enter")["reports"].empty()) << "the other's fights are not his";
}

// Claims every year's award for both emperors, and the server's answer must match what the page
// offered. `canAward` comes from the page fetched before the claims, so a claim does not change
// the value it is compared with.
TEST_F(OwnPast, AYearsEmperorStarAwardIsForThoseOnItsPage) {
    for (const char* mark : {"newPlayer", "established"}) {
        for (const Json& year : body(mark, "Annual.Enter")["tabList"]) {
            bool isListed = false;
            for (const Json& champion : year["topList"])
                isListed |= champion["name"] == world.players[mark]["role"]["name"];
            // An implication: whoever may claim must be named among that year's champions. The
            // reverse is not demanded, so a champion whose award cannot be claimed passes.
            EXPECT_TRUE(isListed || !year["canAward"].boolean()) << mark << " " << year["year"].dump();
            const Json claim = reply(mark, "Annual.Exchange", {{"year", year["year"]}});
            EXPECT_EQ(claim["Stat"], year["canAward"].boolean() ? 1 : 0) << mark << " " << year["year"].dump();
        }
    }
    EXPECT_EQ(reply("newPlayer", "Annual.Exchange", {{"year", "2024"}})["Message"], "圣上不在帝星榜上");
}

// `My` is an array read by position: 0 is the streak, 1 and 2 are the prince's blood, 4 the
// defence and 8 the messages to read. Someone without a prince has zeros there and is refused a
// fight.
TEST_F(OwnPast, ThePrincesDuelBeginsFromWhatHisPrinceDid) {
    const Json fresh = body("newPlayer", "RoyalWar.Enter")["My"];
    EXPECT_EQ(fresh[0], 0) << "no streak that he never fought";
    EXPECT_EQ(fresh[4], 0) << "no defence";
    EXPECT_EQ(fresh[8], 0) << "no message to read";
    EXPECT_TRUE(body("newPlayer", "RoyalWar.DefendMessage")["Log"].empty());
    EXPECT_EQ(reply("newPlayer", "RoyalWar.OneKeyToDraw", {{"Type", 0}})["Message"], "暂无可领取的弓箭");
    EXPECT_EQ(fresh[1], 0) << "no prince, no blood";
    EXPECT_EQ(fresh[2], 0);
    EXPECT_EQ(reply("newPlayer", "RoyalWar.Fight")["Message"], "圣上尚无太子");

    const Json kept = body("established", "RoyalWar.Enter")["My"];
    EXPECT_EQ(kept[0], 4) << "the streak that his record holds";
    // His prince's four attributes, 4000, 4200, 5600 and 4200.
    EXPECT_EQ(kept[1], 18000);
    EXPECT_EQ(kept[2], 18000);
    EXPECT_EQ(body("established", "RoyalWar.DefendMessage")["Log"].size(), 3u);
}

// The pass begins with nothing reached: no level to claim, and each task as far as his own doings have taken it.
TEST_F(OwnPast, TheBattlePassShowsOnlyTheLevelsAndTasksThatHeReached) {
    // Finds a task by its id, so the checks do not hang on the order of the list; an unknown id
    // gives an empty value.
    const auto task = [](const Json& pass, int id) {
        for (const Json& each : pass["fightTaskList"])
            if (each["taskId"] == id) return each;
        return Json();
    };
    const Json fresh = body("newPlayer", "Boisterous.Enter");
    EXPECT_EQ(fresh["myLevel"]["level"], 0);
    EXPECT_EQ(fresh["myLevel"]["curLevelExp"], 0);
    for (const Json& level : fresh["levelList"]) {
        EXPECT_EQ(level["freeInfo"]["state"], 0) << level.dump();
        EXPECT_EQ(level["payInfo"]["state"], 0) << level.dump();
    }
    EXPECT_FALSE(fresh["awardRedPoint"].boolean());
    // Nothing in the test has to bring this about: `reply` logs him in before it asks for the
    // page. Task states run from 0, not reached, through 1, ready to claim, to 2, claimed, and
    // this task passes from 1 to 2 below.
    EXPECT_EQ(task(fresh, 101)["curNum"], 1) << "he logged in today";
    EXPECT_EQ(task(fresh, 101)["state"], 1);
    for (const int id : {102, 103, 104, 105, 106}) {
        EXPECT_EQ(task(fresh, id)["curNum"], 0) << id;
        EXPECT_EQ(task(fresh, id)["state"], 0) << id;
        EXPECT_FALSE(task(fresh, id).has("counts")) << "the reply keeps its form";
    }

    body("newPlayer", "QinZheng.Collect", {{"LevyType", 1}});
    EXPECT_EQ(task(body("newPlayer", "Boisterous.Enter"), 102)["curNum"], 1) << "one levy collected";
    EXPECT_EQ(task(body("established", "Boisterous.Enter"), 102)["curNum"], 0) << "his levy is not the other's";

    body("newPlayer", "Boisterous.Complete", {{"taskId", "101"}});
    const Json after = body("newPlayer", "Boisterous.Enter");
    EXPECT_EQ(after["myLevel"]["curLevelExp"], 100) << "the login task's experience";
    EXPECT_EQ(task(after, 101)["state"], 2);
}

// One who joins a union has fought none of its dungeon's days: its stages count only the box levels of his own fights.
TEST_F(OwnPast, TheUnionDungeonCountsTheBoxLevelsOfHisOwnFights) {
    // Membership is written straight into the record, so he belongs to the union without having
    // done anything in it.
    world.players["newPlayer"].edit("role").set("myUnionInfo", Json{{"unionName", "紫禁之巅"}, {"position", 3}});
    // Counts the stages ready to claim over both lists. In these lists state 0 means ready,
    // whereas in the battle pass 0 means not reached, so do not carry one reading over to the
    // other.
    const auto open = [&] {
        int stages = 0;
        const Json list = body("newPlayer", "UnionDungeon.AwardList");
        for (const char* kind : {"singleAward", "groupAward"})
            for (const Json& stage : list[kind]) stages += stage["state"] == 0 ? 1 : 0;
        return stages;
    };
    EXPECT_EQ(body("newPlayer", "UnionDungeon.AwardList")["totalLv"], 0);
    EXPECT_EQ(open(), 0);
    EXPECT_EQ(body("newPlayer", "UnionDungeon.Enter")["achievementRed"], 0);

    const Count level = body("newPlayer", "UnionDungeon.Fight")["boxLv"].count();
    ASSERT_GT(level, 0);
    EXPECT_EQ(body("newPlayer", "UnionDungeon.AwardList")["totalLv"], level);
    // The second fight is put on the following day, so the total can be seen to add up over days
    // and not to start again.
    world.clockOffset += calendar::day;
    body("newPlayer", "UnionDungeon.Fight");
    EXPECT_EQ(body("newPlayer", "UnionDungeon.AwardList")["totalLv"], 2 * level) << "the day before counts too";
    // The first stage of each list needs a total of 5. A box level of 3 gives 6 after two fights,
    // so one stage in each list is ready, 2 in all; a level of 2 gives 4, so none.
    EXPECT_EQ(open(), 2 * level >= 5 ? 2 : 0) << "the first stage of each list, once reached";
}

// One who joins a union comes to the drill ground with no score, no grade above the first and nothing to claim;
// what he then shows and claims is what his sends earned.
TEST_F(OwnPast, TheDrillGroundShowsTheScoreAndDeedsOfHisOwnSends) {
    reply("newPlayer", "Old.Enter");  // which seats his first ministers
    world.players["newPlayer"].edit("role").set("myUnionInfo", Json{{"unionName", "紫禁之巅"}, {"position", 3}});
    const Json hub = body("newPlayer", "JiaoChangUnion.Enter");
    EXPECT_EQ(hub["myScore"], 0);
    EXPECT_EQ(hub["myGradeId"], 7) << "the grade that needs no score";
    EXPECT_EQ(hub["rewardRed"], 0);
    const Json season = body("newPlayer", "JiaoChangUnion.crossServiceReward");
    for (const Json& group : season["achievementReward"]) EXPECT_EQ(group["currentProgress"], 0) << group.dump();
    for (const Json& tier : season["achievement"]["list"]) EXPECT_EQ(tier["state"], 0) << tier.dump();
    EXPECT_EQ(season["getRankRewardState"], 0) << "he fought nothing for his union's place";
    // All three claims must fail while there is nothing to claim. The check accepts any answer but
    // success, so it does not depend on which refusal each command gives.
    for (const char* cmd : {"JiaoChangUnion.getAchievementReward", "JiaoChangUnion.GetHybridAchievementReward",
                            "JiaoChangUnion.getRankReward"})
        EXPECT_NE(reply("newPlayer", cmd, {{"isOneKey", 1}})["Stat"], 1) << cmd;
    // One send, fought out at once.
    const Json minister = hub["ministerList"][0];
    // The steps build on each other: the minister is appointed, then matched with a rival, and
    // then the fight is fought out. Both of the first two must name the same minister, taken from
    // the hub's list.
    body("newPlayer", "JiaoChangUnion.AppointMinister", {{"id", minister["id"]}});
    body("newPlayer", "JiaoChangUnion.MatchRival", {{"nType", 1}, {"ministerId", minister["id"]}});
    const Json fought = body("newPlayer", "JiaoChangUnion.Fight", {{"fightType", 1}});
    const Count score = fought["resultSettlement"]["addScore"].count();
    ASSERT_GT(score, 0);
    // He began at 0, so the hub must now show the gain of this one fight and nothing else.
    EXPECT_EQ(body("newPlayer", "JiaoChangUnion.Enter")["myScore"], score);
    // The groups are read by position: 0 counts ministers beaten, 1 sends and 2 pursuits.
    const Json after = body("newPlayer", "JiaoChangUnion.crossServiceReward")["achievementReward"];
    EXPECT_EQ(after[0]["currentProgress"], fought["oneKeySettlement"]["killNum"]) << "the ministers that he beat";
    EXPECT_EQ(after[1]["currentProgress"], 1) << "his one send";
    EXPECT_EQ(after[2]["currentProgress"], 0) << "no pursuit";
}

// The visits to a player's drill ground and the orders that want him are those of his record and of the emperors
// here: none for the new member until one is posted against him, the established emperor's his own.
TEST_F(OwnPast, TheDrillGroundTellsOfTheVisitsAndOrdersAgainstHimAlone) {
    reply("newPlayer", "Old.Enter");
    world.players["newPlayer"].edit("role").set("myUnionInfo", Json{{"unionName", "紫禁之巅"}, {"position", 3}});
    // Picks the rows of the wanted list that are marked as the viewer himself. The same list also
    // holds other players, so its size alone says nothing about him.
    const auto selfRows = [&](const char* mark) {
        Json rows = Json::array();
        for (const Json& row : body(mark, "JiaoChangUnion.wanjiatongji")["list"])
            if (row["isSelf"] == 1) rows.push(row);
        return rows;
    };
    EXPECT_EQ(body("newPlayer", "JiaoChangUnion.Enter")["visitNum"], 0) << "no visit to tell of";
    const Json none = body("newPlayer", "JiaoChangUnion.defend");
    EXPECT_TRUE(none["defendList"].empty()) << none.dump();
    EXPECT_EQ(none["total"], 0);
    EXPECT_EQ(none["totalPage"], 0);
    EXPECT_TRUE(selfRows("newPlayer").empty()) << "nobody wants him";
    EXPECT_TRUE(body("newPlayer", "JiaoChangUnion.enemies")["list"].empty()) << "nobody beat him";

    // Read the badge before the list: opening the list's newest page takes it from 3 to 0, so with
    // the two requests swapped this check would fail.
    EXPECT_EQ(body("established", "JiaoChangUnion.Enter")["visitNum"], 3) << "the visits since he last read them";
    const Json first = body("established", "JiaoChangUnion.defend");
    EXPECT_EQ(body("established", "JiaoChangUnion.Enter")["visitNum"], 0) << "read once the newest page is shown";
    const Json kept = world.players["established"]["drillGroundDefends"];
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(first["total"], kept.size());
    EXPECT_EQ(first["defendList"][0]["noticeId"], kept[0]["noticeId"]) << "his newest visit first";
    EXPECT_EQ(first["defendList"][0]["addScore"], kept[0]["addScore"]);
    // Visits of type 5 are the ones made on an order, and their number must be the `times` shown
    // in his own row of the wanted list.
    Count ordered = 0;
    for (const Json& visit : kept.items()) ordered += visit["nType"] == 5 ? 1 : 0;
    // A set, because an enemy is listed once however often he won. Two visits by one attacker with
    // 5 and 7 ministers beaten make one enemy; a visit with 4 makes none.
    std::set<Count> beatenBy;
    for (const Json& visit : kept.items())
        if (visit["fightNum"].count() >= 5) beatenBy.insert(visit["attacker"].count());
    EXPECT_EQ(body("established", "JiaoChangUnion.enemies")["list"].size(), beatenBy.size())
        << "those who beat five of his ministers";
    ASSERT_EQ(selfRows("established").size(), 1u);
    EXPECT_EQ(selfRows("established")[0]["times"], ordered) << "the orders that his visits tell of";

    // The established emperor wants the newcomer.
    const Count newcomer = world.players["newPlayer"]["role"]["userId"].count();
    // The newcomer had no row of his own before this, so the order must give him one with `times`
    // at 1, and the one who posted it must see the same name and count.
    body("established", "JiaoChangUnion.arrest", {{"id", newcomer}, {"nType", 1}});
    const Json wanted = selfRows("newPlayer");
    ASSERT_EQ(wanted.size(), 1u);
    EXPECT_EQ(wanted[0]["times"], 1);
    EXPECT_EQ(wanted[0]["unionName"], "紫禁之巅") << "his own union";
    bool listed = false;
    for (const Json& row : body("established", "JiaoChangUnion.wanjiatongji")["list"])
        listed = listed || (row["id"] == newcomer && row["name"] == wanted[0]["name"] && row["times"] == 1);
    EXPECT_TRUE(listed) << "the one whom he wanted stands on his list as himself";
}

// The hub's panel and the ranking show one standing of the unions: his own union stands at the same score on both.
TEST_F(OwnPast, TheDrillGroundHubAndRankingShowOneStandingOfTheUnions) {
    const Json hub = body("established", "JiaoChangUnion.Enter")["rankList"];
    const Json ranking = body("established", "JiaoChangUnion.rank")["union"]["rankList"];
    ASSERT_FALSE(hub.empty());
    for (const Json& row : hub.items()) {
        // Places count from 1 and the array from 0, so the union in place 1 is compared with
        // `ranking[0]`. The hub's rows lead the comparison; rows that the ranking has beyond them
        // are not looked at.
        const Json& same = ranking[row["index"].count() - 1];
        EXPECT_EQ(row["unionName"], same["unionName"]) << row.dump();
        EXPECT_EQ(row["score"], same["score"]) << row.dump();
        EXPECT_EQ(row["unionId"], same["unionId"]) << row.dump();
    }
    bool listed = false;
    for (const Json& row : hub.items()) listed = listed || row["unionName"] == "紫禁之巅";
    EXPECT_TRUE(listed) << "his union among the first: " << hub.dump();
}

// A player's card shows the honours that his record holds: the new player's none, the established emperor's his own.
TEST_F(OwnPast, APlayersCardShowsTheHonoursOfHisOwnRecord) {
    for (const char* mark : {"newPlayer", "established"}) reply(mark, "Old.Enter");
    const Count newcomer = world.players["newPlayer"]["role"]["userId"].count();
    const Count established = world.players["established"]["role"]["userId"].count();
    // Both emperors ask for the newcomer's card, because the asker must make no difference: if the
    // server filled in the honours of the one who asks, the established emperor's request would
    // show it.
    for (const char* asker : {"newPlayer", "established"}) {
        const Json card = body(asker, "Basic.GetUser", {{"id", newcomer}});
        for (const char* honours : {"Titles", "MedalInfos", "honorTrophy", "treasureList"})
            EXPECT_TRUE(card[honours].empty()) << asker << " sees " << honours << ": " << card[honours].dump();
        EXPECT_TRUE(legacy(asker, "4553", {{"sideUserId", newcomer}})["HS"].empty()) << "nor does his summary";
    }
    const Json card = body("newPlayer", "Basic.GetUser", {{"id", established}});
    EXPECT_EQ(card["Titles"], world.players["established"]["profile"]["Titles"]);
    EXPECT_EQ(card["MedalInfos"], world.players["established"]["profile"]["MedalInfos"]);
}
