/*
 * Builds the full-screen frame of an activity and the boxes that explain its rules. The `Board`
 * constructor first works out `bottomArea` and `area` from the options and the screen's insets,
 * then stacks the layers from back to front: background, content, bottom bar, top bar, buttons.
 * Screens lay out their panels by those two rectangles, and later change the frame through its
 * public groups. The rule book and the festival sheet both write their text with
 * `addScrollingSheet` in a prompt box.
 */
#include "host/kit/gameUi/board.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"

namespace gameUiMod {
namespace {

constexpr double topBarHeight = 96;
constexpr double ledgeHeight = 24;
constexpr double margin = 14;

// The top bar begins below the top inset, so its middle moves down with it.
double topBarMiddle() { return EX_T() + topBarHeight / 2; }

/// A sheet that scrolls; `fill` gets its page and the page's width.
void addScrollingSheet(Group parent, Rect area, const Fn<void(Group, double)>& fill,
                       std::string_view ground = "paper") {
    imgMod::newKitImage(parent, ground, area.size()).at(area.center());
    // Drawn in from the edge of the ground, so that the words don't touch its border.
    const Rect window = area.grown(-24);
    const auto scroll = makeView<ScrollView>(parent, ScrollView::Options{.left = window.x,
                                                                         .top = window.y,
                                                                         .width = window.width,
                                                                         .height = window.height,
                                                                         .horizontalScrollDisabled = true});
    // `fill` runs before this function returns and is not kept, so callers may capture their
    // locals by reference.
    fill(scroll->getView(), window.width);
}

void writeInInk(Group page, double width, const Rich& words) {
    uiMod::richText(page, words, {.width = width, .size = 25, .color = "ink", .lineSpacing = 8}).anchor(0, 0);
}

}

Board::Board(Group parent, const BoardOptions& options, double headroom) : View(parent) {
    // `isLongBottom` wins over `isNotBottom`, which is true by default. So a long bar is 170 high,
    // none is 0 and a short one is 110, each with the bottom inset added.
    const double bottomHeight = EX_B() + (options.isLongBottom ? 170 : options.isNotBottom ? 0 : 110);
    // Leaves the inset out: on a screen 1600 high with an inset of 40, a long bar starts at 1390
    // and its usable part is 170 high.
    bottomArea = {0, screenH() - bottomHeight, screenW(), bottomHeight - EX_B()};
    // A short bottom bar carries a ledge of wood along its top edge.
    const bool hasLedge = !options.isLongBottom && !options.isNotBottom && !options.isNotSecondBottom;
    // `headroom` lowers only the top edge, for a caller that needs space of its own under the
    // title.
    area = Rect::fromEdges(margin, EX_T() + topBarHeight + margin + headroom, screenW() - margin,
                           bottomArea.top() - (hasLedge ? ledgeHeight : 0) - margin);

    gPanelBg = display::newGroup(root);
    imgMod::newBackdrop(gPanelBg, options.bgPath.empty() ? "assets/kit/backdrop.png" : options.bgPath);
    // Covers the screen even at alpha 0, and is made hit-testable so that it still catches touches
    // when it can't be seen.
    display::newRect(gPanelBg, {0, 0, screenW(), screenH()})
        .setFillColor(Color::black(options.alpha))
        .setHitTestable(true)
        .swallowTouches();
    // Both panels are always made and only hidden when not asked for, so a screen can show them
    // later.
    blackRect = display::newRect(gPanelBg, area).setFillColor(Color::black(0.55)).setVisible(options.isBlackRect);
    roundRect =
        imgMod::newKitImage(gPanelBg, "inset", area.size()).at(area.center()).setVisible(options.isBlackRoundRect);
    content = display::newGroup(root);
    bottomBox = display::newGroup(root);
    // Without a bar the group is still there, but empty, for the screen to fill.
    if (bottomArea.height > 0)
        imgMod::newKitImage(bottomBox, "beam")
            .setSize(screenW(), bottomHeight + 2)
            .anchor(0, 0)
            .at(0, bottomArea.top());
    // Stays unset when there is no ledge, so check it before use. It overlaps the bar by 2 to
    // leave no gap.
    if (hasLedge)
        secondBottom = imgMod::newKitImage(bottomBox, "ledge")
                           .setSize(screenW(), ledgeHeight)
                           .anchor(0, 1)
                           .at(0, bottomArea.top() + 2);
    // The buttons come after the bar to lie above it. They hang on `root` and not on `topBgGroup`,
    // so hiding the title bar leaves them in place.
    addTopBar(options);
    addButtons(options);
}

void Board::addTopBar(const BoardOptions& options) {
    topBgGroup = display::newGroup(root);
    // Wood makes the bar solid even in style 1.
    const bool isWood = options.isShowTopWood, isSolid = isWood || options.style != 1;
    extraTopBg = display::newRect(topBgGroup, {0, 0, screenW(), EX_T()})
                     .setFillColor(Color::rgb(isWood ? 0x2f1e15 : 0x3a100e))
                     .setVisible(isSolid);
    // A solid bar starts under the notch, whose strip `extraTopBg` fills. The shade starts at the
    // very top, as that strip is hidden then.
    imgMod::newKitImage(topBgGroup, isWood    ? "top_wood"
                                    : isSolid ? "top_bar"
                                              : "top_shade")
        .anchor(0, 0)
        .at(0, isSolid ? EX_T() : 0);
    title = display::newGroup(topBgGroup).at(screenMW(), topBarMiddle());
    // Must come before the picture is added, because `setTitle` empties the group.
    setTitle(options.sTitle);
    if (options.titleImage.empty()) return;
    // A slash marks a full path; a bare name such as "spring" becomes
    // "assets/unpack/title/spring.png".
    const bool isPath = text::contains(options.titleImage, "/");
    imgMod::newKitImage(title, "plaque").setSize(360, 68);
    uiMod::shrinkToFit(
        imgMod::newImage(title, isPath ? options.titleImage : "assets/unpack/title/" + options.titleImage + ".png"),
        {300, 46});
}

void Board::addButtons(const BoardOptions& options) {
    // Captures a copy of the group handle, so the listener doesn't depend on the `Board` object.
    const Fn<void()> removeBoard = [root = root] { root.remove(); };
    btnClose = myWidget::newButton(root, {.defaultFile = "assets/kit/close.png",
                                          .bounds = {96, 96},
                                          .onRelease = options.closeListener ? options.closeListener : removeBoard})
                   .at(screenW() - 52, topBarMiddle());
    if (options.ruleIndex > 0) btnRule = createRuleBookView(root, {options.ruleIndex}).at(52, topBarMiddle());
    // Takes the left corner at 52, or 136 if the rule button is there, so `btnRule` has to be set
    // first.
    if (options.rankListener)
        btnRank =
            myWidget::newButton(root, {.defaultFile = options.rankPath, .width = 80, .onRelease = options.rankListener})
                .at(btnRule ? 136 : 52, topBarMiddle());
}

void Board::setTitle(std::string_view sTitle) {
    // Clears a title picture as well, so a call after construction replaces either kind. An empty
    // title leaves the bar without a plaque.
    title.removeChildren();
    if (sTitle.empty()) return;
    imgMod::newKitImage(title, "plaque").setSize(360, 68);
    uiMod::shrinkToFit(uiMod::strokeText(title, {std::string(sTitle), 34, "newColor2"}), {300, 60});
}

Widget<Board> createNewBoardBgNew(Group parent, const BoardOptions& options) {
    return makeView<Board>(parent, options);
}

Widget<Board> createNewFestivalBg(Group parent, const BoardOptions& options) {
    const Widget<Board> board = createNewBoardBgNew(parent, options);
    for (const int side : {-1, 1}) {
        // Anchored at its top edge, so that it swings from where it hangs. As part of `topBgGroup`
        // it is hidden together with the title bar.
        const Image lantern = imgMod::newKitImage(board->topBgGroup, "lantern").setScale(0.62).anchor(0.5, 0);
        // `side` mirrors the pair: the left one stands at -222 with a tilt of -4, the right one at
        // 222 with a tilt of 4.
        lantern.at(screenMW() + side * 222, EX_T() + 4).setRotation(side * 4);
        // They swing once as the board opens and then hang still.
        tween::to(lantern,
                  {.time = 1600, .rotation = side * -4, .easing = Easing::inOutSine, .reflect = true, .iterations = 2});
    }
    return board;
}

Widget<myWidget::Button> createRuleBookView(Group parent, const RuleBookOptions& options) {
    // The options are copied into the listener, since the button outlives this call.
    return myWidget::newButton(parent,
                               {.defaultFile = options.path, .onRelease = [options] { openRuleBook(options); }});
}

Group openRuleBook(const RuleBookOptions& options) {
    // The custom box comes first and leaves the rest of the options unused. An empty group from it
    // is returned as it is, so the result can be empty.
    if (options.onCustomBox) {
        const Group box = options.onCustomBox();
        if (box) box.setVisible(true).toFront();
        return box;
    }
    const Json& own = dataModule(text::cat("rules/", options.ruleIndex));
    // An activity without rules of its own gets the general ones: if "rules/7" doesn't exist,
    // "rules/general" is read.
    const Json& rules = own.exists() ? own : dataModule("rules/general");
    const auto box =
        popupMod::createPromptBox({.label = {rules["title"].string("规则说明")}, .width = 660, .height = 820});
    if (options.onCustom) {
        // Only the body is replaced; the title still comes from the rules data.
        addScrollingSheet(box->content, box->room, options.onCustom, "inset");
        return box;
    }
    Rich words;
    int number = 0;
    // The numbers are added here, so the data must not contain them: lines "A" and "B" read "1. A"
    // and "2. B". The third piece sets the gap after each rule.
    for (const std::string& line : rules["lines"].strings())
        words.insert(words.end(),
                     {{.content = text::cat(++number, ". "), .color = "cinnabar"}, {line}, {.yPadding = 14}});
    addScrollingSheet(box->content, box->room, [&](Group page, double width) { writeInInk(page, width, words); });
    return box;
}

Group createCommonActivityInitView(const ActivityIntroOptions& options) {
    constexpr double pictureHeight = 360;
    const auto box = popupMod::createPromptBox({.parent = options.parent,
                                                .label = {"活动介绍"},
                                                .width = 680,
                                                .height = 940,
                                                .closeListener = options.onClose});
    const Rect room = box->room;
    // The group stands at the middle of the picture's height, 180 below the top of the room,
    // because the callback draws around its origin.
    if (options.drawPicture)
        options.drawPicture(display::newGroup(box->content).at(0, room.top() + pictureHeight / 2),
                            {room.width, pictureHeight});
    const Rich words{{.content = "活动时间", .color = "cinnabar"},
                     {.content = options.timeText, .yPadding = 0},
                     {.content = "活动内容", .color = "cinnabar", .yPadding = 16},
                     {.content = options.contentText, .yPadding = 0}};
    // With a picture the text starts 360 + 14 = 374 below the top of the room; without one it
    // takes the whole room.
    const double top = room.top() + (options.drawPicture ? pictureHeight + margin : 0);
    addScrollingSheet(box->content, Rect::fromEdges(room.left(), top, room.right(), room.bottom()),
                      [&](Group page, double width) { writeInInk(page, width, words); });
    return box;
}

}
