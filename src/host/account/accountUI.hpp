// The account system's flow of registering and logging in.
#pragma once

namespace accountUI {

/// Goes on after a step that the game has taken for it, such as a verification.
void onRelease();

}
