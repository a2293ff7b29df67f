/*
 * Holds the pieces that the feast's event views share: prices, a button with a countdown, the
 * panel with its row of tiles, the confirm box, the reward pop and texts that fly up and fade. A
 * view calls addEventPanel first and hands the result to drawEventTiles, which places the list by
 * it. A tap on a tile's button then runs through createCostConfirmPop and checkBalance to the
 * caller's onBought. The balance is only compared here, never reduced.
 */
#include "scenes/banquet/events/eventComp.hpp"

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/badges.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"

namespace banquet {
namespace {

constexpr Millis countdownEvery = 1000;
constexpr double timeAboveEdge = 12, redBallLeftOfEdge = 60;
// The button with this key stays on screen when its time is up; see hideAtEnd.
constexpr const char* questionKey = "randomEvent";
constexpr double lineBelowTop = 140, tilesHeight = 316;
/// Tiles drawn a frame.
constexpr int batch = 7;

}

// There are two currencies here: whatever isGoldCost does not accept is shown as diamonds, and
// checkBalance splits costs the same way.
std::string costIconPath(const AwardTuple& cost) {
    return isGoldCost(cost) ? "assets/unpack/icon/prop_small/gold.png" : uiMod::getDiamondAssetsPath();
}

// A cost equal to the balance passes: 50 is enough for 50, while 49 brings the prompt and false.
// Callers must stop on false, since the player has already been told why.
bool checkBalance(const AwardTuple& cost) {
    const bool isGold = isGoldCost(cost);
    if (cost.count() <= (isGold ? roleRtUtils::getGoldNum() : roleRtUtils::getDiamondNum())) return true;
    func::prompt(isGold ? "元宝不足" : "钻石不足");
    return false;
}

// ---- The event button

EventBtn::EventBtn(Group parent, EventBtnOptions given) : View(parent), key(given.key), options(std::move(given)) {
    const auto face =
        myWidget::newButton(root, {.defaultFile = options.defaultFile, .onRelease = options.clickListener});
    // The time and the badge are placed from the edges of the button's picture, so another
    // defaultFile moves them along.
    const Rect bounds = face.boundsInParent();
    if (!options.strText.empty()) uiMod::newText(root, {options.strText, 24, "newColor1"}).at(0, -10);
    // The price and the countdown share this line, 12 above the picture's lower edge before the
    // offset.
    const double lineY = bounds.bottom() - timeAboveEdge + options.timeBgOffsetY;
    if (options.btnPriceItem) {
        const Group price = display::newGroup(root).at(0, lineY);
        imgMod::newImage(price, costIconPath(*options.btnPriceItem)).setScale(0.6).at(-26, 0);
        uiMod::newText(price, {text::cat(options.btnPriceItem->count()), 28, "newColor1"}).anchor(0, 0.5).at(-6, 0);
    }
    timeText = uiMod::newText(root, {"", 24, "newColor11"}).at(0, lineY);
    timeText.setVisible(false);
    redBall = gameUiMod::createRedBallGroup(root).at(bounds.right() - redBallLeftOfEdge, bounds.top() + 14);
    redBall.setVisible(false);
    // The time text must exist by now, because start writes to it or hides it.
    start();
    showNum();
}

// Asks for the number anew at each call and rebuilds the badge, so the owner has to call this when
// the number changes. Without showNumFunc the badge stays hidden.
void EventBtn::showNum() {
    if (!options.showNumFunc) return;
    const Count number = options.showNumFunc();
    // The old figure is cleared first; otherwise the new one would be drawn on top of it.
    redBall.removeChildren();
    if (number != 0) {
        redBall.removeChildren();
        gameUiMod::createRedBallGroup(redBall, number);
    }
    redBall.setVisible(number != 0);
}

// The random event's button stays and reads zero, while other buttons vanish with their time. Its
// time text keeps its visibility, so the zero is seen only if a countdown had been showing.
void EventBtn::hideAtEnd() {
    if (key == questionKey) {
        timeText.setText(timelib::formatTime(0));
        return;
    }
    timeText.setVisible(false);
    root.setVisible(false);
}

// Shows the button and counts down to timeEndOn. A missing, zero or past end goes straight to
// hideAtEnd. With exactly 0 left the button still shows, and the first tick ends it.
void EventBtn::start() {
    root.setVisible(true);
    // start can run again through refreshTimeEndOn, and the earlier timer must not go on beside
    // the new one.
    countdown.cancel();
    // The end is read from options at each call, so a changed timeEndOn takes effect at the next
    // tick. If it has been emptied, the result is 0 and that tick ends the countdown.
    const auto left = [this] { return options.timeEndOn ? *options.timeEndOn - timeMod::getTime() : 0; };
    if (!options.timeEndOn || options.timeEndOn->seconds == 0 || left() < 0) return hideAtEnd();
    timeText.setVisible(true);
    timeText.setText(timelib::formatTime(left()));
    countdown = timer::every(timeText, countdownEvery, [this, left] {
        const Count remaining = left();
        if (remaining > 0) return timeText.setText(timelib::formatTime(remaining)), void();
        // Emptying the end lets a later refreshTimeEndOn see that nothing is running and start
        // again.
        options.timeEndOn.reset();
        countdown.cancel();
        hideAtEnd();
    });
}

// With no end set, the countdown is started, which also brings a hidden button back. Otherwise
// only the value is swapped, and the running timer picks it up.
void EventBtn::refreshTimeEndOn(std::optional<UnixStamp> endOn) {
    if (!options.timeEndOn || options.timeEndOn->seconds == 0) {
        options.timeEndOn = endOn;
        start();
    } else {
        options.timeEndOn = endOn;
    }
}

Widget<EventBtn> createEventBtn(Group parent, EventBtnOptions options) {
    return makeView<EventBtn>(parent, std::move(options));
}

// ---- Costs

void createCostConfirmPop(const Delegate<Action>& delegate, const CostConfirmOptions& options) {
    // Prayers keep their own "do not ask again" mark, so ticking it there does not silence the box
    // for other events, nor the other way round.
    const bool isMarked = options.isPrayMark ? delegate.callAction(&Action::getPrayCheckMark)
                                             : delegate.callAction(&Action::getCurCheckMark);
    // The box is skipped but the listener still runs, so callers need not know whether the player
    // was asked.
    if (isMarked) return func::tryCall(options.okListener);

    // The body is built without a parent and is attached only when the box exists, at the end.
    const Group body = display::newGroup(Group());
    const Rich line = {{.content = "是否花费 ", .color = "newColor4"},
                       {.imgPath = costIconPath(options.costItem), .width = 40, .height = 40},
                       {.content = text::cat(" ", options.costItem.count()), .color = "newColor3"},
                       {.content = options.strEventName, .color = "newColor4"}};
    uiMod::richText(body, line, {.size = 28}).at(0, -40);
    const Group mark = display::newGroup(body).at(0, 40);
    // The mark is stored as soon as it is ticked, not when the player confirms. The delegate and
    // the flag are copied, as the box outlives this call.
    const auto setMark = [delegate, isPray = options.isPrayMark](bool isSelected) {
        if (isPray)
            delegate.callAction(&Action::setPrayCheckMark, isSelected);
        else
            delegate.callAction(&Action::setCurCheckMark, isSelected);
    };
    // Because of the early return above, isMarked is false here and the box starts unticked.
    const auto check =
        gameUiMod::createCheckBox(mark, {.style = 2, .isSelected = isMarked, .onCheck = setMark}).at(40, 0);
    // The words beside the box take taps as well.
    const Text words = uiMod::newText(mark, {"下次不再提醒", 24, "newColor10"}).anchor(1, 0.5).at(10, 0);
    uiMod::touchDelegate(words, [check, setMark] {
        // The check box may be gone by the time the words are tapped.
        if (!check) return;
        check->setSelected(!check->isSelected());
        setMark(check->isSelected());
    });
    const auto box = popupMod::createPromptBox({.parent = options.parent,
                                                .style = 4,
                                                .label = {"提  醒"},
                                                .height = 380,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .buttonOffsetY = 0,
                                                .okListener = [ok = options.okListener] {
                                                    func::tryCall(ok);
                                                    return true;
                                                }});
    box->addContainer(body, -20);
}

Group createCostCom(Group parent) {
    const Group bars = display::newGroup(parent);
    const auto diamonds = gameUiMod::createResourceBar(bars, {.kind = gameUiMod::Currency::diamond, .hideBg = true});
    const auto gold = gameUiMod::createResourceBar(bars, {.kind = gameUiMod::Currency::gold, .hideBg = true});
    uiMod::layout({diamonds, gold}, {.align = "right", .x = 0, .y = 20, .padding = 5});
    return bars;
}

// Draws the frame along the lower edge of the screen and returns where it begins. The list starts
// 160 below top: 140 down to the line and 20 more beneath it.
EventPanel addEventPanel(Group view, const std::string& title) {
    const double top = screenH() - eventPanelHeight;
    const Image panel =
        imgMod::newImage(view, "assets/unpack/box_draw/banquet_event_bg.png").anchor(0.5, 1).at(screenMW(), screenH());
    // The empty handler lets the panel take taps itself, so that they do not fall through to a
    // mask layer that would close the view.
    uiMod::touchDelegate(panel, [] {});
    imgMod::newImage(view, title).anchor(0, 0.5).at(30, top + 50);
    createCostCom(view).at(screenW() - 20, top + 20);
    uiMod::createLine(view, {.normal = 10, .width = 670}).setAlpha(0.53).at(screenMW(), top + lineBelowTop);
    return {.root = view, .top = top, .listTop = top + lineBelowTop + 20};
}

// The list hangs on panel.root, while parent is only used for the confirm box. tileOf and onBought
// both get k counted from 1, and they are copied into callbacks that run long after this function
// returns.
void drawEventTiles(Group parent, const Delegate<Action>& delegate, const EventPanel& panel, int count, double gap,
                    Fn<EventTile(int k)> tileOf, Fn<void(int k, Group item)> onBought) {
    // Shared by all tiles, so that choosing one can hide the outline of the others. It grows as
    // tiles are drawn, and the loop covers just those that exist.
    const auto outlines = std::make_shared<std::vector<Image>>();
    const auto selectOutLine = [outlines](std::size_t chosen) {
        for (std::size_t index = 0; index < outlines->size(); ++index) (*outlines)[index].setVisible(index == chosen);
    };
    ui::drawScrollList(
        {.parent = panel.root,
         .x = screenMW(),
         .top = panel.listTop,
         .width = SCREEN_W() - 60,
         .height = tilesHeight,
         .totalMember = count,
         .isHorizontal = true,
         .addX = gap,
         .drawViewG = [=](int k) -> Object {
             const EventTile tile = tileOf(k);
             // The outline is appended below, so this index fits only while the tiles are drawn in
             // order from 1.
             const std::size_t index = static_cast<std::size_t>(k - 1);
             const Group item = display::newGroup(Group());
             // The item's origin is the tile's corner; place moves it to the centre, 158 down for
             // a height of 316, so the parts can be set around 0.
             const Group place = display::newGroup(item).at(eventTileWidth / 2, tilesHeight / 2);
             const Image outline = imgMod::newImage(place, "assets/unpack/box_draw/banquet_outline.png");
             outline.setVisible(false);
             outlines->push_back(outline);
             imgMod::newImage(place, "assets/unpack/other_new/banquet_icon_bg.png").setAlpha(0.79).at(0, -70);
             imgMod::newImage(place, tile.icon).at(0, -70);
             uiMod::newText(place, {tile.name, tile.nameSize, "newColor1"}).at(0, 30);
             uiMod::touchDelegate(outline, [selectOutLine, index] { selectOutLine(index); });
             // The outline is moved first, so the chosen tile stays marked behind the confirm box
             // even if the player cancels.
             const auto buy = [=] {
                 selectOutLine(index);
                 createCostConfirmPop(
                     delegate, {.parent = parent, .costItem = tile.cost, .strEventName = tile.name, .okListener = [=] {
                                    // The balance is checked after the confirmation, at the moment
                                    // of buying, and onBought runs only if it is enough.
                                    if (checkBalance(tile.cost)) onBought(k, item);
                                }});
             };
             const auto button =
                 myWidget::newButton(place, {.defaultFile = tile.face, .width = 129, .height = 55, .onRelease = buy});
             // The price is a child of the button, so it moves along when the button is placed
             // below.
             const Group price = display::newGroup(button);
             uiMod::layout({imgMod::newImage(price, costIconPath(tile.cost)).setScale(tile.iconScale),
                            uiMod::newText(price, {text::cat(tile.cost.count()), tile.priceSize})},
                           {.align = "center", .padding = 4});
             button.at(0, 100);
             return item;
         },
         .delayRow = batch - 1});
}

// Describes a support by the player in the form that SupportDanmu takes. Its roleId is the
// player's own, so addDataList puts it on the upper row or raises the count there. The id is not
// filled in.
SupportLog ownSupport(int type, Count count) {
    return {.name = roleRtUtils::getRoleName(),
            .roleId = roleRtUtils::getSoleRoleId(),
            .headId = roleRtUtils::getRoleHeadID(),
            .headWearId = roleRtUtils::getRoleHeadBoxID(),
            .type = type,
            .num = count};
}

// closeListener is passed as the mask's listener, so the steps a caller leaves until the pop
// closes, such as going on to the next page, belong in it.
void createPopularityRewardPop(const PopularityRewardOptions& options) {
    const auto view = gameUiMod::createCongratulationView({.parent = options.parent,
                                                           .label = {options.strLabel, 24, "newColor2"},
                                                           .tAward = options.rewards,
                                                           .maskListener = options.closeListener});
    uiMod::richText(view->getView(),
                    {{.content = "获得：", .color = "newColor1"},
                     {.content = text::cat("热度值+", options.addPopularity), .color = "newColor7"}},
                    {.size = 24})
        .at(0, view->band.top() + 130);
}

// ---- Flying texts

Group showFlyText(const FlyTextOptions& options) {
    // The text grows from a fifth of its size to the start scale, then rises by offset while it
    // fades, and finally removes itself and calls the listener. Without a startPos it begins at
    // the middle of the screen.
    const Group fly = display::newGroup(options.group).at(options.startPos.value_or(Point{screenMW(), screenMH()}));
    uiMod::createFadeBox(
        fly, {.normal = 1, .width = options.bgWidth, .height = options.bgHeight, .alpha = options.rectBgColor});
    Object picture = options.flyGroup;
    // A ready-made group wins over a picture path and keeps its own scale. With neither, the line
    // holds only the text and the added content.
    if (picture) {
        fly.insert(picture);
    } else if (!options.url_img.empty()) {
        const Image image = imgMod::newImage(fly, options.url_img);
        // The factor is fixed, not fitted: a picture 154 wide comes out at 100, one 200 wide at
        // about 130, and one of 100 or less keeps its size.
        const double shrink = image.boundsInParent().width > 100 ? 100.0 / 154 : 1;
        picture = image.setScale(options.xScale * shrink, options.yScale * shrink);
    }
    std::vector<Object> parts;
    if (!options.text.empty()) parts.push_back(uiMod::newText(fly, {options.text, options.fontSize, options.color}));
    if (options.addContent) {
        fly.insert(options.addContent);
        parts.push_back(options.addContent);
    }
    if (picture) {
        // The layout follows the order of parts, so the picture goes last for "right" and first
        // for any other value.
        if (options.imgPos == "right")
            parts.push_back(picture);
        else
            parts.insert(parts.begin(), picture);
    }
    uiMod::layout(parts, {.align = "center", .padding = 10});
    // Hidden until the delay is over, so a waiting text does not sit on screen at its small size;
    // onStart shows it.
    fly.setVisible(false).setScale(0.2);
    tween::to(fly, {.time = options.time1,
                    .delay = options.delayTime,
                    .xScale = options.startScaleX,
                    .yScale = options.startScaleY,
                    .easing = Easing::outQuad,
                    .onStart = [fly] { fly.setVisible(true); },
                    .onComplete =
                        [options, fly] {
                            // The second tween starts from the end of the first, so the two times
                            // add up. The options are captured by copy, because the caller's
                            // object may be gone by then.
                            tween::to(fly, {.time = options.time2,
                                            .dy = -options.offset,
                                            .xScale = options.endScaleX,
                                            .yScale = options.endScaleY,
                                            .alpha = 0,
                                            .onComplete = [fly, listener = options.listener] {
                                                fly.remove();
                                                func::tryCall(listener);
                                            }});
                        }});
    // The group is returned while it is still moving, and it is removed when the flight ends, so a
    // caller should not count on it for longer.
    return fly;
}

// Sends up the gain in popularity and, if there is an award, a second line from the same point 350
// ms later, so that the two do not cover each other.
void flyPopularityAndAward(Group group, Count addPopularity, const std::optional<AwardTuple>& award, Point from) {
    const Group heat = display::newGroup(Group());
    uiMod::layout({uiMod::newText(heat, {text::cat("热度值+", addPopularity), 22, "newColor1"}),
                   imgMod::newImage(heat, "assets/unpack/other_new/arrow14.png")},
                  {.align = "center", .padding = 6});
    showFlyText({.group = group, .startPos = from, .addContent = heat, .bgWidth = 197, .bgHeight = 35});
    if (!award) return;
    // The award is copied out of the optional, since the reference does not last through the wait.
    tween::wait(group, 350, [group, award = *award, from] {
        // The group may have been removed during the wait, and then the second line is left out.
        if (!group) return;
        const Group line = display::newGroup(Group());
        uiMod::layout(
            {uiMod::newText(line, {goodsAwardMod::getAwardName(award), 22}),
             headMod::newAwardItem(
                 line, {.award = award, .width = 50, .hideSprite = true, .hideNumber = true, .itemBgType = 0}),
             uiMod::newText(line, {text::cat("+", award.count()), 24})},
            {.align = "center", .padding = 6});
        showFlyText({.group = group, .startPos = from, .addContent = line, .bgWidth = 197, .bgHeight = 50});
    });
}

}
