/*
 * Answers questions about the running client from two sources: the engine's environment for system
 * and device, and `rt->sdkPlatform` for the sales build. `rt` must be set before `isCHT` or
 * `isAppStore` is called.
 */
#include "lib/common/platform.hpp"

#include <algorithm>

#include "engine/platform/environment.hpp"
#include "engine/platform/native.hpp"
#include "launch/rt.hpp"

namespace common {
namespace {

constexpr const char* unknownVersion = "-1";

// Compared as whole strings, so a longer model name that merely begins with one of these does not
// match.
constexpr std::string_view knownModels[] = {"iPhone", "iPad",    "iPhone Simulator", "Nexus One",
                                            "Droid",  "myTouch", "Galaxy Tab"};

/// By API level, from 1.
// clang-format off
constexpr const char* androidVersions[] = {
    "1.0", "1.1", "1.5", "1.6", "2.0", "2.0.1", "2.1.x", "2.2.x", "2.3.2, 2.3.1, 2.3", "2.3.4, 2.3.3",
    "3.0.x", "3.1.x", "3.2", "4.0, 4.0.1, 4.0.2", "4.0.3, 4.0.4", "4.1, 4.1.1", "4.2, 4.2.2", "4.3", "4.4", "4.4W",
    "5.0", "5.1", "6.0", "7.0", "7.1, 7.1.1", "8.0", "8.1", "9", "10", "11",
    "12", "12", "13"};
// clang-format on

bool isBuildBetween(int first, int last) { return rt->sdkPlatform >= first && rt->sdkPlatform <= last; }

}

bool isiOS() { return environment().device.platform == "ios"; }

bool isAndroid() { return environment().device.platform == "android"; }

std::optional<std::string> deviceType() {
    const std::string& model = environment().device.model;
    if (std::ranges::count(knownModels, model) == 0) return std::nullopt;
    return model;
}

std::string getSysVersion() {
    const Device& device = environment().device;
    if (isiOS()) return device.platformVersion.empty() ? unknownVersion : device.platformVersion;
    if (!isAndroid()) return {};
    // The table's position is the API level: 21 gives "5.0". "12" stands there twice because
    // levels 31 and 32 share that version; dropping one would shift "13" off level 33. A level
    // without an entry gives "-1".
    const auto* version = nth(androidVersions, device.androidApiLevel);
    return version ? *version : unknownVersion;
}

// The groups overlap: build 11001 is in `any`, `appStore` and `anyStore`, and build 10001 in `any`
// and `pricedInPoints`. A new range must therefore be checked against each kind separately.
bool isCHT(ChtBuild kind) {
    switch (kind) {
        case ChtBuild::any: return isBuildBetween(10001, 19999);
        case ChtBuild::appStore: return rt->sdkPlatform == 11001;
        case ChtBuild::secondStore: return rt->sdkPlatform == 11002;
        case ChtBuild::anyStore: return isBuildBetween(11000, 11999);
        case ChtBuild::pricedInPoints: return isBuildBetween(10001, 10002);
    }
    return false;
}

// True for build 1 as well as for the traditional-Chinese build 11001.
bool isAppStore() { return rt->sdkPlatform == 1 || isCHT(ChtBuild::appStore); }

void exitGame() { native::requestExit(); }

}
