/*
 * Builds the card draw, the prize wheel and the two merchant dialogs of a desert event. An entry
 * function takes the GridEvent, opens an empty dialog through detail::newDialog, fills it and
 * returns its group. The player's choice goes out through detail::handle with a listener, and the
 * answer decides what follows: the face a card turns up, the sector where the pointer stops, the
 * goods that turn grey. An answer can arrive after the dialog was closed, so the card and goods
 * listeners test the dialog first. The wheel namespace works out the pointer's path in plain
 * numbers, apart from the view that plays it.
 */
#include <cmath>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/desertDungeon/common/eventDialogs.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::eventHandle {
namespace {

const std::string eventArt = "assets/scene/desert_dungeon/game/event/";
const std::string wheelArt = "assets/scene/prize_wheel/prize_wheel_1/";
const std::string closePath = "assets/unpack/button/btn_close7.png";
const std::string goldIcon = "assets/unpack/icon/prop_small/gold.png";
constexpr double dimming = 0.7, invisible = 0.01;
constexpr Point closeFromTopRight{60, 60};

constexpr double cardsAcross = 220, cardsDown = 380, faceTextAbove = 60, faceRewardBelow = 30;
constexpr Millis dealGap = 40, dealGrow = 100, flipTime = 200;
constexpr double dealtScale = 0.8, squeezed = 0.01;
constexpr double cardReward = 90;

constexpr double pivotAbove = 20, pointerAbove = 50, plateScale = 0.9, sectorScale = 0.93;
constexpr double petalReach = 310, awardFromPivot = 230, sectorAward = 85;
constexpr Millis stepTime = 17;
constexpr double startTipAboveBottom = 200;

constexpr double goodsGap = 200, goodsIcon = 130, buyBelowIcon = 110, flyAboveButton = 50;

std::string percentText(const char* sign, const Json& reward) {
    return text::cat(sign, numlib::formatYiWanNZNew(reward.number()), "%");
}

Fn<void()> closeDialog() {
    return [] { destroy(); };
}

void addClose(Group dialog) {
    myWidget::newButton(dialog, {.defaultFile = closePath, .onRelease = closeDialog()})
        .at(screenW() - closeFromTopRight.x, EX_T() + closeFromTopRight.y);
}

/// The award of a sector or a draw, risen from a point of the dialog.
void showAward(Group dialog, int type, const Json& reward, Point at) {
    // The codes come from config at run time, so they are compared with if and else; a type that
    // matches none of the three shows and plays nothing.
    const RewardType& kinds = rewardType();
    if (type == kinds.Health) {
        musicMod::playMusic("governor", "upgrade");
        component::onFlyBloodEffect(dialog, percentText("血量+", reward), at.x, at.y, 1);
    } else if (type == kinds.Hurt) {
        musicMod::playMusic("loulanLandmark", "trap");
        component::onFlyBloodEffect(dialog, percentText("血量-", reward), at.x, at.y, 0);
    } else if (type == kinds.Product) {
        component::onFlyItemEffect(dialog, readAward(reward), at.x, at.y);
    }
}

Group addBubble(Group parent, const std::string& tip, Point tail) {
    const auto bubble = gameUiMod::createBubbleBox(parent, {.label = {tip, 24}, .width = 300, .xDir = 1});
    bubble->pointAt(parent.localToContent(tail));
    return bubble;
}

Object goldPrice(Group parent, double needGold) {
    return uiMod::richText(parent, {{.imgPath = goldIcon, .width = 34, .height = 34},
                                    {.xPadding = 6},
                                    {.content = numlib::formatYiWanNZNew(needGold), .size = 24, .color = "newColor1"}});
}

// ---- The wheel

class WheelDialog : public View {
public:
    WheelDialog(Group parent, const GridEvent& event);
    void rotatePointerOneAward(int optionId);

private:
    // One petal: the frame is turned to the petal's angle, and the plate inside it is turned back
    // by the same angle so that its content stays upright. The plate also marks the spot from
    // which the award rises.
    struct Sector {
        baseLogic::EventOption option;
        Group frame;
        Image normal, selected;
        Group plate;
    };

    void addSector(Group layer, int index, const baseLogic::EventOption& option);
    void highlight();
    void stepPointer(const wheel::Spin& spin, int target);
    void award(std::optional<int> target);

    GridEvent event;
    // Set once the spin has ended; from then on a tap on the mask closes the dialog instead of
    // starting a spin.
    bool isTurned = false;
    // Set before the request is sent, so that further taps do not ask for a second draw while the
    // answer is awaited or the pointer moves.
    bool isSpinning = false;
    Group wheelGroup;
    Group pointer;
    std::vector<Sector> sectors;
    // Counts from 1, while the index into sectors counts from 0. Empty until a sector has been
    // lit.
    std::optional<int> current;
    Shape blocker;
};

WheelDialog::WheelDialog(Group parent, const GridEvent& given) : View(parent), event(given) {
    uiMod::createMaskLayer(root,
                           {.alpha = dimming, .maskListener = [this] {
                                // The mask knows three states: idle, where a tap starts the spin;
                                // spinning, where it does nothing; and turned, where it checks for
                                // the end of the game and closes. isTurned is tested first because
                                // isSpinning stays true after the spin.
                                if (isTurned) {
                                    detail::checkGameover();
                                    return destroy();
                                }
                                if (isSpinning) return;
                                isSpinning = true;
                                // The request carries the whole option list and an optionId of 0,
                                // since the player picks nothing here; the optionId in the answer
                                // names the sector to stop at.
                                detail::handle(HandleEventArgs{.handleName = event.handleName,
                                                               .data = {.turntableList = event.optionList},
                                                               .optionId = 0,
                                                               .listener = guard([this](const HandleResult& result) {
                                                                   rotatePointerOneAward(result.optionId);
                                                               })});
                            }});
    uiMod::newText(root, {"点击启动转盘", 28, "newColor1"}).at(screenMW(), screenH() - startTipAboveBottom);
    wheelGroup = display::newGroup(root).at(screenMW(), screenMH());
    imgMod::newImage(wheelGroup, eventArt + "zhuanpan_bg.png");
    const Group sectorLayer = display::newGroup(wheelGroup).at(0, -pivotAbove);
    for (int i = 0; i < static_cast<int>(event.optionList.size()); ++i) {
        addSector(sectorLayer, i, event.optionList[i]);
    }
    const Group pivot = display::newGroup(wheelGroup).at(0, -pivotAbove);
    imgMod::newImage(pivot, wheelArt + "gold_pointer_bg.png").setScale(plateScale);
    pointer = display::newGroup(pivot);
    imgMod::newImage(pointer, eventArt + "pointer.png").at(0, -pointerAbove);
    imgMod::newImage(pivot, eventArt + "zhuanpan_center.png");
    addClose(root);
    // Runs last, since it needs both the sectors and the pointer: at rotation 0 it lights the
    // first sector, if there is one, and sets current to 1.
    highlight();
}

void WheelDialog::addSector(Group layer, int index, const baseLogic::EventOption& option) {
    const RewardType& kinds = rewardType();
    Sector sector{.option = option};
    sector.frame = display::newGroup(layer);
    sector.frame.setRotation(wheel::sectorAngle * index);
    sector.normal = imgMod::newImage(sector.frame, wheelArt + "gold_sector_default.png");
    sector.selected = imgMod::newImage(sector.frame, wheelArt + "gold_sector_select.png");
    for (const Image look : {sector.normal, sector.selected})
        look.setScale(sectorScale).anchor(0.5, 0).at(0, -petalReach);
    const Group onPetal = display::newGroup(sector.frame).at(0, -awardFromPivot);
    onPetal.setRotation(-wheel::sectorAngle * index);
    sector.plate = onPetal;
    if (option.type == kinds.Health || option.type == kinds.Hurt) {
        const bool isGain = option.type == kinds.Health;
        imgMod::newImage(onPetal, "assets/unpack/other_new/zhuanpan_blood_bg.png");
        uiMod::richText(onPetal,
                        {{.content = percentText(isGain ? "+" : "-", option.reward),
                          .size = 22,
                          .color = isGain ? "newColor7" : "newColor11"},
                         {.yPadding = 0},
                         {.content = "血量", .size = 22, .color = isGain ? "newColor7" : "newColor11"}},
                        {.align = Align::center});
    } else if (option.type == kinds.Product) {
        headMod::newAwardItem(onPetal, {.award = readAward(option.reward), .width = sectorAward, .hideSprite = true});
    }
    sectors.push_back(sector);
}

void WheelDialog::highlight() {
    const double rotation = pointer ? pointer.rotation() : 0;
    // Between two windows no sector is lit, and the last one lit stays the current sector.
    const std::optional<int> lit = wheel::currentSector(rotation, static_cast<int>(sectors.size()));
    if (lit) current = lit;
    for (int i = 0; i < static_cast<int>(sectors.size()); ++i) {
        const bool isCurrent = lit && *lit == i + 1;
        sectors[i].selected.setVisible(isCurrent);
        sectors[i].normal.setVisible(!isCurrent);
    }
}

void WheelDialog::rotatePointerOneAward(int optionId) {
    const int n = static_cast<int>(sectors.size());
    // A wheel without sectors does not turn.
    if (n == 0) return award(std::nullopt);
    // Falls back to the first sector when no option carries the id; if several carry it, the last
    // one wins.
    int target = 1;
    for (int i = 0; i < n; ++i) {
        if (sectors[i].option.optionId == optionId) target = i + 1;
    }
    musicMod::playMusic("feast", "happy");
    // Added after the dialog's other children, so that it also covers the close button until award
    // takes it away.
    blocker = uiMod::createMaskLayer(root, {.alpha = invisible});
    const wheel::Spin spin = wheel::plan(pointer.rotation(), current.value_or(1), target, n);
    stepPointer(spin, target);
}

// Turns the pointer by one short tween and calls itself when that is done, so the speed is chosen
// anew about every 17 milliseconds. spin and target are captured by value because the references
// end before the tween does.
void WheelDialog::stepPointer(const wheel::Spin& spin, int target) {
    const double next = wheel::step(pointer.rotation(), spin);
    tween::to(pointer, {.time = stepTime, .rotation = next, .onComplete = [this, spin, target, next] {
                            highlight();
                            // step clamps to spin.end, so next reaches it exactly and the chain
                            // stops there.
                            if (next >= spin.end) return award(target);
                            stepPointer(spin, target);
                        }});
}

void WheelDialog::award(std::optional<int> target) {
    isTurned = true;
    blocker.remove();
    if (target) {
        const Sector& sector = sectors[*target - 1];
        showAward(root, sector.option.type, sector.option.reward, root.contentToLocal(sector.plate.localToContent()));
    }
    detail::updateRole();
}

}

// Reads the codes again on each call into one static object, so a reference kept by a caller shows
// the values of the latest call. 1, 2 and 3 are the fallbacks.
const RewardType& rewardType() {
    static RewardType codes;
    const Json& table = dataModule("config/desertEventEnum")["RewardType"];
    codes = {
        .Health = table["Health"].integer(1), .Hurt = table["Hurt"].integer(2), .Product = table["Product"].integer(3)};
    return codes;
}

namespace wheel {

namespace {
// The % operator keeps the sign of the dividend, so n is added before a second % to bring the
// result into 0 to n - 1: value -3 with n = 9 gives -3, then 6. n must not be 0, which
// rotatePointerOneAward rules out.
int mod(int value, int n) { return ((value % n) + n) % n; }
}

// Finds the sector, counted from 1, whose window of half a sector angle on either side holds the
// pointer. The bounds are strict, so a rotation right on a border belongs to no sector, and
// neither does one beyond the last sector when the sectors do not fill the circle.
std::optional<int> currentSector(double rotation, int n) {
    double r = std::fmod(rotation, 360.0);
    if (r < 0) r += 360;
    // The window of sector 1 straddles 0 degrees, so the last half sector of a turn is moved below
    // zero: with sectors of 40 degrees, 350 becomes -10 and falls in sector 1.
    if (r + sectorAngle / 2 >= 360) r -= 360;
    for (int i = 1; i <= n; ++i) {
        const double centre = sectorAngle * (i - 1);
        if (centre - sectorAngle / 2 < r && r < centre + sectorAngle / 2) return i;
    }
    return std::nullopt;
}

// From rotation s in sector c, plans a stop at sector e of n. The fast part makes three full turns
// (1080 degrees) and goes on to the sector six before e; the slow part covers the last 240
// degrees, which are six sectors of 40. With such sectors and s = 0, c = 1, e = 3, n = 9: mod(-3,
// 9) is 6, mod(6 - 1, 9) is 5, slowFrom is 1080 + 200 = 1280 and end is 1520, four turns plus 80
// degrees, the centre of sector 3.
Spin plan(double s, int c, int e, int n) {
    const double slowFrom = s + 1080 + sectorAngle * mod(mod(e - 6, n) - c, n);
    return {.slowFrom = slowFrom, .end = slowFrom + 240};
}

// Before slowFrom the pointer moves a whole sector per step; after it, a twelfth of what is left,
// but at least 1 degree: 240 left gives 20, 12 or less gives 1. Without that minimum the steps
// would keep shrinking and the end would hardly be reached.
double step(double rotation, const Spin& spin) {
    const double by = rotation < spin.slowFrom ? sectorAngle : std::max((spin.end - rotation) / 12, 1.0);
    return std::min(rotation + by, spin.end);
}

}

// ---- The card draw

Group drawCardEventView(const GridEvent& event) {
    const Group dialog = detail::newDialog();
    // Shared by the mask and the cards, whose handlers outlive this function. Once it is true the
    // cards stop responding and a tap on the mask closes the dialog.
    const auto isDrawed = std::make_shared<bool>(false);
    uiMod::createMaskLayer(dialog, {.alpha = dimming, .maskListener = [isDrawed] {
                                        if (!*isDrawed) return;
                                        detail::checkGameover();
                                        destroy();
                                    }});
    addClose(dialog);
    const int count = static_cast<int>(event.optionList.size());
    const int across = std::min(count, 3);
    const int rows = uiMod::gridRows(count, 3);
    // Centres the grid by its widest row: five cards in two rows start 220 left of and 190 above
    // the screen's middle, and the short last row begins at the left column.
    const double left = screenMW() - (across - 1) * cardsAcross / 2;
    const double top = screenMH() - (rows - 1) * cardsDown / 2;
    struct Card {
        Group group, back, face;
        Text faceText;
    };
    const auto cards = std::make_shared<std::vector<Card>>();
    for (int k = 0; k < count; ++k) {
        Card card{.group = display::newGroup(dialog).at(left + (k % 3) * cardsAcross, top + (k / 3) * cardsDown)};
        card.back = display::newGroup(card.group);
        imgMod::newImage(card.back, eventArt + "card1.png");
        card.face = display::newGroup(card.group);
        card.face.setVisible(false).setXScale(squeezed);
        imgMod::newImage(card.face, eventArt + "card2.png");
        card.faceText =
            uiMod::newText(
                card.face,
                {.text = "幸运女神祝福你", .size = 26, .color = "newColor10", .width = 180, .align = Align::center})
                .at(0, -faceTextAbove);
        card.group.setVisible(false);
        cards->push_back(card);
    }
    // Created after the cards so that it lies above them and keeps taps off until the last one has
    // been dealt.
    const Shape blocker = uiMod::createMaskLayer(dialog, {.alpha = invisible});
    for (int k = 0; k < count; ++k) {
        const Card card = (*cards)[k];
        const auto listener = [dialog, cards, k, isDrawed, type = 0](const HandleResult& result) mutable {
            if (!dialog) return;
            musicMod::playMusic("desertDungeon", "draw_card");
            *isDrawed = true;
            for (int other = 0; other < static_cast<int>(cards->size()); ++other) {
                if (other != k) func::fillGrey((*cards)[other].group);
            }
            const Card& drawn = (*cards)[k];
            drawn.faceText.setText(result.titleTip);
            const RewardType& kinds = rewardType();
            const Point at = dialog.contentToLocal(drawn.group.localToContent());
            type = result.type;
            if (type == kinds.Health || type == kinds.Hurt) {
                const bool isGain = type == kinds.Health;
                uiMod::newText(drawn.face, {percentText(isGain ? "血量+" : "血量-", result.reward), 26,
                                            isGain ? "newColor3" : "newColor11"})
                    .at(0, faceRewardBelow);
                showAward(dialog, type, result.reward, at);
            } else if (type == kinds.Product) {
                headMod::newAwardItem(drawn.face,
                                      {.award = readAward(result.reward), .width = cardReward, .hideSprite = true})
                    .at(0, faceRewardBelow);
                showAward(dialog, type, result.reward, at);
            }
            // The flip has two halves: the back narrows to almost nothing, the two sides swap, and
            // the face widens. drawn is captured by value, so the tweens hold their own handles
            // once the listener has returned.
            tween::to(drawn.back, {.time = flipTime, .xScale = squeezed, .onComplete = [drawn] {
                                       drawn.back.setVisible(false);
                                       drawn.face.setVisible(true);
                                       tween::to(drawn.face, {.time = flipTime, .xScale = 1});
                                   }});
        };
        uiMod::touchDelegate(card.back,
                             {.onRelease =
                                  [isDrawed, listener, optionId = event.optionList[k].optionId,
                                   handleName = event.handleName](const Touch&) {
                                      if (*isDrawed) return;
                                      detail::handle(HandleEventArgs{
                                          .handleName = handleName, .optionId = optionId, .listener = listener});
                                  },
                              .isNotMusic = true});
        const auto show = [card, blocker, isLast = k == count - 1] {
            card.group.setVisible(true).setScale(dealtScale);
            tween::to(card.group, {.time = dealGrow, .scale = 1});
            if (isLast) blocker.setVisible(false);
        };
        if (k == 0)
            show();
        else
            timer::after(card.group, dealGap * k, show);
    }
    // Without cards no show would run to lift the blocker, and the close button beneath it would
    // stay covered.
    if (count == 0) blocker.setVisible(false);
    return dialog;
}

Group turntableEventView(const GridEvent& event) {
    const Group dialog = detail::newDialog();
    makeView<WheelDialog>(dialog, event);
    return dialog;
}

// ---- The merchants

Group shopEventView(const GridEvent& event) {
    const Group dialog = detail::newDialog();
    // This mask has no listener: a tap beside the goods leaves the shop open, and the way out is
    // the close button or the leave button.
    uiMod::createMaskLayer(dialog, {.alpha = dimming});
    addClose(dialog);
    const Image figure =
        imgMod::newImage(dialog, eventArt + "arab_shangren.png").at(screenMW() - 140, screenMH() - 260);
    addBubble(dialog, event.tip, {figure.x() + figure.width() / 2 - 20, figure.y() - figure.height() / 2 + 40});
    const Image counter = imgMod::newImage(dialog, eventArt + "shop_bottom.png").at(screenMW(), screenMH() + 150);
    const int count = static_cast<int>(event.optionList.size());
    const double left = screenMW() - (count - 1) * goodsGap / 2;
    for (int k = 0; k < count; ++k) {
        const baseLogic::EventOption& option = event.optionList[k];
        const double x = left + k * goodsGap;
        const double y = counter.y() - 40;
        headMod::newAwardItem(dialog, {.award = readAward(option.reward), .width = goodsIcon, .hideSprite = true})
            .at(x, y);
        const auto button = myWidget::newButton(dialog, {.normal = 17, .label = {""}});
        button.at(x, y + buyBelowIcon);
        goldPrice(button, option.needGold);
        if (option.isBuyed == 1) button->setIsGray(true, true);
        const Ref<myWidget::Button> buy(button.operator->());
        // option is copied, as the event it belongs to may be gone when the button is pressed. The
        // dialog stays open after a purchase, so other goods can still be bought.
        button->setOnRelease([dialog, buy, option, handleName = event.handleName, x, y] {
            detail::handle(HandleEventArgs{
                .handleName = handleName,
                .data = {.reward = option.reward, .needGold = option.needGold},
                .optionId = option.optionId,
                .listener = [dialog, buy, reward = option.reward, x, y](const HandleResult&) {
                    if (!dialog) return;
                    if (buy) buy->setIsGray(true, true);
                    component::onFlyItemEffect(dialog, readAward(reward), x, y + buyBelowIcon - flyAboveButton);
                }});
        });
    }
    myWidget::newButton(dialog, {.normal = 18, .label = {"离  开"}, .onRelease = closeDialog()})
        .at(screenMW(), screenH() - 160);
    return dialog;
}

Group bloodShopEvent(const GridEvent& event) {
    const Group dialog = detail::newDialog();
    uiMod::createMaskLayer(dialog, {.alpha = dimming});
    imgMod::newImage(dialog, "assets/scene/loulan_landmark/event_bg.png").at(screenMW(), screenMH());
    const Image figure = imgMod::newImage(dialog, "assets/scene/desert_dungeon/game/event_icon/blood_shop.png")
                             .at(screenMW(), screenMH() - 100);
    addBubble(dialog, event.tip, {figure.x() + figure.width() / 2 - 10, figure.y() - figure.height() / 2 + 20});
    const auto button = myWidget::newButton(
        dialog, {.normal = 17, .label = {""}, .onRelease = [] {
                     // Sends a request with nothing but a listener, leaving the other arguments at
                     // their defaults; the dialog closes when the answer arrives, not at the tap.
                     detail::handle(HandleEventArgs{.listener = [](const HandleResult&) { destroy(); }});
                 }});
    button.at(screenMW(), screenMH() + 100);
    goldPrice(button, event.needGold);
    myWidget::newButton(dialog, {.normal = 18, .label = {"离  开"}, .onRelease = closeDialog()})
        .at(screenMW(), screenH() - 160);
    return dialog;
}

}
