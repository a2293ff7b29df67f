// All that the battle preparation's view may ask of its scene.
#pragma once

#include "scenes/drillGroundCrossServiceUnionNew/preFight/model.hpp"

namespace drillGround::preFight {

struct Action {
    /// Back to the hub, telling it nothing.
    virtual void goBack() = 0;
    /// A tap on an enemy minister; the one-key challenge sends no id.
    virtual void fight(std::optional<int> id, int fightType, int isAutoBuy, const std::string& name) = 0;
    virtual void oneKeyFight(const std::string& name) = 0;
    virtual void updateEnemy() = 0;
    virtual void showTempAttr() = 0;
    /// Keeps the quick fight on the server; `onSaved` follows once it is stored.
    virtual void saveQuickFight(bool isOn, Fn<void()> onSaved) = 0;
};

}
