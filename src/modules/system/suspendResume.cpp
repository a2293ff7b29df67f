/*
 * Watches the app's events during a game session and decides, on each resume, whether the player
 * may carry on. The resume asks for the server's time, and `onResync` derives from it how long the
 * player was away, then returns to the login or refreshes the push channel and the scene.
 * `createTimeOut` opens a session and leaves `endSession` in `rt->countTimeOut`, which serves both
 * as the clean-up to call and as the sign that a session is open.
 */
#include "modules/system/suspendResume.hpp"

#include <algorithm>

#include "engine/core/clocks.hpp"
#include "engine/display/touch.hpp"
#include "engine/platform/native.hpp"
#include "host/controllers/functionUnlockController.hpp"
#include "host/controllers/playTimeController.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "lib/common/debugLog.hpp"
#include "lib/common/display.hpp"
#include "lib/func/calls.hpp"
#include "modules/chat/marqueeMod.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/media/imgDownloadMod.hpp"
#include "modules/media/imgdownMod.hpp"
#include "modules/media/imgsdownMod.hpp"
#include "modules/navigation/activityWindows.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "modules/system/pushServiceMod.hpp"
#include "modules/system/storageMod.hpp"
#include "modules/system/timeMod.hpp"
#include "net/dataNetMod.hpp"

namespace globalFunction {
namespace {

/// Seconds away from which the player must log in again, and above which the push channel is no longer trusted.
constexpr Count absenceThatEndsSession = 1800;
constexpr Count absenceThatPushSurvives = 10;
constexpr int serversOpen = 1;

Count uptimeSeconds() { return toCount(clocks::uptime() / 1000); }

/// Lives from entering the game until the clean-up, and owns the listener.
struct Installation {
    Count startSecond = uptimeSeconds();
    Json& serverRecord = storageMod::readExtraSidFile();
    // Set while a time request is under way, so that several resumes in a row send one request.
    bool isChecking = false;
};
ModuleState<Installation> installation{"globalFunction.timeOut", Until::restart};

void saveTimeOut() {
    // The length of the session in seconds, not a time of day; never below 0.
    installation->serverRecord.set("timeOut", std::max<Count>(uptimeSeconds() - installation->startSecond, 0));
    storageMod::saveExtraFile();
}

void backToLogin() {
    if (sceneManager::currentSceneName() == convertMod::loginScenePath) return;
    sdkFunc::getServerData([] { convertMod::gotoLoginScene(LoginParams{.from = "globalFunction"}); });
}

void carryOn() {
    // Ten seconds away keeps the channel, eleven replaces it. `clean` must come first, since
    // `initService` does nothing while a connection exists, and the new channel waits until the
    // play-time request is complete.
    if (rt->suspendTime > absenceThatPushSurvives) {
        pushServiceMod::clean();
        playTimeController::actionAntiAddiction({.isFirstReq = true, .onComplete = pushServiceMod::initService});
    }
    if (SceneBase* scene = sceneManager::currentScene()) scene->resumeScene();
}

void onResyncFailed() {
    sdkFunc::adextension({"applicationResumeTimeErr", {{"curTime", timeMod::getTime().seconds}}});
    installation->isChecking = false;
}

void onResync(const Json& reply) {
    const auto nowTime = reply["Body"]["NowTime"].optCount();
    const auto time = reply["Body"]["Time"].optCount();
    if (!nowTime || !time) return onResyncFailed();

    // Cleared first, since what follows may end the session and this installation with it.
    installation->isChecking = false;
    const Count uptime = uptimeSeconds();
    // `netTotalSeconds` is the server time at uptime zero. With 4900 stored, an uptime of 150 and
    // a server time of 7000, the gap is 7000 - (4900 + 150) = 1950 seconds: time that the uptime
    // did not count.
    rt->suspendTime = *nowTime - (rt->netTotalSeconds + uptime);
    sdkFunc::adextension({"applicationResume", {{"suspendTime", rt->suspendTime}, {"curTime", *time}}});
    // Must follow the line that reads the old base; the other way round, the gap would come out as
    // 0. In the example the new base is 6850.
    rt->netTotalSeconds = *nowTime - uptime;
    timeMod::updateTime(UnixStamp(*time));

    // Exactly 1800 seconds already ends the session, but only while the servers are open;
    // otherwise the player carries on even after a longer absence.
    const bool isSessionOver = rt->suspendTime >= absenceThatEndsSession && sdkFunc::serverState() == serversOpen;
    isSessionOver ? backToLogin() : carryOn();
}

void requestSyncServerTime() {
    if (std::exchange(installation->isChecking, true)) return;
    dataNetMod::callNewServer({.data = command("Old.GetTime"),
                               .isSend = true,
                               .funcCallBack = guard(installation, onResync),
                               .errorAfter = guard(installation, onResyncFailed),
                               // A quiet refusal shows no pop-up to wait for: it fails at once, so that the next
                               // resume asks again.
                               .uiTypeCallBack = guard(installation, [](const Json&) { onResyncFailed(); })});
}

void onSystemEvent(AppEvent event) {
    switch (event) {
        case AppEvent::start: DLog("applicationStart"); break;
        case AppEvent::exit: saveTimeOut(); break;
        case AppEvent::suspend: display::setFocus({}); break;
        case AppEvent::resume:
            playTimeController::actionAntiAddiction();
            requestSyncServerTime();
            break;
        case AppEvent::lowMemory: break;
    }
}

/// The kit opens its alerts and boxes in `mainGroup`. An error box stays: it may say why the session has ended.
void removePopups() {
    common::cleanGroups(mainPopupGroup(), 0);
    for (const Object& alertView : mainGroup().children()) {
        if (alertView != mainSlots().gLoading && alertView != mainSlots().errorG) common::cleanGroups(alertView);
    }
}

void endSession() {
    playTimeController::clearTimer();
    functionUnlockController::clearTimer();
    moduleStates::unload("scenes.mainTask.common");
    moduleStates::unload("scenes.wholeRun.common");
    imgDownloadMod::destroy();
    imgdownMod::cleanUp();
    imgsdownMod::cleanUp();
    marqueeMod::cleanNotice();
    guideMod::cleanGuideLayer();
    removePopups();
    // Needs the installation's start second and record, so it must run before the unload on the
    // next line.
    saveTimeOut();
    installation.unload();
    // Marks the session as closed, and keeps the next `createTimeOut` from running this clean-up
    // again.
    rt->countTimeOut = {};
}

}

void createTimeOut() {
    // A session still open is ended first. The slot is emptied before the call, and the
    // installation used below must come after this, since the clean-up unloads it.
    func::tryCall(std::exchange(rt->countTimeOut, {}));
    imgdownMod::createView();
    // Resets the length left by an earlier session. This changes the table in memory; the file
    // follows with the next save.
    if (Json& record = installation->serverRecord; record["timeOut"].count() > 0) record.set("timeOut", 0);
    rt->countTimeOut = endSession;
    native::onAppEvent(installation, onSystemEvent);
    logicMod::watchTheRounds();
}

bool isSessionOpen() { return static_cast<bool>(rt->countTimeOut); }

}
