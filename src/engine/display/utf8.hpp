// Between UTF-8 and whole characters.
#pragma once

#include <string>
#include <string_view>

namespace utf8 {

/// Every byte that belongs to no sound character becomes the replacement mark.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// The character at `next`, which moves past it, as `decode` reads it.
char32_t decodeNext(std::string_view::const_iterator& next, std::string_view::const_iterator end);

}
