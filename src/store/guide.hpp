// Store sections: the state of the tutorial and of the one-time guides.
#pragma once

#include "engine/core/json.hpp"
#include "store/section.hpp"

namespace gConfigure {

/// An object that goes back to the server whole, or the number 0 when the player has no guides at all.
inline Json& tGuide() { return field<Json, tGuide>(); }

inline int& isPlayGuide() { return field<int, isPlayGuide>(); }

/// True while a guide is on screen; gift boxes hold back meanwhile.
inline bool& isPlayingGuide() { return field<bool, isPlayingGuide>(); }

}  // namespace gConfigure
