// A modal box of three stitched pieces with a close button.
#pragma once

#include "lib/ui/button.hpp"

namespace ui {

struct BoxOptions {
    myWidget::Face bgImg{};  ///< In the middle of the screen, behind the frame.
    std::string topImg{};
    std::string centerImg{};
    std::string downImg{};
    myWidget::Face titleImg{};
    myWidget::Face tabImg{};
    std::string bottomImg{};
    double boxDownY = 850;
    double boxHeight = 700;
    double maskAlpha = 0.8;
    /// Called just before the close button removes the box.
    Fn<void()> closeListener{};
    /// With it the close button calls this alone, and the box stays.
    Fn<void()> noCloseFunc{};
};

/// It has the screen's coordinates.
class Box : public View {
public:
    Box(Group parent, const BoxOptions& options);

    Object titleImg;
    Object tabImg;
    Image bottomImg;
    Widget<Button> close;
};

Widget<Box> drawBox(Group parent, const BoxOptions& options);

}
