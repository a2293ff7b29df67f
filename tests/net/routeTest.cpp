/*
 * Loads one small route document and asks routeRtUtils for areas, addresses and versions. The
 * functions share the current route state, so the fixture maps the document, sets it and then
 * picks the current entry, which is used wherever a test names none.
 */
#include <gtest/gtest.h>

#include "launch/rt.hpp"
#include "net/routeRtUtils.hpp"
#include "support/sandbox.hpp"

using namespace routeRtUtils;

namespace {

// Entry 1 stands alone and brings its own cUrl. Entries 2 and 3 share combKey "m" and so merge
// into area 10002, and the gateway of entry 3 has no address list.
class RouteDocument : public testing::Test {
protected:
    RouteDocument() {
        Json document = *Json::parse(R"({
            "url": [
                {"areaType": 1, "name": "一区", "sid": "s1", "gw": "g1", "rankSuffix": "/1", "cUrl": "own", "rankUrl": "x"},
                {"areaType": 2, "name": "二区", "sid": "s2", "gw": "g2", "rankSuffix": "/2", "combKey": "m"},
                {"areaType": 3, "name": "三区", "sid": "s3", "gw": "unlisted", "combKey": "m"}
            ],
            "combineServerData": {"m": {"areaType": 10002, "name": "合区", "sid": "m1"}},
            "publicUrlList": {"cUrl": ["c1", "c2"], "gwUrl": {"g1": ["a", "b"], "g2": ["d"]}},
            "other": {"ver": "9.5#10.2", "ver7": "8", "updateUrl": "store"}
        })");
        mapRouteData(document);
        setRouteData(document);
        // Route ids count from 1, so this is the entry with sid "s2".
        setCurRouteId(2);
    }

    Sandbox box;
};

}

TEST_F(RouteDocument, AMergedServerAnswersToBothAreaIdsAndRemembersItsOwn) {
    EXPECT_EQ(getCurAreaId(), 10002);
    EXPECT_EQ(getCurServersId(), "m1");
    EXPECT_EQ(getOldAreaName(), "二区");
    EXPECT_EQ(getOldServerId(), "s2");
    EXPECT_EQ(getOldServerId(1), "s1");

    EXPECT_EQ(getRouteIdByAreaType(2), 2);
    // Entries 2 and 3 both answer to 10002, and the later one is found.
    EXPECT_EQ(getRouteIdByAreaType(10002), 3);
    // No entry has area 99, so the current one answers.
    EXPECT_EQ(getAreaDataByAreaType(99, "old_sid"), "s2");
    EXPECT_EQ(getMatchRouteData(10002)->routeId, 3);
    EXPECT_EQ(getMatchRouteData(2, true)->routeId, 2);
    EXPECT_FALSE(getMatchRouteData(1, true));

    setRouteAreaNameCfg();
    EXPECT_EQ(getRouteAreaNameCfg(), (std::map<int, std::string>{{1, "一区"}, {10002, "合区"}}));
}

TEST_F(RouteDocument, AnEntryKeepsItsOwnAddressesExceptThatOfItsGateway) {
    // The entry's own "x" gives way to its gateway's first address plus its suffix: "a" and "/1".
    EXPECT_EQ(getCurRouteData("rankUrl", 1), "a/1");
    EXPECT_FALSE(getCurRouteData("rankUrl", 3).exists());
    EXPECT_EQ(getCurRouteData("cUrl"), "c1");

    mapUrlToEveryServer("cUrl", "c2");
    // Naming entry 1 limits the change to its gateway g1, so entry 2 on g2 keeps "d/2".
    mapUrlToEveryServer("rankUrl", "b", 1);
    setRouteCheckStatus({.key = "rankUrl", .value = true, .serverIndex = 1});

    EXPECT_EQ(getCurRouteData("cUrl", 1), "own");
    EXPECT_EQ(getCurRouteData("cUrl", 2), "c2");
    EXPECT_EQ(getCurRouteData("rankUrl", 1), "b/1");
    EXPECT_EQ(getCurRouteData("rankUrl", 2), "d/2");
    EXPECT_EQ(getRouteCheckStatus("rankUrl", 1), true);
    EXPECT_FALSE(getRouteCheckStatus("rankUrl"));
}

TEST_F(RouteDocument, VersionsAreNumbersAndThePlatformsOwnRangeGoesFirst) {
    EXPECT_EQ(getClientVersions(), 10.1);
    EXPECT_EQ(getNewVersions(), 9.5);
    // "9.5#10.2" splits at the # into two numbers.
    EXPECT_EQ(getNewVersions(VersionBound::second), 10.2);

    // Platform 7 now reads "ver7" in place of "ver".
    rt->sdkPlatform = 7;
    EXPECT_EQ(getNewVersions(VersionBound::second), 8);
    EXPECT_EQ(getUpdateUrl(), "store");
}
