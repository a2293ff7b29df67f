// Making and taking apart texts. Numbers become text here and nowhere else.
#pragma once

#include <fmt/core.h>

#include "engine/core/basics.hpp"

namespace text {

/// `format("{:02}:{:02}", minutes, seconds)`. Pass a fraction through `number` unless the pattern fixes its digits.
using fmt::format;

/// 14 significant digits, and no fraction for a whole value: 0.1 + 0.2 is "0.3", 1e15 is "1e+15".
std::string number(double value);

namespace detail {
void append(std::string& out, std::string_view piece);
void append(std::string& out, double value);
template <class Whole>
requires std::is_integral_v<Whole> || std::is_enum_v<Whole>
void append(std::string& out, Whole value) { out += std::to_string(static_cast<Count>(value)); }
}

/// Texts and numbers one after the other: `cat("Lv.", level)`.
template <class... Pieces>
std::string cat(const Pieces&... pieces) {
    std::string out;
    (detail::append(out, pieces), ...);
    return out;
}

/// The finite decimal number that the whole text spells, blanks around it aside.
std::optional<double> toNumber(std::string_view digits);
/// Likewise for an integer, exact over all 64 bits.
std::optional<Count> toWhole(std::string_view digits);

bool contains(std::string_view text, std::string_view piece);
/// An ASCII digit; a blank is a space, a tab or a line, page or carriage break.
inline bool isDigit(char letter) { return letter >= '0' && letter <= '9'; }
inline bool isBlank(char letter) { return std::string_view(" \t\n\v\f\r").find(letter) != std::string_view::npos; }
std::string_view trim(std::string_view text);
/// At most `bytes` of the text's start, ending at the end of a UTF-8 character.
std::string_view startOf(std::string_view text, std::size_t bytes);
/// Whether the text is well-formed UTF-8.
bool isUtf8(std::string_view text);
/// The text with each sequence of bytes that spells no character replaced by U+FFFD, one mark for a first byte and
/// the bytes after it that could still have continued it. What comes from outside is made so where it enters, so that
/// whatever counts, cuts or lays it out after sees characters.
std::string madeUtf8(std::string_view text);
/// The length in bytes of the character that starts at `offset`, 0 when the byte there starts none. A first byte
/// takes the continuation bytes behind it, but no more than the length that it announces, so that a character is never
/// longer than four bytes, however many continuation bytes follow.
std::size_t characterLength(std::string_view text, std::size_t offset);
/// The UTF-8 characters of the text, by `characterLength`, without the bytes that belong to none: a stray
/// continuation byte, one beyond the length that its first byte announces, or a byte that starts no character (C0,
/// C1, F5 to FF) together with the continuation bytes behind it.
std::vector<std::string> characters(std::string_view text);
/// Keeps empty pieces: "a,,b" has three.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string lower(std::string_view text);
std::string upper(std::string_view text);

}
