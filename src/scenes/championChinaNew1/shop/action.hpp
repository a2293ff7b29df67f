// The contest's gift shop: packs paid in diamonds or with money, by the client's payment mode.
#pragma once

#include "scenes/championChinaNew1/shop/model.hpp"

namespace championChinaNew1::shop {

struct Action {
    virtual void goBack() = 0;
    virtual void buyItemGift(const Gift& gift) = 0;
    virtual void diamondBuyItemGift(const Gift& gift, Count hasBuy, Count limitNum) = 0;
    virtual Count getCdTime() = 0;
};

}
