// What the lucky pool's view may ask of its scene.
#pragma once

#include "scenes/doubleAppraisal/luckPool/model.hpp"

namespace doubleAppraisal::luckPool {

struct Action {
    virtual void goBack() = 0;
    virtual Json getChatId() = 0;
    virtual void selectLuckBox(int posX, int posY) = 0;
    /// The live record, which every poll replaces.
    virtual const LuckPoolData& getLuckPoolData() = 0;
    virtual void update() = 0;
};

}
