/*
 * Installs the game's hooks in the engine's text, HTTP, logging, folder and picture functions. The
 * HTTP hook does the most: it reports a failed response, marks it as an error for the caller, and
 * may change the routes that later requests use.
 */
#include "framework/managers/relibMgr.hpp"

#include "engine/core/logging.hpp"
#include "engine/core/search.hpp"
#include "engine/display/picture.hpp"
#include "engine/display/text.hpp"
#include "engine/net/http.hpp"
#include "engine/platform/environment.hpp"
#include "framework/managers/resMgr.hpp"
#include "host/account/accountTools.hpp"
#include "host/sdk/sdkNetModule.hpp"
#include "launch/rt.hpp"
#include "modules/system/globalServices.hpp"
#include "net/routeRtUtils.hpp"
#include "net/secrets.hpp"

namespace relibMgr {
namespace {

void useGameFont(display::TextOptions& options) {
    // A font the caller chose is kept, but the size grows by 1 either way.
    if (options.font.empty() || options.font == display::systemFont || options.font == display::systemFontBold) {
        options.font = "msyh.ttf";
    }
    options.size += 1;
}

/// The next request of that address class tests its addresses again.
void distrustAddress(const std::string& url) {
    // Only the first address class that lists this exact URL is reset. A URL in no list changes
    // nothing.
    for (const auto& [key, addresses] : rt->routeData["publicUrlList"].members()) {
        if (std::ranges::count(addresses.items(), Json(url)) == 0) continue;
        logging::print("将路由检测状态设置为未检测 ", key);
        return routeRtUtils::setRouteCheckStatus({.key = key, .value = false});
    }
}

void leaveAccountAddress(const std::string& url) {
    const auto isPrefix = [&url](const std::string& prefix) { return url.starts_with(prefix); };
    // Addresses are compared as prefixes, since a request's URL goes on past them with its own
    // path.
    if (std::ranges::none_of(sdkNetModule::urlList(), isPrefix)) return;
    sdkNetModule::switchThirdPartUrl();
    accountTools::cancelLoading();
}

void watchResponse(HttpResponse& response, const HttpRequest& request) {
    if (response.isOk()) return;
    // This test and the error type below need the flag as it arrived, so both must stay ahead of
    // the line that sets it.
    if (response.isError) distrustAddress(request.url);
    globalFunction::sendNetErrorAdextension({{"errorType", response.isError ? "event.isError = true" : "statusError"},
                                             {"requestParams", secrets::describe(request)},
                                             {"cbEvent", secrets::describe(response)}});
    // A bad status now looks like a failed connection, so callers need to check only `isError`.
    response.isError = true;
    leaveAccountAddress(request.url);
}

// Compares each part of the path with the listing of its folder. If the disk holds "ui/icon.png",
// then "ui/Icon.png" fails at its second part.
bool isSpeltAsOnDisk(files::Path folder, const files::Path& relative) {
    for (const files::Path& name : relative) {
        if (!holds(files::list(folder), name.string())) return false;
        folder /= name;
    }
    return true;
}

/// A developer's disk may find a file under any letter case, but a phone's will not.
void refuseWrongLetterCase(const folders::Lookup& lookup) {
    const files::Path base = folders::root(lookup.directory);
    // A file that does not exist is not a spelling matter, so the lookup goes on as usual.
    if (!files::isFile(base / lookup.relative)) return;
    if (base.empty()) throw std::runtime_error("No base_path");
    if (isSpeltAsOnDisk(base, lookup.relative)) return;
    // The removal has to come before the throw, which ends the lookup in either case.
    if (lookup.isMisspeltRemoved) {
        logging::print("removePathName:", lookup.relative);
        files::remove(base / lookup.relative);
    }
    throw std::runtime_error(text::cat("【", lookup.relative, "】文件路径有误"));
}

}

void overwriteApis() {
    if (rt->isUseThirdFont == 1) display::setTextHook(useGameFont);
    http::setOverride(watchResponse);
    logging::setEnabled(!rt->isSilenced());
    if (environment().device.environment == "simulator") folders::setLookupCheck(refuseWrongLetterCase);
    display::setPictureResolver([](const std::string& path) { return resMgr::fileOf(path); });
    // Comes after the resolver is set, so that pictures are looked up again through it.
    display::forgetPictures();
}

}
