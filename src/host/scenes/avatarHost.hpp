// A rank screen of a rank race as the app's own would be, reduced to its ranking: it carries the avatar challenge
// panel in the order that the panel asks of its hosts.
#pragma once

#include <string>

namespace avatarHost {

/// `cmd` is the race's rank command, whose reply carries the block `avatarChallenge`.
void open(const std::string& cmd, const std::string& title);

}
