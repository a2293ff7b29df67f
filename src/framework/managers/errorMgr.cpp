/*
 * Turns an unhandled error into a saved record, an upload and a question to the player. `init`
 * installs `handle`, which saves the record under a flag that says "not sent" and passes it to
 * `sendError`, which sets the flag once it has handed the record over. A record whose flag is
 * still false is picked up by `sendLogOfLastRun` at a later launch.
 */
#include "framework/managers/errorMgr.hpp"

#include "engine/core/clocks.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/loop.hpp"
#include "engine/platform/environment.hpp"
#include "engine/platform/folders.hpp"
#include "host/account/localAccountFile.hpp"
#include "host/kit/popupMod.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/launcher.hpp"
#include "launch/rt.hpp"
#include "lib/common/platform.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/system/timeMod.hpp"
#include "net/secrets.hpp"
#include "store/requests.hpp"

namespace errorMgr {
namespace {

/// Until the process has used this many seconds of processor time it counts as still starting.
constexpr double startUpSeconds = 5;
constexpr std::size_t traceEndsKept = 1000;
constexpr std::string_view isSentKey = "isSendErrorLog";

files::Path logFile() { return folders::root(Directory::documents) / "lastErrorLog.txt"; }

void upload(Json details) {
    sdkFunc::adextension({.eventId = "uploadLastTraceback", .extProcedureData = std::move(details)});
}

std::string shorten(const std::string& trace) {
    // Up to 2000 bytes pass whole. A trace of 2500 keeps its first and last 1000, and the 500
    // between give way to the marker.
    if (trace.size() <= 2 * traceEndsKept) return trace;
    return trace.substr(0, traceEndsKept) + "...【【【【omitting】】】】..." +
           trace.substr(trace.size() - traceEndsKept);
}

/// Gives the record as it was saved, or as it came when the file cannot be written.
Json save(const Json& record) {
    // Cleared before the file is written, so the log stays pending if the process ends before the
    // upload.
    localAccountFile::set(false, isSentKey);
    Json dated = record;
    if (launcher::isGameLoaded()) dated.set("time", timeMod::getTime().seconds);
    dated.set("deviceId", sdkFunc::sdkConfClass::getDeiceID());
    if (files::write(logFile(), dated.dump())) return dated;
    logging::print("File error: cannot write ", logFile().string());
    return record;
}

// Confirm quits the game and cancel runs `onGoOn`, which may be empty when nothing is to follow.
void askToQuit(std::string text, Fn<void()> onGoOn) {
    popupMod::createPromptBox({.style = 5,
                               .container = {.text = std::move(text), .size = 26, .color = "newColor4"},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .hideClose = true,
                               .confirmLabel = {.normal = 17, .text = "退出游戏"},
                               .cancelLabel = {.normal = 18, .text = "继续游玩"},
                               .okListener = common::exitGame,
                               .cancelListener = std::move(onGoOn)});
}

/// False leaves the error to the engine.
bool handle(const loop::Error& error) {
    // At this stage, and on this platform, only the trace is uploaded: no file is written and the
    // player is not asked.
    if (clocks::processor() < startUpSeconds || rt->isHarmony) {
        upload({{"stackTrace", error.stackTrace}});
        return false;
    }
    // Saving comes first, as it is the argument of the send. The record is therefore on disk even
    // when the switch stops the upload.
    sendError({.sendData = save({{"request", lastRequests()},
                                 {"errorMessage", error.message},
                                 {"stackTrace", shorten(error.stackTrace)}})});
    if (environment().device.environment == "simulator" || !launcher::isGameLoaded()) return false;
    // Going on takes two answers: the first cancel opens the second prompt, whose own cancel does
    // nothing more. Confirming either one quits.
    askToQuit("当前客户端程序报错\n请及时联系客服进行反馈",
              [] { askToQuit("继续游玩可能影响部分游戏功能\n是否确认继续游玩", {}); });
    return true;
}

std::optional<std::string> unsentLog() {
    // Only a flag that equals false marks a log as pending, so one that was already sent is not
    // uploaded twice.
    if (localAccountFile::get()[isSentKey] != false) return std::nullopt;
    auto text = files::read(logFile());
    if (!text) logging::print("File error: cannot read ", logFile().string());
    return text;
}

}

void init() { loop::setErrorHandler(handle); }

void sendError(const SendOptions& options) {
    // The switch is consulted only once the game is loaded. Returning here leaves the flag as it
    // was, so a log held back by the switch can still go out at the next launch.
    if (!options.isIgnoreKg && launcher::isGameLoaded() && logicMod::getKgState("errorLog") == 0) return;
    const auto errorInfo = options.sendData.exists() ? options.sendData.dump() : unsentLog();
    if (!errorInfo) return;
    upload({{"errorInfo", *errorInfo}});
    localAccountFile::set(true, isSentKey);
}

void sendLogOfLastRun() {
    if (files::isFile(logFile())) sendError({.isIgnoreKg = true});
}

Json lastRequests() {
    const auto& latest = gConfigure::last3RequestData();
    if (!latest) return {};
    // An explicit array keeps "no requests yet" distinct from the absent value returned above.
    Json list = Json::array();
    for (const auto& exchange : *latest) {
        list.push({{"request", exchange.request}, {"callBack", secrets::blankedText(exchange.callBack)}});
    }
    return list;
}

}
