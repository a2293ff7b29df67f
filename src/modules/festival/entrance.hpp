// The way into a festival.
#pragma once

namespace commonActivity {

/// Fetches the festival's pictures, enters it, and then opens its scene.
void open(int activityId);

}
