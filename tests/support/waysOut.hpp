// The ways out that a player takes from a screen: what he taps to leave it, and the boxes that go with a tap anywhere.
#pragma once

#include <optional>

#include "engine/display/inspect.hpp"
#include "support/client.hpp"

namespace waysOut {

/// A button's words without the spaces that spread them: "返  回" reads "返回"; a picture has none.
std::string wordsOf(const display::Sight& sight);

/// A button that says it closes or goes back, in either way out.
bool saysClose(const display::Sight& sight);

/// Whether a tap at the middle of the sight reaches the button that it belongs to: its picture or caption, or its
/// sibling that listens for it.
bool isReachable(const display::Sight& sight);

/// Where a player taps to leave: the button of a question whether to go ("暂时离开", "直接退出"), since the close of
/// such a box only stays, else the topmost close or back button that a finger can reach.
std::optional<Point> wayOut();

/// Taps away what waits for a tap anywhere and comes on some visits only (what the day's visit brought, an opening),
/// each after its time, resting `settling` after each tap.
void tapAwayBoxes(Client& game, Millis settling);

}
