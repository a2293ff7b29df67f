/*
 * Draws the hub and keeps its countdowns current. `load` throws away the old cards and builds new
 * ones from the boss and the windows that it is given; their changing texts start empty, and
 * `update` fills them by the clock on each tick of the scene. `updateBoss` decides which boss is
 * seen and which phase it is in, and asks once for fresh data when the refresh moment passes. Taps
 * go out through the delegate's actions, the boss's after a check made here. The map choice box is
 * built apart from this, when the scene has the list of maps.
 */
#include "scenes/desertDungeon/main/view.hpp"

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/system/timeMod.hpp"

namespace desertDungeon {
namespace {

const std::string mainArt = "assets/scene/desert_dungeon/main/";
const std::string bossArt = "assets/scene/desert_dungeon/boss_fight/";
constexpr double bossScale = 0.6;
constexpr double textSize = 22;

// Places from the top of the board's free area, on the middle line unless they say otherwise.
constexpr double topLineY = 22;
constexpr double bossCardY = 228;
constexpr double themeCardY = 566;
constexpr double themeCardDx = 178;
constexpr double mapCardY = 862;
constexpr double labelBelowCard = 96;
constexpr double progressBelowCard = 150;
constexpr Point observeFromRight{80, 852};
constexpr double bossPictureY = -40, bossPlateY = 104, bossTextsY = 148;
constexpr double awardButtonX = 70, shopButtonX = 180, awardButtonsAboveBottom = 90;

constexpr double arrowsBelowObserve = 42, arrowGap = 14, arrowDrop = 15;
constexpr Millis arrowTime = 1000;
constexpr double observeTouch = 100;

std::string bossPicture(int id) { return text::cat(bossArt, "boss_icon", id, ".png"); }
std::string bossNameArt(int id) { return text::cat(bossArt, "boss_name_", id, ".png"); }

}

// The two designs of the map choice box differ in these sizes and the box style only, so
// `showMapBox` draws both. A card must be no wider than the list, since it is centred in it.
struct HubView::Layout {
    int boxStyle;
    double boxHeight;
    Size list;
    Size card;
};

namespace {
constexpr double mapGap = 10;
constexpr double noteSize = 20;
}

// Hours are not padded and minutes are: 545 and 1290 give "9:05-21:30". An end of 1440 reads 24:00
// and not 0:00.
std::string timeRange(int beginMinutes, int endMinutes) {
    const auto clock = [](int minutes) {
        const int rest = minutes % 60;
        return text::cat(minutes / 60, ":", rest < 10 ? "0" : "", rest);
    };
    return clock(beginMinutes) + "-" + clock(endMinutes);
}

HubView::HubView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    board = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                  .titleImage = "desert_dungeon",
                                                  .bgPath = "assets/unpack/bg/desert_dungeon_main.jpg",
                                                  .isBlackRoundRect = true,
                                                  .ruleIndex = 90,
                                                  .closeListener = action(&Action::goBack)});
    imgMod::newImage(board->getOnBgGroup(), mainArt + "bottom_bg.png").anchor(0.5, 1).at(screenMW(), screenH());
    // Everything that `load` draws hangs in this group, so emptying it leaves the board, its close
    // button and the bottom picture in place.
    content = display::newGroup(board->getOnBgGroup());
}

void HubView::load(const std::optional<BossData>& boss, const ArabData& arab, const GobiData& gobi) {
    if (!board) return;
    bossData = boss;
    arabData = arab;
    gobiData = gobi;
    content.removeChildren();
    // The old boss card went with the group's children, so its handles are dropped here;
    // `addBossCard` returns early without a boss and would not overwrite them.
    bossCard = {};
    addTreasureMapCard();
    addBossCard();
    addGobiCard();
    addArabCard();
    btnObserve = createButtonObserve();
    addAwardButtons();
    const double top = board->area.top();
    uiMod::newText(content, {"阿拉伯沙漠开启时间:每日" + timeRange(arab.dailyBeginOn, arab.dailyEndOn), textSize})
        .at(screenMW(), top + topLineY);
}

// ---- Cards

Text HubView::addThemeCard(const std::string& picture, const std::string& label, const std::string& switchKey,
                           Point place, Fn<void()> onTap) {
    // At any other state than 1 the picture still shows, but it takes no tap, and its label and
    // text are hidden.
    const bool isOn = logicMod::getKgState(switchKey) == 1;
    const Group card = display::newGroup(content).at(place);
    const Image image = imgMod::newImage(card, mainArt + picture);
    if (isOn) uiMod::touchDelegate(image, std::move(onTap));
    const Group tag = display::newGroup(card).at(0, labelBelowCard).setVisible(isOn);
    imgMod::newImage(tag, mainArt + "tip_box.png");
    imgMod::newImage(tag, mainArt + label);
    // The text stands directly in the card's group, which lets `addGobiCard` reach that group
    // through `parent()`.
    return uiMod::newText(card, {"", textSize}).at(0, progressBelowCard).setVisible(isOn);
}

void HubView::addTreasureMapCard() {
    const double top = board->area.top();
    // The map card has no progress line, so the text that `addThemeCard` returns is removed at
    // once.
    addThemeCard("img_treasuremap.png", "text_treasuremap.png", "treasuremap", {screenMW(), top + mapCardY},
                 action(&Action::enterTreasureMap))
        .remove();
}

void HubView::addGobiCard() {
    const double top = board->area.top();
    gobiText = addThemeCard("img_gobi.png", "text_gobi.png", "desert_gobi",
                            {screenMW() + themeCardDx, top + themeCardY}, action(&Action::enterGobiDesertTheme));
    gobiClock = imgMod::newImage(gobiText.parent(), "assets/unpack/icon/clock.png").setVisible(false);
}

void HubView::addArabCard() {
    const double top = board->area.top();
    arabText = addThemeCard("img_arab.png", "text_arab.png", "desert_arab",
                            {screenMW() - themeCardDx, top + themeCardY}, action(&Action::enterArabDesertTheme));
}

void HubView::addBossCard() {
    if (!bossData) return;
    const double top = board->area.top();
    BossCard& card = bossCard;
    card.group = display::newGroup(content).at(screenMW(), top + bossCardY);
    uiMod::touchDelegate(imgMod::newImage(card.group, mainArt + "img_boss.png"), [this] { tapBoss(); });
    // The pictures and names of both bosses lie on the same places, and the lines of text below
    // share one place too. They are all visible until `updateBoss` picks what belongs together, so
    // it must run after this.
    card.localImg = imgMod::newImage(card.group, bossPicture(bossData->localBossData.bossIconId()));
    card.crossImg = imgMod::newImage(card.group, bossPicture(bossData->crossBossData.bossIconId()));
    for (const Image& picture : {card.localImg, card.crossImg}) picture.at(0, bossPictureY).setScale(bossScale);

    const Group plate = display::newGroup(card.group).at(0, bossPlateY);
    card.title = imgMod::newImage(plate, bossArt + "boss_title.png");
    card.localName = imgMod::newImage(plate, bossNameArt(bossData->localBossData.bossIconId()));
    card.crossName = imgMod::newImage(plate, bossNameArt(bossData->crossBossData.bossIconId()));
    card.crossFlag = imgMod::newImage(plate, bossArt + "cross_boss_flag.png");
    // The places come from the drawn bounds of the name, so longer or shorter name art keeps the
    // flag 6 to its left and the button beyond its right edge.
    card.crossFlag.anchor(1, 0.5).at(card.crossName.boundsInParent().left() - 6, 0);
    if (bossData->crossBossData.isOpenFunction()) {
        myWidget::newButton(
            plate, {.defaultFile = "assets/unpack/button/btn_guide3.png", .onRelease = action(&Action::showCrossArea)})
            .at(card.crossName.boundsInParent().right() + 34, 0);
    }

    const double textsY = bossTextsY;
    card.openTime =
        uiMod::newText(card.group,
                       {"出现时间 : 每日" + timeRange(bossData->dailyBeginOn, bossData->dailyEndOn), textSize})
            .at(0, textsY);
    card.openCountdown = uiMod::newText(card.group, {"", textSize, "newColor3"}).at(0, textsY);
    card.endCountdown = display::newGroup(card.group).at(0, textsY);
    imgMod::newImage(card.endCountdown, "assets/unpack/icon/clock.png").anchor(1, 0.5).at(-50, 0);
    card.endCountdownText = uiMod::newText(card.endCountdown, {"", textSize, "newColor3"}).anchor(0, 0.5).at(-48, 0);
    card.endedText = uiMod::newText(card.group, {"已结束", textSize, "newColor11"}).at(0, textsY);
}

void HubView::tapBoss() {
    if (!bossData) return;
    // The boss already shows in the hour before this, but it can be entered only from the start
    // itself.
    if (timeMod::getTime() < bossData->todayBossStartStamp) return void(func::prompt("活动未开始"));
    // The visible picture tells which boss is meant, so this follows the choice that `updateBoss`
    // made on the last tick.
    callAction(&Action::enterBossTheme, bossCard.crossImg.isVisible());
}

void HubView::addAwardButtons() {
    const bool hasShop = bossData && bossData->crossBossData.isOpenFunction();
    const double y = screenH() - awardButtonsAboveBottom;
    myWidget::newButton(content, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                  .onRelease = action(&Action::showActivityAward)})
        .at(hasShop ? shopButtonX : awardButtonX, y);
    if (!hasShop) return;
    myWidget::newButton(
        content, {.defaultFile = "assets/unpack/button/btn_exchange.png", .onRelease = action(&Action::enterCrossShop)})
        .at(awardButtonX, y);
}

// ---- The watch button

Widget<myWidget::Button> HubView::createButtonObserve() {
    const double top = board->area.top();
    auto button = myWidget::newButton(content, {.defaultFile = "assets/unpack/other_new/desert_observe_circle.png",
                                                .bounds = {observeTouch, observeTouch},
                                                .onRelease = action(&Action::checkObserveList)});
    button.at(screenW() - observeFromRight.x, top + observeFromRight.y).setVisible(false);
    imgMod::newImage(button, "assets/unpack/icon/treasure/313.png").setScale(0.6);
    for (int index = 0; const char* arrow : {"desert_observe_arrow1.png", "desert_observe_arrow2.png"}) {
        // The arrows stand at 42 and 56 and slide to 57 and 71 while they fade. The second step
        // takes no time, so they jump back to the start instead of sliding up.
        const double y = arrowsBelowObserve + arrowGap * index++;
        const Image image = imgMod::newImage(button, std::string("assets/unpack/other_new/") + arrow).at(0, y);
        // They slide for as long as they stand, as their design has it; the rest check knows.
        tween::repeat(image, {{.time = arrowTime, .y = y + arrowDrop, .alpha = 0}, {.time = 0, .y = y, .alpha = 1}});
    }
    return button;
}

void HubView::updateButtonObserveDisplay(int display) {
    if (!board || !btnObserve) return;
    btnObserve.setVisible(logicMod::getKgState("desertNewContent") == 1 && display == 1);
}

// ---- Countdowns

void HubView::update() {
    if (!board) return;
    const UnixStamp now = timeMod::getTime();
    if (bossData) updateBoss(now);

    if (arabText) {
        const bool isOpen = arabData.isOpen(now);
        arabText.setText(isOpen ? "进度 : " + arabData.progressTip : "未开启");
        uiMod::setFontColor(arabText, isOpen ? "newColor1" : "newColor11");
    }
    if (gobiText) {
        const bool isOpen = gobiData.isOpen(now);
        gobiText.setText(isOpen ? ":" + timelib::formatTime(gobiData.dailyEndOnStamp - now)
                                : "活动时间：" + timeRange(gobiData.dailyBeginOn, gobiData.dailyEndOn));
        uiMod::setFontColor(gobiText, isOpen ? "newColor7" : "newColor1");
        // The switch is asked again because the text's own visibility does not cover the clock
        // beside it: with the card switched off, the text is hidden while the clock would show.
        const bool showsClock = isOpen && logicMod::getKgState("desert_gobi") == 1;
        gobiClock.setVisible(showsClock);
        // Placed after the text is set, because the width of the remaining time decides where its
        // left edge is.
        if (showsClock) gobiClock.anchor(1, 0.5).at(gobiText.boundsInParent().left() - 4, gobiText.y());
    }
}

void HubView::updateBoss(UnixStamp now) {
    BossCard& card = bossCard;
    // These parts are hidden first, so each phase below names only what it shows.
    // `endCountdownText` is not listed because it goes with its group.
    for (const Object part : std::initializer_list<Object>{card.localImg, card.crossImg, card.localName, card.crossName,
                                                           card.crossFlag, card.title, card.openTime,
                                                           card.openCountdown, card.endCountdown, card.endedText})
        part.setVisible(false);

    // With a start at 20:00 and an end at 21:00, the card shows the title and the daily hours
    // until 19:00, then the boss with the time to its start, from 20:00 the time left, and from
    // 21:00 the text that it is over.
    if (now < bossData->imgShowStartStamp) {
        card.openTime.setVisible(true);
        card.title.setVisible(true);
    } else {
        const BossSide& local = bossData->localBossData;
        // The local boss is shown while it is open and alive, and also whenever there is no
        // cross-server boss to put in its place. A killed local boss gives way to an open
        // cross-server one.
        const bool showsLocal =
            (local.isOpenFunction() && !local.isKilled()) || !bossData->crossBossData.isOpenFunction();
        const BossSide& shown = showsLocal ? local : bossData->crossBossData;
        (showsLocal ? card.localImg : card.crossImg).setVisible(true);
        (showsLocal ? card.localName : card.crossName).setVisible(true);
        card.crossFlag.setVisible(!showsLocal);
        if (now < bossData->todayBossStartStamp) {
            card.openCountdown.setText("开启倒计时:" + timelib::formatTime(bossData->todayBossStartStamp - now));
            card.openCountdown.setVisible(true);
        } else if (now < bossData->todayBossEndStamp && !shown.isDisappear()) {
            card.endCountdownText.setText(": " + timelib::formatTime(bossData->todayBossEndStamp - now));
            card.endCountdown.setVisible(true);
        } else {
            // Reached before the end stamp too, when the boss shown has already disappeared.
            card.endedText.setVisible(true);
        }
    }

    // A copy is needed, as `bossData` is reset below. The comparison with the last stamp asked for
    // keeps later ticks from asking for the same moment again.
    const auto refreshAt = bossData->nextBossRefreshStamp;
    if (!refreshAt || now < *refreshAt || refreshAt == refreshedStamp) return;
    refreshedStamp = refreshAt;
    // Until the reply comes there is no boss data, so `update` leaves the card as it stands and
    // taps on it do nothing.
    bossData.reset();
    callAction(&Action::refreshBoss, guard([this](const std::optional<BossData>& fresh) {
        bossData = fresh;
        // The old card goes whether or not a boss came back. A new card is not fit to be seen
        // until `update` has run, so that follows directly.
        bossCard.group.remove();
        bossCard = {};
        addBossCard();
        update();
    }));
}

// ---- The map choice box

void HubView::createUseTreasureMapView(const std::vector<TreasureMap>& maps) {
    if (logicMod::getKgState("desertNewContent") == 1) return createUseTreasureMapViewNew(maps);
    showMapBox(maps, {.boxStyle = 4, .boxHeight = 650, .list = {550, 520}, .card = {534, 163}});
}

void HubView::createUseTreasureMapViewNew(const std::vector<TreasureMap>& maps) {
    showMapBox(maps, {.boxStyle = 3, .boxHeight = 965, .list = {650, 670}, .card = {604, 163}});
}

void HubView::showMapBox(const std::vector<TreasureMap>& maps, const Layout& layout) {
    auto box = popupMod::createPromptBox(
        {.parent = root, .style = layout.boxStyle, .label = {"选择难度"}, .height = layout.boxHeight});
    const Group place = box->content;
    const Rect room = box->room;
    const double listTop = room.top() + 10;
    // Rows are counted from 1, hence `index - 1`. The maps and the layout are captured by value,
    // because both parameters are references that may be gone when a row is drawn later.
    const auto drawCard = [this, maps, layout](int index) -> Object {
        const TreasureMap& map = maps[index - 1];
        const Size size = layout.card;
        const Group row = display::newGroup({});
        const Group card = display::newGroup(row).at((layout.list.width - size.width) / 2, 0);
        ui::newSprite9Image({.group = card,
                             .path = "assets/unpack/box_draw/minister_list_box.png",
                             .width = size.width,
                             .height = size.height,
                             .anchorX = 0,
                             .anchorY = 0});
        // Only this copy gets the number owned, for the picture. The button below passes on
        // `map.item` as it was read from the reply.
        AwardTuple owned = map.item;
        owned.num = static_cast<double>(goodsAwardMod::GetGoodsNum(map.item));
        headMod::newAwardItem(card, {.award = owned, .width = 110}).at(80, size.height / 2);
        uiMod::newText(card, {map.mapName, 28}).anchor(0, 0.5).at(160, 36);
        // The six-star map is the hardest; a wilder count from the server is drawn as this many.
        constexpr int mostStars = 6;
        // Stars stand 34 apart: three of them are at 176, 210 and 244. A count of 0 or less draws
        // none.
        for (int star = 0; star < std::clamp(map.star, 0, mostStars); ++star)
            imgMod::newImage(card, "assets/unpack/other_new/star.png").at(176 + star * 34, 82);
        uiMod::newText(card, {"BOSS战力:" + numlib::formatYiWanNZNew(map.bossPower), 22, "newColor3"})
            .anchor(0, 0.5)
            .at(160, 126);
        myWidget::newButton(
            card, {.label = {"开  启"}, .width = 140, .onRelease = action(&Action::useTreasureMap, map.id, map.item)})
            .at(size.width - 90, size.height / 2);
        return row;
    };
    ui::drawScrollList({.parent = place,
                        .x = 0,
                        .top = listTop,
                        .width = layout.list.width,
                        .height = layout.list.height,
                        .totalMember = static_cast<int>(maps.size()),
                        .addY = mapGap,
                        .drawViewG = drawCard,
                        .bottomPadding = 0});
    uiMod::newText(place, {"*使用宝图创建队伍，可邀请好友加入副本", noteSize, "newColor3"})
        .at(0, listTop + layout.list.height + 24);
}

}
