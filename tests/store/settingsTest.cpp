/*
 * Tests the id tables and the design data read into them. The first test builds a small table by
 * hand; the others read the shipped settings inside a Sandbox and check sizes, references between
 * tables, filter patterns and how long a change to a loaded table lasts.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/core/moduleState.hpp"
#include "store/settings/achievement.hpp"
#include "store/settings/audit.hpp"
#include "store/settings/dragon.hpp"
#include "store/settings/harem.hpp"
#include "store/settings/minister.hpp"
#include "store/settings/ministerPK.hpp"
#include "store/settings/recharge.hpp"
#include "store/settings/treasure.hpp"
#include "support/sandbox.hpp"

namespace {

template <class Row>
bool isGapless(const IdTable<Row>& table) {
    // length() stops at the first missing id, while the iterators walk all the rows, so a row
    // beyond a gap makes the two differ.
    return table.length() == std::distance(table.begin(), table.end());
}

TEST(IdTable, LengthEndsAtTheFirstGapAndWildIdsFindNothing) {
    // Counting starts at id 1: with 0, 1 and 3 present the length is 1, and setting 2 joins 1 to 3
    // and makes it 3. Row 0 can be read but is not counted.
    IdTable<int> table = readIntegerTable({{"0", 5}, {"1", 10}, {"3", 30}});
    EXPECT_EQ(table.length(), 1);
    table.set(2, 20);
    EXPECT_EQ(table.length(), 3);
    EXPECT_EQ(table.get(0), 5);
    // Cut to 32 bits this id would be 1, which has a row; finding nothing shows that the id is
    // compared in full.
    EXPECT_EQ(table.find((Count{1} << 32) + 1), nullptr);
}

TEST(DesignData, TablesThatSizeTheStoreHaveNoGaps) {
    Sandbox box;
    EXPECT_EQ(gSetting::minister().length(), 31);
    EXPECT_EQ(gSetting::harem().length(), 224);
    EXPECT_EQ(gSetting::haremUpgrade().length(), 13);
    EXPECT_EQ(gSetting::achieve1().length(), 18);
    EXPECT_GE(gSetting::treasure().length(), 318);
    EXPECT_TRUE(isGapless(gSetting::treasure()));
    EXPECT_EQ(gSetting::minister().get(1).talent, (Quadruple{4, 2, 1, 3}));
}

TEST(DesignData, TablesAgreeWithEachOther) {
    Sandbox box;
    std::set<int> bookPositions;
    for (const auto& [itemId, position] : gSetting::bookIds()) {
        EXPECT_GT(gSetting::treasure().get(itemId).factor, 0) << itemId;
        bookPositions.insert(position);
    }
    // The set drops repeated positions, so two books sharing one would not count twice towards the
    // product.
    EXPECT_EQ(bookPositions.size(), allAttributes.size() * gSetting::bookAdd().military.size());

    for (const auto& price : gSetting::newTreasure().props) EXPECT_TRUE(gSetting::treasure().contains(price.id));
    for (const auto& [id, beauty] : gSetting::harem()) EXPECT_FALSE(beauty.name.empty() || beauty.skill.empty()) << id;
    // Starts at 1 because each level is compared with the one below, which makes row 0 necessary
    // too.
    for (int vip = 1; vip <= 21; ++vip) {
        EXPECT_GT(gSetting::VIPmax().get(vip).at("recharge"), gSetting::VIPmax().get(vip - 1).at("recharge"));
    }
    for (const auto& artifact : gSetting::dragon().artifact) {
        EXPECT_EQ(artifact.title.length(), artifact.cost.length());
        EXPECT_EQ(artifact.addition.length(), artifact.cost.length());
    }
    // A duel never draws the same line twice in a row.
    for (const Attribute attribute : allAttributes)
        EXPECT_GT(gSetting::ministerPK().fightTask.lines[attribute].exchanges.size(), 1U);
}

TEST(DesignData, AuditPatternsFindLinksAndWordsByCase) {
    Sandbox box;
    const auto isFound = [](const std::string& words) {
        return std::ranges::any_of(gSetting::tAuditFilterStr(), [&](const std::string& pattern) {
            return std::regex_search(words, std::regex(pattern));
        });
    };
    // The patterns are searched for anywhere in the words, and std::regex heeds case by default:
    // the lower-case link is found, the upper-case HTTP below is not.
    for (const char* words : {"见http://a.b-c", "加Q群", "online"}) EXPECT_TRUE(isFound(words)) << words;
    EXPECT_FALSE(isFound("HTTP 万岁"));
}

TEST(DesignData, ChangesOutlastALoginButNotARestart) {
    Sandbox box;
    // find() gives a pointer to the row in the loaded table, so this changes what later get()
    // calls see until the table is unloaded.
    gSetting::treasure().find(82)->title = "战书";
    moduleStates::unload(Until::login);
    EXPECT_EQ(gSetting::treasure().get(82).title, "战书");
    moduleStates::unload(Until::restart);
    EXPECT_EQ(gSetting::treasure().get(82).title, "挑战书");
}

}  // namespace
