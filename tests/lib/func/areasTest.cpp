/*
 * Checks how area ids become names, zone answers and badge paths. The fixture loads a small route
 * document and picks a current area, and tests then change the current id, the platform flag or a
 * switch to see the answers follow.
 */
#include "lib/func/areas.hpp"

#include <gtest/gtest.h>

#include "launch/rt.hpp"
#include "net/routeRtUtils.hpp"
#include "store/role.hpp"
#include "store/switches.hpp"
#include "support/sandbox.hpp"

namespace {

struct Areas : testing::Test {
    Areas() {
        // Area 10101 has a name but no isShowName, so its text is still derived from the id. 1234
        // shows its name even without that flag.
        Json document = Json::parse(R"({"url": [
            {"areaType": 10101, "name": "plain"},
            {"areaType": 1234, "name": "轩辕之巅"},
            {"areaType": 20007, "name": "周年服", "isShowName": true},
            {"areaType": 900123, "name": "reborn"}]})")
                            .value();
        // The sandbox member already exists when this body runs, although it is declared further
        // down.
        routeRtUtils::mapRouteData(document);
        routeRtUtils::setRouteData(document);
        routeRtUtils::setCurRouteId(1);
        routeRtUtils::setRouteAreaNameCfg();
    }

    Sandbox sandbox;
};

TEST_F(Areas, EveryKindOfIdHasItsName) {
    // The number restarts within each kind: 70005 and 70105 are both 5, under different words.
    const std::pair<int, const char*> cases[] = {
        {0, "越狱1区"},       {100, "APP0区"},     {105, "安卓5区"},      {888, "国际88区"},    {905, "5区"},
        {1234, "轩辕之巅"},   {2034, "轩辕34区"},  {5000, "0区"},         {8888, "混沌88区"},   {9005, "混沌5区"},
        {10101, "APP101区"},  {20007, "周年服"},   {70005, "回归5区"},    {70105, "洪荒5区"},   {100005, "APP5区"},
        {103012, "九州12区"}, {112005, "天命5区"}, {901123, "重生123区"}, {2002015, "太宗15区"}};
    for (const auto& [id, expected] : cases) EXPECT_EQ(func::createAreaTxt(id), expected) << id;
    EXPECT_EQ(func::createAreaTxt(202001, func::AreaText::wordOnly), "安卓");
}

TEST_F(Areas, HarmonyDropsOnlyThePlatformWord) {
    rt->isHarmony = true;
    EXPECT_EQ(func::createAreaTxt(10101), "101区");
    EXPECT_EQ(func::createAreaTxt(102001), "崇德1区");
    EXPECT_EQ(func::createAreaTxt(5005), "混沌5区");
}

TEST_F(Areas, ZoneQuestionsDefaultToTheCurrentArea) {
    EXPECT_EQ(func::getMyCatastropheCombineName(), "洪荒区");
    // The text for 9005 says 混沌, yet isChaosZone answers false for it, so the name does not settle
    // the zone.
    EXPECT_FALSE(func::isCannotRegisterArea() || func::isOpenXuanyuanZoneSystem() || func::isChaosZone(9005));
    gConfigure::isEnteredXuanyuanZone() = true;
    EXPECT_TRUE(func::isOpenXuanyuanZoneSystem());

    routeRtUtils::setCurRouteId(4);
    EXPECT_TRUE(func::isCannotRegisterArea() && func::isOpenRebornZoneSystem());
    EXPECT_EQ(func::getMyCatastropheCombineName(), "");
}

TEST_F(Areas, ABadgeNeedsAGradeAndItsSwitch) {
    EXPECT_FALSE(func::canCreateXuanyuanAreaIcon(2034));
    EXPECT_EQ(func::getXuanyuanAreaIconPath(2), std::nullopt);
    gConfigure::activityKg()["xuanyuanArea9_5"] = 1;
    // Grade 2 gave no path before the switch was set. Grade 4 has none even with it on.
    EXPECT_EQ(func::getXuanyuanAreaIconPath(func::getXuanyuanGrade(1234)), "assets/unpack/box_new/area_grade_2.png");
    EXPECT_EQ(func::getXuanyuanAreaIconPath(4), std::nullopt);
}

}
