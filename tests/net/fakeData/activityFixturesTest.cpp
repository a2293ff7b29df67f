// The rules of the coded fixtures of the timed activities and the mini-games.
#include <set>

#include "engine/core/clocks.hpp"
#include "engine/core/text.hpp"
#include "fixtureTest.hpp"
#include "lib/common/characters.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "store/settings/activities.hpp"
#include "support/freshStore.hpp"

using testing::Each;
using testing::ElementsAre;

namespace {

constexpr int manyDraws = 200;

class ActivityFixtures : public FreshStore {
protected:
    // Sets the server clock before each test body, so that a fixture which reads the device's
    // clock gives a visibly different stamp from one which reads the server's.
    ActivityFixtures() { timeMod::updateTime(UnixStamp(serverTime)); }

    // Takes one field from every row and keeps the row order, so a matcher on the result checks
    // both the values and their sequence.
    static std::vector<Count> column(const Json& rows, std::string_view key) {
        return rows.list([key](const Json& row) { return row[key].count(); });
    }

    /// Far from the device's clock.
    static constexpr Count serverTime = 1'700'000'000;
};

}

TEST_F(ActivityFixtures, TheRouletteIsOnePyramidSentTwice) {
    const Json list = bodyOf("Boisterous.EnterRoulette")["list"];
    const Json& slots = list["mainList"]["awardList"];

    EXPECT_EQ(list["subList"], slots);
    // Ten slots in rows of one, two, three and four. Only the slot at the top is deluxe.
    EXPECT_THAT(column(slots, "layer"), ElementsAre(1, 2, 2, 3, 3, 3, 4, 4, 4, 4));
    EXPECT_THAT(column(slots, "isDeluxe"), ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    const Json spin = bodyOf("Boisterous.Wager");
    // A won index counts slots from 1, as nth does, while brackets on a list count from 0. A spin
    // may win any slot but the deluxe one.
    for (const Json& won : spin["awardList"]) EXPECT_EQ(slots.nth(won["index"].count())["isDeluxe"], Json(0));
}

TEST_F(ActivityFixtures, EachNoticePairUsesItsOwnNames) {
    struct Case {
        std::string module, pageKey, pageList, newList;
        std::size_t fewest, awardSize;
    };
    // The columns after the module are the key of the page number, the key of the page's rows, the
    // key of the new notices, the smallest number of new notices and the awards per row. Only
    // LongPan may report no new notice at all.
    for (const Case& pair : {Case{"Boisterous", "current", "rows", "messageList", 1, 1},
                             Case{"LongPan", "currentPage", "list", "newList", 0, 1},
                             Case{"Fortune", "currentPage", "rows", "messageList", 1, 4}}) {
        SCOPED_TRACE(pair.module);
        const Json history = bodyOf(pair.module + ".Notice");
        // Without a page in the request the reply names page 3. A page that is sent comes back
        // unchanged, and that includes 0, which must not be taken for a missing one.
        EXPECT_EQ(history[pair.pageKey], Json(3));
        EXPECT_EQ(history[pair.pageList][9]["award"].size(), pair.awardSize);
        for (const int page : {0, 40})
            EXPECT_EQ(bodyOf(pair.module + ".Notice", {{"page", page}})[pair.pageKey], Json(page));

        std::set<std::size_t> counts;
        for (int draw = 0; draw < manyDraws; ++draw)
            counts.insert(bodyOf(pair.module + ".NewNotice")[pair.newList].size());
        // The set is ordered, so its first and last elements are the smallest and largest counts
        // drawn. Both are compared for equality: a range that is too narrow fails as well as one
        // that is too wide.
        EXPECT_EQ(*counts.begin(), pair.fewest);
        EXPECT_EQ(*counts.rbegin(), 3u);

        // The mere presence of lastNoticeTime raises the largest count from 3 to 10, even with the
        // value 0.
        std::set<std::size_t> laterCounts;
        for (int draw = 0; draw < manyDraws; ++draw)
            laterCounts.insert(bodyOf(pair.module + ".NewNotice", {{"lastNoticeTime", 0}})[pair.newList].size());
        EXPECT_EQ(*laterCounts.begin(), pair.fewest);
        EXPECT_EQ(*laterCounts.rbegin(), 10u);
    }
}

TEST_F(ActivityFixtures, ASilkRoadMoveWalksTheChosenOrRolledSteps) {
    const Json chosen = bodyOf("SilkRoad.Move", {{"gridIndex", 11}, {"step", 4}});
    // Four steps from cell 11 pass 12, 13, 14 and 15, and the last of them becomes myStep. One new
    // cell is added for each step, numbered on from the 60 cells that entering lays out.
    EXPECT_THAT(chosen["gridIndexList"].counts(), ElementsAre(12, 13, 14, 15));
    EXPECT_EQ(chosen["viewData"]["myStep"], Json(15));
    EXPECT_THAT(column(chosen["viewData"]["newMapData"], "index"), ElementsAre(61, 62, 63, 64));

    // A step of 0 is a chosen step and walks nowhere; it must not fall back to a roll.
    EXPECT_TRUE(bodyOf("SilkRoad.Move", {{"step", 0}})["gridIndexList"].empty());

    std::set<Count> lastCells;
    for (int draw = 0; draw < manyDraws; ++draw)
        lastCells.insert(bodyOf("SilkRoad.Move")["viewData"]["myStep"].count());
    // With no fields sent the walk starts from cell 1 and rolls one to six, so it ends on 2 to 7.
    EXPECT_THAT(lastCells, ElementsAre(2, 3, 4, 5, 6, 7));
}

TEST_F(ActivityFixtures, TheSilkRoadIsLaidOutAfreshOnEveryEntry) {
    const Json body = bodyOf("SilkRoad.Enter");
    const Json& cells = body["mapInfo"];
    ASSERT_EQ(cells.size(), 60u);
    for (const Json& cell : cells) {
        // The second number of a cell's reward is the cell's own index, which ties each reward to
        // its place on the map.
        EXPECT_THAT(cell["gridReward"][0].counts(), ElementsAre(2, cell["index"].count(), 0, 1));
        EXPECT_THAT(cell["propType"].count(), testing::AllOf(testing::Ge(1), testing::Le(2)));
    }
    const Json& laps = body["circleRewards"];
    ASSERT_EQ(laps.size(), 30u);
    EXPECT_EQ(laps[29]["isFinalRewards"], Json(true));
    EXPECT_EQ(laps[28]["isFinalRewards"], Json(false));

    for (const auto& [list, currency] : std::vector<std::pair<std::string, Count>>{{"lower", 101}, {"senior", 102}}) {
        SCOPED_TRACE(list);
        const Json& shop = body["shopInfo"][list];
        ASSERT_EQ(shop.size(), 6u);
        // The sixth row has id 16, as a string, in both shops, so an id picks out a row only
        // together with its list.
        EXPECT_EQ(shop[5]["id"], Json("16"));
        for (const Json& row : shop) EXPECT_LE(row["curBuys"].count(), row["limit"].count());
        EXPECT_THAT(column(shop[0]["costCfg"], "nums"), ElementsAre(0, 1, 2, 3, 4, 5));
        // The price rises by one with each purchase: after 5 purchases the next costs 6. The two
        // shops differ in the currency, 101 or 102.
        EXPECT_THAT(shop[0]["costCfg"][5]["cost"].counts(), ElementsAre(1, currency, 0, 6));
    }
}

TEST_F(ActivityFixtures, ActivityDataGoesByItsType) {
    const Json limited = bodyOf("SendOut.GetActivityData", {{"ActivityType", "LimitAward"}});
    // Read again after the reply, so the equality needs both readings to fall in the same second.
    const Count end = timelib::getServer2010Stamp().seconds + 600;
    EXPECT_EQ(limited["icoEndTime"], Json(end));
    // The number of items follows the limitAward settings, and all of them share the end time of
    // the icon.
    EXPECT_EQ(std::ssize(limited["actItemInfo"].items()), gSetting::limitAward().length());
    EXPECT_THAT(column(limited["actItemInfo"], "actEndTime"), Each(end));

    // Three outcomes are kept apart: a type with data, a known type whose envelope has a status
    // but no body, and an unknown type with no envelope at all. Hence envelopeOf here, as bodyOf
    // would not show the status.
    EXPECT_EQ(envelopeOf("SendOut.GetActivityData", {{"ActivityType", "OfficeFeast"}}).dump(), R"({"Stat":1})");
    EXPECT_TRUE(envelopeOf("SendOut.GetActivityData", {{"ActivityType", "Other"}}).isNull());
}

TEST_F(ActivityFixtures, TimesCountFromTheirOwnClocks) {
    const Json window = bodyOf("TopRankLottery.Enter")["config"]["activityCfg"];
    // The lottery window is measured from the device's clock, ten minutes to each side, while the
    // notices below use the server time set in the constructor. Moving either to the other clock
    // breaks its expectation.
    EXPECT_EQ(window["startTime"], Json(clocks::now() - 600));
    EXPECT_EQ(window["endTime"], Json(clocks::now() + 600));

    // 777600 seconds are nine days.
    EXPECT_EQ(bodyOf("ThemeCelebration.Enter")["priceEndTime"], Json(timelib::getCurrentStamp().seconds + 777600));
    EXPECT_THAT(column(bodyOf("SkinTheme.RefreshNotice")["noticeList"], "time"),
                ElementsAre(serverTime + 3, serverTime + 2, serverTime + 1));
}

TEST_F(ActivityFixtures, ThePrizeWheelFollowsTheRequest) {
    EXPECT_FALSE(bodyOf("LongPan.Enter").has("oneNeedGold"));
    EXPECT_FALSE(bodyOf("LongPan.Enter", {{"wheelType", 1}}).has("oneNeedGold"));
    // A wheelType that is missing, 1 or not a number gives the plain wheel; only 2 adds
    // oneNeedGold.
    EXPECT_FALSE(bodyOf("LongPan.Enter", {{"wheelType", "x"}}).has("oneNeedGold"));
    EXPECT_TRUE(bodyOf("LongPan.Enter", {{"wheelType", 2}}).has("oneNeedGold"));

    // Anything sent other than false asks for ten draws, so 0 gives ten. A missing value and false
    // give one.
    for (const auto& [isTen, count] :
         std::vector<std::pair<Json, std::size_t>>{{Json(), 1}, {false, 1}, {true, 10}, {0, 10}}) {
        const Json draw = bodyOf("LongPan.Draw", {{"isTen", isTen}});
        EXPECT_EQ(draw["awardList"].size(), count) << isTen;
        // The greyed indexes repeat the drawn ones in the order of the awards, duplicates
        // included.
        EXPECT_EQ(draw["newGreyIdxArr"].counts(), column(draw["awardList"], "index"));
    }

    EXPECT_TRUE(bodyOf("LongPan.EnterMall", {{"mallId", 2}})["curShopPropList"][0]["prices"][0].has("biZhong"));
    EXPECT_FALSE(bodyOf("LongPan.EnterMall", {{"mallId", 99}})["curShopPropList"][0]["prices"][0].has("biZhong"));
}

TEST_F(ActivityFixtures, ALitLampFollowsTheLastOne) {
    // The lit lamp is the last index plus one. A numeric string counts as its number, so "7"
    // lights 8, while a missing, null, non-numeric or array value counts as 0 and lights 1.
    // Nothing wraps at the end of the ten lamps: 10 lights 11.
    for (const auto& [last, index] : std::vector<std::pair<Json, int>>{
             {4, 5}, {0, 1}, {10, 11}, {"7", 8}, {Json(), 1}, {nullptr, 1}, {"x", 1}, {Json::array({3}), 1}}) {
        SCOPED_TRACE(last.dump());
        const Json pool = bodyOf("LotusLampGift.LightLotusLamp", {{"lampIndex", last}})["map"]["lampPool"];
        ASSERT_EQ(pool.size(), 1u);
        EXPECT_EQ(pool[0]["lampIndex"], Json(index));
        EXPECT_EQ(pool[0]["name"], Json(text::cat("name", index)));
        EXPECT_EQ(pool[0]["isMe"], Json(1));
    }

    std::set<Count> types;
    for (int draw = 0; draw < manyDraws; ++draw) {
        const Json lamps = bodyOf("LotusLampGift.Enter")["map"]["lampPool"];
        EXPECT_THAT(column(lamps, "lampIndex"), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
        EXPECT_EQ(lamps[6]["name"], Json("name7"));
        // isMe marks the lamp the player has just lit, so the first lamp on entry lacks the key.
        EXPECT_FALSE(lamps[0].has("isMe"));
        for (const Count type : column(lamps, "lampType")) types.insert(type);
    }
    EXPECT_THAT(types, ElementsAre(1, 2, 3));
}

TEST_F(ActivityFixtures, AMergeMoveEchoesOnlyTheCoordinatesSent) {
    const Json moved = bodyOf("TerritoryCombination.Move", {{"x", 3}, {"targetX", 5}, {"targetY", 6}});
    // Comparing the whole text also proves what is absent: y was not sent for the old cell, so it
    // is left out there instead of becoming 0.
    EXPECT_EQ(moved.dump(), R"({"delGridDatas":[{"x":3}],"newGridDatas":[{"id":2,"x":5,"y":6}]})");
}

TEST_F(ActivityFixtures, AVisitPlaysWordsOnlyWhenAskedTo) {
    const Json exams = bodyOf("MiniGame.Play", {{"gameType", 1}})["examList"];
    // The separator takes one place: three characters, the separator and five more make 9, and
    // five with five make 11. It therefore stands at index 3 in the first poem and at index 5 in
    // the second.
    EXPECT_EQ(exams[0]["poetryCfg"].size(), 9u);
    EXPECT_EQ(exams[1]["poetryCfg"].size(), 11u);
    const Json& separator = exams[0]["poetryCfg"][3];
    EXPECT_FALSE(separator.has("needFill"));
    EXPECT_EQ(bodyOf("MiniGame.StartWordGame", {{"gameType", 9}})["examList"][1]["poetryCfg"][5], separator);

    for (int draw = 0; draw < manyDraws; ++draw) {
        const Json game = bodyOf("MiniGame.Play")["gameInfo"];
        // Half is rounded up, so a board of 9 pieces is split at 5. One filled picture lies in 1
        // to 5 and the other in 5 to 9. The sorted check allows equal neighbours, so both may be
        // 5.
        const int pieces = game["rowNum"].integer() * game["colNum"].integer(), half = (pieces + 1) / 2;
        const Json& filled = game["examList"][1]["filledPicList"];
        EXPECT_TRUE(std::ranges::is_sorted(std::vector{1, filled[0].integer(), half, filled[1].integer(), pieces}))
            << game;
    }
}

TEST_F(ActivityFixtures, VisitorsAndTheVisitRankAreListsOfTheirOwnRows) {
    const std::string sharedStart = "要凑齐八个字";
    std::set<std::size_t> visitorCounts;
    for (int draw = 0; draw < manyDraws; ++draw) {
        const Json visitors = bodyOf("MiniGame.VisitRecords");
        ASSERT_TRUE(visitors.isArray());
        visitorCounts.insert(visitors.size());
        for (const Json& visitor : visitors) {
            EXPECT_EQ(visitor["userId"], Json(roleRtUtils::getSoleRoleId()));
            EXPECT_TRUE(visitor["userName"].string().starts_with(sharedStart));
            // The shared start has six characters, and one or two follow it. The length is taken
            // through ustring because size() on the UTF-8 string would count bytes, three for each
            // of these characters.
            EXPECT_THAT(common::ustring(visitor["userName"].string()).size(), testing::AnyOf(7u, 8u));
        }
    }
    EXPECT_EQ(*visitorCounts.begin(), 1u);
    EXPECT_EQ(*visitorCounts.rbegin(), 20u);

    const Json ranking = bodyOf("MiniGame.Rank");
    ASSERT_EQ(ranking.size(), 100u);
    for (const auto& [position, row] : ranking.byId()) {
        EXPECT_EQ(row["rank"], Json(position));
        // Each position has its own band of scores, 1 to 9 for the first and 991 to 999 for the
        // hundredth. The bands don't overlap, so scores rise strictly with the position.
        EXPECT_GE(row["score"].count(), 10 * position - 9);
        EXPECT_LE(row["score"].count(), 10 * position - 1);
    }
}

TEST_F(ActivityFixtures, EachDungeonAchievementHoldsItsOwnNumberOfEqualAwards) {
    std::set<std::size_t> counts;
    for (int draw = 0; draw < manyDraws; ++draw) {
        const Json achievements = bodyOf("ThemeDungeon.EnterAchievement")["achievementList"];
        ASSERT_EQ(achievements["list"].size(), 4u);
        for (const Json& achievement : achievements["list"]) {
            // Counts are gathered over all four achievements of every draw, 800 samples in all,
            // since each achievement has a length of its own.
            counts.insert(achievement["rewards"].size());
            for (const Json& reward : achievement["rewards"]) EXPECT_THAT(reward.counts(), ElementsAre(1, 50, 0, 5));
        }
    }
    EXPECT_EQ(*counts.begin(), 1u);
    EXPECT_EQ(*counts.rbegin(), 20u);
}

TEST_F(ActivityFixtures, TheCelebrationKeepsItsShapeWhateverIsDrawn) {
    // Few draws are enough here, because every draw must satisfy the relations and no rare extreme
    // has to turn up.
    for (int draw = 0; draw < 20; ++draw) {
        const Json body = bodyOf("ThemeCelebration.Enter");
        const Json& steps = body["progressData"]["progress"];
        // The steps split 100 evenly, so the first needs 100 divided by their number. With three
        // steps that is 33.33..., which is why the product is compared with a tolerance.
        EXPECT_NEAR(steps[0]["needNum"].number() * steps.size(), 100, 1e-9);
        for (const Json& day : body["eventData"]) {
            for (const Json& task : day["task"]) {
                EXPECT_LE(task["curNum"].count(), task["needNum"].count());
                EXPECT_THAT(task["awards"][1].counts(), ElementsAre(3, 142, 1, 1));
            }
            for (const Json& gift : day["gift"]) {
                EXPECT_EQ(gift.has("price"), gift["isGold"].integer() == 1);
                // A gift carries exactly one of price and productId. Together with the line
                // before, isGold 1 means a price and any other value a productId.
                EXPECT_NE(gift.has("price"), gift.has("productId"));
            }
        }
    }
}
