// What the stores and the tasks ask of the battle pass.
#pragma once

#include "server/feature.hpp"

namespace server::battlePass {

/// The player's pass of the round that holds now: each round is a new pass, begun afresh, its collector track locked.
Json& ofRound(Call& call);

}
