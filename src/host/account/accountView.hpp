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

/// What a guest is told wherever his account stops him: he can neither bind it nor be registered by his real name,
/// which paying also asks for.
inline constexpr auto touristNotice = "游客身份无法进行账号绑定和实名认证，请先升级为正式账号";

struct BindPromptOptions {
    std::string fromScene{};  ///< the box is named after the screen that raised it
    std::string content{};    ///< `touristNotice`, unless given
};
/// Tells a guest what he cannot do. Its confirmation and its close button remove it.
Group createBindPromptBox(Group parent, const BindPromptOptions& options);

/// Style 1 asks for the real name, and 2 insists on it.
Group createRechargeRealNameBox(Group parent, int style, Fn<void()> cancelListener);
Group createRechargeLimitBox(Group parent);

}
