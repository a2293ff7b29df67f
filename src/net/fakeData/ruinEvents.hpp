// The cells of the landmark ruins and what a player meets on them.
#pragma once

#include "config/loulanLandmark.hpp"
#include "engine/core/json.hpp"

namespace fakeData::ruin {

using EventKind = loulanLandmark::EVENT_BIG_TYPE;
using RandomKind = loulanLandmark::RAMDOM_EVENT_SMALL_TYPE;

/// The cells of a row are 2 apart in `x`, and neighbouring rows are shifted by 1.
Json cellPos(int x, int y);
EventKind kindAt(int x, int y);
/// A random event without a sub-kind draws one.
Json eventRecord(EventKind kind, std::optional<RandomKind> subKind = {});

}
