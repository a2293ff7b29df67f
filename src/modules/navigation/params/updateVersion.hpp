// What the update-reward overlay is opened with. It has no scene id, and is shown by its path.
#pragma once

#include "engine/core/basics.hpp"

inline constexpr const char* updateVersionPath = "layer.updateVersionLayer";

struct UpdateVersionParams {
    Fn<void()> updateBtn{};  ///< runs when the overlay closes
};
