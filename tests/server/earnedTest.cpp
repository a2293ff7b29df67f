// A claim pays only what he did, and a promise comes when its time is up: the likes are the world's and only a like
// moves them, a tier of the levy counts what he levied, a vote comes only for a pillar repaired, a treasure map is
// used only when its game starts, a cave's boxes come when the killer's time is up, and a rank is paid in its hunt's
// days of rewards, the drill ground's once its fighting is over.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/text.hpp"
#include "server/bothReign.hpp"
#include "server/dispatch.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"

using namespace server;

namespace {

class Earned : public BothReign {
protected:
    Count likes(const char* mark, const char* cmd = "AnnivLike.Refresh") { return body(mark, cmd)["curLaud"].count(); }

    /// The address of the like page that his screen is given on entering.
    std::string pageAddress(const char* mark) {
        const std::string address = body(mark, "AnnivLike.Enter")["activityUrl"].string();
        EXPECT_EQ(address.rfind(world.config.baseUrl, 0), 0u) << address;
        return address;
    }

    /// The like page as his browser opens it.
    Response open(const std::string& address) {
        return respond(world, requestFor(address.substr(world.config.baseUrl.size())));
    }
    Response like(const char* mark) { return open(pageAddress(mark)); }

    Count items(const char* mark, int id) { return world.players[mark]["items"][std::to_string(id)].count(); }
};

}

TEST_F(Earned, TheLikesAreTheWorldsARefreshReadsThemAndALikeCountsOnce) {
    const Count first = likes("newPlayer", "AnnivLike.Enter");
    EXPECT_GT(first, 0) << "the others have liked since the week began";
    for (int refresh = 0; refresh < 7; ++refresh) EXPECT_EQ(likes("newPlayer"), first) << "a refresh makes none";
    EXPECT_EQ(likes("established"), first) << "one count, whoever asks";

    // His like is counted once, for everyone; the page does not say thanks for a like that it did not count.
    const Response liked = like("newPlayer");
    EXPECT_EQ(liked.status, 200);
    EXPECT_EQ(liked.body, "感谢圣上点赞！");
    EXPECT_EQ(likes("established"), first + 1);
    const Response again = like("newPlayer");
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, "圣上本期已点过赞，感谢支持！") << "the address of a later entry";
    EXPECT_EQ(likes("newPlayer"), first + 1);
    EXPECT_EQ(respond(world, requestFor("/like?key=guessed")).status, 403);
    EXPECT_EQ(respond(world, requestFor("/like")).status, 403);
    EXPECT_EQ(likes("newPlayer"), first + 1) << "a page opened by nobody counts nothing";

    // The others go on liking over the world's time.
    setClock(world.now() + calendar::hour);
    EXPECT_GT(likes("newPlayer"), first + 1);
    EXPECT_EQ(likes("newPlayer"), likes("established"));
}

// The page's key is a bearer's: it is good for his like of this week only, and kept only as a digest; once it has
// liked, it only tells him so, however often he goes there again.
TEST_F(Earned, APageKeyLikesOnceInItsOwnWeekAndIsKeptOnlyAsADigest) {
    const std::string lastWeeks = pageAddress("newPlayer");
    const std::string key = lastWeeks.substr(lastWeeks.find("key=") + 4);
    ASSERT_GE(key.size(), 16u) << lastWeeks;
    EXPECT_EQ(world.players["newPlayer"].dump().find(key), std::string::npos) << "his record keeps no key as it is";

    setClock(world.now() + calendar::week);
    const Count first = likes("newPlayer");
    EXPECT_EQ(open(lastWeeks).status, 403) << "last week's key";
    EXPECT_EQ(likes("newPlayer"), first);

    const std::string address = pageAddress("newPlayer");
    EXPECT_NE(address, lastWeeks);
    EXPECT_EQ(open(address).body, "感谢圣上点赞！");
    EXPECT_EQ(likes("newPlayer"), first + 1);
    for (int visit = 0; visit < 2; ++visit) {
        const Response again = open(address);
        EXPECT_EQ(again.status, 200);
        EXPECT_EQ(again.body, "圣上本期已点过赞，感谢支持！") << "a key that liked likes no more";
    }
    EXPECT_EQ(likes("newPlayer"), first + 1);
    EXPECT_EQ(open(lastWeeks).status, 403) << "nor does it make a spent key of another week good";
}

TEST_F(Earned, ATreasureMapIsUsedWhenItsGameStartsAndALobbyLeftBeforeKeepsIt) {
    constexpr int threeStarMap = 345;
    const Count held = items("established", threeStarMap);
    ASSERT_GT(held, 0);
    const Json lobby = body("established", "Desert.GenMultiMapTeam", {{"id", 1}})["teamData"];
    EXPECT_EQ(items("established", threeStarMap), held) << "the lobby uses no map";
    EXPECT_EQ(lobby["needTreasureMapItem"], Json::array({2, threeStarMap, 0, -1})) << "what the start will take";
    body("established", "Desert.ExitMultiMapTeam", {{"teamId", lobby["teamId"]}});
    EXPECT_EQ(items("established", threeStarMap), held) << "leaving before the game takes nothing";

    const Json again = body("established", "Desert.GenMultiMapTeam", {{"id", 1}})["teamData"];
    body("established", "Desert.StartMultiMapTeam", {{"teamId", again["teamId"]}});
    EXPECT_EQ(items("established", threeStarMap), held - 1) << "the game that starts uses it";

    // One who holds no map forms no team, and a map given away in the lobby leaves the start refused.
    world.players["newPlayer"].edit("items").set(std::to_string(threeStarMap), 0);
    EXPECT_EQ(reply("newPlayer", "Desert.GenMultiMapTeam", {{"id", 1}})["Message"], "道具不足");
    world.players["newPlayer"].edit("items").set(std::to_string(threeStarMap), 1);
    const Json his = body("newPlayer", "Desert.GenMultiMapTeam", {{"id", 1}})["teamData"];
    world.players["newPlayer"].edit("items").set(std::to_string(threeStarMap), 0);
    EXPECT_EQ(reply("newPlayer", "Desert.StartMultiMapTeam", {{"teamId", his["teamId"]}})["Message"], "道具不足");
}

// The drill ground's places are paid once they are final: on the season's Sunday, after its six days of fighting,
// which the hub dates to their last day, and on which no fight changes them any more.
TEST_F(Earned, TheDrillGroundPaysItsPlacesOnlyOnceTheFightingIsOver) {
    world.players["established"].edit("drillGroundHub").merge({{"score", 600}});
    const Json window = body("established", "JiaoChangUnion.Enter")["drillGroundCrossServiceUnion"];
    EXPECT_EQ(inServersZone(window["beginTime"].count(), "%Y.%m.%d %H:%M"), "2025.12.29 00:00");
    EXPECT_EQ(inServersZone(window["endTime"].count(), "%Y.%m.%d %H:%M:%S"), "2026.01.03 23:59:59");
    EXPECT_EQ(inServersZone(window["picHideTime"].count(), "%Y.%m.%d %H:%M"), "2026.01.05 00:00");
    EXPECT_EQ(body("established", "Old.Enter")["drillGroundCrossServiceUnion"], window) << "as the login announces it";

    const auto claims = [&] {
        const Json page = body("established", "JiaoChangUnion.crossServiceReward");
        return std::pair{page["person"]["state"], page["getRankRewardState"]};
    };
    const Json placed = body("established", "JiaoChangUnion.crossServiceReward")["person"];
    ASSERT_GT(placed["myRank"].count(), 0) << "ranked while the fighting goes on";
    EXPECT_EQ(claims(), std::pair(Json(0), Json(0)));
    for (const char* cmd : {"JiaoChangUnion.GetPersonRankReward", "JiaoChangUnion.getRankReward"})
        EXPECT_EQ(reply("established", cmd)["Stat"], 0) << cmd;

    // A send matched before the end is not fought after it: the places paid stand.
    const Json minister = body("established", "JiaoChangUnion.Enter")["ministerList"][0];
    body("established", "JiaoChangUnion.AppointMinister", {{"id", minister["id"]}});
    body("established", "JiaoChangUnion.MatchRival", {{"nType", 1}, {"ministerId", minister["id"]}});
    setClock(window["endTime"].count() + 1);
    EXPECT_EQ(claims(), std::pair(Json(1), Json(1)));
    const Json before = body("established", "JiaoChangUnion.crossServiceReward")["person"];
    EXPECT_EQ(reply("established", "JiaoChangUnion.Fight", {{"fightType", 1}})["Stat"], 0) << "fought after the end";
    EXPECT_EQ(body("established", "JiaoChangUnion.crossServiceReward")["person"], before);
    EXPECT_EQ(reply("established", "JiaoChangUnion.MatchRival", {{"nType", 1}})["Stat"], 0) << "no more fights";
    EXPECT_EQ(reply("established", "JiaoChangUnion.Challenge")["Stat"], 0);
    for (const char* cmd : {"JiaoChangUnion.GetPersonRankReward", "JiaoChangUnion.getRankReward"})
        EXPECT_FALSE(body("established", cmd)["rewards"].empty()) << cmd;
    EXPECT_EQ(claims(), std::pair(Json(2), Json(2)));
}

// The cross-server boss falls to the others; its killer's time in the cave runs out unplayed, and the guaranteed box
// that the reward page promises is then there for everyone, on one clock whoever asks first.
TEST_F(Earned, TheCavesBoxesComeWhenTheKillersTimeIsUp) {
    world.players["established"].edit("role").edit("strength").set("military", Count(1'000'000'000'000));
    body("established", "DesertBoss.Enter", {{"isCrossBoss", 0}});
    body("established", "DesertBoss.Send", {{"isCrossBoss", 0}, {"isOneKey", true}});
    setClock(world.now() + 5);
    body("newPlayer", "DesertBoss.Enter", {{"isCrossBoss", 1}});
    const auto crossRank = [this](const char* mark) {
        Json rank = body(mark, "DesertBoss.EnterRank");
        if (rank["tryAgain"].boolean()) rank = body(mark, "DesertBoss.EnterRank");
        return rank["crossBossData"];
    };
    Json seen;
    for (int minute = 0; minute < 24 * 60 && !seen["killData"].isObject(); ++minute) {
        setClock(world.now() + 60);
        seen = crossRank("newPlayer");
    }
    ASSERT_TRUE(seen["killData"].isObject()) << "the others fell the cross-server boss";
    if (seen["killerOpenEndCd"].count() > 0) {
        EXPECT_FALSE(seen.has("boxList")) << "the killer is in the cave";
    }
    setClock(world.now() + seen["killerOpenEndCd"].count());
    const Json boxes = crossRank("established")["boxList"];
    ASSERT_EQ(boxes.size(), 1u) << "the guaranteed box";
    EXPECT_EQ(boxes[0]["leftNum"], boxes[0]["totalNum"]);
    EXPECT_GT(boxes[0]["cdTime"].count(), 0);
    EXPECT_EQ(crossRank("newPlayer")["boxList"], boxes) << "the same box for everyone";
    const Json opened = body("newPlayer", "DesertBoss.OpenBox", {{"boxId", 1}});
    EXPECT_FALSE(opened["awardList"].empty());
}

// The hunt of one server pays its ranks on its Sunday of rewards, not while it lights; the team hunt on its day of
// rewards after its play.
TEST_F(Earned, AHuntsRankPrizeIsPaidInItsDaysOfRewardsOnly) {
    body("newPlayer", "DragonGuardian.LightVein", {{"answer", 1}});
    EXPECT_GT(body("newPlayer", "DragonGuardian.RankV86")["person"]["myRank"].count(), 0);
    EXPECT_EQ(body("newPlayer", "DragonGuardian.FindAchievementReward")["personReward"]["isGet"], -1);
    EXPECT_EQ(reply("newPlayer", "DragonGuardian.GetRankReward", {{"type", 1}})["Stat"], 0) << "the hunt runs";
    for (int point = 0; point < 20; ++point) body("newPlayer", "TeamDragonVein.LightVein", {{"answer", 1}});
    EXPECT_EQ(reply("newPlayer", "TeamDragonVein.ReceiveRankReward")["Stat"], 0) << "the team hunt runs";

    const Period hunt = calendar::roundOf(calendar::dragonVein, world.now());
    setClock(hunt.end + calendar::hour);
    EXPECT_EQ(reply("newPlayer", "DragonGuardian.LightVein", {{"answer", 1}})["Message"], "活动已结束");
    EXPECT_EQ(body("newPlayer", "DragonGuardian.FindAchievementReward")["personReward"]["isGet"], 0);
    EXPECT_FALSE(body("newPlayer", "DragonGuardian.GetRankReward", {{"type", 1}})["rewards"].empty());

    setClock(calendar::roundOf(calendar::dragonVeinTeam, world.now()).end + calendar::hour);
    EXPECT_EQ(reply("newPlayer", "TeamDragonVein.LightVein", {{"answer", 1}})["Message"], "活动已结束");
    EXPECT_FALSE(body("newPlayer", "TeamDragonVein.ReceiveRankReward")["rewards"].empty());
}

// The artifact draw's notices tell of the others' draws as the world's time brings them, one in ten minutes, each by
// one who reigns in the world, and of the player's own: a poll that asks again finds nothing new.
TEST_F(Earned, APollOfTheDrawNoticesFindsOnlyWhatTheWorldsTimeBrought) {
    const Json none;
    Call asked(world, none, world.players["newPlayer"]);
    std::set<std::string> reigning;
    for (const Emperor& one : emperors(asked)) reigning.insert(one.me.name);
    const auto told = [&] {
        const Json notices = body("newPlayer", "Artifact.NewNotice", {{"noticeId", 0}})["messageList"];
        for (const Json& notice : notices)
            EXPECT_TRUE(reigning.contains(notice["name"].string())) << notice["name"].string();
        return notices.size();
    };
    const std::size_t first = told();
    for (int poll = 0; poll < 5; ++poll) EXPECT_EQ(told(), first) << "a poll makes no draw";
    setClock(world.now() + 20 * 60);
    EXPECT_EQ(told(), first + 2);
    setClock(world.now() + 30 * 24 * 3600);
    EXPECT_EQ(told(), 24 * 6) << "of a long absence, the last day's";
}

// The battle pass's roulette tells of the others' spins as the world's time brings them, one in ten minutes, each by
// one who reigns in the world and the same for both emperors: a poll for news makes no spin.
TEST_F(Earned, APollOfTheRoulettesNoticesFindsOnlyWhatTheWorldsTimeBrought) {
    const Json none;
    Call asked(world, none, world.players["newPlayer"]);
    std::set<std::string> reigning;
    for (const Emperor& one : emperors(asked)) reigning.insert(one.me.name);
    const auto total = [this](const char* mark) {
        return body(mark, "Boisterous.Notice", {{"page", 1}})["total"][0].count();
    };
    const Count first = total("newPlayer");
    for (int poll = 0; poll < 5; ++poll) {
        for (const Json& notice : body("newPlayer", "Boisterous.NewNotice", {{"noticeId", 0}})["messageList"])
            EXPECT_TRUE(reigning.contains(notice["name"].string())) << notice["name"].string();
        body("established", "Boisterous.NewNotice", {{"noticeId", 0}});
    }
    EXPECT_EQ(total("newPlayer"), first) << "a poll makes no spin";
    EXPECT_EQ(total("established"), first);
    setClock(world.now() + 20 * 60);
    EXPECT_EQ(total("established"), first + 2);
}

// The expedition pays its ranking, like its areas' award, on the round's day of rewards, not while the battle runs.
TEST_F(Earned, TheExpeditionsRankingIsPaidOnItsDayOfRewards) {
    body("established", "Anabasis.Enter");
    // He ranks once he has fought in the battle.
    const Json minister = body("established", "Anabasis.GetLineUps")["lineUpInfo"][0];
    body("established", "Anabasis.ChooseLineUp", {{"id", minister["masterId"]}});
    body("established", "Anabasis.OneKeyFight");
    EXPECT_GT(body("established", "Anabasis.RankRewards")["currentRank"].count(), 0);
    EXPECT_EQ(body("established", "Anabasis.RankRewards")["getAwardState"], -1);
    EXPECT_EQ(reply("established", "Anabasis.GetRankRewards")["Message"], "远征尚未结束，暂不能领奖");
    setClock(world.now() + 5 * calendar::day);
    EXPECT_EQ(body("established", "Anabasis.RankRewards")["getAwardState"], 0);
    EXPECT_FALSE(body("established", "Anabasis.GetRankRewards")["awards"].empty());
}

// A pack is sold only in its own currency: gold buys none of those sold for diamonds or money, diamonds none of those
// sold for gold, and a pack for gold comes of no paid order, so a refused purchase leaves his purse as it was.
TEST_F(Earned, APackIsSoldOnlyInItsOwnCurrency) {
    Json& role = world.players["newPlayer"].edit("role");
    role.set("gold", 100000).set("diamond", 100000);
    reply("newPlayer", "Iap.Pay", {{"productId", "fairyland_pack_gold"}, {"price", 6}});
    const struct {
        const char* cmd;
        Json fields;
    } elsewhere[] = {
        {"DoubleAppraisal.goldBuyGifts", {{"productId", "2"}, {"buyNum", 1}}},
        {"DoubleAppraisal.goldBuyGifts", {{"productId", "12"}, {"buyNum", 1}}},
        {"DoubleAppraisal.BuyPackage", {{"id", "11"}, {"buyCount", 1}}},
        {"Fairyland.AwardPackage", {{"productId", "fairyland_pack_gold"}}},
    };
    for (const auto& [cmd, fields] : elsewhere) {
        SCOPED_TRACE(text::cat(cmd, " ", fields.dump()));
        const std::string purse =
            world.players["newPlayer"]["role"].dump() + world.players["newPlayer"]["items"].dump();
        EXPECT_EQ(reply("newPlayer", cmd, fields)["Stat"], 0);
        EXPECT_EQ(world.players["newPlayer"]["role"].dump() + world.players["newPlayer"]["items"].dump(), purse);
    }
    // In its own currency each is sold.
    EXPECT_EQ(reply("newPlayer", "DoubleAppraisal.goldBuyGifts", {{"productId", "11"}, {"buyNum", 1}})["Stat"], 1);
    EXPECT_EQ(reply("newPlayer", "DoubleAppraisal.BuyPackage", {{"id", "12"}, {"buyCount", 1}})["Stat"], 1);
}

// The avatar bought in the app store goes out only once its order is paid, and once for each order.
TEST_F(Earned, AnAvatarBoughtInTheStoreGoesOutOnlyOfAPaidOrder) {
    body("newPlayer", "Incarnate.CheckBuyState", {{"productId", "incarnate_gift"}});
    EXPECT_EQ(reply("newPlayer", "Incarnate.Match")["Stat"], 0) << "checked, and not paid";
    body("newPlayer", "Iap.Pay", {{"productId", "incarnate_gift"}, {"price", 30}});
    body("newPlayer", "Incarnate.Match");
    // Next week's race begins him with none, and the order paid last week sends out no other.
    setClock(world.now() + calendar::week);
    body("newPlayer", "Incarnate.CheckBuyState", {{"productId", "incarnate_gift"}});
    EXPECT_EQ(reply("newPlayer", "Incarnate.Match")["Stat"], 0);
}
