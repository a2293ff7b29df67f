#include "launch/launcher.hpp"

#include <variant>

#include "engine/core/clocks.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/screen.hpp"
#include "engine/platform/environment.hpp"
#include "engine/platform/native.hpp"
#include "engine/scene/sceneManager.hpp"
#include "framework/managers/errorMgr.hpp"
#include "framework/managers/globalMgr.hpp"
#include "framework/managers/i18nMgr.hpp"
#include "framework/managers/packageMgr.hpp"
#include "framework/managers/relibMgr.hpp"
#include "host/kit/skin/skin.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "host/tools/developerTools.hpp"
#include "i18n/i18n.hpp"
#include "launch/launchView.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "lib/func/events.hpp"
#include "lib/func/layout.hpp"
#include "modules/init.hpp"
#include "modules/minister/talents.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/system/globalServices.hpp"
#include "modules/system/storageMod.hpp"
#include "newPatch/assertsManager.hpp"
#include "scenes/registry.hpp"

namespace launcher {
namespace {

struct State {
    bool isInited = false;
    bool isStarted = false;
    bool isGameLoaded = false;
    bool isOtherAudioPlaying = false;
    std::optional<std::string> advertisingId;
    Params params;
};
ModuleState<State> state{"launch.launcher", Until::process};
/// Owns the outcome of a patch check, so that one which a stop or a restart has overtaken loads nothing.
ModuleState<std::monostate> patchCheck{"launch.launcher.patchCheck", Until::restart};

void logScreenConfig() {
    const Device& device = environment().device;
    logging::write("Config: ");
    logging::print("pixelWidth ", device.pixelWidth);
    logging::print("pixelHeight ", device.pixelHeight);
    logging::print("contentWidth ", screenW());
    logging::print("contentHeight ", screenH());
}

/// The last six digits of the time, read backwards, differ widely between two launches.
void seedFromTime() {
    const std::string time = std::to_string(clocks::now());
    rng::seed(text::toWhole(std::string(time.rbegin(), time.rend()).substr(0, 6)).value_or(0));
    for (int discarded = 0; discarded < 3; ++discarded) rng::fraction();
}

void setupEngineEnv() {
    sceneManager::stage();  // made first, so that the root groups lie above every scene
    sceneManager::settings().recycleOnSceneChange = true;
    native::deferEdgeGestures();
    native::keepScreenAwake();
    native::mixAudioWithOthers();
    state->isOtherAudioPlaying = native::isOtherAudioPlaying();
    if (!environment().seed) seedFromTime();
    native::onAppEvent(state, [](AppEvent event) {
        if (event == AppEvent::lowMemory) logging::write("memory is running low");
    });
}

bool hasAdvertisingPlugin() { return !rt->isAndroid && !rt->isHarmony && environment().device.platform != "win32"; }

void loadGameLibs() {
    skin::install();
    storageMod::init();
    adextensionConfig::traceId() = text::cat(sdkFunc::sdkConfClass::getDeiceID(), clocks::now());
    sdkFunc::adextension(
        {.eventId = "LaunchGame", .extProcedureData = {{"appLaunchTime", state->params.appLaunchTime}}});
    errorMgr::sendLogOfLastRun();
    if (hasAdvertisingPlugin()) state->advertisingId = native::advertisingIdentifier();
    i18nMgr::init();
    assertsManager::init();
    errorMgr::init();
    packageMgr::init();
}

void showMonitors(Group parent) {
    if (!rt->isShowMonitor) return;
    launchView::createFPSMonitor(parent);
    launchView::createMemMonitor(parent);
    launchView::createMeter(parent).at(screenMW(), 100);
}

void loadHotFixableLibs() {
    i18n::load();
    relibMgr::overwriteApis();
    modules::init();
    registerScenes();
    mainGroup();
    state->isGameLoaded = true;
}

void releaseHotFixableLibs() {
    state->isGameLoaded = false;
    convertMod::cleanScene();
    sceneManager::clear();
    screen::removeMainGroups();
    packageMgr::releaseRequireMods();
    globalMgr::releaseMod();
}

void enterGame() {
    sdkFunc::setNetWorkUse(sdkFunc::getNetWork());
    if (!developerTools::startIfPresent("headCfgTool")) convertMod::gotoLoginScene({}, true);
    globalFunction::initDebugTool();
    if (imgResourceDebug::isAbleToUse()) imgResourceDebug::init();
    developerTools::startIfPresent("logTools");
    func::addEventListener(
        globalParentGroup(), events::onMinisterTalentChange,
        [](const events::MinisterTalentChange& change) { ministerMod::updateGreyWolfTalent(change.ministerId); });
}

void checkDone() {
    loadHotFixableLibs();
    func::tryCall(state->params.onStart);
    enterGame();
}

/// The SDK bridge was loaded before the patch, which may have changed its channel data.
void checkDoneWithPatch() {
    moduleStates::unload("sdks.sdkfunc.sdkfunc");
    checkDone();
}

void keepStageGrey() {
    if (rt->isGray) timer::every(state, 10, [] { func::setGray(display::stage()); });
}

}

void launch() { init({.appLaunchTime = clocks::processor(), .onInit = start, .onStart = keepStageGrey}); }

void init(Params params) {
    if (std::exchange(state->isInited, true)) return;
    state->params = std::move(params);
    logScreenConfig();
    setupEngineEnv();
    loadGameLibs();
    launchView::showSplash(globalParentGroup(), [] {
        launchView::hideSplash();
        func::tryCall(state->params.onInit);
    });
    launchView::showAdaptationBorder();
    showMonitors(globalDebugGroup());
    native::sendAppEvent(AppEvent::start);
}

void start() {
    if (std::exchange(state->isStarted, true)) return;
    if (rt->isCheckPatch != 1) return checkDone();
    sdkFunc::adextension({.eventId = "HotfixBegin"});
    assertsManager::checkPatchMod({.modName = "patch",
                                   .subModName = rt->patchTestVersion.value_or(rt->updateFields.version),
                                   .funcCallBack = guard(patchCheck, checkDoneWithPatch),
                                   .errorListener = guard(patchCheck, checkDone)});
}

void restart() {
    if (!state->isStarted) return;
    releaseHotFixableLibs();
    loadHotFixableLibs();
    enterGame();
}

void stop() {
    if (!std::exchange(state->isStarted, false)) return;
    releaseHotFixableLibs();
    func::tryCall(state->params.onStop);
}

bool isGameLoaded() { return state->isGameLoaded; }
bool isOtherAudioPlaying() { return state->isOtherAudioPlaying; }
std::optional<std::string> advertisingId() { return state->advertisingId; }

}
