// The boss dungeons that share one screen, by dungeon type: their commands, times, boss, boxes, pictures and words.
#pragma once

#include "engine/core/json.hpp"

namespace commonDungeon {

/// The entry of that type; an empty record for a type that the table lacks.
Json configDetail(int dungeonType);

}
