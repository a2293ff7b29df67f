// Stands in for the screens outside this client that show the toolkit's pop-ups and award effects.
#pragma once

namespace showcaseBox {

/// Its door's name and its title: what it holds are the looks of other screens' pop-ups, not goods.
inline constexpr const char* title = "样式陈列";

/// A box with a button for each of them. What they show is only shown: the player gains nothing.
void open();

}
