/*
 * Converts between UTF-8 and code points; decoding a text repeats the one-character step, which
 * moves forward even on bad bytes, so the loop ends.
 */
#include "engine/display/utf8.hpp"

#include <boost/locale/utf.hpp>
#include <iterator>

namespace utf8 {
namespace {

using Codec = boost::locale::utf::utf_traits<char>;
constexpr char32_t replacementMark = 0xfffd;

}

char32_t decodeNext(std::string_view::const_iterator& next, std::string_view::const_iterator end) {
    const auto start = next;
    const char32_t character = Codec::decode(next, end);
    if (boost::locale::utf::is_valid_codepoint(character)) return character;
    // A failed decode may have consumed several bytes. Resuming one past the start gives each
    // later byte its own chance to begin a character. `next` must not be `end` on entry.
    next = start + 1;
    return replacementMark;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) characters += decodeNext(next, text.end());
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Codec::encode(character, std::back_inserter(text));
    return text;
}

}
