// The server-merge vote, opened from outside the event: it asks for the candidates and shows the vote box.
#pragma once

#include "engine/display/object.hpp"

namespace catastrophe {

void openVoteBox(Group parent);

}
