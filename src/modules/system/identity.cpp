/*
 * Finds the device id, which is read once and then cached, and the account name, for which the
 * third-party platform's uid goes before the login account.
 */
#include "modules/system/identity.hpp"

#include "engine/platform/environment.hpp"
#include "host/account/accountModel.hpp"
#include "host/bridge/libobjc.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"

namespace globalFunction {
namespace {

constexpr int officialPlatform = 1;
constexpr int lastPartnerPlatform = 11000;

ModuleState<std::optional<std::string>> cachedDeviceId{"globalFunction.deviceId", Until::process};

std::string readDeviceId() {
    const Device& device = environment().device;
    const bool isDesktop = device.platform == "win32" || device.platform == "macos";
    // Android and desktop take the id from the environment; other platforms ask the native bridge.
    return rt->isAndroid || isDesktop ? device.id : libobjc::getDeviceId();
}

}

const std::string& getDeviceId() {
    if (!*cachedDeviceId) *cachedDeviceId = readDeviceId();
    return **cachedDeviceId;
}

std::string getAccountName() {
    return sdkFunc::sdkConfClass::getThirdPlatformUID().value_or(accountModel::getLoginAccount());
}

// Platform 1 passes, 2 to 11000 do not, and 11001 upwards passes.
bool isCanUploadAccount() { return rt->sdkPlatform == officialPlatform || rt->sdkPlatform > lastPartnerPlatform; }

}
