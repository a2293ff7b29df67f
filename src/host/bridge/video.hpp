// Videos. The client has no decoder of its own, so the desktop's player shows them.
#pragma once

#include <string>

namespace video {

/// A file of the resource directory. Nothing happens when it is missing.
void play(const std::string& path);

}
