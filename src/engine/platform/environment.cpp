/*
 * Holds the process-wide environment and reads settings and the device description from it, with
 * fallbacks for what is not given.
 */
#include "engine/platform/environment.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace {
ModuleState<Environment> state{"engine.environment", Until::process};
}

Environment& environment() { return *state; }

// The user's value replaces the shipped one as a whole: a "device" block of his hides the shipped
// block, even for keys that he left out.
const Json& setting(std::string_view name) {
    const Json& users = state->settings[name];
    return users.exists() ? users : dataModule("settings/client")[name];
}

// A missing size takes its default, and one of 0 or less becomes 1, so neither side is ever below
// one pixel.
Device readDevice(const Json& block) {
    const Device usual;
    const Json& insets = block["insets"];
    return {.platform = block["platform"].string(usual.platform),
            .environment = block["environment"].string(usual.environment),
            .model = block["model"].string(usual.model),
            .platformVersion = block["platformVersion"].string(usual.platformVersion),
            .androidApiLevel = block["androidApiLevel"].integer(usual.androidApiLevel),
            .id = block["id"].string(usual.id),
            .pixelWidth = std::max(1, block["pixelWidth"].integer(usual.pixelWidth)),
            .pixelHeight = std::max(1, block["pixelHeight"].integer(usual.pixelHeight)),
            .insets = {insets["top"].number(), insets["left"].number(), insets["bottom"].number(),
                       insets["right"].number()}};
}
