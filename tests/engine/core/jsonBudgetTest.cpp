#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/jsonBudget.hpp"
#include "engine/core/text.hpp"
#include "support/memory.hpp"
#include "support/threadClock.hpp"

namespace {

/// Every block that the heap hands out in this program, counted.
std::atomic<std::size_t> blocksMade = 0;

}

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
namespace {
[[maybe_unused]] const int countsBlocks = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t) { ++blocksMade; }, [](const volatile void*) {});
}
#else
void* operator new(std::size_t bytes) {
    ++blocksMade;
    if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#endif

// The cost that reading a text is bounded by is never below the heap that the values read from it take.

namespace {

/// The smallest limit within which the text is read.
std::size_t leastLimit(std::string_view text, std::size_t longestList = SIZE_MAX) {
    std::size_t low = 0, high = 64 * text.size() + 4096;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (json::parseWithin(text, middle, longestList)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

std::string listOf(std::size_t count, const std::string& item) {
    std::string text = "[";
    for (std::size_t index = 0; index < count; ++index) text += text::cat(index > 0 ? "," : "", item);
    return text + "]";
}

std::string objectOf(std::size_t count, std::string_view keyPrefix) {
    std::string text = "{";
    for (std::size_t index = 0; index < count; ++index)
        text += text::cat(index > 0 ? "," : "", "\"", keyPrefix, index, "\":0");
    return text + "}";
}

}

TEST(JsonBudget, TheCostOfATreeIsNeverBelowTheHeapThatItTakes) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"one-digit values", listOf(20'000, "0")},
        {"texts kept in place", listOf(20'000, "\"abcdefghijklmn\"")},
        {"texts just too long for a string's own room", listOf(20'000, "\"abcdefghijklmnop\"")},
        {"texts of two dozen characters", listOf(20'000, "\"abcdefghijklmnopqrstuvwx\"")},
        {"escaped texts that come in pieces", listOf(200, "\"" + std::string(6000, 'a') + "\\n" + "\"")},
        {"objects of one long key", listOf(10'000, "{\"abcdefghijklmnopq\":1}")},
        {"one object of many members", objectOf(20'000, "member")},
        {"one object of long keys", objectOf(20'000, "aVeryLongKeyOfAMember")},
        {"nested lists", listOf(5'000, "[[1,2],[3,[4]],[]]")},
    };
    for (const auto& [name, text] : cases) {
        const std::size_t limit = leastLimit(text);
        const std::size_t before = memory::heapInUse();
        const std::optional<Json> tree = json::parseWithin(text, limit);
        const std::size_t held = memory::heapInUse() - before;
        ASSERT_TRUE(tree.has_value()) << name;
        EXPECT_LE(held, limit) << name;
    }
}

namespace {

template <class Read>
double secondsOf(Read read) {
    const auto start = ThreadClock::now();
    read();
    return std::chrono::duration<double>(ThreadClock::now() - start).count();
}

/// The quickest of three readings: what a busy machine adds to a short one (its caches shared with other programs)
/// is not the reading's own cost.
template <class Read>
double leastSecondsOf(Read read) {
    return std::min({secondsOf(read), secondsOf(read), secondsOf(read)});
}

}

// A reply far over the budget is given up before its values take any memory, not after most of them have been built.
TEST(JsonBudget, ATextThatCouldOnlyBeReadOverTheLimitIsRefusedAtOnce) {
    const std::string text =
        listOf(100'000, R"({"rank":7,"uid":100007,"name":"宫中的第七位大臣","score":8999993,"awards":[[1,4,0,50]]})");
    std::optional<Json> tree;
    const double reading = secondsOf([&] { tree = json::parseWithin(text, SIZE_MAX - 1); });
    ASSERT_TRUE(tree.has_value());
    ASSERT_EQ(tree->size(), 100'000U);
    tree.reset();

    // Each row takes far more than three times its text, and the rows are all there is.
    const double refusing = leastSecondsOf([&] { tree = json::parseWithin(text, 3 * text.size()); });
    EXPECT_FALSE(tree.has_value());
    EXPECT_LT(refusing, reading / 4) << refusing << " s to refuse, " << reading << " s to read";
}

// What refuses a text before reading it must never refuse one that the reading takes within the limit: escapes, keys,
// spaces and empty lists are each counted at no more than they take.
TEST(JsonBudget, TheLeastCostOfATextIsBelowWhatItsReadingNeeds) {
    std::string escapes, pairs, newLines;
    for (int index = 0; index < 5'000; ++index) {
        escapes += "\\u00e9";
        pairs += "\\ud83d\\ude00";
        newLines += "\\n";
    }
    const std::string texts[] = {
        text::cat("\"", escapes, "\""),
        text::cat("[ \"", pairs, "\" , {} , [] ]"),
        text::cat("{\"", newLines, "\" : 1}"),
        listOf(2'000, R"({"a":"abcdefghijklmnopq", "bb" : [ {}, "abcdefghijklmno" ] })"),
        objectOf(3'000, "aVeryLongKeyOfAMember"),
    };
    for (const std::string& text : texts) {
        EXPECT_LT(json::leastCost(text), leastLimit(text)) << text.substr(0, 80);
        // Past the entries that a list keeps, nothing is counted that the reading does not build.
        for (const std::size_t longestList : {1, 3}) {
            EXPECT_LT(json::leastCost(text, longestList), leastLimit(text, longestList)) << text.substr(0, 80);
        }
    }
}

// A server's list keeps the entries that a screen could ever show; the rest are read past, and take no memory. An
// object is no list: a key past the others means as much as the first, and is kept.
TEST(JsonBudget, AListKeepsItsFirstEntriesAndTheRestTakeNothing) {
    // Lists and objects left out inside lists, and brackets and quotes in a text left out.
    const std::string text = R"({"a":["o\nne","t\nwo","th\nree","fo\nur"],"b":{"k1":1,"k2":[2,[3,4]],"k3":3,"k4":4},
        "c":[[[1],[2],[3],[4]],{"deep":[7,8,9,10]},[{"x":1},{"x":2},{"x":3},{"x":"fi\nve"}],"]}\"[{"],"d":"kept"})";
    const std::optional<Json> kept = json::parseWithin(text, SIZE_MAX, 3);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, *Json::parse(R"({"a":["o\nne","t\nwo","th\nree"],"b":{"k1":1,"k2":[2,[3,4]],"k3":3,"k4":4},
        "c":[[[1],[2],[3]],{"deep":[7,8,9]},[{"x":1},{"x":2},{"x":3}]],"d":"kept"})"));
    EXPECT_EQ(json::parseWithin(text, SIZE_MAX, 1),
              Json::parse(R"({"a":["o\nne"],"b":{"k1":1,"k2":[2],"k3":3,"k4":4},"c":[[[1]]],"d":"kept"})"));
    // A long escaped text comes in pieces, which are not gathered for one left out.
    const std::string longText = text::cat(R"([1,")", std::string(4 << 20, 'a'), R"(\n"])");
    EXPECT_EQ(json::parseWithin(longText, 1 << 20, 1), Json({1}));

    constexpr std::size_t rows = 100'000, longestList = 2'000;
    const std::string ranking =
        listOf(rows, R"({"rank":7,"uid":100007,"name":"宫中的第七位大臣","score":8999993,"awards":[[1,4,0,50]]})");
    const std::size_t before = blocksMade;
    const std::optional<Json> tree = json::parseWithin(ranking, SIZE_MAX - 1, longestList);
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ(tree->size(), longestList);
    EXPECT_LT(blocksMade - before, 10 * longestList) << "blocks for the rows kept alone";
    EXPECT_LT(json::leastCost(ranking, longestList), json::leastCost(ranking) / 10);
#ifdef __SANITIZE_ADDRESS__
    // What is left out is walked past, not read, which under the sanitizers is far the quicker.
    const double whole = secondsOf([&] { json::parseWithin(ranking, SIZE_MAX - 1); });
    const double cut = leastSecondsOf([&] { json::parseWithin(ranking, SIZE_MAX - 1, longestList); });
    EXPECT_LT(cut, whole / 4) << cut << " s for the first rows, " << whole << " s for all";
#endif
}

// Under the sanitizers every block costs far more than the characters it holds, so a row of a long list takes a few for
// each list and object, one for each long text, and none besides: none for a text on its way into its value, nor for
// the positions of a row's members as they are put in order.
TEST(JsonBudget, ARowOfALongListTakesABlockOnlyForWhatItHolds) {
    constexpr std::size_t rows = 20'000;
    // An object (its record, its block of members and the list they gather in), a long name, and two lists (each its
    // record and its items).
    constexpr std::size_t blocksInARow = 3 + 1 + 2 * 2;
    const std::string text =
        listOf(rows, R"({"rank":7,"uid":100007,"name":"宫中的第七位大臣","score":8999993,"awards":[[1,4,0,50]]})");
    const std::size_t before = blocksMade;
    const std::optional<Json> tree = json::parseWithin(text, SIZE_MAX - 1);
    const std::size_t made = blocksMade - before;
    ASSERT_TRUE(tree.has_value());
    EXPECT_LT(made, rows * blocksInARow + rows / 2) << made / rows << " blocks a row";
}

// What a list leaves out is not built, but a text is JSON or not whatever its length: one whose left-out entries are
// not is refused as a whole, and one that is, however deep or odd, is read.
TEST(JsonBudget, WhatAListLeavesOutMustStillBeJson) {
    // With the list around them, 129 lists deep and 128, the most that a text may nest.
    const std::string tooDeep = std::string(128, '[') + std::string(128, ']');
    const std::string deepest = std::string(127, '[') + std::string(127, ']');
    const struct {
        std::string text;
        std::optional<Json> kept;
    } cases[] = {
        {"[1,2,3,@@@ not json @@@]", std::nullopt},
        {"[1,2,3,]", std::nullopt},
        {"[1,2,3 4]", std::nullopt},
        {"[1,2,[3}]", std::nullopt},
        {R"([1,2,{"a":1,}])", std::nullopt},
        {R"([1,2,"open])", std::nullopt},
        {R"([1,2,"a\x"])", std::nullopt},
        {R"({"list":[1,2,3,nul],"Stat":1})", std::nullopt},
        {"[1,2," + tooDeep + "]", std::nullopt},
        {"[1,2," + deepest + "]", Json({1, 2})},
        {R"([1,2, [3,{"a":[4]}] , " ]\"[{" ,null])", Json({1, 2})},
        {R"({"list":[1,2,3],"Stat":1})", Json({{"list", {1, 2}}, {"Stat", 1}})},
    };
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(Json::parse(text).has_value(), kept.has_value()) << text.substr(0, 60);
        EXPECT_EQ(json::parseWithin(text, SIZE_MAX, 2), kept) << text.substr(0, 60);
        EXPECT_EQ(json::parseWithin(text, 1 << 20, 2), kept) << text.substr(0, 60);
    }
}
