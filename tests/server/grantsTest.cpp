// Every command of the stand-in that gives something keeps it: what a reply names as given comes from what the world
// granted, and the player's record holds it after he logs in again. Every registered command is played, bare and, for
// those that give only when asked for something, with the fields below, so that a new command is checked as well.
#include <gtest/gtest.h>

#include "server/dispatch.hpp"
#include "server/gains.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"
#include "server/registry.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;
using namespace gains;

namespace {

/// From the test clock's Thursday to the Wednesday after it, the team hunt's day of rewards.
constexpr Count toTeamHuntsRewards = 6 * server::calendar::day;

/// The path, then one step more.
std::vector<Step> then(std::vector<Step> path, const Step& last) {
    path.push_back(last);
    return path;
}

/// Ten points of the hunt's first map lit: the first level of the achievement of points lit.
const std::vector<Step> tenPointsLit(10, {"DragonGuardian.LightVein", {{"answer", 1}}});
/// A whole set of the purple gems held, which the first achievement of their suit counts.
const Json purpleSet = {{"items", {{"274", 1}, {"275", 1}, {"276", 1}, {"277", 1}}}};

/// The commands that give only after earlier steps: a season's rank settled, a box chosen, a board played. Each path
/// is played in a world of its own, after which its last command must have given.
const std::vector<std::vector<Step>> paths = {
    // The nation task, once the campaign's first point is taken.
    {{"Campaign.Fight"}, {"Campaign.Fight"}, {"Campaign.Fight"}, {"NationLevel.FinishTask"}},
    // A milestone of the Silk Road, once the walk has reached it.
    {{"SilkRoad.Enter"},
     {"SilkRoad.Move", {{"moveType", 2}, {"step", 6}}},
     {"SilkRoad.GetAchieveAward", {{"step", 5}}}},
    // The Silk Road's rank reward, once the walk that placed him has ended.
    {{"SilkRoad.Enter"},
     {"SilkRoad.Move", {{"moveType", 2}, {"step", 3}}},
     {"SilkRoad.GetRankAward", {}, 4 * 24 * 60 * 60}},
    // The first stage of the expedition's achievement of ministers beaten, once a sortie has beaten one.
    {{"Anabasis.ChooseLineUp", {{"id", 1}}},
     {"Anabasis.OneKeyFight"},
     {"Anabasis.GetPersonalRewards", {{"id", 71}, {"progress", 1}}}},
    // All that the sortie reached, at once.
    {{"Anabasis.ChooseLineUp", {{"id", 1}}}, {"Anabasis.OneKeyFight"}, {"Anabasis.OneKeyAchievementReward"}},
    // The expedition's area award, on the round's day of rewards once its battle is over.
    {{"Anabasis.Enter"}, {"Anabasis.GetServerRewards", {}, 5 * 24 * 60 * 60}},
    // Its ranking's award likewise, to one who has fought in its battle.
    {{"Anabasis.Enter"},
     {"Anabasis.ChooseLineUp", {{"id", 1}}},
     {"Anabasis.OneKeyFight"},
     {"Anabasis.GetRankRewards", {}, 5 * 24 * 60 * 60}},
    // The first map opens at its cell (2, 5): a pile of gold lies three cells off, to be picked up once found, and a
    // merchant three more.
    {{"Desert.ExploreArabStage"},
     {"Desert.TurnArabSquare", {{"pos", {3, 5}}}},
     {"Desert.TurnArabSquare", {{"pos", {3, 4}}}},
     {"Desert.TurnArabSquare", {{"pos", {3, 3}}}},
     {"Desert.TriggerArabEvent", {{"pos", {3, 3}}}}},
    {{"Desert.ExploreArabStage"},
     {"Desert.TurnArabSquare", {{"pos", {3, 5}}}},
     {"Desert.TurnArabSquare", {{"pos", {4, 5}}}},
     {"Desert.TurnArabSquare", {{"pos", {4, 4}}}},
     {"Desert.TriggerArabEvent", {{"pos", {4, 4}}}},
     {"Desert.HandleArabEvent", {{"pos", {4, 4}}, {"optionId", 1}}}},
    // Two boxes revealed give the pass to the lucky pool, which opens at 12:02, two minutes after the test clock's
    // noon; the player's team picks in the second round, whose box opens once its time to decide is over.
    {{"DoubleAppraisal.CreateTeam", {{"teamName", "鉴宝"}}},
     {"DoubleAppraisal.Reveal", {{"chapterId", 1}, {"posX", 0}, {"posY", 0}}},
     {"DoubleAppraisal.Reveal", {{"chapterId", 1}, {"posX", 0}, {"posY", 1}}},
     {"DoubleAppraisal.EnterLuckPool"},
     {"DoubleAppraisal.EnterLuckPool", {}, 150},
     {"DoubleAppraisal.SelectLuckBox", {{"posX", 0}, {"posY", 0}}},
     {"DoubleAppraisal.EnterLuckPool", {}, 16}},
    // The first chapter's goal of 6 is reached at the fourth box of its first column.
    {{"DoubleAppraisal.CreateTeam", {{"teamName", "鉴宝"}}},
     {"DoubleAppraisal.Reveal", {{"chapterId", 1}, {"posX", 0}, {"posY", 0}}},
     {"DoubleAppraisal.Reveal", {{"chapterId", 1}, {"posX", 0}, {"posY", 1}}},
     {"DoubleAppraisal.Reveal", {{"chapterId", 1}, {"posX", 0}, {"posY", 2}}},
     {"DoubleAppraisal.Reveal", {{"chapterId", 1}, {"posX", 0}, {"posY", 3}}}},
    // The account service's binding, and the expedition's first stage passed, as their records keep them.
    {{"Account.GetReward", {{"type", 1}}, 0, {}, {{"account", {{"isBound", true}}}}}},
    {{"Desert.EnterArab"},
     {"Desert.GetAchievementReward", {{"progress", 1}}, 0, {}, {{"desertArab", {{"chapter", 1}}}}}},
    // The fifth cell of the first board holds a chest.
    {{"Checkerboard.Enter"},
     {"Checkerboard.ThrowDice", {}, 0, {}, {{"chess", {{"loadedDice", {5}}}}}},
     {"Checkerboard.ReceiveTreasureChestRewards", {{"Index", {1, 2, 3}}}}},
    // The established prince has won four in a row: the fifth draws a reward.
    {{"RoyalWar.Allow"}, {"RoyalWar.Fight"}, {"RoyalWar.ChangeReward"}},
    // A hundred eggs draw both words of the formula, all but surely.
    {{"SyntheticActivity.Enter"},
     {"SyntheticActivity.Buy", {{"buyNum", 100}}, 10},
     {"SyntheticActivity.Use", {{"num", 100}}},
     {"SyntheticActivity.Synthesize", {{"id", "people"}, {"count", 1}}}},
    // A feast's events are for those at its table.
    {{"Banquet.Join", {{"banquetId", 102}, {"giftId", 1}}},
     {"Banquet.HandleDisturbEvent", {{"banquetId", 102}, {"disturbId", 1}}}},
    {{"XuanYuanSeason.Buy", {{"year", 2025}, {"seasonIndex", 2}, {"id", "1-2"}, {"buyCount", 1}}}},
    then(tenPointsLit, {"DragonGuardian.GetAchieveReward", {{"id", 55}, {"Progress", 10}}}),
    then(tenPointsLit, {"DragonGuardian.OneKeyAchievementReward", {{"getType", 1}}}),
    // The appraisal's rank reward, once the days of play that ranked him by his passed chapter are over.
    {{"DoubleAppraisal.CreateTeam", {{"teamName", "鉴宝"}}},
     {"DoubleAppraisal.Reveal", {{"chapterId", 1}, {"posX", 0}, {"posY", 0}}},
     {"DoubleAppraisal.Reveal", {{"chapterId", 1}, {"posX", 0}, {"posY", 1}}},
     {"DoubleAppraisal.Reveal", {{"chapterId", 1}, {"posX", 0}, {"posY", 2}}},
     {"DoubleAppraisal.Reveal", {{"chapterId", 1}, {"posX", 0}, {"posY", 3}}},
     {"DoubleAppraisal.Award", {{"type", 1}}, 6 * 24 * 60 * 60}},
    {{"DoubleAppraisal.EnterReward"},
     {"DoubleAppraisal.GetAchievementReward", {{"suitId", 92}, {"curProgress", 1}}, 0, {}, purpleSet}},
    {{"DoubleAppraisal.EnterReward"}, {"DoubleAppraisal.OneKeyAwardAchievement", {{"suitId", 92}}, 0, {}, purpleSet}},
    // A point lit ranks the player in the hunt, whose band he may claim on its Sunday of rewards.
    {{"DragonGuardian.LightVein", {{"answer", 1}}}, {"DragonGuardian.GetRankReward", {}, toHavocPublicity}},
    then(teamMapPassed, {"TeamDragonVein.ReceiveAchievementReward", {{"id", 1}, {"progress", 1}}}),
    then(teamMapPassed, {"TeamDragonVein.ReceiveRankReward", {}, toTeamHuntsRewards}),
    // The world's others of the team that he joins raise its score as the round goes.
    {{"TeamDragonVein.ApplyTeam", {{"id", 103}}},
     {"TeamDragonVein.OneKeyReceiveAchievementReward", {}, 4 * server::calendar::day}},
    // The pass's fourth level pays two roulette tickets, which a spin spends.
    {{"Boisterous.Buy", {{"num", 4}}},
     {"Boisterous.Exchange", {{"level", -1}}},
     {"Boisterous.Wager", {{"spinType", 1}}}},
    {{"DragonBoat.Calculate", {{"Version", 1}}},
     {"DragonBoat.Calculate", {{"Version", 1}}},
     {"DragonBoat.Award", {{"type", 145}, {"progress", 1000}}}},
    {{"DragonBoat.Calculate", {{"Version", 1}}}, {"DragonBoat.MallExchange", {{"id", 1}}}},
    {{"DragonBoat.Join"}, {"DragonBoat.Award", {{"type", 146}, {"progress", 10000}}}},
    {{"DesertBoss.SubmitScore", {{"score", 300}}, 0, crossBossKilledByTheEstablished},
     {"DesertBoss.OpenBox", {{"boxId", 1}}}},
    {{"DesertBoss.ChooseTreasureBox", {{"score", 10}}, 0, crossBossKilledByTheEstablished}},
    {{"SyntheticActivity.Enter"}, {"SyntheticActivity.Buy", {{"buyNum", 2}}, 10}},
    {{"SyntheticActivity.Enter"},
     {"SyntheticActivity.Buy", {{"buyNum", 2}}, 10},
     {"SyntheticActivity.Use", {{"num", 1}}}},
    // The chest of a watched game is for its watcher: at noon of the test clock's first day, the game 9800 has just
    // begun.
    {{"Desert.Watching", {{"matchingTeamId", "9800"}}}, {"Desert.Scramble"}},
    // The hub tells the result of a boss that he struck, once it has fallen, and pays his place: a day on, with his
    // ministers fresh, and by the evening, when the others have felled it.
    {{"DesertBoss.Enter", {{"isCrossBoss", 0}}, server::calendar::day},
     {"DesertBoss.Send", {{"isCrossBoss", 0}, {"isOneKey", true}}},
     {"Desert.Enter", {}, 10 * 3600}},
    // The drill ground's claims, once his record holds the score and the deeds that reach them.
    {{"JiaoChangUnion.getAchievementReward",
      {{"isOneKey", true}},
      0,
      {},
      {{"drillGround", {{"progress", {{"82", 10}}}}}}}},
    {{"JiaoChangUnion.GetHybridAchievementReward", {}, 0, {}, {{"drillGroundHub", {{"score", 120}}}}}},
    // Its places, on the season's Sunday, once the fighting is over.
    {{"JiaoChangUnion.getRankReward", {}, toHavocPublicity, {}, {{"drillGroundHub", {{"score", 120}}}}}},
    {{"JiaoChangUnion.GetPersonRankReward", {}, toHavocPublicity, {}, {{"drillGroundHub", {{"score", 600}}}}}},
    // A send that a match began, fought out at once.
    {{"JiaoChangUnion.MatchRival", {{"nType", 1}, {"ministerId", 1}}}, {"JiaoChangUnion.Fight", {{"fightType", 1}}}},
    // The dungeon's first stage, once his fights of the days before reached it.
    {{"UnionDungeon.OneKeyAward", {{"awardType", 1}}, 0, {}, {{"unionDungeon", {{"earlierLv", 6}}}}}},
    {{"Havoc.Repair", {}, 0, {}, {{"havoc", {{"stones", 3}}}}},
     {"Havoc.Repair"},
     {"Havoc.Repair"},
     {"Havoc.Exchange", {{"id", 1}}}},
    {{"Desert.ZombieExchange", {{"PropsID", 237}, {"Num", 1}, {"Integral", 100}}}},
    {{"Havoc.Fight", {{"id", 1}, {"ministerId", 1}}}, {"Havoc.MonsterAward", {{"id", 1}}}},
    // A repair spends the stone that the first kill's achievement paid.
    {{"Havoc.Fight", {{"id", 1}, {"ministerId", 1}}}, {"Havoc.MonsterAward", {{"id", 1}}}, {"Havoc.Repair"}},
    then(fiercestKills, {"Havoc.RankAward", {}, toHavocPublicity}),
    {{"XuanYuanSeason.GetAchievement", {{"year", 2025}, {"seasonIndex", 2}, {"maxProgress", 1000}}}},
    // By the round's last day of throws three players have reached the board game's top board.
    {{"Checkerboard.GetLevelReward", {{"Id", "12"}, {"Progress", "3"}}, 4 * 24 * 60 * 60}},
    {{"Banquet.Join", {{"banquetId", 101}, {"giftId", 1}}},
     {"Banquet.TimeEventAnswer", {{"banquetId", 101}, {"answerId", 4}}}},
    // The feast's game is played at a feast that he sits at.
    {{"Banquet.Join", {{"banquetId", 101}, {"giftId", 1}}}, {"Banquet.GameResult", {{"banquetId", 101}}}},
    {{"RedEnvelope.Grab", {{"RedBoxId", "welcome-1"}, {"chatId", 1}}},
     {"RedEnvelope.Grab", {{"RedBoxId", "welcome-1"}, {"chatId", 1}}}},
    {{"Iap.Pay", {{"productId", "1"}, {"price", 6}}}, {"Throne.AwardPackage", {{"productId", 1}}}},
    // The master's tripod reward, which the map's box pays as well, on the reward page.
    {{"Throne.RegionExchange", {{"getType", 1}, {"tripodId", 1}}}},
    // The contest's goal of 500 gold spent, once twenty explore points have cost him more.
    {{"Throne.Relax", {{"tripodId", 5}, {"buyNums", 20}}}, {"Throne.AchieveExchange", {{"id", 901}}}},
    {{"XuanYuanSeason.GetStarRewards", {{"year", 2025}, {"seasonIndex", 1}}}},
    {{"Iap.Pay", {{"productId", "2"}, {"price", 6}}}, {"DoubleAppraisal.OpenBlindBox", {{"id", "2"}}}},
    // The partner of a team that he joins shares his keys.
    {{"DoubleAppraisal.RandomJoin"}, {"DoubleAppraisal.GetTeamateRewards", {{"id", "51"}}}},
};

/// Every command that gives, played to its gain above: one that is not named here fails the test until it is.
const std::set<std::string> givers = {
    "4801",
    "6401",
    "Account.GetReward",
    "Advertising.Award",
    "Anabasis.GetPersonalRewards",
    "Anabasis.GetRankRewards",
    "Anabasis.GetServerRewards",
    "Anabasis.OneKeyAchievementReward",
    "Anabasis.OneKeyFight",
    "Anabasis.Worship",
    "AnnivLike.Award",
    "Annual.Exchange",
    "Banquet.BuyPackage",
    "Banquet.Exchange",
    "Banquet.GameResult",
    "Banquet.Join",
    "Banquet.HandleDisturbEvent",
    "Banquet.SupportEvent",
    "Banquet.TimeEventAnswer",
    "Boisterous.Exchange",
    "Boisterous.Wager",
    "Checkerboard.GetLevelReward",
    "Checkerboard.OneKeyAchievementReward",
    "Checkerboard.ReceiveTreasureChestRewards",
    "Checkerboard.ThrowDice",
    "Desert.Enter",
    "Desert.GetAchievementReward",
    "Desert.HandleArabEvent",
    "Desert.Scramble",
    "Desert.TriggerArabEvent",
    "Desert.ZombieExchange",
    "DesertBoss.ChooseTreasureBox",
    "DesertBoss.Exchange",
    "DesertBoss.OpenBox",
    "DesertBoss.SubmitScore",
    "DoubleAppraisal.Award",
    "DoubleAppraisal.BuyPackage",
    "DoubleAppraisal.EnterLuckPool",
    "DoubleAppraisal.GetAchievementReward",
    "DoubleAppraisal.GetTeamateRewards",
    "DoubleAppraisal.OneKeyAwardAchievement",
    "DoubleAppraisal.OpenBlindBox",
    "DoubleAppraisal.Reveal",
    "DoubleAppraisal.goldBuyGifts",
    "DragonBoat.Award",
    "DragonBoat.MallExchange",
    "DragonGuardian.GetAchieveReward",
    "DragonGuardian.GetRankReward",
    "DragonGuardian.LightVein",
    "DragonGuardian.OneKeyAchievementReward",
    "Fairyland.AwardPackage",
    "Fairyland.BuyPackage",
    "Fairyland.Enter",
    "Fairyland.Exchange",
    "Fairyland.GetAchieveAward",
    "Fairyland.GoldBuy",
    "Fairyland.Lottery",
    "Havoc.Exchange",
    "Havoc.Fight",
    "Havoc.MonsterAward",
    "Havoc.RankAward",
    "Havoc.Repair",
    "Iap.Pay",
    "ImperialEdict.JoinFeast",
    "Incarnate.ReceiveChallengeReward",
    "Incarnate.ReceiveDefendRewards",
    "JiaoChangUnion.AwardDevote",
    "JiaoChangUnion.Fight",
    "JiaoChangUnion.GetHybridAchievementReward",
    "JiaoChangUnion.GetPersonRankReward",
    "JiaoChangUnion.getAchievementReward",
    "JiaoChangUnion.getRankReward",
    "MinisterHall.Promote",
    "NationLevel.FinishTask",
    "NationLevel.GetDaily",
    "Old.DrawVersionsUpdateReward",
    "RedEnvelope.Grab",
    "RoyalWar.ChangeReward",
    "SilkRoad.AwardPackage",
    "SilkRoad.Buy",
    "SilkRoad.Enter",
    "SilkRoad.Exchange",
    "SilkRoad.GetAchieveAward",
    "SilkRoad.GetRankAward",
    "SilkRoad.MallBuy",
    "SilkRoad.Move",
    "SyntheticActivity.Buy",
    "SyntheticActivity.Synthesize",
    "SyntheticActivity.Use",
    "TeamDragonVein.Enter",
    "TeamDragonVein.LightVein",
    "TeamDragonVein.ReceiveAchievementReward",
    "TeamDragonVein.ReceiveRankReward",
    "TeamDragonVein.OneKeyReceiveAchievementReward",
    "Throne.AchieveExchange",
    "Throne.AwardPackage",
    "Throne.BuyPackage",
    "Throne.Explore",
    "Throne.RegionAward",
    "Throne.RegionExchange",
    "Treasure.UseUniversal",
    "Treasure.combineItem",
    "UnionDungeon.Fight",
    "UnionDungeon.OneKeyAward",
    "XuanYuanSeason.GetAchievement",
    "XuanYuanSeason.Buy",
    "XuanYuanSeason.GetAchievementOneKey",
    "XuanYuanSeason.GetStarRewards",
    "hanlin.GetAchievement",
};

class Emperor {
public:
    Emperor(World& world, std::string mark) : world(world), mark(std::move(mark)) {}

    Json logIn() { return execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"]; }

    /// As his next login shows it: the resources of his role block, his items, and what else his record keeps.
    Count holds(const Json& award) {
        static const std::map<Count, std::string> roleFields = {
            {1, "money"}, {2, "food"}, {3, "soldier"}, {4, "gold"}, {125, "diamond"}};
        const Json role = execute(world, {{"cmd", "Old.BeforeEnter"}, {"Session", logIn()}})["Body"];
        const auto [kind, id, attribute] = kindOf(award);
        if (kind == 2) {
            for (const Json& row : role["TreasureList"]) {
                if (row[0].count() == id) return row[1].count();
            }
            return 0;
        }
        if (kind == 1 && roleFields.contains(id)) return role[roleFields.at(id)].count();
        const Json none = Json::object();
        Call call(world, none, world.players[mark]);
        return held(call, award);
    }

    World& world;
    const std::string mark;
};

struct Played {
    std::string cmd;
    Json reply;
    Json given;
    Json paid;
};

Played play(Emperor& emperor, const std::string& cmd, const Json& fields) {
    Json command = Json(fields).set("cmd", cmd).set("Session", emperor.logIn());
    Played played{cmd, Json(), Json::array(), Json::array()};
    try {
        played.reply = execute(emperor.world, command, &played.given, &played.paid);
    } catch (const std::exception&) {
        ADD_FAILURE() << cmd << " brings the server down";
    }
    return played;
}

/// Every tuple of each named list is among what was granted.
void expectNamedGainsGranted(const Played& played) {
    std::vector<std::pair<std::string, Json>> named;
    findGains(played.reply, "", named);
    for (const auto& [path, list] : named) {
        if (shownOnly.contains({played.cmd, path})) continue;
        std::vector<Json> granted(played.given.items().begin(), played.given.items().end());
        for (const Json& award : list) {
            const auto found = std::ranges::find(granted, award);
            EXPECT_NE(found, granted.end()) << played.cmd << " names " << award.dump() << " at " << path
                                            << " as given, but granted " << played.given.dump();
            if (found != granted.end()) granted.erase(found);
        }
    }
}

/// Plays one command as that emperor and checks that its reply names only what was granted, and that his next login
/// finds what was granted, a price of the same kind taken off. Gives whether the command gave anything.
bool playAndCheck(Emperor& emperor, const std::string& cmd, const Json& fields, Json* reply = nullptr) {
    World& world = emperor.world;
    const std::string& mark = emperor.mark;
    // The record as it stands, for every kind that could be given: what the command is asked for, read once the
    // command has named it.
    const Json before = world.players[mark];
    Played played = play(emperor, cmd, fields);
    if (reply) *reply = played.reply;
    expectNamedGainsGranted(played);
    if (played.given.empty()) return false;

    // A price in the kind that is given comes off the gain.
    const std::map<Kind, Count> gained = balance(played.given, played.paid);
    const Json after = world.players[mark];
    for (const auto& [kind, num] : gained) {
        const auto [bigType, smallType, attribute] = kind;
        const Json award = {bigType, smallType, attribute, 0};
        world.players[mark] = before;
        const Count had = emperor.holds(award);
        world.players[mark] = after;
        EXPECT_EQ(emperor.holds(award), had + num) << mark << " " << cmd << " gave " << award.dump() << " x" << num;
    }
    return true;
}

}

TEST(StandInGrants, WhatEveryReplyNamesAsGivenIsInTheRecordAfterTheNextLogin) {
    Sandbox box;
    World world = TestServer().world();
    std::vector<std::pair<std::string, Json>> plays;
    for (const auto& [cmd, handler] : registry().handlers) plays.emplace_back(cmd, Json::object());
    plays.insert(plays.end(), requests.begin(), requests.end());

    std::set<std::string> gave;
    for (const char* mark : {"established", "newPlayer"}) {
        Emperor emperor(world, mark);
        for (const auto& [cmd, fields] : plays) {
            if (playAndCheck(emperor, cmd, fields)) gave.insert(cmd);
        }
    }
    // The commands that give only after earlier steps, each path in a world of its own.
    for (const std::vector<Step>& path : paths) {
        bool gaveAtLast = false;
        std::string lastReplies;
        for (const char* mark : {"established", "newPlayer"}) {
            World own = TestServer().world();
            Emperor emperor(own, mark);
            Json reply;
            bool lastGave = false;
            for (const Step& step : path) {
                own.clockOffset += step.laterBy;
                own.shared.merge(step.shared);
                for (const auto& [block, fields] : step.record.members()) own.players[mark].edit(block).merge(fields);
                lastGave = playAndCheck(emperor, step.cmd, step.fields, &reply);
                if (lastGave) gave.insert(step.cmd);
            }
            if (lastGave)
                gaveAtLast = true;
            else
                lastReplies += std::string(mark) + ": " + reply.dump() + " ";
        }
        EXPECT_TRUE(gaveAtLast) << path.back().cmd << " gave nothing at the end of its steps: " << lastReplies;
    }
    for (const std::string& cmd : gave) {
        EXPECT_TRUE(givers.contains(cmd)) << cmd << " gives: list it among the commands that give";
    }
    for (const std::string& cmd : givers) EXPECT_TRUE(gave.contains(cmd)) << cmd << " was not played to a gain";
}

// A kind that the login does not hand over is kept all the same, and a cost comes off only what is counted.
TEST(StandInGrants, EveryKindIsKept) {
    Sandbox box;
    World world = TestServer().world();
    Json player = Json::object();
    const Json command = Json::object();
    Call call(world, command, player);
    call.state("role").set("money", 100);

    const Json awards = Json::array({silver(50), {1, 6, 0, 7}, {3, 2, 1, 9}, {8, 1, 0, 2}, {1, 66, 0, 120}});
    EXPECT_EQ(grant(call, awards), awards);
    EXPECT_EQ(call.given, awards);
    EXPECT_EQ(player["role"]["money"], 150);
    EXPECT_EQ(player["role"]["strength"]["agriculture"], 7);
    EXPECT_EQ(player["role"]["beautyList"], Json::array({{2, 9, 0}}));
    EXPECT_EQ(player["role"]["MedalList"], Json::array({{1, 2}}));
    EXPECT_EQ(held(call, {1, 66, 0, 0}), 120);

    EXPECT_FALSE(pay(call, silver(151)));
    EXPECT_TRUE(pay(call, Json::array({silver(150), {1, 66, 0, 500}})));
    EXPECT_EQ(owned(call, silver(0)), 0);
    EXPECT_EQ(held(call, {1, 66, 0, 0}), 120) << "a kind that is not counted never runs out";

    EXPECT_EQ(grant(call, gold(5)), gold(5)) << "one award alone";
    EXPECT_EQ(owned(call, gold(0)), 5);
}

// The empire's strength is the server's figure, and a minister's levels raise it by what they add to his attributes:
// three promotions of 纳兰明珠 (qualification 4, 2, 1, 3) from level 1 to 4 take business from 18 to 25, agriculture
// from 14 to 17, politics from 12 to 13 and military from 16 to 21.
TEST(StandInGrants, PromotionsRaiseTheStrengthThatTheNextLoginReports) {
    Sandbox box;
    World world = TestServer().world();
    Emperor emperor(world, "newPlayer");
    const auto power = [&] {
        return execute(world, {{"cmd", "Old.GetUserPower"}, {"Session", emperor.logIn()}})["Body"]["power"].count();
    };
    const Count before = power();
    for (int promotion = 0; promotion < 3; ++promotion) {
        const Json reply = play(emperor, "MinisterHall.Promote", {{"ministerId", 1}}).reply;
        ASSERT_EQ(reply["Stat"], 1);
    }
    EXPECT_EQ(power(), before + 7 + 3 + 1 + 5);
}

// An achievement's tier pays once its counter has reached the tier's threshold, and what the stand-in's own copy of
// the tiers says, whatever amount the claim names; of the claim it takes only the client's two choices, within their
// bounds: the beauty drawn and the minister who comes.
TEST(StandInGrants, AnAchievementPaysItsOwnTierAndTheRecordKeepsIt) {
    Sandbox box;
    World world = TestServer().world();
    Emperor emperor(world, "newPlayer");
    const auto claim = [&](int number, const char* value, const char* kinds, const char* factors) {
        return play(emperor, "hanlin.GetAchievement",
                    {{"ListIndex", number}, {"Value", value}, {"awardType", kinds}, {"factor1", factors}})
            .reply["Stat"]
            .integer();
    };
    // He holds 20,000 silver, 20,000 food and 20,000 soldiers, and has levied none: the achievements of silver,
    // food and soldiers count what his levies brought in, not what his purse holds.
    for (const int number : {3, 4, 5}) EXPECT_EQ(claim(number, "2", "5", "10000"), 0) << number;
    Json& tallies = world.players["newPlayer"].edit("tallies");
    const Count silverBefore = emperor.holds(silver(0));
    const Count levied = play(emperor, "QinZheng.Collect", {{"LevyType", 1}}).reply["Body"][0]["LevyNum"].count();
    EXPECT_GT(levied, 0);
    EXPECT_EQ(tallies["money"], levied) << "the levy keeps what it brought in";
    tallies.set("money", 10'000);
    EXPECT_EQ(claim(3, "2", "5", "10000"), 1);
    EXPECT_EQ(emperor.holds(silver(0)), silverBefore + levied + 10'000);
    EXPECT_EQ(claim(3, "2,2", "5", "50000"), 0) << "the second tier is not reached: the claim's silver is no levy";
    tallies.set("money", 100'000);
    EXPECT_EQ(claim(3, "2,2", "5", "99999999"), 1) << "the second tier's 50,000, not the claim's amount";
    EXPECT_EQ(emperor.holds(silver(0)), silverBefore + levied + 10'000 + 50'000);

    EXPECT_EQ(claim(2, "2", "2", "4"), 0) << "he has logged in on one day of the three";
    world.players["newPlayer"].edit("progress").set("totalLogin", 3);
    EXPECT_EQ(claim(2, "2", "2", "11"), 0) << "there are ten beauties to draw";
    const Json intimacy = {3, 4, 1, 0};
    const Count before = emperor.holds(intimacy);
    EXPECT_EQ(claim(2, "2", "2", "4"), 1);
    EXPECT_EQ(emperor.holds(intimacy), before + 1);

    const auto power = [&] {
        return execute(world, {{"cmd", "Old.GetUserPower"}, {"Session", emperor.logIn()}})["Body"]["power"].count();
    };
    const Count strengthBefore = power();
    world.players["newPlayer"].edit("progress").set("rechargeValue", 60);
    EXPECT_EQ(claim(6, "2", "1", "21"), 0) << "the minister comes from the first twenty";
    EXPECT_EQ(claim(6, "2", "1", "5"), 1);
    const Json ministers = world.players["newPlayer"]["ministers"];
    EXPECT_TRUE(std::ranges::any_of(ministers.items(), [](const Json& row) { return row["id"] == 5; }));
    // 多尔衮 comes at level 1 with a qualification of 3 in each attribute: 16 in each.
    EXPECT_EQ(power(), strengthBefore + 4 * 16);
}

// A pack bought for money is delivered once for each paid order, and never before one.
TEST(StandInGrants, APackForMoneyIsDeliveredOnlyForItsPaidOrders) {
    Sandbox box;
    World world = TestServer().world();
    Emperor emperor(world, "established");
    const auto claim = [&] { return play(emperor, "Throne.AwardPackage", {{"productId", 1}}).reply["Stat"].integer(); };
    const auto payOrder = [&] { play(emperor, "Iap.Pay", {{"productId", "1"}, {"price", 6}}); };
    EXPECT_EQ(claim(), 0) << "nothing is paid";
    payOrder();
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(claim(), 0) << "the one order is delivered";
    payOrder();
    EXPECT_EQ(claim(), 1);
}

// A personal rank reward pays the band of the rank that its ranking shows, once, and nothing off the ranking.
TEST(StandInGrants, APersonalRankRewardPaysTheBandOfTheRankThatItsRankingShows) {
    Sandbox box;
    struct Ranking {
        const char* rank;
        const char* claim;
        /// Where the bands are shown.
        const char* rewards;
        std::vector<Step> ranked;
        std::function<Count(const Json&)> myRank;
        std::function<Json(const Json&)> bandsShown;
        /// Sent with the ranking, the claim and the rewards.
        Json fields = Json::object();
        /// The place that he holds at least: below the first, so that the band paid is not the first place's.
        Count leastRank = 2;
    };
    const std::vector<Ranking> rankings = {
        {"DragonGuardian.RankV86",
         "DragonGuardian.GetRankReward",
         "DragonGuardian.FindAchievementReward",
         // The hunt pays its ranks on its Sunday of rewards.
         {{"DragonGuardian.LightVein", {{"answer", 1}}}, {"DragonGuardian.EnterV86", {}, toHavocPublicity}},
         [](const Json& body) { return body["person"]["myRank"].count(); },
         [](const Json& body) { return body["personReward"]["rewards"]; }},
        {"TeamDragonVein.Rank", "TeamDragonVein.ReceiveRankReward", "TeamDragonVein.EnterReward",
         then(teamMapPassed, {"TeamDragonVein.Enter", {}, toTeamHuntsRewards}),
         [](const Json& body) { return body["myRank"].count(); },
         [](const Json& body) { return body["personRewards"]["list"]; }},
        // The established emperor's sends of the season have raised his score above the one that ranks; the places
        // are paid on the season's Sunday, once the fighting is over.
        {"JiaoChangUnion.rank",
         "JiaoChangUnion.GetPersonRankReward",
         "JiaoChangUnion.crossServiceReward",
         {{"JiaoChangUnion.Enter", {}, toHavocPublicity}},
         [](const Json& body) { return body["person"]["myRank"].count(); },
         [](const Json& body) { return body["person"]["reward"]; }},
        // The expedition pays its ranking on the round's day of rewards, once its battle is over, to one who fought in
        // it.
        {"Anabasis.RankRewards",
         "Anabasis.GetRankRewards",
         "Anabasis.RankRewards",
         {{"Anabasis.ChooseLineUp", {{"id", 1}}}, {"Anabasis.OneKeyFight"}, {"Anabasis.Enter", {}, 5 * calendar::day}},
         [](const Json& body) { return body["currentRank"].count(); },
         [](const Json& body) { return body["rankList"]; }},
        // The catastrophe pays once its days of fighting are over.
        {"Havoc.GetHavocRank", "Havoc.RankAward", "Havoc.GetRankReward",
         then(fiercestKills, {"Havoc.Enter", {}, toHavocPublicity}),
         [](const Json& body) { return body["personRank"]["myRank"].count(); },
         [](const Json& body) { return body["personList"]; }},
        // The mastered tripod's occupation: he masters it, and its ranking names its master first.
        {"Throne.EnterRegionRank",
         "Throne.RegionExchange",
         "Throne.EnterReward",
         {},
         [](const Json& body) { return body["myRank"].count(); },
         [](const Json& body) { return body["damageReward"][0]["list"]; },
         {{"tripodId", 1}, {"getType", 1}},
         1},
    };
    for (const Ranking& ranking : rankings) {
        SCOPED_TRACE(ranking.claim);
        World world = TestServer().world();
        Emperor emperor(world, "established");
        if (!ranking.ranked.empty()) {
            EXPECT_EQ(play(emperor, ranking.claim, ranking.fields).reply["Stat"], Stat::refused) << "not yet ranked";
        }
        for (const Step& step : ranking.ranked) {
            world.clockOffset += step.laterBy;
            world.shared.merge(step.shared);
            play(emperor, step.cmd, step.fields);
        }
        const Count rank = ranking.myRank(play(emperor, ranking.rank, ranking.fields).reply["Body"]);
        ASSERT_GE(rank, ranking.leastRank);
        const Played paid = play(emperor, ranking.claim, ranking.fields);
        ASSERT_EQ(paid.reply["Stat"], Stat::success);
        const Json bands = ranking.bandsShown(play(emperor, ranking.rewards, ranking.fields).reply["Body"]);
        EXPECT_EQ(paid.given, bandOf(bands, rank)["award"]) << "rank " << rank;
        if (rank > 1) {
            EXPECT_NE(paid.given, bands[0]["award"]) << "not the first place's";
        }
        EXPECT_EQ(play(emperor, ranking.claim, ranking.fields).reply["Stat"], Stat::refused) << "claimed once";
    }
}

TEST(StandInGrants, TheDragonGuardiansOneKeyClaimPaysTheReachedLevelsOnce) {
    Sandbox box;
    World world = TestServer().world();
    Emperor emperor(world, "established");
    const auto claim = [&](int kind) {
        return play(emperor, "DragonGuardian.OneKeyAchievementReward", {{"getType", kind}}).reply["Body"]["rewards"];
    };
    EXPECT_EQ(claim(1).size(), 0u) << "nothing is reached before he hunts";
    for (int point = 0; point < 10; ++point) play(emperor, "DragonGuardian.LightVein", {{"answer", 1}});
    // Ten points lit reach the first level of the points lit, and their hundred points all three of the score's.
    EXPECT_EQ(claim(1).size(), 8u);
    EXPECT_EQ(claim(1).size(), 0u) << "claimed levels are not paid again";
    EXPECT_EQ(claim(2).size(), 0u) << "the server's first levels ask for hundreds";
    const Json hub = play(emperor, "DragonGuardian.FindAchievementReward", {}).reply["Body"];
    EXPECT_EQ(hub["persons"][0]["levels"][0]["isGet"].integer(), 1) << "the hub marks what was claimed";
    EXPECT_EQ(hub["persons"][0]["levels"][1]["isGet"].integer(), 0);
}
