// Breaks a text into lines and places its characters.
#pragma once

#include <vector>

#include "engine/display/text.hpp"

namespace display {

struct PlacedCharacter {
    unsigned glyph = 0;
    bool isBlank = false;
    /// Its top left corner, from the text's.
    Point corner;
};

struct TextLayout {
    /// One for each character of the lines that fit, blanks and line breaks included.
    std::vector<PlacedCharacter> characters;
    /// Where one more character would go.
    Point end;
    Size size;
    double lineHeight = 0;
    /// From the top of a line to its baseline.
    double ascent = 0;
    int lineCount = 0;
};

TextLayout layOut(const TextOptions& options);

/// Of a line that does not wrap, in letters of that size: how many characters from the start of `text` leave its
/// width, rounded up as a measured text's is, no wider than `room`. It reads no further than the first that does not.
std::size_t countFittingCharacters(std::string_view text, double size, double room);

}
