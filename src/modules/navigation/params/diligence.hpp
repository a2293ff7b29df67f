// What the levy screen is opened with.
#pragma once

#include "engine/core/basics.hpp"

struct DiligenceParams {
    /// What its close button does instead of going to the throne room.
    Fn<void()> backToOtherScene{};
};
