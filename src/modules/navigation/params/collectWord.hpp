// What the word-collecting screen is opened with.
#pragma once

#include "engine/core/json.hpp"

struct CollectWordParams {
    /// The activity's id, in its wire form. Without one, none is sent.
    Json id{};
};
