// The scroll paper that unrolls over the screen to announce a deed, such as a posted order.
#pragma once

#include "host/kit/uiMod.hpp"

namespace gameUiMod {

struct ScrollPaperOptions {
    Group parent{};
    int style = 1;          ///< 2 is the tall red scroll of an order; 1 the plain parchment.
    std::string imgPath{};  ///< The words written on it.
    Fn<void()> onOpened{};  ///< Once, when it has unrolled.
    Fn<void()> onTap{};     ///< A tap on it; it removes itself first.
};

/// Unrolls from its middle over 500 ms, above a dark mask that takes every touch.
Group scrollPaperNew(const ScrollPaperOptions& options);

}
