// The bar of scrolling notices.
#pragma once

#include "engine/core/json.hpp"

namespace marqueeMod {

/// Queues notices and starts the bar. A notice is a list of segments, each {imgPath} or [text, colour, font size].
void addNoticeData(const Json& notices, double y = 100);
/// Removes the bar at once, and drops the waiting notices unless `isNotCleanData`.
void cleanNotice(bool isNotCleanData = false);

}
