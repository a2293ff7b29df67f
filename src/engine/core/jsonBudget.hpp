// Reading a text from outside whose values could take far more memory than the text itself.
#pragma once

#include "engine/core/json.hpp"

namespace json {

/// As `Json::parse`, and nothing, too, once its values would take more than `costLimit` bytes of memory: a long list
/// of one-digit values takes about 8 bytes for each byte of its text. Each list keeps its first `longestList` entries,
/// and the reader checks the rest to be JSON without building them; an object keeps all its members. `cost`, when
/// given, is what the values read take while they live, and nothing when there are none. Each text, a key or a value,
/// keeps its first `longestText` bytes, up to the first byte of a character, and the reader passes over the rest.
std::optional<Json> parseWithin(std::string_view text, std::size_t costLimit, std::size_t longestList = SIZE_MAX,
                                std::size_t* cost = nullptr, std::size_t longestText = SIZE_MAX);

/// The least that reading the text could cost, from one quick walk over its characters: a text whose least cost is
/// over the limit is refused before any of its values takes memory.
std::size_t leastCost(std::string_view text, std::size_t longestList = SIZE_MAX, std::size_t longestText = SIZE_MAX);

}
