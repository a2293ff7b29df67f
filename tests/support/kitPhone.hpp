// A phone with the skin and a fresh store, and nothing on its screen.
#pragma once

#include "host/kit/skin/skin.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "store/gConfigure.hpp"
#include "support/phone.hpp"

struct KitPhone : Phone {
    explicit KitPhone(Environment surroundings = {}) : Phone(std::move(surroundings)) {
        skin::install();
        gConfigure::init();
        goodsAwardMod::init();
    }
};
