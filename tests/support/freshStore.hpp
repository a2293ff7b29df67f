// A fixture for tests of the data store: the bare engine, with the store as a login begins it.
#pragma once

#include <gtest/gtest.h>

#include "store/gConfigure.hpp"
#include "store/switches.hpp"
#include "support/sandbox.hpp"

class FreshStore : public testing::Test {
protected:
    FreshStore() { gConfigure::init(); }

    static void switchOn(const std::string& key) { gConfigure::activityKg()[key] = 1; }

    Sandbox box;
};
