// What follows the occupy state: the panel in front of the tripod, and the attack state with each side's dispatches.
#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/nineSlice.hpp"
#include "scenes/championChinaNew1/pvp/view.hpp"

namespace championChinaNew1::pvp {
namespace {

// Turns the occupy state of the enter record into what stands in front of the tripod. updateOccupy
// compares that state with the one it drew last: a change empties the panel and builds the content
// for the new state, while an unchanged state rebuilds just for a new occupier. Both refreshers
// are entered in updateFuncTable under their names and return early until their group exists.
constexpr Size campBar{177, 77};
constexpr double campBarsGap = 85;

}

Group PvpView::createOccupy() {
    occupyPanel = display::newGroup(occupyG);
    updateFuncTable["updateOccupy"] = [this] { updateOccupy(); };
    updateOccupy();
    return occupyPanel;
}

void PvpView::updateOccupy() {
    if (!root || !occupyPanel) return;
    const EnterData data = callAction(&Action::getEnterData);
    const std::optional<int> state = data.occupyState;
    // Shared by both settlement branches: it ends the charge ticks and the poll and empties the
    // union ranking.
    const auto settle = [this] {
        cancelTmr("tmrReplenishEnergy");
        callAction(&Action::stopLoopRequest);
        myUnionProgressG.removeChildren();
        expandOrPackUpInfo(1, 0);
    };
    if (occupyStateOld && state == occupyStateOld) {
        // The stars go and oldStars returns to 0 before the rebuild, because showStartAni draws
        // just the stars above oldStars: left at 5, it would draw none for a new occupier whose
        // charge is worth 2.
        if (state == OCCUPYING && occupingG && data.masterIsChange == 1) {
            starAniG.removeChildren();
            oldStars = 0;
            createExchangeInfoFly();
            occupyPanel.removeChildren();
            createOccuping();
            selectShowIcon();
        } else if (state == SETTLEMENT) {
            settle();
        }
    } else {
        occupyPanel.removeChildren();
        // With these handles emptied, selectShowIcon and updateStartPvpCd return early while their
        // panel is gone, instead of writing to removed objects.
        occupingG = {};
        startPanel = {};
        if (state == OCCUPYING) {
            myUnionProgressG.setVisible(true);
            createOccuping();
            selectShowIcon();
        } else if (state == SETTLEMENT) {
            createSettlementInfo();
            settle();
            cdG.setVisible(false);
        } else if (state == NO_OCCUPY) {
            cancelTmr("tmrReplenishEnergy");
            createOccupyBtn();
            myUnionProgressG.setVisible(false);
        }
    }
    // An empty state is stored as well, so the call after it takes the rebuilding branch again.
    occupyStateOld = state;
}

Group PvpView::createAttackerOrDefender() {
    attackState = display::newGroup(campG);
    const double right = screenW() - campBar.width / 2;
    const auto addBar = [&](const std::string& bar, const std::string& label, double top, Text& count, Image& mark) {
        const Group group = display::newGroup(attackState).at(right, top + campBar.height / 2);
        ui::newSprite9Image({.group = group, .path = bar, .width = campBar.width, .height = campBar.height});
        imgMod::newImage(group, label).at(10, -16);
        count = uiMod::newText(group, {"0", 24, "newColor1"}).at(10, 18);
        mark =
            imgMod::newImage(group, "assets/unpack/other_new/my_circle2.png").setScale(0.85).at(-campBar.width / 2, 0);
    };
    const double top = dividingLineY() - 300;
    // The attackers' bar starts 85 below the defenders'; at a height of 77 that leaves 8 between
    // them.
    addBar("assets/unpack/box_bar/defender_bar.png", "assets/unpack/text/text_defend_1.png", top, defenderCount,
           defenderMark);
    addBar("assets/unpack/box_bar/attacker_bar.png", "assets/unpack/text/text_attack_1.png", top + campBarsGap,
           attackerCount, attackerMark);
    updateFuncTable["updateAttackState"] = [this] { updateAttackState(); };
    updateAttackState();
    return attackState;
}

void PvpView::updateAttackState() {
    if (!root || !attackState) return;
    const EnterData data = callAction(&Action::getEnterData);
    const OccupyInfo info = callAction(&Action::getOccupyInfo);
    attackerCount.setText(text::cat(info.attackerDispatchs));
    defenderCount.setText(text::cat(info.defenderDispatchs));
    attackState.setVisible(data.occupyState == OCCUPYING);
    // Without a side the counts above are still refreshed, but the marks and colours stay as they
    // were.
    if (data.myState != ATTACKER && data.myState != DEFENDER) return;
    const bool isAttacker = data.myState == ATTACKER;
    attackerMark.setVisible(isAttacker);
    defenderMark.setVisible(!isAttacker);
    uiMod::setFontColor(attackerCount, isAttacker ? "newColor2" : "newColor1");
    uiMod::setFontColor(defenderCount, isAttacker ? "newColor1" : "newColor2");
}

}
