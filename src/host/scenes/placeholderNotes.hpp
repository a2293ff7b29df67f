// What the stand-in screens behind the main city's doors stand for, in a sentence the player can read there.
#pragma once

#include <optional>
#include <string_view>

namespace placeholderNotes {

struct Note {
    std::string_view about;
};

/// The note of the screen at this path, for the screens that a door of the main city leads to.
std::optional<Note> find(std::string_view path);

}
