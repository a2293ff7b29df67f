// The two small celebrations: awards that float up, and the box of up to eight.
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/awards.hpp"
#include "lib/ui/maskLayer.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/texts.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"

namespace ui {
namespace {

constexpr double floatingIconWidth = 50;
constexpr Millis floatInterval = 500;

constexpr int perRow = 4;
// Two full rows; `awardEffect1` hands larger lists to another display.
constexpr int mostInBox = 2 * perRow;
constexpr double boxWidth = 686;
constexpr Size cell{140, 160};
constexpr Millis tapDelay = 200;

// The state of one floating series. It is passed by value, so each pending timer holds its own
// copy, with `next` already pointing at the award to come.
struct Floating {
    Group group;
    Awards awards;
    Fn<void()> onComplete;
    std::size_t next = 0;
    std::optional<int> channel{};
};

void floatUp(Group parent, const AwardTuple& award) {
    const Group row = display::newGroup(parent).setAnchorChildren().setAnchorX(0);
    goodsAwardMod::loadImg(row, award, {.width = floatingIconWidth});
    uiMod::createNumImage(row, {.str = text::cat("+", award.num), .color = "yellow1", .increateX = 25, .gAnchorX = 0})
        .setX(floatingIconWidth / 2);
    // A row lives for 1000 ms and a new one starts every 500, so neighbouring rows overlap while
    // the older one fades.
    tween::to(row, {.time = 1000, .y = -50, .alpha = 0.2, .onComplete = [row] { row.remove(); }});
}

void floatNext(Floating show) {
    // The series ends when the list is used up or the group is gone, and `onComplete` is called
    // either way. With three awards, rows start at 0, 500 and 1000 ms and the call comes at 1500,
    // while the last row is still rising.
    if (show.next == show.awards.size() || !show.group) return func::tryCall(show.onComplete);
    // Stops the sound of the award before, so that the sounds do not pile up.
    if (show.channel) musicMod::stop(show.channel);
    show.channel = musicMod::playMusic("common", "award");
    floatUp(show.group, show.awards[show.next++]);
    // The group does not own the timer, because the caller must hear of the end even after removing it.
    timer::after(mainGroup(), floatInterval, [show] { floatNext(show); });
}

void addLitBox(Group view, const Rect& box) {
    const Sprite light = spriteMod::createSprite(view, {.sprName = "center_light_effect", .loopCount = 1});
    light.at(screenMW(), box.top() - light.height() / 2 + 20).play();
    newSprite9Image({.group = view,
                     .path = "assets/unpack/other/jiaotai_rect3.png",
                     .width = box.width,
                     .height = box.height,
                     .x = screenMW(),
                     .y = screenMH()});
}

Group newNamedIcons(Group view, const Awards& awards) {
    const Group grid = display::newGroup(view).setAnchorChildren();
    for (const AwardTuple& award : awards) {
        const Group item = display::newGroup(grid);
        const Group icon = headMod::newAwardItem(item, {.award = award, .hideSprite = true, .touchDisabled = true});
        // Measured on the finished icon, so the name stays below it whatever the icon's height.
        const double nameY = icon.childBounds().bottom() + 5;
        newTextWithWidth(
            item, {.text = goodsAwardMod::getAwardName(award), .size = 24, .color = "color2", .y = nameY, .anchorY = 0},
            cell.width - 4);
    }
    // Cells have the size that `awardEffect1` reckons with for the box height, so both must go by
    // `cell` and `perRow`.
    uiMod::gridLayout(grid.children(), {.numOfLine = perRow, .xPadding = cell.width, .yPadding = cell.height});
    return grid;
}

}

Group oldFloatAward(const Awards& awards, Fn<void()> onComplete) {
    const Group group = display::newGroup();
    // If the filter leaves nothing, `onComplete` runs before this function returns the group.
    floatNext({group, goodsAwardMod::filterAward(awards), std::move(onComplete)});
    return group;
}

Group awardEffect1(const AwardBoxOptions& options) {
    const Awards awards = goodsAwardMod::filterAward(options.tAward);
    const Count count = std::ssize(awards);
    // Counted after filtering, so awards that were dropped do not push the list over the limit.
    // Only the title and `afterFunc` go along to the larger display.
    if (count > mostInBox) {
        return newEffectAward({.awardT = awards, .title = options.title, .afterFunc = options.afterFunc});
    }
    const Group view = display::newGroup();
    musicMod::playMusic("common", "upgrade2");
    const Shape mask = newMaskLayer(view, {.alpha = options.alpha});

    const bool hasText = !options.text.empty();
    const Count rows = uiMod::gridRows(count, perRow);
    // Two rows with a text make 90 + 320 + 40 = 450. The light, text and title are placed from the
    // top of this box, so they follow its height.
    const Rect box = Rect::around({screenMW(), screenMH()}, {boxWidth, 90 + cell.height * rows + (hasText ? 40 : 0)});
    addLitBox(view, box);
    if (hasText) {
        newText(view, {.text = options.text, .size = 28, .color = "color2", .font = display::systemFontBold})
            .at(screenMW(), box.top() + 50);
    }
    // Moved down by 30 to leave room for the text line above the icons.
    newNamedIcons(view, awards).at(screenMW(), screenMH() + (hasText ? 30 : 0));
    const Image title = imgMod::newImage(view, options.title).setAnchorY(1).at(screenMW(), box.top() - 30);
    animations::flowUpDown({.target = title, .delY1 = 0, .delY2 = 5, .rotation = 10});

    // The caller then has to remove the view itself, and `afterFunc` is not called from here.
    if (options.isNotTouch) return view;
    // Holds a copy of `afterFunc`, since `options` is a reference and may be gone by the time of
    // the tap. The view is removed first, so the callback runs with the box already away.
    const auto close = [view, afterFunc = options.afterFunc] {
        view.remove();
        func::tryCall(afterFunc);
    };
    // A tap in the first 200 ms does not close the box, so one meant for the screen before cannot
    // dismiss it unseen.
    timer::after(mask, tapDelay, [mask, close] {
        // Clears the mask's earlier listeners, so that `close` is what answers the tap from now
        // on.
        mask.removeInputListeners();
        uiMod::touchDelegate(mask, close);
    });
    return view;
}

}
