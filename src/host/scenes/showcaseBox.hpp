// Stands in for the screens outside this client that show the toolkit's pop-ups and award effects.
#pragma once

namespace showcaseBox {

/// A box with a button for each of them. What they show is only shown: the player gains nothing.
void open();

}
