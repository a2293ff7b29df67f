// Logging in, without a screen: from fetching the server list until the store holds the player.
#pragma once

#include "engine/core/basics.hpp"
#include "net/netParams.hpp"

namespace login {

enum class PlayerKind {
    newPlayer,    ///< gets the tutorial
    established,  ///< has every feature open, with ministers, items and a union
};

/// After the success the main city can be entered. The failure runs instead once the player has been told what went
/// wrong; neither runs when the pipeline itself leads back to the login scene, or after a quiet refusal. The end
/// runs once after any outcome.
void logIn(PlayerKind kind, Outcome<> outcome);

/// Lets the player pick one of the account's roles on the merged server.
void chooseRole(Fn<void(PlayerKind)> onChosen);

}  // namespace login
