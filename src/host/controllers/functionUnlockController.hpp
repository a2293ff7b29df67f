// Which features the server says that the player has unlocked.
#pragma once

#include "config/gEnum/scene.hpp"
#include "engine/core/json.hpp"

namespace functionUnlockController {

/// `funcUnlockData` lists what is still locked, as {sceneId, subIndex, condition}; everything else is open.
void init(const Json& funcUnlockData);

struct Answer {
    bool isOpen = true;
    std::string condition;  ///< what unlocks the feature
};
Answer funcIsOpen(Scene sceneId, std::optional<int> subIndex = {});

struct Visit {
    Scene sceneId;
};
/// Told of every navigation. A try at a locked feature makes it ask the server, a moment later, for fresh data.
void requestSynchronization(const std::vector<Visit>& t);
void clearTimer();

}
