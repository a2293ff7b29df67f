// The mini-game of a banquet: the dispatcher by game type, and the views that a game shares.
#pragma once

#include "scenes/banquet/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace banquet {

/// Values of the game type.
namespace Game {
inline constexpr int none = 0, timing = 1;
}

/// Opens the game of that type in `parent`. Once the game has closed, `closeListener` gets the frame's own close; a
/// type without a game, or without its configuration, calls it at once.
Group gameEntrance(Group parent, Delegate<Action> delegate, int type, Fn<void(Fn<void()> closeFrame)> closeListener);

void createFirstAwardPreView(Group parent, Delegate<Action> delegate, const GamePreview& data);
/// `data` is absent when no result was asked for.
void createGameResultView(Group parent, Delegate<Action> delegate, Count score, const std::optional<EventResult>& data,
                          Fn<void()> closeListener);
void createGameBeginCountView(Group parent, int count, Fn<void()> closeListener);

/// The timing game "灵犀一点".
Group createLittleIntuitionView(Group parent, Delegate<Action> delegate, Fn<void()> closeListener);

}
