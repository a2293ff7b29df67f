/*
 * Checks the activity's rules by calling the model, the geometry and the notice reader directly,
 * and compares their results with figures worked out by hand. Most tests run a table of cases
 * through one loop and stream the inputs, so that a failure names its row. The price and walk
 * tests build a fresh model per row and read several results from it. The scale test alone starts
 * a client, because its results are texts and pictures on the screen.
 */
#include <gmock/gmock.h>

#include "lib/common/characters.hpp"
#include "scenes/9YearSilkroad/main/geometry.hpp"
#include "scenes/9YearSilkroad/main/model.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"

namespace {

using silkRoad::Model;
constexpr int token = 344;

// Tier i gets the ordinal firstOrdinal + i and costs prices[i] tokens: {10, 20, 30} from 1 prices
// the first, second and third exchange. Starting from 0 shifts the tiers down, so six prices cover
// ordinals 0 to 5. The index is fixed at 7, which the queries below must use.
silkRoad::ExchangeEntry entryPriced(std::vector<Count> prices, Count limit, Count curBuys, Count firstOrdinal = 1) {
    silkRoad::ExchangeEntry entry{.index = 7, .item = {2, 1, 0, 1}, .limit = limit, .curBuys = curBuys};
    for (std::size_t i = 0; i < prices.size(); ++i)
        entry.costCfg.push_back(
            {.nums = firstOrdinal + static_cast<Count>(i), .cost = {2, token, 0, double(prices[i])}});
    return entry;
}

// The purse holds the same item that the tiers cost, so what is affordable depends on the amounts
// alone.
std::shared_ptr<Model> modelWith(silkRoad::ExchangeEntry entry, Count tokens) {
    auto model = std::make_shared<Model>();
    model->shopInfo = {std::move(entry)};
    model->roleInfo.exchangeProp = {2, token, 0, double(tokens)};
    return model;
}

}

TEST(SilkRoadRules, PricesAndAffordableCountsFollowTheTiers) {
    // In the first row one of three is bought, so the next costs 20 and two cost 20 + 30 = 50; 45
    // tokens pay for one. In the fourth, 3 + 3 + 4 = 10 buys exactly three. In the last, three are
    // left under the limit but only the fourth and fifth have a tier, so two can be made.
    const struct {
        std::vector<Count> prices;
        Count limit, curBuys, tokens, firstOrdinal;
        std::optional<Count> next, nextTwo;
        Count affordable;
        bool isCanExchange;
    } cases[] = {
        {{10, 20, 30}, 3, 1, 45, 1, 20, 50, 1, true},
        {{10, 20, 30}, 3, 1, 5, 1, 20, 50, 0, false},
        {{10, 20, 30}, 3, 3, 100, 1, 30, std::nullopt, 0, false},  // sold out: the last price
        {{3, 3, 4, 5, 5}, 5, 0, 10, 1, 3, 6, 3, true},
        // Tiers from 0 to 5 with a limit of 6: the sixth exchange has no price and cannot be made.
        {{1, 1, 1, 1, 1, 1}, 6, 5, 100, 0, std::nullopt, std::nullopt, 0, false},
        {{1, 1, 1, 1, 1, 1}, 6, 3, 100, 0, 1, 2, 2, true},
    };
    for (const auto& [prices, limit, curBuys, tokens, firstOrdinal, next, nextTwo, affordable, isCanExchange] : cases) {
        const auto model = modelWith(entryPriced(prices, limit, curBuys, firstOrdinal), tokens);
        const std::optional<AwardTuple> price = model->getPropCurCost(7);
        EXPECT_EQ(price ? std::optional(price->count()) : std::nullopt, next) << curBuys << " of " << limit;
        // The total for two does not look at the purse: the second row expects 50 with 5 tokens in
        // hand. It is empty when fewer than two priced exchanges remain.
        EXPECT_EQ(model->getAppointCost(7, 2), nextTwo) << curBuys << " of " << limit;
        EXPECT_EQ(model->getCanExchangeNums(7, limit, curBuys), affordable) << curBuys << " of " << limit;
        // This looks for anything affordable in the shop; with a single entry it must agree with a
        // count above zero.
        EXPECT_EQ(model->getIsCanExchange(), isCanExchange) << curBuys << " of " << limit;
    }
}

// With 15 cells of history, a walk of three to 17 drops two cells (17 - 15) and leaves 3 in front.
// To 20 it would be five, but no more go than were walked, so 4 leads. At 13 nothing is dropped.
TEST(SilkRoadRules, AWalkLeavesTheWalkerOnItsLastCellAndTrimsTheMapBehindHim) {
    const struct {
        Count from, to;
        Count firstLeft;
    } cases[] = {{14, 17, 3}, {17, 20, 4}, {10, 13, 1}};
    for (const auto& [from, to, firstLeft] : cases) {
        Model model;
        model.visibleHistoryCellCount = 15;
        model.roleInfo.gridIndex = from;
        for (Count index = 1; index <= 40; ++index) model.mapInfo.push_back({.index = index});
        std::vector<Count> path;
        for (Count index = from + 1; index <= to; ++index) path.push_back(index);
        // The steps are asked for before the trim, which moves gridIndex to the end of the path.
        EXPECT_EQ(model.getSteps(path), to - from);
        model.trimAfterWalk(path);
        EXPECT_EQ(model.roleInfo.gridIndex, to);
        EXPECT_EQ(model.mapInfo.front().index, firstLeft) << from << " to " << to;
    }
    EXPECT_EQ(Model().getSteps({}), 0);
}

TEST(SilkRoadRules, TheScaleShowsTheNearestTargetAndTheWindowOfTheWalkersSteps) {
    const Json players = {{{"rank", 9}, {"step", 16}, {"name", "甲"}}, {{"rank", 7}, {"step", 13}, {"name", "乙"}}};
    const Json achievements = {{{"step", 5}}, {{"step", 12}}, {{"step", 30}}};
    const struct {
        Count myStep, myRank;
        Json heads;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    } cases[] = {
        // The last better-ranked player is the target: 13 - 10 + 1 = 4 cells; the achievement 2 cells away wins,
        // and the marker still shows the player at 13.
        {10, 20, players, {"还差2格", "解锁成就", "40", "point_other"}, {"超越第"}},
        // Unranked, the last player of the list is the target: 11 - 9 + 1 = 3 cells, as far as the achievement, and
        // the player keeps it.
        {9,
         0,
         {{{"rank", 8}, {"step", 30}}, {{"rank", 7}, {"step", 11}}},
         {"还差3格", "超越第7名", "point_other"},
         {"解锁成就"}},
        // Nobody to pass: the marker's step is 0, below the player's.
        {25, 3, Json::array(), {"还差5格", "解锁成就", "50"}, {"超越第", "point_other"}},
    };
    for (const auto& [myStep, myRank, heads, shown, hidden] : cases) {
        Client game = Client::inMainCity();
        game.server().editNext("SilkRoad.Enter", [&](Json& reply) {
            reply.edit("Body")
                .set("dailyGain", Json::array())
                .set("personalAchieve", achievements)
                .set("viewData", {{"myStep", myStep}, {"myRank", myRank}, {"headInfos", heads}});
        });
        game.open(Scene::SCENE_NINEYEARSACTIVITY);
        // The label proves that the board is drawn; without this wait the hidden texts could be
        // missing merely because nothing is there yet.
        game.expect("前进格数");
        for (const char* text : shown) EXPECT_TRUE(game.sees(text)) << myStep << ": " << text;
        for (const char* text : hidden) EXPECT_FALSE(game.sees(text)) << myStep << ": " << text;
    }
}

// A column is 85 wide: cell 5 lies at 195 + 5 * 85 = 620, then the road turns back and reaches 195
// again at cell 10. Negative cells mirror the positive ones, so -3 lies where 3 does, at 450.
TEST(SilkRoadRules, TheRoadZigzagsAndTheWalkerFacesTheNextCell) {
    for (const auto& [index, x] :
         {std::pair{0, 195.0}, {5, 620.0}, {6, 535.0}, {10, 195.0}, {-1, 280.0}, {-3, 450.0}}) {
        EXPECT_EQ(silkRoad::gridPos(index, true).x, x) << index;
    }
    EXPECT_EQ(silkRoad::gridPos(2, true).y, -130);
    EXPECT_EQ(silkRoad::gridPos(2, false).y, -195);

    // The left-hand directions have no sequence of their own: they play the right-hand one with
    // xScale -1. From 5 to 6 the road turns back, so he faces left; cell 30 lies left of cell 1
    // and cell 34 right of it, which decides the side of the last two rows.
    const struct {
        Count from, to;
        std::string_view name, sequence;
        double xScale;
    } cases[] = {{3, 4, "right_top", "right_top", 1},
                 {5, 6, "left_top", "right_top", -1},
                 {9, 10, "left_top", "right_top", -1},
                 {10, 11, "right_top", "right_top", 1},
                 // From the last listed cell the walker looks back down to cell 1.
                 {30, 1, "right_bottom", "right_bottom", 1},
                 {34, 1, "left_bottom", "right_bottom", -1}};
    for (const auto& [from, to, name, sequence, xScale] : cases) {
        const silkRoad::Facing& facing =
            silkRoad::facingTowards(silkRoad::gridPos(from, false), silkRoad::gridPos(to, false));
        EXPECT_EQ(facing.name, name) << from << " to " << to;
        EXPECT_EQ(facing.sequence, sequence) << from << " to " << to;
        EXPECT_EQ(facing.xScale, xScale) << from << " to " << to;
    }
}

// The notices wait on the ticker poll after poll; each keeps of its name what a line draws.
TEST(SilkRoadRules, ANoticeKeepsOfItsNameWhatALineDraws) {
    const std::string huge = longText("驼", 100'000);
    const silkRoad::Notice notice = silkRoad::readNotice({{"noticeId", 1}, {"name", huge}});
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long strings; the size is
    // enough to judge it.
    EXPECT_TRUE(notice.name == common::clipped(huge, common::longestRowText)) << notice.name.size() << " bytes kept";
}
