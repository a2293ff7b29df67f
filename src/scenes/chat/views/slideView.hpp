// Swiping from tab to tab.
#pragma once

#include "scenes/chat/views/context.hpp"

namespace chat {

/// A finger that has gone further than this to one side asks for the neighbouring tab.
inline constexpr double swipeDistance = 40;

/// An invisible sheet that takes the swipes of a tab without a message list.
Group createSlideView(Group parent, TabSwitcher updateTab);

}
