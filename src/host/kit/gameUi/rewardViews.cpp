/*
 * Builds the bands that announce an outcome, and the gift preview. Apart from that preview, the
 * factories fill a RewardViewOptions and go through open(), whose RewardView constructor measures
 * the words and awards, sizes the band from them and only then places them about the middle of the
 * screen. Awards pass through newAwardBlock, which merges them and chooses between a plain grid
 * and a scrolling stack; the preview uses it as well. A tap on the mask leads to close(), which
 * removes the view before it calls the listener, unless setMaskNotTouchable has replaced that
 * mask.
 */
#include "host/kit/gameUi/rewardViews.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/effectMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/stack.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "store/settings/harem.hpp"

namespace gameUiMod {
namespace {

constexpr double gap = 24;
// Half the plaque stands above the band's top edge, so the band is kept off the screen's edges:
// this room is taken off twice, and hintRoom once. On a screen 1334 high the tallest band is 1334
// - 140 - 40 = 1154, before the hint's strip is added.
constexpr double headingRoom = 70;
constexpr double hintRoom = 40;
constexpr double wordsWidth = 640;

/// Awards in centred rows, which scroll when they are higher than `mostHeight`. Gives the group and its height.
/// Awards of one kind, id and attribute stand as one icon with their counts summed. Rows that scroll are made as they
/// come near the window, however many awards a server sends.
std::pair<Group, double> newAwardBlock(Group parent, const Awards& given, const headMod::AwardItemOptions& item,
                                       Size most) {
    const Awards awards = goodsAwardMod::filterAward(given);
    // A gap of 36 is counted for each icon, the last one too. With a width of 660 and icons of 110
    // this gives 660 / 146, cut to 4. The lower bound of 1 keeps a very wide icon from making rows
    // of none.
    const int perRow = std::max(1, static_cast<int>(most.width / (item.width + 36)));
    const headMod::AwardGridOptions rows{.item = item, .numOfLine = perRow, .gap = 36, .align = Align::center};
    const auto all = std::make_shared<const Awards>(awards);
    const auto rowOf = [all, perRow](int index) {
        // Rows count from 1 and both ends are clamped, so the last row may be short and an empty
        // list gives an empty row. With 10 awards and 4 to a row, row 3 starts at 8 and holds 2.
        const auto first = all->begin() + std::min<std::ptrdiff_t>(std::ssize(*all), (index - 1) * perRow);
        return Awards(first, first + std::min<std::ptrdiff_t>(perRow, all->end() - first));
    };
    // Two rows tell the pitch of the rows, and whether they all fit.
    const Group two = headMod::newAwardGrid(
        parent, Awards(awards.begin(), awards.begin() + std::min<std::ptrdiff_t>(2 * perRow, std::ssize(awards))),
        rows);
    const double twoHeight = two.height();
    two.remove();
    const Group one = headMod::newAwardGrid(parent, rowOf(1), rows);
    const double oneHeight = one.height();
    one.remove();
    // With a single row both trial grids are equally high and the difference is 0; the floor keeps
    // the pitch positive.
    const double pitch = std::max(twoHeight - oneHeight, 1.0);
    const int rowCount = uiMod::gridRows(std::ssize(awards), perRow);
    // The full grid is built only when it has a chance to fit, which spares making every icon of a
    // long list. With one row 150 high and two 330, the pitch is 180: three rows need 510 and fit
    // into 600, four need 690 and scroll.
    if (rowCount <= 2 || oneHeight + (rowCount - 1) * pitch <= most.height) {
        const Group grid = headMod::newAwardGrid(parent, awards, rows);
        // The estimate is checked against the real height. A grid that proves too high is removed
        // here, and the rows scroll instead.
        if (grid.height() <= most.height) return {grid, grid.height()};
        grid.remove();
    }
    const auto scroll = makeView<ScrollView>(
        parent, ScrollView::Options{.width = most.width, .height = most.height, .horizontalScrollDisabled = true});
    ui::stackInReach(scroll, {.totalMember = rowCount,
                              .createItem =
                                  [scroll, rows, rowOf, most](int index) {
                                      return headMod::newAwardGrid(scroll->getView(), rowOf(index), rows)
                                          .anchor(0.5, 0)
                                          .at(most.width / 2, 0);
                                  },
                              .heightOf = [pitch](int) -> std::optional<double> { return pitch; },
                              .x = most.width / 2});
    // The height given is that of the window, not of all the rows, so the caller's layout never
    // reserves more than `most.height`.
    return {scroll.root(), most.height};
}

// The heading is centred on `y`, the band's top edge. Rays appear only for a success whose sprites
// are not hidden; a defeat gets a grey plaque.
void addHeading(Group parent, const RewardViewOptions& options, bool isDefeat, double y) {
    if (!isDefeat && !options.hideSprite) {
        const Image rays = imgMod::newKitImage(parent, "rays").at(0, y).toBack();
        // The rays open out with the heading and then stand still, so that an outcome left on screen rests.
        tween::from(rays, {.time = 2400, .scale = 0.6, .rotation = -45, .easing = Easing::outQuad});
    }
    const Group heading = display::newGroup(parent).at(0, y);
    if (!options.isNoBg) {
        const Image plaque = imgMod::newKitImage(heading, "plaque").setSize(420, 92);
        if (isDefeat) plaque.setEffect(Effect::grayscale());
    }
    // A title is drawn as text and shrunk to fit the plaque; without one, a picture is chosen by
    // the outcome.
    if (options.title.empty())
        imgMod::newKitImage(heading, isDefeat ? "defeat" : "congratulation").setSize(340, 62);
    else
        uiMod::shrinkToFit(uiMod::strokeText(heading, {options.title, 48, "newColor2"}), {340, 70});
    tween::from(heading, {.time = 260, .scale = 1.5, .easing = Easing::outBack});
}

Widget<RewardView> open(const RewardViewOptions& options, bool isDefeat = false) {
    return makeView<RewardView>(display::parentOr(options.parent, mainGroup()), options, isDefeat);
}

// Puts the old level, an arrow and the new level on a line: levels 4 and 5 with the prefix "Lv."
// read "Lv.4", arrow, "Lv.5".
Widget<RewardView> showRise(const LevelUpOptions& options, const std::string& title, std::string_view prefix) {
    const Rich rise{{text::cat(prefix, options.preLv), 40},
                    {.object = imgMod::newKitImage({}, "arrow").setRotation(90), .xPadding = 24},
                    {.content = text::cat(prefix, options.curLv), .size = 40, .color = "newColor7", .xPadding = 24}};
    return open({.parent = options.parent,
                 .title = title,
                 .rich = rise,
                 .tAward = options.tAward,
                 .maskListener = options.onClose});
}

}

// The touch layer is made before the stage, so the mask lies under the band and its contents.
RewardView::RewardView(Group parent, const RewardViewOptions& options, bool isDefeat)
    : View(parent), maskAlpha(options.alpha), maskListener(options.maskListener) {
    // The hint to tap stands in the band, not over what lies under the mask.
    touchLayer =
        uiMod::createTouchLayer(root, {.alpha = maskAlpha, .hideLabel = true, .onRelease = [this] { close(); }});
    const Group stage = display::newGroup(root).at(screenMW(), screenMH());
    content = display::newGroup(stage);

    const Label label = options.label.orElse(28, "newColor1");
    // The label and the caller's lines form one rich text, so they are wrapped and measured
    // together. The padding after the label drops to 0 when there is no label.
    Rich lines{{label.text, label.size, label.color}, {.yPadding = label.text.empty() ? 0 : 6}};
    lines.insert(lines.end(), options.rich.begin(), options.rich.end());
    const Group words = uiMod::richText({}, lines, {.width = wordsWidth, .align = Align::center, .lineSpacing = 8});
    const auto [awards, awardsHeight] = newAwardBlock(
        content, options.tAward,
        {.width = options.awardWidth, .hideSprite = options.hideSprite, .isShowName = options.isShowAwardName},
        {660, 600});

    // However much a server wrote or gave, the heading and the hint stay on the screen: what is more scrolls.
    const double tallestBand = screenH() - 2 * headingRoom - hintRoom;
    // The 128 left around the contents covers the lower half of the plaque, 46, and 41 of free
    // space both above and below them.
    const double roomAround = headingRoom + 2 * gap + 10;
    const double awardsRoom = awardsHeight + (awardsHeight > 0 ? gap : 0);
    // Awards are served first and the words get what is left, never less than 0. With a tallest
    // band of 1154 and awards 300 high, that is 1154 - 128 - 324 = 702.
    const double wordsRoom = std::max(tallestBand - roomAround - awardsRoom, 0.0);
    const double shownHeight = std::min(words.height(), wordsRoom);
    // The gap counts only when words and awards are both shown, so that either one alone stays
    // centred.
    const double wordsHeight = shownHeight + (shownHeight > 0 && awardsHeight > 0 ? gap : 0);
    const double filled = wordsHeight + awardsHeight;
    band = Rect::around({}, {screenW(), std::min(std::max({filled + roomAround, options.height, 260.0}), tallestBand)});
    // The contents sit 23 below the band's middle, half of the 46 that the plaque covers. Words of
    // 100 and awards of 300 fill 424 in a band of 552: they run from -189 to 235 while the band
    // runs from -276 to 276.
    const double top = (headingRoom - gap - filled) / 2;
    if (words.height() > wordsRoom) {
        const auto window = makeView<ScrollView>(content, ScrollView::Options{.left = -wordsWidth / 2,
                                                                              .top = top,
                                                                              .width = wordsWidth,
                                                                              .height = wordsRoom,
                                                                              .horizontalScrollDisabled = true});
        window->insert(words.anchor(0.5, 0).at(wordsWidth / 2, 0));
    } else {
        content.insert(words.anchor(0.5, 0).at(0, top));
    }
    awards.at(0, top + wordsHeight + awardsHeight / 2);
    // The hint takes a strip of its own under what the band holds, so that what the caller places stays where it was.
    band.height += hintRoom;
    hint = uiMod::newText(stage, {"点击屏幕继续游戏", 24, "newColor4"}).at(0, band.bottom() - hintRoom / 2 - 4);
    tween::from(hint, {.time = 900, .alpha = 0.45});
    // The beam is sent to the back before addHeading sends the rays there, so the rays end up
    // behind it.
    imgMod::newKitImage(stage, "beam").setSize(band.size()).at(band.center()).toBack();
    addHeading(stage, options, isDefeat, band.top());
}

void RewardView::setMaskNotTouchable() {
    // The new mask goes into the same layer with the same alpha, so it stays under the band and
    // looks unchanged, but carries no release handler. close() still works from code.
    hint.setVisible(false);
    touchLayer.removeChildren();
    uiMod::createMaskLayer(touchLayer, {.alpha = maskAlpha});
}

void RewardView::close() {
    root.remove();
    // The stored listener is emptied before it is called, so a second close(), even from inside
    // the listener, does not run it again.
    func::tryCall(std::exchange(maskListener, {}));
}

Widget<RewardView> createCongratulationView(const RewardViewOptions& options) { return open(options); }

Widget<RewardView> createFailedView(const RewardViewOptions& options) { return open(options, true); }

Widget<RewardView> createAwardView(RewardViewOptions options) {
    // The caller fills this view, so it gets a usable least height: 420, which the hint's strip
    // brings to 460.
    if (options.height <= 0) options.height = 420;
    return open(options);
}

Widget<RewardView> createSettlementBox(const SettlementOptions& options) {
    return open({.parent = options.parent,
                 .label = {text::join(options.titles, "\n"), 28, "newColor2"},
                 .rich = options.rich,
                 .tAward = options.awardT,
                 .hideSprite = options.hideSprite,
                 .height = options.height,
                 .maskListener = options.maskListener});
}

Widget<RewardView> createSimpleSettlementBox(const SimpleSettlementOptions& options) {
    // The two constants of 2 belong to different fields: `titleStyle` picks the heading, `style`
    // says who closes the view.
    constexpr int plainTitle = 3, defeatTitle = 2, closedByCaller = 2;
    const auto view = open({.parent = options.parent,
                            .title = options.titleStyle == plainTitle ? "结算" : "",
                            .rich = options.rich,
                            .hideSprite = options.titleStyle == plainTitle,
                            .height = options.height,
                            .maskListener = options.maskListener},
                           options.titleStyle == defeatTitle);
    if (options.style == closedByCaller) view->setMaskNotTouchable();
    return view;
}

Widget<RewardView> createLvUpBox(const LevelUpOptions& options) { return showRise(options, "等级提升", "Lv."); }

Widget<RewardView> createVipUpgradeNew(const LevelUpOptions& options) { return showRise(options, "VIP提升", "VIP"); }

Widget<popupMod::PromptBox> createGiftPreview(const std::string& title, const Awards& awards, Group parent) {
    // The block is made without a parent because the box's height depends on it. At most 560 high,
    // it gives a box of at most 710.
    const auto [block, height] = newAwardBlock({}, awards, {.hideSprite = true, .isShowName = true}, {570, 560});
    const auto box = popupMod::createPromptBox({.parent = parent, .label = {title}, .height = height + 150});
    box->content.insert(block.at(box->room.center()));
    return box;
}

Widget<RewardView> showNewBeautyEffect(const NewBeautyOptions& options) {
    const auto view =
        open({.parent = options.parent, .title = "喜得佳人", .height = 640, .maskListener = options.onClose});
    // The card is added after the band is laid out, which is why a height of 640 is asked for
    // above. It stands 24 below the middle to make way for the heading.
    headMod::newBeautyCard(view->getView(), {options.beautyId, gSetting::harem().get(options.beautyId).name, 380, 500})
        .at(0, 24);
    effectMod::createStars(view->getView(), 8, {520, 480});
    return view;
}

}
