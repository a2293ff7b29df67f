/*
 * Checks that initDebugTool edits the shared condition table in place, and only with
 * rt->isDebugTool set; wanted is a reference into that table, so it shows the change.
 */
#include "modules/system/globalServices.hpp"

#include <gtest/gtest.h>

#include "config/openConditionCfg.hpp"
#include "launch/rt.hpp"
#include "support/client.hpp"

TEST(DebugTool, WaivesTheRegentsLoginDaysOnlyWhenItIsInUse) {
    Client game = Client::inMainCity();
    const auto& wanted = openConditionCfg::conditionCfg()[Scene::SCENE_PRINCEREGENT].value;
    globalFunction::initDebugTool();
    EXPECT_GT(wanted.at(openConditionCfg::Type::loginDays), 0);

    rt->isDebugTool = true;
    globalFunction::initDebugTool();
    EXPECT_EQ(wanted.at(openConditionCfg::Type::loginDays), 0);
}
