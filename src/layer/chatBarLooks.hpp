// The seven styles of the chat bar.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/display/geometry.hpp"

namespace commonLayer {

struct ChatBarLook {
    struct Colors {
        std::string noticeLabel = "color2";
        std::string notice = "color8";
        std::string name = "color1";
        std::string text = "color23";
        std::string other = "color23";  ///< The placeholder and the line of a red envelope.
        std::string reference = "newColor3";
    };

    std::string picture{};  ///< Without one, the kit's faded box of the look `fadeBox`.
    int fadeBox = 0;
    Size size{};  ///< The picture's own, unless given.
    double textSize = 24;
    Colors colors{};
    bool hasRedDot = false;
    bool hasArrow = false;  ///< When it opens the half-height panel.
    bool hasWood = false;
    bool hasNewIcon = false;
};

/// A number that is no style gives the first.
const ChatBarLook& chatBarLook(int style);

}
