// Awards on the screen: the icon with its count, and three ways of celebrating what has just been received.
#pragma once

#include "engine/display/shape.hpp"
#include "engine/display/touch.hpp"
#include "host/kit/widget.hpp"
#include "store/award.hpp"

namespace ui {

// ---- The icon

enum class Placeholder { frame = 1, grey = 2 };
enum class NumType { text = 0, digits = 1 };

struct AwardIconOptions {
    std::optional<AwardTuple> params{};  ///< Without an award only the placeholder shows.
    Placeholder defaultImage = Placeholder::frame;
    double width = 75;
    bool isNumBg = false;  ///< Keeps the bar of a hidden count.
    NumType numType = NumType::digits;
    bool isHideSprite = false;
    bool isHideNum = false;
    Fn<void(const Touch&)> touchFunc{};  ///< In place of the detail view of its kind.
    bool touchDisabled = false;
    double fontSize = 22;
};

class AwardIcon : public View {
public:
    AwardIcon(Group parent, const AwardIconOptions& options);

    Object img;
    Object numText;
    Object instance1;  ///< The glow.

private:
    void addCount(const AwardIconOptions& options);
    void addGlow();
};

Widget<AwardIcon> newAwardItem(Group parent, const AwardIconOptions& options);
/// The shade behind the count of an icon of that size.
Shape newCountBar(Group parent, Size iconSize);

// ---- Celebrations, all on the stage. Awards of one kind, id and attribute are shown once, their counts summed.

/// The awards float up one after another from where the caller places the group.
Group oldFloatAward(const Awards& awards, Fn<void()> onComplete = {});

inline constexpr const char* usualAwardTitle = "assets/unpack/title/autumn_title.png";

struct AwardListOptions {
    Awards awardT{};
    std::string title = usualAwardTitle;
    std::string text{};              ///< A line under the title.
    std::optional<double> labelY{};  ///< Of the hint to tap.
    double maskAlpha = 0.8;
    Fn<void()> afterFunc{};
};
/// A scrolling list over the whole screen. All that one beauty or minister gains stands beside one picture.
Group newEffectAward(const AwardListOptions& options);

struct AwardBoxOptions {
    Awards tAward{};
    std::string title = usualAwardTitle;
    std::string text{};
    double alpha = 0.6;       ///< Of the mask.
    bool isNotTouch = false;  ///< The box stays until the caller removes it.
    Fn<void()> afterFunc{};
};
/// A box of up to eight named icons. More are shown as `newEffectAward`.
Group awardEffect1(const AwardBoxOptions& options);

}
