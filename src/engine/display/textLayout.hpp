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

}
