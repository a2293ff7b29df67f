// Headings, speech bubbles, toasts and other short messages.
#pragma once

#include "config/gEnum/scene.hpp"
#include "host/kit/popupMod.hpp"

namespace gameUiMod {

struct TitleOptions {
    int style = 1;
    Label label{};
    double width = 0;  ///< Without it the heading fits its text.
};

/// A heading on a plaque (style 1) or a ribbon (the others).
Group createTitleWithBox(Group parent, const TitleOptions& options);
/// A heading between two lines.
Group createTitleWithLine(Group parent, const TitleOptions& options);
struct TitleFadeBoxOptions {
    Label label{};
    Label subLabel{};  ///< A second line under the first; the box grows to hold it.
    double width = 220;
};

/// A name on a dark strip whose ends fade away.
Group createTitleFadeBox(Group parent, const TitleFadeBoxOptions& options);
/// The look of a selected tab.
Group createTabOver(Group parent, const Label& label, Size size = {172, 60});

struct BubbleOptions {
    int style = 1;
    Label label{};  ///< In ink, unless it names a colour that suits parchment.
    double width = 0;
    double height = 0;
    int xDir = 1;  ///< The tail is at the lower left (1) or right (2).
    bool isAnimated = true;
};

class BubbleBox : public View {
public:
    BubbleBox(Group parent, BubbleOptions options);

    void setText(std::string_view text);
    /// Moves the tip of the tail onto a point of the screen, as far as the screen's edges allow.
    void pointAt(Point target) const;

private:
    BubbleOptions options;
    double tipX = 0;
};

Widget<BubbleBox> createBubbleBox(Group parent, const BubbleOptions& options);

struct ToastOptions {
    Group parent{};
    int style = 1;  ///< Style 4 is a taller box.
    Label label{};
    Rich rich{};
    std::optional<double> y{};  ///< The middle of the screen otherwise.
    Millis duration = 1500;
    bool isTouchable = false;  ///< A tap sends it away; otherwise touches pass through.
};

/// A toast, which removes itself. It takes the place of an earlier one at the same height.
Group showPrompt(const ToastOptions& options);
/// The attribute "CANTOUCH" makes it touchable.
Group showPrompt(const std::string& str, std::string_view attr, double y, Group parent = {},
                 std::optional<Millis> duration = {});

struct GuideBoxOptions {
    /// 2 is a note within the screen, as for an empty list. 1 is modal, and a tap beside it closes it.
    int normal = 1;
    Label label{};
    Rich content{};
    /// With it, the content is a link, or `buttonText` a button. The box closes afterwards, unless it says false.
    std::optional<BoxListener> onRelease{};
    std::string buttonText{};
    Fn<void()> onClose{};
};

/// An attendant with a word for the emperor, in the middle of the screen. The group has the screen's coordinates,
/// and without a parent it opens in `mainGroup`.
Group showGuideBox(Group parent, const GuideBoxOptions& options);

/// Tells what it takes to open a scene.
Widget<popupMod::PromptBox> createOpenCoditionPopu(Scene sceneId);

}
