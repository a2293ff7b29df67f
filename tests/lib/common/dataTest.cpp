/*
 * Exercises the helpers for JSON tables, numbers, small files, the platform version, the debug log
 * and bounded queues with fixed inputs and exact results. Tests that touch files, the device or
 * the log first build a Sandbox and then work through it, while the others call plain functions on
 * local values.
 */
#include <gmock/gmock.h>

#include "lib/common/bounded.hpp"
#include "lib/common/debugLog.hpp"
#include "lib/common/files.hpp"
#include "lib/common/numbers.hpp"
#include "lib/common/platform.hpp"
#include "lib/common/tables.hpp"
#include "support/sandbox.hpp"

using namespace common;
using namespace testing;

namespace {

Json parsed(std::string_view text) { return Json::parse(text).value(); }

}

TEST(Tables, MergingDescendsWhereasJoiningReplaces) {
    Json target = parsed(R"({"a":{"x":1},"list":[1,2,3],"flat":5})");
    const Json source = parsed(R"({"a":{"y":2},"list":[null,9],"flat":{"z":3}})");
    // Every key of target also occurs in source, and the later table wins whole: "a" ends as
    // {"y":2}, without its "x".
    EXPECT_EQ(fCatTab({target, source}), source);

    // Target changes in place. Lists merge by position: null leaves the 1, 9 replaces the 2, and
    // the 3 has no counterpart and stays. The number 5 cannot be descended into, so the object
    // replaces it.
    fCopyTwoTab(target, source);
    EXPECT_EQ(target, parsed(R"({"a":{"x":1,"y":2},"list":[1,9,3],"flat":{"z":3}})"));
}

TEST(Tables, ShufflingMovesEveryEntry) {
    std::vector source = {1, 2, 3, 4};
    EXPECT_THAT(common::shuffle(source), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_THAT(source, IsEmpty());
}

TEST(Numbers, LongNumbersKeepEveryDigit) {
    EXPECT_EQ(getLongNum(12345), "12345");
    EXPECT_EQ(getLongNum(1.5e15), "1500000000000000");
    EXPECT_EQ(getLongNum(123456789012349), "123456789012349");
}

TEST(Numbers, CurvesPassThroughTheirPoints) {
    EXPECT_EQ(linearFunction(10, 1, 2, 6, 2), 4);
    EXPECT_EQ(linearFunction(10, 6, 2, 6, 2), 4);
    EXPECT_EQ(parabolaFunction(8, 2, 2, 6), 5);
    EXPECT_EQ(parabolaFunctionSubsection(0, 8, 2, 6, 4, 2), 20);
    EXPECT_EQ(parabolaFunctionSubsection(0, 8, 2, 6, 4, 8), 5);
}

TEST(SmallFiles, OnlyARealByteOrderMarkIsDropped) {
    Sandbox sandbox;
    files::write(folders::root(Directory::documents) / "marked", "\xEF\xBB\xBFone\r\n\ntwo\n");
    files::write(folders::root(Directory::documents) / "plain", "plain");
    copyFile("marked", Directory::documents, "copy", Directory::documents);
    // With no source to copy, the existing "plain" must stay as it was, which the read below
    // confirms.
    copyFile("missing", Directory::documents, "plain", Directory::documents);

    // The carriage return goes, the blank line stays, and the final newline adds no empty line.
    EXPECT_THAT(readFileLines("copy", Directory::documents), ElementsAre("one", "", "two"));
    EXPECT_EQ(readFile("plain", Directory::documents, true), "plain");
    EXPECT_EQ(readFile("missing", Directory::documents), std::nullopt);
    EXPECT_THAT(readFileLines("missing", Directory::documents), IsEmpty());
}

TEST(Platform, TheSystemVersionDependsOnThePlatform) {
    const std::pair<Device, const char*> cases[] = {{{.platform = "android", .androidApiLevel = 25}, "7.1, 7.1.1"},
                                                    {{.platform = "android", .androidApiLevel = 33}, "13"},
                                                    {{.platform = "android", .androidApiLevel = 34}, "-1"},
                                                    {{.platform = "ios", .platformVersion = "17.2"}, "17.2"},
                                                    {{.platform = "macos"}, ""}};
    for (const auto& [device, expected] : cases) {
        // The device is handed over when the sandbox is built, so each case needs its own.
        Sandbox sandbox({.device = device});
        EXPECT_EQ(getSysVersion(), expected);
    }
}

TEST(DebugLog, PrintsNestedTablesAndThePlaceOfTheCall) {
    Sandbox sandbox;
    DLog("label", parsed(R"({"list":["a"]})"));
    // List positions print from 1. The last line names the calling source file, so renaming this
    // file breaks the match.
    EXPECT_THAT(sandbox.log(), ElementsAre(HasSubstr("DLog"), "  label", EndsWith(" {"), StartsWith("  [list] => "),
                                           "    [1] => \"a\"", "  }", "}", StartsWith("********[dataTest.cpp]:[")));
}

// A queue fed by polls keeps its newest entries within a count and within a number of bytes, behind the one on show.
TEST(Bounded, AQueueKeepsItsNewestWithinItsCountAndItsBytes) {
    const auto bytesOf = [](const std::string& entry) { return entry.size(); };
    const struct {
        std::vector<std::string> queue, arrivals;
        // The first held entries count towards neither limit: with most 2 and held 1, three
        // entries remain. Limits are inclusive, so "bb" and "cc" fit into 4 bytes. An oversized
        // newest entry also shuts out the older "aa" behind it.
        std::size_t most, held, mostBytes;
        std::vector<std::string> kept;
    } cases[] = {
        {{}, {"aa", "bb", "cc"}, 10, 0, 4, {"bb", "cc"}},
        {{"shown"}, {"aa", "bb", "cc"}, 10, 1, 4, {"shown", "bb", "cc"}},
        {{"shown"}, {"aa", std::string(100, 'x')}, 10, 1, 50, {"shown"}},
        {{"shown", "aa"}, {"bb", "cc"}, 2, 1, 100, {"shown", "bb", "cc"}},
        {{"aa", "bb"}, {"cc"}, 10, 0, 6, {"aa", "bb", "cc"}},
    };
    for (const auto& [queue, arrivals, most, held, mostBytes, kept] : cases) {
        std::vector<std::string> fed = queue;
        appendNewest(fed, arrivals, most, held, bytesOf, mostBytes);
        EXPECT_EQ(fed, kept);
    }
}
