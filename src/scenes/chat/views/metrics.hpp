// Where a channel's list and input bar stand on the screen.
#pragma once

#include "launch/screen.hpp"
#include "modules/navigation/params/chat.hpp"

namespace chat {

inline constexpr double warningStripHeight = 36;
/// The strip of the input bar, without the emoji picker below it.
inline constexpr double nInputShrinkHeight = 80;

struct Metrics {
    static constexpr double belowTabs = 175, belowPanelEdge = 40, keyboardMargin = 100;

    double nContainerStartY() const {
        return heightStyle == ChatHeight::half ? belowPanelEdge + defineHeight : belowTabs + EX_T();
    }
    double nContainerHeight() const { return screenH() - nContainerStartY() - warningStripHeight; }
    double nDialogViewHeight() const { return nContainerHeight() - nInputShrinkHeight; }
    double nInputPositionY() const { return nDialogViewHeight(); }
    double nKeyBoardDis() const { return screenMH() + keyboardMargin; }

    ChatHeight heightStyle = ChatHeight::full;
    double defineHeight = screenMH();
};

}
