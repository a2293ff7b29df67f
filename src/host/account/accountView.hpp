// The account system's boxes.
#pragma once

#include "engine/display/image.hpp"

namespace accountView {

struct BaseBoxOptions {
    std::string sTitle{};
    double width = 640;
    double height = 400;
    double alpha = 0.6;  ///< of the mask
    bool isNotBackBtn = true;
    Fn<void()> backListener{};
};

/// A modal box in the middle of the screen, which is also its origin.
struct BaseBox : Group {
    Image rectBg;
};
BaseBox createBaseBox(Group parent, const BaseBoxOptions& options);

struct BindPromptOptions {
    std::string fromScene{};  ///< the box is named after the screen that raised it
    std::string content{};
};
/// Tells a guest what he cannot do.
Group createBindPromptBox(Group parent, const BindPromptOptions& options);

/// Style 1 asks for the real name, and 2 insists on it.
Group createRechargeRealNameBox(Group parent, int style, Fn<void()> cancelListener);
Group createRechargeLimitBox(Group parent);

}
