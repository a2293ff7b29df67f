// The short effects that follow a purchase, an exchange and the use of an item. Each removes itself.
#pragma once

#include "launch/screen.hpp"
#include "scenes/commonActivity/component.hpp"

namespace commonActivity {

/// The picture floats up from a point of `parent`, with "+num" beside it.
void flyItem(Group parent, Point start, Object img, Count num);

void rotateFlyTo(Object target, Point end, Fn<void()> onComplete);

struct FlyTextOptions {
    ShopEntry useItem{};
    model::UseEffect aniType = model::UseEffect::flash;
    Count num = 0;
    Point position{screenMW(), screenMH() - 300};
    /// Not called when the effect has been removed early.
    Fn<void()> onComplete{};
};

/// The points gained rise while the item's effect plays; the effect's group is returned.
Group flyText(Group parent, const FlyTextOptions& options);

}
