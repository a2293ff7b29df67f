// All that the pre-fight view may ask of its scene.
#pragma once

#include "scenes/crossBattle/views/preFight/model.hpp"

namespace crossBattle::preFight {

struct Action {
    /// Back to the hub: with the sortie's outcome, or without one when the player only leaves.
    virtual void goEnter(std::optional<int> dialogType) = 0;
    virtual void goBack() = 0;
    virtual void chooseMinister(int id, Fn<void()> reloadFight) = 0;
    virtual void updateEnemy(Fn<void()> reloadEnemyView) = 0;
    virtual void showAttrPop() = 0;
    /// Unless an option or the state stops it.
    virtual void autoShowAttrPop() = 0;
    virtual void buyAttr(const Json& serverIndex, Fn<void()> onSucess) = 0;
    virtual void fight(int enemyMinisterId) = 0;
    virtual void onekeyFight() = 0;
    virtual void hideAttr(bool isSelected) = 0;
    /// The unlock check; the box shows what `onChecked` is given.
    virtual void quickCheck(bool wantsOn, Fn<void(bool isOn)> onChecked) = 0;
};

}
