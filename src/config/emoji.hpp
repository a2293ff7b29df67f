// The emoji of the chat.
#pragma once

#include <map>
#include <string>

namespace emoji {

struct Emoji {
    std::string name;  ///< What the player sees while typing.
    int order = 0;     ///< Its place in the picker.
    std::string path;
    std::string spriteName;
    bool isDynamic = false;
};

/// By key, "s_1" to "s_35".
const std::map<std::string, Emoji>& all();

}
