// The "Old.Enter" reply holds some eighty optional blocks. They are mapped by theme, mostly from tables.
#pragma once

#include <span>

#include "engine/core/json.hpp"

namespace mappings {

/// A member of the body, and what stores it.
struct EnterBlock {
    std::string_view key;
    void (*map)(const Json& block);
    std::string_view onlyWhileSwitch = {};
};

/// Maps the blocks that the body holds; the sections of the others stay as they are.
void mapPresentBlocks(const Json& body, std::span<const EnterBlock> blocks);

/// When the timed activities and the contests run.
void mapEnterActivities(const Json& body);
/// What the player has reached and what adds to the empire's strength.
void mapEnterProgress(const Json& body);

}  // namespace mappings
