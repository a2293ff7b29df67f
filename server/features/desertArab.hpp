// What the desert hub asks of the single-player chapters.
#pragma once

#include "server/feature.hpp"

namespace server::desertArab {

/// The chapter that he stands on, as the screens name it: one who has cleared them all stands on the map's last.
Count chapterShown(Call& call);

}
