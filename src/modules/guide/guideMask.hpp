// The finger that points at one control and lets only touches on that control through.
#pragma once

#include "engine/display/display.hpp"
#include "host/kit/widget.hpp"

namespace guideMod {

struct GuideEvent {
    std::string tag;
    Object target{};
};

class GuideMask;

struct MaskOptions {
    Point pos{};
    int dir = 1;  ///< -1 mirrors the finger to the left of the target.
    std::string fingerPath = "finger2";
    double range = 50;         ///< The radius of the target.
    bool isPenetrate = false;  ///< Any touch passes through and counts as one on the target.
    Fn<void(GuideMask&)> onTouch{};
    Fn<void(const GuideEvent&, GuideMask&)> onRelease{};
};

/// While it is hidden it holds no touch back, but still hears the guide events.
class GuideMask : public View {
public:
    GuideMask(Group parent, MaskOptions options);

    Point target() const { return options.pos; }
    void setTouch(Point pos);
    void clean();

private:
    bool holdsBack(const Touch& touch);
    void showToast();

    MaskOptions options;
    Shape backdrop;
    Object tapLight;
    Image finger;
    Group toast;
    bool isFocus = false;
};

/// On top of the guide layer.
Widget<GuideMask> createGuideMask(MaskOptions options);
/// Null when no mask shows.
Ref<GuideMask> topGuideMask();

/// The finger goes 40 units that way and back, for as long as it exists.
void swingFinger(Object finger, int dir, const std::string& tag = {});

}
