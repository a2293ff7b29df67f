/*
 * Covers the event bus, list helpers and head marks. Listeners are bound to a Lifetime and fall
 * silent when it ends, list helpers count from 1 and clip ranges to the list, and marks are split
 * into an id and a decoration key.
 */
#include <gmock/gmock.h>

#include "lib/func/events.hpp"
#include "lib/func/lists.hpp"
#include "lib/func/marks.hpp"
#include "support/sandbox.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(EventBus, AListenerFallsSilentWithItsOwnerEvenInMidDelivery) {
    Sandbox sandbox;
    Lifetime first;
    Lifetime second;
    std::vector<Count> heard;
    const auto note = [&](const events::ItemCountChange& change) { heard.push_back(change.addNum); };
    func::addEventListener(first, events::roleItemNumChange, note);
    func::addEventListener(first, events::roleItemNumChange, note);
    func::addEventListener(first, events::roleItemNumChange,
                           [&](const auto&) { func::dispatchEvent(events::goldNumChange); });
    // Runs inside the first delivery, before the last listener has had its turn. Were that
    // listener still called, heard would hold a third 3. The order of registration matters here.
    func::addEventListener(first, events::goldNumChange, [&] { second.end(); });
    func::addEventListener(second, events::roleItemNumChange, note);

    func::dispatchEvent(events::roleItemNumChange, {.id = 7, .addNum = 3});
    first.end();
    func::dispatchEvent(events::roleItemNumChange, {.id = 7, .addNum = 4});
    EXPECT_THAT(heard, ElementsAre(3, 3));
}

TEST(Lists, ASubListHasOneElementMoreThanAskedFor) {
    const std::vector list = {1, 2, 3, 4, 5};
    EXPECT_THAT(func::tableSub(list, 2, 2), ElementsAre(2, 3, 4));
    // A start before the list is moved to its first element, and the count then applies from
    // there. A count of 0 gives nothing, despite the extra element otherwise returned.
    EXPECT_THAT(func::tableSub(list, -3, 1), ElementsAre(1, 2));
    EXPECT_THAT(func::tableSub(list, 4, 9), ElementsAre(4, 5));
    EXPECT_THAT(func::tableSub(list, 2, 0), IsEmpty());
}

TEST(Lists, SortsAreStableOnlyUnderAStrictComparison) {
    std::vector list = {21, 11, 12};
    EXPECT_THAT(func::newSort(list, [](int left, int right) { return left / 10 < right / 10; }),
                ElementsAre(11, 12, 21));
    list = {11, 12};
    // Equal tens compare true both ways, which swaps 11 and 12. Such a comparison breaks the
    // requirements of std::sort, so it cannot simply be passed on to that.
    EXPECT_THAT(func::sort(list, [](int left, int right) { return left / 10 >= right / 10; }), ElementsAre(12, 11));
}

TEST(Lists, APathEndsAtAMissingOrFalseStep) {
    Json block = Json::parse(R"({"rows":[{"n":1}],"off":false})").value();
    func::setTableData(block, {"rows", 1, "n"}, 2);
    // Neither a missing row nor a false value on the way is created or replaced, so this write and
    // the next leave the block alone.
    func::setTableData(block, {"rows", 2, "n"}, 3);
    func::setTableData(block, {"off", "n"}, 4);
    EXPECT_EQ(block.dump(), R"({"off":false,"rows":[{"n":2}]})");
    EXPECT_EQ(func::getTableData(block, {"rows", 1, "n"}), 2);
    EXPECT_FALSE(func::getTableData(block, {"off"}).exists());
}

TEST(Lists, AwardsMergeOnlyWhenTheAttributeMatchesToo) {
    // The first and third awards agree in their first three fields, so 3 and 4 add up to 7 at the
    // place of the first.
    EXPECT_EQ(func::processAwardTable({{2, 5, 0, 3}, {2, 5, 1, 1}, {2, 5, 0, 4}}),
              (Awards{{2, 5, 0, 7}, {2, 5, 1, 1}}));
}

TEST(Marks, GiveTheirIdAndDecoration) {
    Sandbox sandbox;
    // Decoration parts that are all zeros, "00" included, count as none. "13_0_0_1" has four parts
    // rather than five and falls back to the default key, while an empty mark gives an empty key.
    const std::tuple<const char*, std::optional<int>, const char*> cases[] = {
        {"1001", 1001, "default"},   {"5_00_0_0_0", 5, "default"}, {"1008_0_2_0_1", 1008, "0_2_0_1"},
        {"7_0_x_0_0", 7, "0_x_0_0"}, {"13_0_0_1", 13, "default"},  {"x_0_0_0_0", std::nullopt, "default"},
        {"", std::nullopt, ""}};
    for (const auto& [mark, id, key] : cases) {
        const func::Mark read = func::getHeadIdByHeadMark(mark);
        EXPECT_EQ(read.id, id) << mark;
        EXPECT_EQ(read.decorationKey, key) << mark;
    }
    // All marks share one sandbox, so the message may appear once over the whole table.
    EXPECT_THAT(sandbox.log(), testing::Contains(testing::HasSubstr("组件数量有误")).Times(1));
}
