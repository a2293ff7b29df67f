/*
 * Decides whether a scene or an overlay may be entered, and tells the player why not. `checkScene`
 * asks in a fixed order: the closed scenes, the wait for current activity windows, the table of
 * gates, then the rules of single scenes. A check that needs a reply or a download refuses for the
 * moment and navigates from its callback. The helpers that show a message return the refusal
 * themselves, so a check can end in one expression.
 */
#include "modules/navigation/openChecks.hpp"

#include <algorithm>

#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "host/controllers/functionUnlockController.hpp"
#include "host/controllers/hostActivities.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/intervals.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/navigation/activityWindows.hpp"
#include "modules/navigation/gates.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "net/dataNetMod.hpp"
#include "store/court.hpp"
#include "store/harem.hpp"
#include "store/prince.hpp"
#include "store/recharge.hpp"
#include "store/union.hpp"
#include "store/wholeRun.hpp"

namespace convertMod {
namespace {

using enum Scene;
using namespace logicMod;

const Verdict passed{.isOk = true};
/// Also the verdict of a check that will navigate by itself.
const Verdict refused{};

// These are refused before any gate is asked: `isOpenConquer` may be true and SCENE_CONQUER_OLD
// still stays shut.
constexpr Scene closedScenes[] = {SCENE_CIV,    SCENE_CONQUER_OLD,   SCENE_CONQUER_NEW,
                                  SCENE_ZOMBIE, SCENE_WORLDMINISTER, SCENE_PRISON_ACTIVITY};

/// The scenes and overlays whose check or screen reads the windows of the timed activities that the login gave: on a
/// new day they wait for the windows to be read again.
constexpr Scene windowReaders[] = {SCENE_WELFARE,
                                   SCENE_CHESS,
                                   SCENE_FESTIVAL,
                                   SCENE_WHOLERUN,
                                   SCENE_CROSSSERVICE_UNION_DRILLGROUND,
                                   SCENE_DRAGONVEINLOCAL,
                                   SCENE_DESERT_DUNGEON,
                                   SCENE_BATTLE_PASS,
                                   OVERLAY_DRANGONBOAT};

/// The scenes that have a gate and nothing more.
constexpr struct Gate {
    // A scene listed in this table is settled by its gate and does not reach the switch in
    // `checkScene`; a case added there for the same id would not run.
    Scene id;
    // Kept as a function, not as a result, because the answer changes with the store and must be
    // asked at each check.
    bool (*isOpen)();
    std::optional<Scene> conditionOf{};  ///< whose condition a refusal shows, if not its own
} gates[] = {
    {SCENE_PRINCE_PALACE, isOpenPrincePalace},
    {SCENE_PRINCE, isOpenPrince, SCENE_PRINCE_PALACE},
    {SCENE_JIAOTAI, isOpenJiaotai},
    {SCENE_MARRIAGE, isOpenMarrige},
    {SCENE_GRADEN, isOpenGarden},
    {SCENE_COOL, isOpenCool},
    {SCENE_UPGRADE, isOpenUpgrade},
    {SCENE_MINISTERBIOGRAPHIES, isOpenMinisterBiographies},
    {SCENE_PRINCEREGENT, isShowPrinceRegent},
    {SCENE_EXCHANGE_SKIN, isOpenExchangeSkin},
    {SCENE_DESERT_DUNGEON, isOpenDesertDungeon},
    {SCENE_CROSSSERVICE_UNION_DRILLGROUND, isOpenCrossDrillground},
    {SCENE_SILIJIAN, isOpenSiLiJian},
    {SCENE_THE_WEST_BUSINESSMAN, isOpenTheWestBussineman},
    {SCENE_QIANQING_PALACE, isOpenQianQingPalace},
    {SCENE_OBSERVATORY, isOpenObservatory},
    {SCENE_GUARDLIANBEAST, isOpenBeast},
    {SCENE_GUARDLIANBEASTDETAIL, isOpenBeast, SCENE_GUARDLIANBEAST},
};

// ---- The ways to refuse

enum class Closing { byTouch, byButton };

// Always refuses. With `byButton` the box is not given the touch option.
Verdict alert(std::vector<std::string> lines, Closing closing = Closing::byTouch) {
    popupMod::alertView({.lines = std::move(lines), .isTouch = closing == Closing::byTouch});
    return refused;
}

Verdict toast(const std::string& message) {
    func::prompt(message);
    return refused;
}

Verdict showCondition(Scene id) {
    gameUiMod::createOpenCoditionPopu(id);
    return refused;
}

Verdict alertSuspended() { return alert({"该功能暂时关闭", "请等待官方开启！"}); }
Verdict alertSystemClosed(const std::string& firstLine) { return alert({firstLine, "请耐心等待官方开启。"}); }

Verdict passIf(bool isOpen, Scene id) { return isOpen ? passed : showCondition(id); }
Verdict passIfOpen(Scene id) { return passIf(isOpenScene(id).isOpen, id); }

// Asks the function-unlock controller directly, whereas `isOpenScene` may turn to the table of
// conditions. A refusal shows the given line and, below it, the controller's own condition.
Verdict passIfUnlocked(Scene id, const std::string& firstLine, Closing closing = Closing::byTouch) {
    const auto [isOpen, condition] = functionUnlockController::funcIsOpen(id);
    return isOpen ? passed : alert({firstLine, "开启条件：" + condition}, closing);
}

// ---- Single scenes

Json& fieldsOf(SceneParams& params) { return params.edit<HostParams>().fields; }

/// The newer hall of timed activities keeps their windows itself.
bool isOffered(bool isInWindow) { return getKgState("newLimitActivity") != 0 || isInWindow; }
// Both switches must be 1. Otherwise the pirate check and the pirates-and-bandits check skip the
// unlock condition.
bool areSeaEventsGated() { return isKgOn("functionUnlock") && isKgOn("fun3condition6_1"); }

// Besides answering, it copies the bounds of the special gift into the sales package, even when
// the present moment lies outside them. A bound of 0 or less means no sale, and leaves the copied
// bounds untouched.
bool isSpecialGiftOpen() {
    auto& sales = gConfigure::salesPackage();
    const Stamp2010 start{sales.specialGift.nth(2).count()}, end{sales.specialGift.nth(3).count()};
    if (start.seconds <= 0 || end.seconds <= 0) return false;
    sales.startTime = start;
    sales.endTime = end;
    return timelib::isFromUntil(timelib::getServer2010Stamp(), start, end);
}

// Only a shop opened straight on tab 2 depends on the special gift; a request for tab 1 passes
// whatever its bounds.
Verdict checkShop(const SceneParams& params) {
    constexpr int specialGiftTab = 2;
    const bool wantsSpecialGift = params.get<HostParams>().fields["showTabId"] == specialGiftTab;
    return wantsSpecialGift && !isSpecialGiftOpen() ? alert({"活动未开启"}) : passed;
}

Verdict checkMentalHall(const SceneParams& params) {
    if (isOpenMinisterPK()) {
        // This is also the check of SCENE_MINISTERPK itself, so without `alwaysPasses` it would
        // call itself without end.
        gotoScene(SCENE_MINISTERPK, params, alwaysPasses);
        return refused;
    }
    // Only a switch sent as 0 brings the notice that the hall is closed. When it was never sent,
    // the player sees the open condition instead.
    if (getStoredKgState("mentalHallKg") == 0) return alert({"养心殿尚未开启"}, Closing::byButton);
    return showCondition(SCENE_MINISTERPK);
}

Verdict checkDrillGround() {
    if (!isOpenDrillground()) return showCondition(SCENE_DRILLGROUND);
    // The weekly ground is the same scene id under another path, which the verdict carries back to
    // `choosePath`.
    return gConfigure::drillGround().jiaoChangStat == 1 ? Verdict{true, weeklyDrillGroundPath} : passed;
}

Verdict checkForeignOffice() {
    constexpr int closed = 3;
    if (!isOpenForeign()) return showCondition(SCENE_FOREIGN);
    // Here 3 is the closed state, so 0, which an unsent switch also gives, lets the player in.
    return getKgState("foreignOffice") == closed ? alertSystemClosed("外务府正处于关闭状态，") : passed;
}

Verdict checkFestival(const SceneParams& params) {
    if (!isOffered(isShowFestival())) return alert({"节日庆典尚未开启"});
    if (!festivalModel::isNeedCheckHotUpdate()) return passed;
    // Success enters through the full check again, so the festival's window is tested once more
    // after the download. No failure callback is given. The parameters are captured by value
    // because they must outlive this call.
    festivalModel::checkHotUpdate({.onSuccess = [params] { gotoScene(SCENE_FESTIVAL, params); }});
    return refused;
}

/// The festival's update check runs first when it is due.
Verdict checkWelfare(const SceneParams& params) {
    // The optimized hall is chosen before the festival's update is considered, so it does not wait
    // for one.
    if (isKgOn("limitActivityOptimize")) return {true, limitActivityHallPath};
    if (!festivalModel::isNeedCheckHotUpdate()) return passed;
    // Used for success and failure alike: a failed festival update does not bar the welfare hall.
    // `alwaysPasses` keeps the entry from asking for the update again.
    const auto enter = [params] { gotoScene(SCENE_WELFARE, params, alwaysPasses); };
    festivalModel::checkHotUpdate({.onSuccess = enter, .onFail = enter});
    return refused;
}

// Each "&" in the reason starts a new line of the alert. An empty reason is replaced in the store
// itself, because `reason` is a reference, so later readers find the default text too.
Verdict alertFamilyLocked() {
    std::string& reason = gConfigure::family().syncInfo;
    if (reason.empty()) reason = "家族功能已锁定&请等待官方开启!";
    return alert(text::split(reason, "&"), Closing::byButton);
}

// Runs on the server's reply, which has the last word. When the state is 2, the old reason is
// cleared first so that the alert falls back to its default text; otherwise the body of the reply
// is handed to the new family scene.
void enterFamily(const Json& reply) {
    constexpr int locked = 2;
    if (reply["Body"]["state"] == locked) {
        gConfigure::family().syncInfo.clear();
        alertFamilyLocked();
    } else {
        gotoScene(SCENE_FAMILY_NEW, HostParams{{{"time", 400}, {"data", reply["Body"]}}}, alwaysPasses);
    }
}

Verdict checkFamily() {
    if (!isOpenFamily()) return showCondition(SCENE_FAMILY);
    // A lock already known is reported without a request.
    if (gConfigure::family().familyLock == 1) return alertFamilyLocked();
    dataNetMod::callNewServer({.data = command("Family.Enter"), .isSend = true, .funcCallBack = enterFamily});
    // Refused for now: `enterFamily` opens the scene when the reply allows it.
    return refused;
}

Verdict checkPirates() {
    const std::string notOpen = "名扬四海尚未开启";
    // The helper has already shown its alert, so its refusal is passed on without a second one.
    if (areSeaEventsGated() && !passIfUnlocked(SCENE_PIRATE, notOpen, Closing::byButton).isOk) return refused;
    return isKgOn("instancePirateOpen") ? passed : alert({notOpen}, Closing::byButton);
}

// The outcome always travels through the callback, which may run before `isOpenVisitWorld` returns
// or only after a reply. That is why the return value is not used and this call refuses in every
// case. Entering with `alwaysPasses` stops the check from starting over.
Verdict checkVisitWorld(const SceneParams& params) {
    isOpenVisitWorld([params](bool isOpen) {
        if (passIf(isOpen, SCENE_VISITWORLD).isOk) gotoScene(SCENE_VISITWORLD, params, alwaysPasses);
    });
    return refused;
}

/// Unlike the entry icon's window, this one includes its bounds.
bool isAnyRaceOn() {
    // The time is taken once, so all races are measured against the same moment. A race counts
    // from its start until `holdTime` hours past its end: with a `holdTime` of 2 it still counts
    // 7200 seconds after the end, and no longer at 7201.
    return std::ranges::any_of(gConfigure::wholeRun(), [now = timelib::getServer2010Stamp()](const auto& entry) {
        const gConfigure::Race& race = entry.second;
        return race.startTime <= now && now - race.endTime <= secondsPerHour * race.holdTime;
    });
}

Verdict checkChuXiu() {
    if (gConfigure::haremFun().openPalace == 1) return passed;
    popupMod::createPromptBox({.style = 5,
                               .container = {.text = "储秀宫尚未开启\n开启条件：累计谈心2014次"},
                               .buttonType = popupMod::Buttons::confirm,
                               .hideClose = true});
    return refused;
}

}

// `params` is taken by reference because several cases add fields that the scene is then opened
// with.
Verdict checkScene(Scene id, SceneParams& params) {
    if (holds(closedScenes, id)) return toast("该功能已关闭");
    // The wait is asked only for the listed scenes, as asking may start a read. When the windows
    // have arrived or failed, `gotoScene` runs from the beginning, so the gates and rules below
    // see what is held by then.
    if (holds(windowReaders, id) && waitsForCurrentWindows([id, params] { gotoScene(id, params); })) return refused;
    // A refused SCENE_PRINCE, for example, shows the condition of SCENE_PRINCE_PALACE, while its
    // own gate decides.
    if (const Gate* gate = findBy(gates, &Gate::id, id)) return passIf(gate->isOpen(), gate->conditionOf.value_or(id));

    switch (id) {
        case SCENE_SHOP: return checkShop(params);
        case SCENE_MINISTERPK: return checkMentalHall(params);
        case SCENE_DRILLGROUND: return checkDrillGround();
        case SCENE_FOREIGN: return checkForeignOffice();
        case SCENE_FESTIVAL: return checkFestival(params);
        case SCENE_WELFARE: return checkWelfare(params);
        case SCENE_FAMILY: return checkFamily();
        case SCENE_PIRATE: return checkPirates();
        case SCENE_VISITWORLD: return checkVisitWorld(params);
        case SCENE_CHUXIU: return checkChuXiu();
        case SCENE_KUNLUNAREA: return passIfOpen(id);
        // The view shows its own reason for a refusal, so only its answer becomes the verdict.
        case SCENE_FRIEND: return {showOpenFriendView()};
        case SCENE_BANQUET: return passIf(functionUnlockController::funcIsOpen(id).isOpen, id);
        case SCENE_QUEEN_ASSOCIATE: return passIf(!isKgOn("queenAssociate") || isOpenQueenAssociate(), id);
        // While `newLimitActivity` is other than 0, the scene passes whatever its window says.
        case SCENE_CHESS: return isOffered(isShowChess()) ? passed : alert({"风云棋局尚未开启"});
        case SCENE_WHOLERUN: return isAnyRaceOn() ? passed : alert({"活动未开启"});
        case SCENE_EAST:
            // A palace switched off by the server is reported as suspended; only otherwise is the
            // player's own condition considered.
            return gConfigure::eastPalace().isOpen == 0 ? alertSuspended() : passIf(isOpenEastPalace(), id);
        case SCENE_TAIHE: return gConfigure::taiHe().switch_ != 1 ? alertSuspended() : passIf(isOpenTaihe(), id);
        case SCENE_UNION:
            if (gConfigure::union_().switch_ == 0) return alertSystemClosed("联盟系统正处于关闭状态，");
            return passIf(isOpenUnion(), id);
        case SCENE_PIRATES_AND_BANDITS:
            return areSeaEventsGated() ? passIfUnlocked(id, "联盟海岛剿匪活动尚未开启") : passed;
        case SCENE_CATASTROPHE: return isKgOn("functionUnlock") ? passIfUnlocked(id, "天地浩劫活动尚未开启") : passed;
        case SCENE_ENLIGHTENMENTGARDEN:
            return getKgState("enlightenmentGarden") == 0 ? toast("悟道园暂未开启") : passIfOpen(id);
        case SCENE_TREASURE_BOOK: return getKgState("treasureBook") == 0 ? toast("赏宝阁暂未开启") : passIfOpen(id);
        case SCENE_LOOK:
            // Fills in the default only when the caller gave no value, so a true that was passed
            // in is kept.
            if (!fieldsOf(params).has("isTreasure")) fieldsOf(params).set("isTreasure", false);
            return passIfOpen(id);
        case SCENE_HUNTING: fieldsOf(params).set("isFirst", true); return passed;
        case SCENE_DUFU:
            if (!isOpenGovernor()) return showCondition(id);
            // Set only after the gate has passed; a refused entry leaves the parameters unchanged.
            fieldsOf(params).set("isAni", true);
            return passed;
        // A scene without a rule of its own is open.
        default: return passed;
    }
}

// Overlays consult neither the closed scenes nor the table of gates, so a restriction on an
// overlay has to be a case here. The wait for the windows works as for scenes, but resumes through
// `showOverlay`.
Verdict checkOverlay(Scene id, SceneParams& params) {
    if (holds(windowReaders, id) && waitsForCurrentWindows([id, params] { showOverlay(id, params); })) return refused;
    switch (id) {
        case OVERLAY_PUNISH: return toast("该功能已关闭");
        case OVERLAY_DRANGONBOAT: return isOffered(isShowDragonBoat()) ? passed : alert({"龙舟活动尚未开启"});
        case OVERLAY_UNIONFIGHT:
            return gConfigure::unionFight().switch_ == 0 ? alertSystemClosed("盟战系统正处于关闭状态，") : passed;
        default: return passed;
    }
}

}
