// What the welfare hall asks of word collecting.
#pragma once

#include "server/feature.hpp"

namespace server::collectWord {

/// Whether the player holds the words of a prize that he may still make, while the round lets him make one.
bool canSynthesize(Call& call);

}
