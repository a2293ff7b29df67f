// A freshly logged-in store, and short ways to staff it.
#pragma once

#include <gmock/gmock.h>

#include "lib/func/ministerRecords.hpp"
#include "modules/minister/ministerMod.hpp"
#include "store/gConfigure.hpp"
#include "store/settings/minister.hpp"
#include "store/switches.hpp"
#include "support/sandbox.hpp"

using enum Attribute;

struct Court : testing::Test {
    Court() { gConfigure::init(); }

    Sandbox sandbox;
};

inline Json json(std::string_view text) { return Json::parse(text).value(); }

inline void turn(const std::string& key, int state) { gConfigure::activityKg()[key] = state; }

/// Makes the minister owned. One whom the shipped roster lacks is defined first, as the server would.
inline MinisterRecord& own(int id) {
    if (!gSetting::minister().contains(id)) {
        gSetting::minister().set(id, {.id = id, .name = "某臣", .talent = {5, 5, 5, 5}, .speciality = "无双"});
        func::initMinisterConfig(id);
    }
    MinisterRecord& record = gConfigure::minister().at(id);
    record.isLock = false;
    return record;
}

/// An owned minister of level 1 whose four base attributes are all `base`.
inline MinisterRecord& ownWithBase(int id, double base) {
    MinisterRecord& record = own(id);
    const double talent = (base - 10) / 2;
    record.talent = {talent, talent, talent, talent};
    return record;
}

inline void learn(int id, int skillId, int lv) { own(id).skillList[skillId] = {.skillId = skillId, .lv = lv}; }
