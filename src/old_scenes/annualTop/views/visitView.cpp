/*
 * Builds the whole panel in the constructor; afterwards the code runs only in callbacks, for the
 * close button and for record lines made while scrolling. The layout hangs from the two edges of
 * the centred background image: the close button and trophies are measured from its top, the box
 * from its bottom, and the figure, name, score and record list from the top of that box. Changing
 * `boxTop` therefore moves these last together, while the trophies stay.
 */
#include "old_scenes/annualTop/views/visitView.hpp"

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/badges.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"

namespace annualTop {
namespace {

constexpr Point trophySpots[] = {{185, 0}, {375, 0}, {565, 0}};
// A trophy moves up by 36 from the middle of its circle, or by 24 when it is big enough to be
// shrunk.
constexpr double circleSide = 150, trophyAbove = 36, bigTrophyAbove = 24;
constexpr double recordsHeight = 205;
constexpr Size boxSize{680, 320};
constexpr double closeBelowTop = 28, trophiesBelowTop = 238, boxAboveBottom = 16, figureAboveBox = 247;

}

// Places count from 1 and the array from 0, so place 2 reads index 1 and gives {375, 0}. Both
// bounds are tested before the array is read; place 0 or 4 gives {0, 0}.
Point trophySpot(int place) {
    return place >= 1 && place <= std::ssize(trophySpots) ? trophySpots[place - 1] : Point{};
}

// `data` has to last only as long as the constructor: the record lines, made later, read their own
// copy of the list.
VisitView::VisitView(Group parent, const VisitData& data) : View(parent) {
    uiMod::createMaskLayer(root, {.alpha = 0.6});
    const Image panel = imgMod::newImage(root, "assets/unpack/bg/annual_visit_bg.png").at(screenMW(), screenMH());
    // Everything stands on the panel, so that a taller screen keeps the figure, its name and its records together.
    const double panelTop = screenMH() - panel.height() / 2, panelBottom = screenMH() + panel.height() / 2;
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [this] { root.remove(); }})
        .at(screenW() - 60, panelTop + closeBelowTop);
    const Group content = display::newGroup(root);
    // The box is anchored at its top edge, so this is 16 + 320 = 336 above the foot of the panel,
    // which leaves a margin of 16 under the box.
    const double boxTop = panelBottom - boxAboveBottom - boxSize.height;
    headMod::createRoleHalfBody_role_half(content, {.headMark = data.headMark, .style = 3})
        .at(screenMW(), boxTop - figureAboveBox)
        .setScale(0.85);
    ui::newSprite9Image({.group = content,
                         .path = "assets/unpack/box/bg_rect.png",
                         .width = boxSize.width,
                         .height = boxSize.height,
                         .x = screenMW(),
                         .y = boxTop,
                         .anchorY = 0,
                         .alpha = 0.8})
        .setAlpha(0.8);
    // The scale of 0.8 applies to the texts inside too: their offsets of 16 come out as 12.8 above
    // and below the middle of the bar.
    const Group nameBar = display::newGroup(content).at(screenMW(), boxTop - 60).setScale(0.8);
    imgMod::newImage(nameBar, "assets/scene/annual/name_bar.png");
    uiMod::newText(nameBar, {text::cat("【", func::createAreaTxt(data.areaId), "】"), 22, "newColor1"}).at(0, -16);
    uiMod::newText(nameBar, {data.name, 26, "newColor2"}).at(0, 16);
    uiMod::newText(content, {text::cat(yearText(data.year), "年个人霸榜值: ", data.score), 24, "newColor2"})
        .at(screenMW(), boxTop + 24);
    uiMod::newText(content, {"帝星记录", 24, "newColor1"}).at(screenMW(), boxTop + 60);
    // The window starts 80 below the top of the box and is 205 high, so it ends at 285 of the
    // box's 320. It spans the screen from 0, which is why `screenMW()` centres the lines in it.
    const auto records = makeView<ScrollView>(content, ScrollView::Options{.left = 0,
                                                                           .top = boxTop + 80,
                                                                           .width = screenW(),
                                                                           .height = recordsHeight,
                                                                           .horizontalScrollDisabled = true});
    // The lines are made as they come near the window; the content ends at the foot of the last.
    const int count = static_cast<int>(data.recordList.size());
    // Shared by the two callbacks below, which outlive this constructor: `createItem` writes the
    // height of the line it has just built and `heightOf` reads it. The height of a line must
    // therefore be asked for after that line is made and before the next one is.
    const auto lastHeight = std::make_shared<double>(0);
    ui::stackInReach(records, {.totalMember = count,
                               .createItem =
                                   [records, lastHeight, year = yearText(data.year),
                                    list = std::make_shared<const std::vector<Record>>(data.recordList)](int index) {
                                       // Lines count from 1, the vector from 0.
                                       const Record& record = (*list)[index - 1];
                                       const Group line =
                                           uiMod::richText(records->getView(),
                                                           {{.content = year + "年度累计获得"},
                                                            {.xPadding = 5},
                                                            {.content = record.activiteName, .color = "newColor2"},
                                                            {.xPadding = 5},
                                                            {.content = "榜单第一"},
                                                            {.xPadding = 5},
                                                            {.content = text::cat(record.times), .color = "newColor2"},
                                                            {.xPadding = 5},
                                                            {.content = "次"}},
                                                           {.size = 22, .color = "newColor1"});
                                       *lastHeight = line.height();
                                       return Object(line.anchor(0.5, 0));
                                   },
                               .heightOf = [lastHeight, count](int index) -> std::optional<double> {
                                   return *lastHeight + (index < count ? 6 : 0);
                               },
                               .start = 10,
                               .x = screenMW()});
    const double trophiesY = panelTop + trophiesBelowTop;
    for (int place = 1; const Trophy& trophy : data.honorTrophy) {
        const Point spot = trophySpot(place++);
        // `place` has already moved on here, so `place <= 4` holds for the first three trophies.
        // The third arrives with 4 and stands at `trophiesY`; a fourth arrives with 5 and stays at
        // the origin of `content`.
        const Group holder = display::newGroup(content).at(spot.x, place <= 4 ? trophiesY + spot.y : spot.y);
        imgMod::newImageRect(holder, "assets/scene/annual/circle_box.png", circleSide, circleSide);
        const Group shown = gameUiMod::createHonorTrophy(
            holder, {.rankType = trophy.id, .lv = trophy.lv, .isNoTreasure = false, .isLock = true, .isNoTouch = true});
        // The size is read before the scale is set, and the longer side decides. A trophy of 180
        // by 120 exceeds the circle's 150, shrinks to 144 by 96 and is raised by 24; one of
        // exactly 150 keeps its size and is raised by 36.
        const bool isBig = std::max(shown.width(), shown.height()) > circleSide;
        shown.setScale(isBig ? 0.8 : 1).at(0, -(isBig ? bigTrophyAbove : trophyAbove));
    }
}

}
