// Runs a fixture directly, for the cases of its rules. A `Sandbox` or a `Client` must be alive.
#pragma once

#include <gmock/gmock.h>

#include "net/dataNetMod.hpp"
#include "net/fakeData/fixture.hpp"

inline Json envelopeOf(std::string_view cmd, const Json& fields = {}) {
    return Json::parse(fakeData::findFixture(cmd)(command(cmd, fields)).response).value();
}

inline Json bodyOf(std::string_view cmd, const Json& fields = {}) { return envelopeOf(cmd, fields)["Body"]; }
