/*
 * Checks the counts, titles, prices, uses and time limits of items. An id may be in the shipped
 * tables, in the server's superProps().byId, in both or in neither, and the answers depend on
 * which. An unknown id gives an empty result, not an error. Limits are judged against the clock,
 * which the last test moves with timeMod::updateTime.
 */
#include "modules/player/propMod.hpp"

#include "engine/core/search.hpp"
#include "modules/system/timeMod.hpp"
#include "support/freshStore.hpp"

using namespace propMod;
using gEnum::Prop;

namespace {

constexpr int serverItem = 2060;
constexpr int unknownItem = 9999;

class Items : public FreshStore {
protected:
    Items() { define(serverItem).title = "表情包"; }

    // Returns the stored entry itself, so a test can fill in an item field by field after the
    // constructor has given it a title.
    static gConfigure::SuperProp& define(int id) { return gConfigure::superProps().byId[id]; }
};

}  // namespace

TEST_F(Items, CountsWorkForBothKindsAndIgnoreUnknownIds) {
    for (const int id : {5, serverItem}) {
        setPropNumber(id, 1);
        addPropNumber(id, 2);
        EXPECT_EQ(getPropNumber(id), 3);
        // Taking more than he holds stops at zero: 3 - 5 leaves 0.
        subPropNumber(id, 5);
        EXPECT_EQ(getPropNumber(id), 0);
    }
    addPropNumber(unknownItem, 1);
    EXPECT_EQ(getPropNumber(unknownItem), std::nullopt);
    EXPECT_EQ(isSuperProp(unknownItem), std::nullopt);
    EXPECT_EQ(getPropCfg(unknownItem, &PropCfg::title), "");
    EXPECT_EQ(getPropCfg(serverItem, &PropCfg::title), "表情包");
}

// A reply's tuple tells how many he holds only when it names the item and its count.
TEST_F(Items, ATupleWithoutItsCountKeepsWhatHeHolds) {
    setPropNumber(serverItem, 7);
    // The id sits at index 1 and the count at index 3: the first tuple ends before the count, the
    // second before the id, and the third has text where the id belongs.
    for (const Json& tuple : {Json::array({4, serverItem, 0}), Json::array({4}), Json::array({4, "x", 0, 3})})
        takeHeldNumber(tuple);
    EXPECT_EQ(getPropNumber(serverItem), 7);
    takeHeldNumber(Json::array({4, serverItem, 0, 2}));
    EXPECT_EQ(getPropNumber(serverItem), 2);
}

TEST_F(Items, AnIdOfBothKindsIsServedAsTheShippedItem) {
    EXPECT_EQ(isSuperProp(5), false);
    define(5).number = 8;
    define(5).useType = 2;

    EXPECT_EQ(isSuperProp(5), true);
    // The server's 8 and its useType 2 are both passed over, although isSuperProp says true; that
    // answer does not tell where the count comes from.
    EXPECT_EQ(getPropNumber(5), 0);
    EXPECT_EQ(getPropCfg(5, &PropCfg::title), gSetting::treasure().get(5).title);
    EXPECT_EQ(getPropUseType(5), Prop::USETYPE_NONE);
}

TEST_F(Items, ANegativePriceSaysHowTheItemIsUsed) {
    // A price below zero is a code for the use: -2 reads as price 0 and USETYPE_SEND.
    const auto* gift = findBy(gSetting::newTreasure().props, &gSetting::PropPrice::price, -2);
    ASSERT_TRUE(gift);
    EXPECT_EQ(getPropPrice(gift->id), 0);
    EXPECT_EQ(getPropUseType(gift->id), Prop::USETYPE_SEND);

    EXPECT_EQ(getPropUseType(serverItem), Prop::USETYPE_NONE);
    define(serverItem).useType = 4;
    EXPECT_EQ(getPropUseType(serverItem), Prop::USETYPE_SINGLE);

    EXPECT_EQ(getPropUseType(treasureMapId), Prop::USETYPE_NONE);
    gConfigure::isCanUseTreasureMap() = true;
    EXPECT_EQ(getPropUseType(treasureMapId), Prop::USETYPE_USE);
}

TEST_F(Items, ALimitHoldsFromItsFirstSecondToItsLast) {
    const UnixStamp first(100), last(200);
    gConfigure::treasureLimit()[5] = {.startTime = first, .endTime = last};
    gConfigure::ministerTreasureLimit() = {
        .ministerIdList = {7}, .itemInfo = {{.id = 5, .startStamp = first, .endStamp = last, .limitMax = 3}}};

    for (const auto& [now, isCanUse] : {std::pair{99, true}, {100, false}, {200, false}, {201, true}}) {
        timeMod::updateTime(UnixStamp(now));
        // Outside the period an entry still comes back, with isCanUse true; only an id without a
        // limit, such as 6, gives none.
        EXPECT_EQ(getTreasureLimit(5)->isCanUse, isCanUse) << now;
        const MinisterItemLimit limit = getMinisterTreasureLimit(7, 5);
        EXPECT_TRUE(limit.isHasLimit);
        EXPECT_EQ(limit.isCanUse, isCanUse) << now;
        // limitMax is filled in only while the limit holds, so a caller must test it before
        // reading it.
        EXPECT_EQ(limit.limitMax.has_value(), !isCanUse) << now;
    }
    EXPECT_FALSE(getTreasureLimit(6));
    EXPECT_FALSE(getMinisterTreasureLimit(8, 5).isHasLimit);
}
