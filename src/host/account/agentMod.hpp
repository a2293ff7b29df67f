// The addresses that the player picked by hand: the setting "presetUrls".
#pragma once

#include <string_view>

namespace agentMod {

/// The position, from 1, in the candidate list of that address class; 0 when the player picked none.
int getUserPresetUrlIdx(std::string_view urlKey);

}
