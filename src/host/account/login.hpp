// Logging in, without a screen: from fetching the server list until the store holds the player.
#pragma once

#include "engine/core/basics.hpp"

namespace login {

enum class PlayerKind {
    newPlayer,    ///< gets the tutorial
    established,  ///< has every feature open, with ministers, items and a union
};

/// After `onDone` the main city can be entered. `onFail` runs instead once the player has been told what went wrong;
/// neither runs when the pipeline itself leads back to the login scene.
void logIn(PlayerKind kind, Fn<void()> onDone, Fn<void()> onFail = {});

/// Lets the player pick one of the account's roles on the merged server.
void chooseRole(Fn<void(PlayerKind)> onChosen);

}  // namespace login
