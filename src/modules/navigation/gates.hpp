// Whether a feature is open to this player. A gate reads the store when it is asked, and keeps nothing.
#pragma once

#include "config/gEnum/scene.hpp"
#include "engine/core/basics.hpp"

namespace logicMod {

struct Unlock {
    bool isOpen = true;
    std::string condition;  ///< what it takes, as it is told to the player
    explicit operator bool() const { return isOpen; }
};

/// Asks the function-unlock controller while its switch is on, else the table of open conditions.
Unlock isOpenScene(Scene id, std::optional<int> subIndex = {});

bool isOpenEastPalace();
bool isOpenPrince();
bool isOpenMarrige();
bool isOpenPalace();
bool isOpenJiaotai();
bool isOpenUpgrade();
bool isOpenCool();
bool isOpenMinisterPK();
bool isOpenUnion();
bool isOpenObservatory();
bool isOpenCrossDrillground();
bool isOpenChampionChina();
bool isOpenGovernor();
bool isOpenTheWestBussineman();
bool isOpenQianQingPalace();
bool isOpenBeast();
bool isOpenFriend();
bool isOpenExchangeSkin();
bool isOpenQueenAssociate();
bool isOpenWeekArena();
bool isOpenDrillground();
bool isOpenWorldminister();
bool isOpenConquer();
bool isOpenForeign();
bool isOpenGarden();
bool isOpenTaihe();
bool isOpenDesertDungeon();
bool isOpenPrincePalace();
bool isOpenMinisterBiographies();
bool isOpenFamily();
bool isOpenSiLiJian();
bool isOpenJiuMenTiDu();
bool isOpenBuildExchangeSkin();
bool isOpenGirlFriend();
bool isBodyguardOpen();
bool isShowPrinceRegent();

/// Like `isOpenFriend`, but a refusal shows its reason.
bool showOpenFriendView();
/// Gives nothing while the harem's data have to be fetched first; the callback then follows the reply.
std::optional<bool> isOpenVisitWorld(Fn<void(bool isOpen)> callback = {});

/// `stage` is chapter x 10000 + (checkpoint + 1) x 100.
Unlock isUnlockAccoredingToBaQiZhanYi(int stage = 0);
bool isUnLockSkipAniCrusadeWK();
bool isHaremScene(Scene id);

/// Whether the list of princes has a hole, of which the listener is told.
bool judgeIsLostPrince(const Fn<void()>& lostListener = {});
/// Sends a player whose list of princes has a hole back to the login scene.
void isLostPrince();

}
