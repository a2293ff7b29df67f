// Texts as long as a hostile server likes to send.
#pragma once

#include <string>
#include <string_view>

/// The character, or any piece of text, that many times over.
inline std::string longText(std::string_view piece, int times) {
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int copy = 0; copy < times; ++copy) text += piece;
    return text;
}
