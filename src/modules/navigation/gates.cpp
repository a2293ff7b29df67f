/*
 * Answers whether features are open by joining the server's switches, flags in the store and the
 * condition behind `isOpenScene`. The switches are read in three ways: `isKgOn` wants exactly 1,
 * `getKgState` compared with 0 takes an unsent switch as off, and `getStoredKgState` tells an
 * unsent switch from a 0. Besides the plain gates, it fetches the harem's data before a visit to
 * the world, and looks for holes in the list of princes.
 */
#include "modules/navigation/gates.hpp"

#include "config/openConditionCfg.hpp"
#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "launch/rt.hpp"
#include "lib/func/calls.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "store/activities.hpp"
#include "store/harem.hpp"
#include "store/prince.hpp"
#include "store/progress.hpp"
#include "store/union.hpp"

namespace logicMod {
namespace {

using enum Scene;

/// The platform on which the prince regent opens after a week.
constexpr int quickRegencyPlatform = 199;

bool isOpen(Scene id) { return isOpenScene(id).isOpen; }
// Only a switch sent as 0 turns the new conditions off. An unsent one is an empty optional, which
// does not equal 0, so the conditions apply. While they are off, the gates that ask here open
// without looking at their other flags.
bool areNewConditionsOff() { return getStoredKgState("newOpenCfgOpen") == 0; }

// Writes into the shared table of conditions, so every later reader of this row sees the change.
// Calling it again writes the same values.
void shortenWaitForRegency() {
    using openConditionCfg::Type;
    // A patched table without the row leaves the regency open, as for any scene without one.
    openConditionCfg::Condition* row = lookUp(openConditionCfg::conditionCfg(), SCENE_PRINCEREGENT);
    if (!row) return;
    row->condition = "累计游戏七日，册封一名太子";
    // Replaces the whole set of conditions with one crown prince and seven login days, to match
    // the text above. A row that asks for no login days keeps its values.
    if (valueOr(row->value, Type::loginDays) > 0) row->value = {{Type::crownPrince, 1}, {Type::loginDays, 7}};
}

}

bool isOpenEastPalace() {
    return areNewConditionsOff() || (gConfigure::eastPalace().isOpen == 1 && isOpen(SCENE_EAST));
}
bool isOpenPrince() { return areNewConditionsOff() || isOpen(SCENE_PRINCE_PALACE); }
bool isOpenMarrige() { return areNewConditionsOff() || isOpen(SCENE_MARRIAGE); }
bool isOpenPalace() { return isOpenMarrige(); }
bool isOpenJiaotai() { return areNewConditionsOff() || isOpen(SCENE_JIAOTAI); }
bool isOpenUpgrade() { return areNewConditionsOff() || isOpen(SCENE_UPGRADE); }
bool isOpenCool() { return areNewConditionsOff() || (gConfigure::haremFun().openPalace == 1 && isOpen(SCENE_COOL)); }

bool isOpenMinisterPK() { return isKgOn("mentalHallKg") && isKgOn("functionUnlock") && isOpen(SCENE_MINISTERPK); }
bool isOpenUnion() { return gConfigure::union_().switch_ != 0 && isOpen(SCENE_UNION); }
bool isOpenObservatory() { return isKgOn("observatory") && isOpen(SCENE_OBSERVATORY); }
bool isOpenChampionChina() { return isKgOn("championChina") && isOpen(SCENE_CHAMPION_CHINA); }
bool isOpenGovernor() { return isKgOn("dufuSystem") && isOpen(SCENE_DUFU); }
bool isOpenTheWestBussineman() { return isKgOn("theWestBussineman") && isOpen(SCENE_THE_WEST_BUSINESSMAN); }
bool isOpenQianQingPalace() { return isKgOn("qianQingPalace") && isOpen(SCENE_QIANQING_PALACE); }
bool isOpenBeast() { return isKgOn("beast") && isOpen(SCENE_GUARDLIANBEAST); }
bool isOpenCrossDrillground() {
    return isKgOn("drillGroundCrossServiceUnion") && isOpen(SCENE_CROSSSERVICE_UNION_DRILLGROUND);
}

// Unlike `isKgOn`, this group accepts any switch but 0: a value of 2 opens here and would fail
// there.
bool isOpenFriend() { return getKgState("friendSystem") != 0 && isOpen(SCENE_FRIEND); }
bool isOpenExchangeSkin() { return getKgState("newSkinRule") != 0 && isOpen(SCENE_EXCHANGE_SKIN); }
bool isOpenQueenAssociate() { return getKgState("queenAssociate") != 0 && isOpen(SCENE_QUEEN_ASSOCIATE); }
// No scene condition is asked: the switch and the flag in the store must both be other than 0.
bool isOpenWeekArena() { return getKgState("isOpenWeekArena") != 0 && gConfigure::isOpenWeekArena() != 0; }

bool isOpenDrillground() { return isOpen(SCENE_DRILLGROUND); }
bool isOpenWorldminister() { return isOpen(SCENE_WORLDMINISTER); }
bool isOpenConquer() { return isOpen(SCENE_CONQUER_OLD); }
bool isOpenForeign() { return isOpen(SCENE_FOREIGN); }
bool isOpenGarden() { return isOpen(SCENE_GRADEN); }
bool isOpenTaihe() { return isOpen(SCENE_TAIHE); }
bool isOpenDesertDungeon() { return isOpen(SCENE_DESERT_DUNGEON); }
bool isOpenPrincePalace() { return isOpen(SCENE_PRINCE_PALACE); }
bool isOpenMinisterBiographies() { return isOpen(SCENE_MINISTERBIOGRAPHIES); }
bool isOpenFamily() { return isOpen(SCENE_FAMILY); }
bool isOpenSiLiJian() { return isOpen(SCENE_SILIJIAN); }

// These four depend on their switch alone, so no progress of the player can close them.
bool isOpenJiuMenTiDu() { return isKgOn("patrolOfficer"); }
bool isOpenBuildExchangeSkin() { return isKgOn("cityExchangeSkin"); }
bool isOpenGirlFriend() { return isKgOn("girlFriend"); }
bool isBodyguardOpen() { return isKgOn("bodyguard"); }

bool isShowPrinceRegent() {
    if (!isKgOn("princeRegent")) return false;
    // The row has to be rewritten before `isOpen` runs, or the first answer drawn from the table
    // would still use the longer wait.
    if (rt->sdkPlatform == quickRegencyPlatform) shortenWaitForRegency();
    return isOpen(SCENE_PRINCEREGENT);
}

bool showOpenFriendView() {
    if (isOpenFriend()) return true;
    // Tells the two causes of a refusal apart: a switch at 0 gets a notice that the system is
    // closed, anything else shows the condition still to be met.
    if (getKgState("friendSystem") == 0) {
        popupMod::createPromptBox({.label = {"提  示"},
                                   .container = {.text = "友邦系统正处于关闭状态，请耐心等待官方开启。"},
                                   .buttonType = popupMod::Buttons::confirm});
    } else {
        gameUiMod::createOpenCoditionPopu(SCENE_FRIEND);
    }
    return false;
}

// A locked scene, or data already fetched, is answered at once, both by the callback and by the
// return value. Otherwise the request goes out, nothing is returned, and the callback hears true
// when the reply comes.
std::optional<bool> isOpenVisitWorld(Fn<void(bool)> callback) {
    const bool isUnlocked = isOpen(SCENE_VISITWORLD);
    if (!isUnlocked || gConfigure::haremFun().hasDownload) {
        func::tryCall(callback, isUnlocked);
        return isUnlocked;
    }
    // The callback is captured by value, because the reply may arrive after this function has
    // returned.
    const auto onLoaded = [callback](const Json&) {
        // Set before the callback runs, so that a call made from inside it is answered at once
        // instead of sending a second request.
        gConfigure::haremFun().hasDownload = true;
        func::tryCall(callback, true);
    };
    dataNetMod::callNewServer({.data = roleCommand("HouGong.EnterRespone"), .isSend = true, .funcCallBack = onLoaded});
    return std::nullopt;
}

// Opens once the player stands beyond the checkpoint named in the text. For 30400 the text names
// 3-3, as (400 - 100) / 100 = 3, and the progress must exceed 30300: 3-3 itself gives 30300 and
// stays locked, 3-4 gives 30400 and opens. The default 0 is open, since any progress from 0 up
// exceeds -100.
Unlock isUnlockAccoredingToBaQiZhanYi(int stage) {
    constexpr Count perChapter = 10000, perCheckPoint = 100;
    const auto& progress = gConfigure::mainGameLevel();
    const double checkPoint = static_cast<double>(stage % perChapter - perCheckPoint) / perCheckPoint;
    return {progress.chapterId * perChapter + progress.checkPointId * perCheckPoint > stage - perCheckPoint,
            text::cat("完成八旗战役", stage / perChapter, "-", checkPoint)};
}

bool isUnLockSkipAniCrusadeWK() {
    return globalFunction::getTotalStrength() >= 2'000'000 || roleRtUtils::getRoleVipLv() >= 3;
}

bool isHaremScene(Scene id) {
    constexpr Scene haremScenes[] = {SCENE_COOL,         SCENE_CHUXIU,  SCENE_TAIHE,           SCENE_GRADEN,
                                     SCENE_HAREM_BEAUTY, SCENE_JIAOTAI, SCENE_QUEEN_ASSOCIATE, SCENE_UPGRADE};
    return holds(haremScenes, id);
}

// Compares the highest key with the number of keys from 1 up. Keys 1, 2, 4 have a hole, as 4 > 3;
// keys 1, 2, 3 have none. An empty list has none either, and is tested first because `rbegin` may
// not be read on it.
bool judgeIsLostPrince(const Fn<void()>& lostListener) {
    const auto& study = gConfigure::prince().study;
    const bool hasHole = !study.empty() && study.rbegin()->first > std::distance(study.lower_bound(1), study.end());
    if (hasHole) func::tryCall(lostListener);
    return hasHole;
}

// The box hides its close button and leads to the login scene through its confirm button, which
// also ends the session.
void isLostPrince() {
    judgeIsLostPrince([] {
        popupMod::createPromptBox({.label = {"提示"},
                                   .container = {.text = "数据异常，请联系客服。（错误代码：190214）"},
                                   .buttonType = popupMod::Buttons::confirm,
                                   .hideClose = true,
                                   .okListener = [] { convertMod::gotoLoginScene(); }});
    });
}

}
