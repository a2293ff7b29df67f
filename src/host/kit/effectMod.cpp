/*
 * Builds decoration out of tweens that need no further calls once started. What looks random comes
 * from scatter() or from an item's index, so the same arguments give the same picture again. The
 * banner of strength() removes itself; the other effects repeat without end, and nothing here
 * takes them away.
 */
#include "host/kit/effectMod.hpp"

#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"

namespace effectMod {
namespace {

/// Evenly scattered shares from 0 to 1. Decoration takes nothing from the random generator, which the game relies on.
double scatter(int index, double stride) {
    // Only the part after the point counts: with a stride of 0.7549, index 0 gives 0.7549, and
    // index 1 gives 1.5098 and so 0.5098. The added 1 keeps the first item off 0.
    const double place = (index + 1) * stride;
    return place - static_cast<int>(place);
}
constexpr double strideAcross = 0.7549;
constexpr double strideDown = 0.5698;

Group newLoadingView(Group parent, const LoadingOptions& options, const std::string& words) {
    const Group view = display::newGroup(parent);
    uiMod::createMaskLayer(view, {.alpha = options.alpha});
    // A dark plate keeps the words apart from whatever lies beneath.
    display::newRoundedRect(view, 200, 180, 18)
        .at(screenMW(), screenMH() + 22)
        .setFillColor(Color::black())
        .setAlpha(0.8);
    spriteMod::createSprite(view, {.sprName = "loading"}).at(screenMW(), screenMH()).play();
    const Text text = uiMod::strokeText(view, {words, 24, "newColor2"}).at(screenMW(), screenMH() + 76);
    tween::to(text, {.time = 700, .alpha = 0.4, .reflect = true, .iterations = tween::endless, .tag = options.tag});
    return view;
}

}

Group createLoadingEffect(Group parent, const LoadingOptions& options) {
    return newLoadingView(parent, options, "加载中");
}

Group createGovernanceMonthlyCardLoading(Group parent) { return newLoadingView(parent, {}, "政务处理中"); }

Group strength(Trend direction, Millis time) {
    const bool isUp = direction == Trend::up;
    // In the lowest fifth: the upper band is where screens raise the captions of what was just gained, and the
    // middle holds their effects and the band of a congratulation, two rows of awards high.
    const Group view = display::newGroup(mainGroup()).at(screenMW(), screenH() * 0.8);
    imgMod::newKitImage(view, isUp ? "ribbon" : "strip", {420, 70});
    uiMod::strokeText(view, {isUp ? "国力提升" : "国力下降", 38, isUp ? "newColor2" : "newColor19"}).at(-20, 0);
    imgMod::newKitImage(view, "arrow").at(90, 0).setRotation(isUp ? 0 : 180);
    // The banner drifts by 60, fades for 250 ms and is then removed, so the returned group is of
    // use only for that long.
    tween::chain(view, {{.time = time, .dy = isUp ? -60 : 60, .easing = Easing::outQuad}, {.time = 250, .alpha = 0}},
                 [view] { view.remove(); });
    return view;
}

Group createStars(Group parent, int count, Size area) {
    const Group sky = display::newGroup(parent);
    for (int index = 0; index < count; ++index) {
        const Image star = imgMod::newKitImage(sky, "spark").setScale(0.1);
        star.at((scatter(index, strideAcross) - 0.5) * area.width, (scatter(index, strideDown) - 0.5) * area.height);
        // A star grows for 600 ms and shrinks for 600, and the delays spread over those 1200: of 6
        // stars, index 3 starts at 600, just when index 0 is at its largest.
        tween::to(star, {.time = 600,
                         .delay = 1200.0 * index / count,
                         .scale = 1,
                         .rotation = 45,
                         .easing = Easing::inOutSine,
                         .reflect = true,
                         .iterations = tween::endless});
    }
    return sky;
}

Group createDropDecorationGroup(Group parent, const std::string& leafPath, int count) {
    constexpr double margin = 60;
    constexpr Millis fallTime = 6000;
    const Group shower = display::newGroup(parent);
    for (int index = 0; index < count; ++index) {
        const Image leaf = imgMod::newImage(shower, leafPath, scatter(index, strideAcross) * screenW(), -margin);
        // A fall lasts between 4800 and 7800 ms, so the leaves drift out of step. The starts are
        // spread as well: of 10 leaves, index 5 waits 6000 / 2 * 5 / 10 = 1500 ms.
        tween::to(leaf, {.time = fallTime * (0.8 + 0.5 * scatter(index, strideDown)),
                         .delay = fallTime / 2 * index / count,
                         .y = screenH() + margin,
                         .rotation = index % 2 == 0 ? 300 : -300,
                         .iterations = tween::endless});
        // The sway changes only x and the fall only y and the rotation, so both can run on one
        // leaf.
        tween::to(leaf,
                  {.time = 1500, .dx = 50, .easing = Easing::inOutSine, .reflect = true, .iterations = tween::endless});
    }
    return shower;
}

namespace {

constexpr double barrageSpeed = 0.12;  ///< units a millisecond
constexpr double barrageGap = 160;     ///< between two rows of a lane

void crossOnce(Group row, double width) {
    const double from = screenW() + 20;
    const double to = -width - 20;
    row.setX(from);
    // The time follows from the distance, so wide and narrow rows move at one speed: a row 200
    // wide on a screen of 760 covers 1000 units in about 8333 ms.
    tween::to(row,
              {.time = (from - to) / barrageSpeed, .x = to, .onComplete = [row, width] { crossOnce(row, width); }});
}

}

void barrageGroupEffect(const BarrageOptions& options) {
    if (options.tGroup.empty()) return;
    // From 100 to 300 at 80 apart, 200 / 80 is cut to 2, which makes 3 lanes, at 100, 180 and 260.
    // The two bounds of 1 keep a zero interval from dividing by zero and a reversed range from
    // leaving no lane.
    const int lanes =
        std::max(1, static_cast<int>((options.maxY - options.minY) / std::max(options.intervalY, 1.0)) + 1);
    std::vector<double> laneEnds(static_cast<std::size_t>(lanes), 0);
    for (std::size_t index = 0; index < options.tGroup.size(); ++index) {
        const Group row = options.tGroup[index];
        options.parent.insert(row);
        const int lane = static_cast<int>(index % static_cast<std::size_t>(lanes));
        const double width = std::max(row.contentWidth(), 100.0);
        row.at(screenW() + 20, options.minY + lane * options.intervalY);
        // Rows of one lane follow each other; the lanes start apart so that they do not move as one column.
        const Millis delay = (laneEnds[lane] + lane * 90) / barrageSpeed;
        // Counted in units of travel: a first row 200 wide sets 360, so the next row of lane 0
        // starts 360 / 0.12 = 3000 ms after it, when its tail is 160 clear.
        laneEnds[lane] += width + barrageGap;
        // This tween changes nothing on the row. It is a bare wait beyond the right edge, after
        // which crossOnce() takes over and keeps restarting itself.
        tween::to(row, {.time = delay, .delay = 0, .onComplete = [row, width] { crossOnce(row, width); }});
    }
}

}
