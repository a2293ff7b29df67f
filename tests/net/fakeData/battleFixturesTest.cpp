// The rules of the coded fixtures of unions and cross-area battles.
#include "engine/core/clocks.hpp"
#include "engine/core/text.hpp"
#include "fixtureTest.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "net/fakeData/ruinEvents.hpp"
#include "store/minister.hpp"
#include "store/union.hpp"
#include "support/freshStore.hpp"

using testing::Each;
using testing::ElementsAre;

namespace {

// Most random checks here test a relation that every single draw must satisfy, so fewer draws do
// than for finding the ends of a range.
constexpr int manyDraws = 50;

class BattleFixtures : public FreshStore {
protected:
    BattleFixtures() { timeMod::updateTime(UnixStamp(serverNow)); }

    // Reads one field of every row as an int, in row order. Wider amounts, such as blood or
    // damage, are read with count() in the tests instead.
    static std::vector<int> valuesOf(std::string_view key, const Json& rows) {
        return rows.list([key](const Json& row) { return row[key].integer(); });
    }

    // Differs from the device's clock, so a stamp shows which of the two clocks a fixture used.
    // Requests that carry a time are built from it too.
    static constexpr Count serverNow = 1'700'000'000;
};

}

TEST_F(BattleFixtures, EnteringTheFamilyReplacesItsLevelTable) {
    // A planted level that the reply doesn't contain. If entering merged the tables instead of
    // replacing them, level 9 would survive and the size would not be 2.
    gConfigure::family().cfg.lvConfig[9] = Json::object();
    // Called only for what it does to the store; the returned body isn't needed.
    bodyOf("Family.Enter");

    EXPECT_EQ(gConfigure::family().cfg.lvConfig.size(), 2u);
    EXPECT_EQ(gConfigure::family().cfg.lvConfig[2]["exp"].count(), 300'000'000'000);
}

TEST_F(BattleFixtures, OwnTransportsCountDownFromEnteringTheCamp) {
    const Json own = bodyOf("Hunting.RefreshUnionCamp", {{"enterTime", serverNow - 20}})["deliveryData"];
    // Transports are due 15, 30, 45 and 60 seconds after entering. The player entered 20 seconds
    // ago, which leaves -5, 10, 25 and 40. An overdue transport keeps its negative number and
    // isn't raised to 0.
    EXPECT_THAT(valuesOf("leftSecond", own[39]["ministerList"]), ElementsAre(-5, 10, 25, 40));
    EXPECT_FALSE(bodyOf("Hunting.RefreshUnionCamp", {{"id", 0}})["deliveryData"][0]["ministerList"][0].has("teamId"));
}

TEST_F(BattleFixtures, SeaBossNoticesGoOnFromTheLastId) {
    // A numeric string and a number work alike. Text that is no number, a negative number and a
    // missing field all count as 0, so numbering then starts at 1.
    for (const auto& [lastId, expected] :
         std::vector<std::pair<Json, int>>{{"1234567", 1234567}, {41, 41}, {"x", 0}, {"-5", 0}, {Json(), 0}}) {
        for (int draw = 0; draw < manyDraws; ++draw) {
            int id = expected;
            const Json body = bodyOf("SeaWarfareUnionBoss.Refresh", {{"lastNoticeId", lastId}});
            // Raising the id before each comparison demands consecutive numbers without a gap:
            // after 41 come 42, 43 and so on. A reply with no notices passes too.
            for (const Json& notice : body["addNotice"]) EXPECT_EQ(notice["noticeId"], Json(++id));
        }
    }
}

TEST_F(BattleFixtures, OnlyAvailableMinistersFight) {
    gConfigure::minister().clear();
    // With no ministers stored the field is an empty array, not an object or a missing key.
    EXPECT_EQ(bodyOf("Territory.DeclareWar")["myFightMinisterInfo"], Json::array());

    gConfigure::minister()[7].isLock = false;
    EXPECT_THAT(valuesOf("ministerId", bodyOf("DesertBoss.Enter")["ministerQueue"]), Each(7));

    gConfigure::minister()[7].isBanish = true;
    // Banishing the only minister leaves the desert queue nobody to draw from, and it falls back
    // to minister 1 instead of coming out empty. The ministerList of the same reply has no such
    // fallback.
    EXPECT_THAT(valuesOf("ministerId", bodyOf("DesertBoss.Enter")["ministerQueue"]), Each(1));
    EXPECT_EQ(bodyOf("DesertBoss.Enter")["ministerList"], Json::array());
    // Declaring war goes by a different rule from the desert: the banished minister 7 is still
    // listed here.
    EXPECT_EQ(bodyOf("Territory.DeclareWar")["myFightMinisterInfo"][0]["ministerId"], Json(7));
}

TEST_F(BattleFixtures, TheDesertQueueEndsAfterSixtyBlows) {
    for (const int fought : {0, 59, 60, 250}) {
        const Json body = bodyOf("DesertBoss.Enter", {{"clientFoughtQueueId", fought}});
        // The queue holds the 40 blows after those already fought. With 59 fought it runs from 60
        // to 99, so its first entry is the last blow that counts; with 60 fought it starts at 61,
        // past the end.
        EXPECT_EQ(body["ministerQueue"][39]["queueId"], Json(fought + 40));
        EXPECT_EQ(body["isBossFightEnd"], Json(fought >= 60));
        EXPECT_EQ(body["ministerQueue"][0]["isExit"], Json(fought < 60));
        // Sending clientFoughtQueueId, even as 0, marks the request as a later poll, and the list
        // of ministers is left out. The plain entry in the test above does contain it.
        EXPECT_FALSE(body.has("ministerList"));
    }
}

TEST_F(BattleFixtures, TerritoryFightsAreWonOnlyByMorePower) {
    for (int draw = 0; draw < manyDraws; ++draw) {
        const Json body = bodyOf("Territory.Attack");
        const auto sum = [](const Json& fighters) {
            Count total = 0;
            for (const Json& row : fighters) total += row["beforeBlood"].count();
            return total;
        };
        // Both sides are summed by their blood before the fight. The comparison is strict, so
        // equal sums are a defeat.
        EXPECT_EQ(body["isWin"], Json(sum(body["myList"]) > sum(body["enemyList"])));

        const Json provinces = bodyOf("Territory.Enter")["province"];
        EXPECT_THAT(valuesOf("state", provinces), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 0, -1));
        // The ninth and tenth provinces, with states 0 and -1, offer neither an upgrade nor
        // resources. nth counts from 1, so these are the last two values of the list above.
        EXPECT_EQ(provinces.nth(9)["isUpgrade"].integer() + provinces.nth(9)["isGetResource"].integer() +
                      provinces.nth(10)["isUpgrade"].integer() + provinces.nth(10)["isGetResource"].integer(),
                  0);
    }
    roleRtUtils::setSoldierNum(1000);
    // The reply shows 300 soldiers fewer, but the stored number stays at 1000: the fixture only
    // reports the loss and doesn't book it.
    EXPECT_EQ(bodyOf("Territory.ConquerWasteland")["curSoldiers"], Json(700));
    EXPECT_EQ(roleRtUtils::getSoldierNum(), 1000);
}

TEST_F(BattleFixtures, TournamentRequestFieldsCountWhenSentAsZero) {
    // A 0 in isRequestConfigs counts as a yes, just like true. Only false or a missing field
    // leaves out the configs and the dispatch time.
    EXPECT_EQ(bodyOf("UnionAcmeWar.GetUserMinisters", {{"isRequestConfigs", 0}})["leftDispatchTime"], Json(245));
    EXPECT_EQ(bodyOf("UnionAcmeWar.GetUserMinisters", {{"isRequestConfigs", true}})["reviveConfigs"].nth(10),
              Json({{"ConsumeGold", 10}, {"BuffEffectValue", 100}}));
    for (const Json& request : {Json::object(), Json({{"isRequestConfigs", false}})}) {
        const Json body = bodyOf("UnionAcmeWar.GetUserMinisters", request);
        EXPECT_EQ(body["ministerList"].size(), 79u);
        EXPECT_FALSE(body.has("reviveConfigs") || body.has("leftDispatchTime"));
    }
    EXPECT_EQ(bodyOf("UnionAcmeWar.Notice")["currentPage"], Json(3));
    EXPECT_EQ(bodyOf("UnionAcmeWar.Notice", {{"page", 0}})["currentPage"], Json(0));

    for (int draw = 0; draw < manyDraws; ++draw) {
        const Json notices = bodyOf("UnionAcmeWar.getNotice");
        for (const Json& row : notices) {
            // The cost unit depends on the length of the whole list. With four notices it is 150 *
            // 4 = 600, so each cost is 1200, 1800, 2400 or 3000, and every name starts with 4.
            const Count step = 150 * static_cast<Count>(notices.size());
            EXPECT_EQ(row["name"], Json(text::cat(notices.size(), "谁谁谁")));
            EXPECT_EQ(row["costNum"].count() % step, 0);
            EXPECT_THAT(row["costNum"].count() / step, testing::AllOf(testing::Ge(2), testing::Le(5)));
        }
        const Json award = bodyOf("UnionAcmeWar.showAward");
        EXPECT_THAT(award["currentSchedule"].integer(), testing::AnyOf(2, 4, 8, 16, 32));
        EXPECT_THAT(valuesOf("schedule", award["totalAward"]), ElementsAre(32, 16, 8, 4, 2));
        EXPECT_FALSE(bodyOf("UnionAcmeWar.ShowToKillRank")["myData"].has("isLazy"));
    }
}

TEST_F(BattleFixtures, TournamentColumnsMarchAndFightFrameByFrame) {
    // Each entry pairs a postCount, used as the frame number, with the people standing at x = 4 in
    // that frame. They are written as flag@y, with an exclamation mark for those who fight. From
    // frame 2 to frame 6 attack15 comes from y 4 to y 1 and meets defence15 at 0. By frame 14 only
    // attack55 is left to fight, and by frame 99 the defender stands alone. Frames 0 and 1.5 put
    // nobody in the column.
    const std::vector<std::pair<Json, std::string>> lastColumns = {
        {2, "attack15@4 attack25@5 defence15@0 "},
        {6, "attack15@1! attack25@2 attack35@3 attack45@4 attack55@5 defence15@0! "},
        {11, "defence15@0 attack45@1 attack55@2 "},
        {14, "defence15@0! attack55@1! "},
        {99, "defence15@0 "},
        {0, ""},
        {1.5, ""},
    };
    for (const auto& [postCount, expected] : lastColumns) {
        const Json body = bodyOf("UnionAcmeWar.EnterWar", {{"fightType", 1}, {"postCount", postCount}});
        std::string column;
        for (const Json& person : body["mapData"]) {
            if (person["pos"]["x"] != 4) continue;
            // People are added in the order of mapData, so the expected text fixes that order as
            // well: the defender comes last in frame 2 but first in frame 11.
            column += text::cat(person["ministerFlag"].string(), "@", person["pos"]["y"].integer(),
                                person["isFight"].boolean() ? "! " : " ");
        }
        EXPECT_EQ(column, expected) << postCount;
    }
    EXPECT_EQ(bodyOf("UnionAcmeWar.EnterWar", {{"fightType", 2}, {"postCount", 9}})["mapData"].size(), 30u);
    EXPECT_FALSE(bodyOf("UnionAcmeWar.EnterWar", {{"fightType", 3}, {"postCount", 1}}).has("mapData"));
}

TEST_F(BattleFixtures, TheWeeklyWarKeepsDeviceTimeAndTellsEmptyFromAbsent) {
    // Measured from the device's clock, although the constructor has set the server clock to
    // another time.
    EXPECT_EQ(bodyOf("WeekUnionWar.Enter")["activityData"]["stageEndStamp"], Json(clocks::now() + 1200));

    const Json cells = bodyOf("WeekUnionWar.EnterTerritory")["territoryContentMap"];
    // Cell 5 has a defendInfo that is an empty object, while cell 50 has no attackInfo key at all.
    // Turning one form into the other would lose the difference between empty and absent.
    EXPECT_EQ(cells.nth(5)["defendInfo"], Json::object());
    EXPECT_FALSE(cells.nth(35)["attackInfo"].has("ministerId"));
    EXPECT_FALSE(cells.nth(50).has("attackInfo"));
}

TEST_F(BattleFixtures, FormationSlotsKeepTheirMembersApart) {
    // A value that can't be mistaken for a slot number, so the player's own id is recognisable in
    // the slots below.
    roleRtUtils::setRoleId(4242);
    const Json field = bodyOf("WeekUnionWar.EnterBattleField")["formationMap"]["territoryList"];
    const Json placed = bodyOf("WeekUnionWar.SetUpFormation")["formationMap"]["territoryList"];
    const Json changed = bodyOf("WeekUnionWar.ChangeFormation")["formationMap"];
    for (int id = 1; id <= 24; ++id) {
        SCOPED_TRACE(id);
        // Slots fall into four groups. 1 to 9 and 20 have a role type and a role id, 10 to 19 have
        // neither, and 21 to 24 have a type without an id. The remaining score exists up to slot
        // 20 only.
        const bool isTaken = id <= 9 || id == 20;
        for (const Json& slots : {field, placed, changed["territoryList"]}) {
            EXPECT_EQ(slots.nth(id)["territoryId"], Json(id));
            EXPECT_EQ(slots.nth(id).has("roleType"), isTaken || id > 20);
            EXPECT_EQ(slots.nth(id).has("roleId"), isTaken);
            EXPECT_EQ(slots.nth(id).has("remainScore"), id <= 20);
        }
        if (id <= 9) {
            EXPECT_EQ(field.nth(id)["roleId"], Json(4242));
        }
        if (isTaken) {
            // After setting up, slots 1 to 9 hold role ids equal to their own numbers, no longer
            // the player's id as on entering the field. Slot 20 holds 1085.
            EXPECT_EQ(placed.nth(id)["roleId"], Json(id == 20 ? 1085 : id));
        }
        EXPECT_EQ(field.nth(id).has("isOpenBox"), id <= 20);
        EXPECT_FALSE(changed["territoryList"].nth(id).has("name"));
    }
    EXPECT_EQ(changed["typeId"], Json(2));

    const Json update = bodyOf("WeekUnionWar.UpdateTerritory");
    EXPECT_EQ(update["activateNums"], Json({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 29, 34}));
    EXPECT_EQ(update["territoryContentMap"].nth(40)["attackInfo"], Json::object());
    EXPECT_EQ(update["territoryContentMap"].nth(41)["defendInfo"]["curPower"], Json(2050));
    EXPECT_EQ(bodyOf("WeekUnionWar.EnterHonorGame")["activityData"]["stageEndStamp"], Json(clocks::now() + 20));
}

TEST_F(BattleFixtures, RuinCellsTakeTheirEventsFromFlooredRemainders) {
    using namespace fakeData::ruin;
    // The negative coordinate is the point here. The % operator in C++ cuts toward zero, so -3 % 5
    // is -3, where the floored remainder is 2; a table lookup with the uncorrected value would
    // miss its entry.
    EXPECT_EQ(kindAt(-3, 2), EventKind::SPECIAL_BATTLE);
    EXPECT_EQ(bodyOf("Ruin.Start")["mapData"].size(), 59u);
    const Json shared = bodyOf("Ruin.Admission")["mapData"];
    ASSERT_EQ(shared.size(), 425u);
    // Groups the event kinds of the start points by their row. Repeats within a row collapse, and
    // because the whole map is compared, a start point in any other row fails the test.
    std::map<int, std::set<int>> startKinds;
    for (const Json& cell : shared) {
        if (cell["isStartPoint"].boolean())
            startKinds[cell["pos"]["y"].integer()].insert(cell["eventBigType"].integer());
    }
    EXPECT_EQ(startKinds, (std::map<int, std::set<int>>{{0, {1}}, {10, {3, 7}}, {20, {5}}, {30, {3, 7}}, {40, {1}}}));
    EXPECT_EQ(bodyOf("Ruin.Trot")["myCeilPos"], fakeData::ruin::cellPos(1, 18));
    EXPECT_EQ(bodyOf("Ruin.Revive")["kunlunSkillCdRoundList"], Json({0, 0, 40, 0}));
    EXPECT_LT(eventRecord(EventKind::RAMDOM, RandomKind::TRAP)["moveData"]["bloodData"]["bloodChangePercent"].number(),
              0);

    for (int draw = 0; draw < manyDraws; ++draw) {
        EXPECT_EQ(eventRecord(EventKind::RAMDOM)["moveData"].size(), 1u);
        // The target may be JSON text, broken text, a number or missing. None of these may stop
        // the reply or change the kind of event.
        for (const Json& target : {Json(R"({"x": 1, "y": 2})"), Json("{"), Json(7), Json()}) {
            const Json step = bodyOf("Ruin.Walking", {{"moveToCeilPos", target}});
            // A step is either shielded or has event data, never both and never neither.
            EXPECT_NE(step["isShield"].boolean(), step.has("eventData"));
            if (step.has("eventData")) {
                EXPECT_EQ(step["eventData"]["eventBigType"], Json(EventKind::SCROLL_HEAL));
            }
        }
    }

    const Json goods = eventRecord(EventKind::RAMDOM, RandomKind::SHOP)["moveData"]["shopData"];
    ASSERT_EQ(goods.size(), 3u);
    EXPECT_THAT(goods[0]["itemId"].string(), testing::MatchesRegex("[0-9]+"));
    // The first and third goods share an item id, so the id alone doesn't identify a row of the
    // shop.
    EXPECT_EQ(goods[2]["itemId"], goods[0]["itemId"]);
}

TEST_F(BattleFixtures, DesertBoxesAreNamedByTheirNumeralAndRanksRunInOrder) {
    const Json cross = bodyOf("DesertBoss.RewardResponse")["crossReward"];
    EXPECT_EQ(cross["crossBoxReward"].list([](const Json& box) { return box["name"].string(); }),
              (std::vector<std::string>{"宝箱一", "宝箱二", "宝箱三"}));
    // The fourth number is copied from the reply into the expected value, so only the first three
    // are fixed and the amount may differ from band to band.
    for (const Json& band : cross["rankReward"]) EXPECT_EQ(band["award"][0], Json({1, 66, 0, band["award"][0][3]}));

    const Json caves = bodyOf("DesertBoss.RewardInfo")["crossReward"]["crossBoxReward"];
    EXPECT_THAT(valuesOf("boxIconId", caves), ElementsAre(1, 2));
    EXPECT_EQ(caves[0]["isRandomAward"], Json(true));
    EXPECT_EQ(caves[1]["isRandomAward"], Json(false));

    const Json ranks = bodyOf("DesertBoss.EnterRank");
    EXPECT_EQ(ranks["crossBossData"]["isMyBoss"], Json(true));
    EXPECT_EQ(bodyOf("DesertBoss.DamageRank")["crossBossData"]["isMyBoss"], Json(false));
    EXPECT_EQ(valuesOf("rank", ranks["localBossData"]["rankList"]).back(), 20);
}

TEST_F(BattleFixtures, AlliedArmyNoticesEchoThePageAndStampTheServerTime) {
    // The request key is Page with a capital letter. Without it the reply names page 4, and a page
    // of 0 is echoed as 0.
    for (const auto& [page, expected] : std::vector<std::pair<Json, Json>>{{Json(), 4}, {0, 0}, {1, 1}, {7, 7}}) {
        const Count now = timelib::getCurrentStamp().seconds;
        const Json body = bodyOf("BaGuoLianJun.FindEventNotices", {{"Page", page}});
        EXPECT_EQ(body["current"], expected);
        ASSERT_EQ(body["rows"].size(), 30u);
        // The time is read before the request, so the second may change in between; hence the
        // tolerance of one.
        EXPECT_NEAR(body["rows"][29]["time"].number(), now, 1);
        EXPECT_THAT(body["rows"][0]["recovery"].string(), testing::MatchesRegex("[0-9]+%"));
    }

    const Json bands = bodyOf("BaGuoLianJun.GetActivityReward")["personAward"];
    ASSERT_EQ(bands.size(), 9u);
    // The first band has an empty award list and the second has no award key, two forms that must
    // stay distinct.
    EXPECT_EQ(bands[0]["award"], Json::array());
    EXPECT_FALSE(bands[1].has("award"));
    EXPECT_EQ(bands[8]["lastRank"], Json(100));
    const Json bossNotices = bodyOf("BaGuoLianJun.FindBossNotices");
    for (const Json& notice : bossNotices["notice"]) {
        EXPECT_GE(notice["damage"].count(), 1);
        EXPECT_LE(notice["damage"].count(), 10'000'000'000);
    }
}

TEST_F(BattleFixtures, CommandsThatTheScreensSendWithoutAnEntryStayWithoutOne) {
    // A fixture added for one of these commands makes this test fail, so that a new entry here is
    // a deliberate change.
    for (const char* cmd : {"DesertBoss.Refresh", "ExploreDesertCity.AcceptInvite", "Havoc.EnterPillar", "Havoc.Repair",
                            "Havoc.RankAward"})
        EXPECT_FALSE(fakeData::findFixture(cmd)) << cmd;
}
