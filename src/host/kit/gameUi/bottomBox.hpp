// The sheet that rises from the bottom of the screen over a list.
#pragma once

#include "host/kit/uiMod.hpp"

namespace gameUiMod {

struct BottomBoxOptions {
    int style = 2;  ///< 1 is parchment, 2 dark lacquer.
    double height = 600;
    bool isArrowDown = true;  ///< The arrow at its top points down, the way it goes away.
};

/// Its origin is the middle of its top edge; the caller places it and moves its `y`. It swallows touches.
class BottomBox : public View {
public:
    static constexpr Millis slideTime = 200;
    /// Where it stands, and how far above the bottom of the screen it is when it goes.
    static constexpr double startBelow = 30, leaveAbove = 140;

    BottomBox(Group parent, const BottomBoxOptions& options);

    /// From now on a tap on it calls the listeners.
    void enableTap();
    void addTaplistener(Fn<void()> listener);
    /// Up by its height.
    void slideIn(Fn<void()> onComplete = {});
    /// Down until only its top shows, and then it removes itself.
    void slideOut(Fn<void()> onComplete = {});

    double height;
    Image arrow;

private:
    bool isTapEnabled = false;
    bool isLeaving = false;
    std::vector<Fn<void()>> tapListeners;
};

/// It stands with its top `startBelow` under the bottom of the screen, ready for `slideIn`.
Widget<BottomBox> createCommonBottomBox(Group parent, const BottomBoxOptions& options = {});

}
