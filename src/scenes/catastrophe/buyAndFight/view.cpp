/*
 * Builds a fixed board once and then draws the changing content into it: the pillar row, the beast
 * cards, the kill count, and the reward and repair buttons. The constructor makes an empty content
 * group; load clears that group and fills it again, so it can be run repeatedly. Figures are
 * fetched through the delegate's getData when they are needed, not stored in the view.
 * updateColumns and updateArea change objects already drawn, while a tap on a card goes through
 * enterFight and opens a FightView with the numbers from the reply.
 */
#include "scenes/catastrophe/buyAndFight/view.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/events.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/nineSlice.hpp"

namespace catastrophe {
namespace {

const std::string art = "assets/scene/catastrophe/";
constexpr int ruleBook = 106;
constexpr double pagePitch = 340;
constexpr double sideCardScale = 0.6;  ///< The neighbours of the centre card, as the carousel's places have them.
// Pages count from 1, as addBeastArea numbers its cards, so the carousel opens on the fourth card.
// The first setArrows call takes the same value, which keeps the arrows in step with the opening
// page.
constexpr int firstPage = 4;
// The wait between sliding to a tapped card and asking for its fight.
constexpr Millis slideBeforeFight = 400;
// Both are measured from the same line: the pillars stand at EX_T() + 700 and the repair button at
// EX_T() + 700 - 293, that is EX_T() + 407. Moving columnsY therefore moves the two together.
constexpr double columnsY = 700, repairAbove = 293;
constexpr double flagY = -80, infoY = 110, infoGap = 4;  ///< A card's flag and lines, from its middle.

}

AreaView::AreaView(Group parent, Delegate<FightAction> delegate) : ActivityView(parent, delegate) {
    group = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                  .titleImage = "catastrophe",
                                                  .bgPath = "assets/unpack/bg/catastrophe_bg2.jpg",
                                                  .isNotBottom = true,
                                                  .ruleIndex = ruleBook,
                                                  .rankListener = action(&FightAction::enterRank),
                                                  .closeListener = action(&FightAction::goBack)});
    // The animation lies right over the background, under the date's strip and all the rest.
    // It loops, as its design has it, so the pillar area never rests; the rest check knows.
    spineMod::create(group->content, {.spineName = "catastrophe_fight", .animationName = "hou", .isLoop = true})
        .at(screenMW(), screenMH())
        .play();
    uiMod::createFadeBox(group->content, {.normal = 1, .width = screenW(), .height = 55, .alpha = 0.6})
        .at(screenMW(), EX_T() + 125);
    // Everything that load redraws goes in here, so clearing it leaves the animation and the
    // date's strip in place.
    contentG = display::newGroup(group->content);
}

void AreaView::load() {
    if (!group) return;
    // This also takes away the old areaG with its cards and arrows, as it is a child of contentG;
    // the calls below give the members new handles.
    contentG.removeChildren();
    const FightData data = callAction(&FightAction::getData);
    columns = createColumn(
        contentG, {.columnInfo = data.columnInfo, .x = 150, .y = EX_T() + columnsY, .style = ColumnStyle::fight});
    imgMod::newImage(contentG, art + "cloud.png").anchor(0.5, 0).at(screenMW(), EX_T());
    addBeastArea();
    uiMod::newText(contentG, {text::cat("活动日期：", data.activityTime), 24, "newColor1"})
        .at(screenMW(), EX_T() + 125);
    addRepairButton();
}

void AreaView::updateColumns(const std::vector<Column>& columnInfo) {
    // Until load has run there are no pillars, and the call does nothing.
    if (columns) columns->update(columnInfo);
}

void AreaView::addBeastArea() {
    areaG = display::newGroup(contentG);
    const FightData data = callAction(&FightAction::getData);
    const double dashboardTop = screenH() - EX_B() - 520;
    imgMod::newImage(areaG, art + "fight/monster_dashboard.png").anchor(0.5, 0).at(screenMW(), dashboardTop);
    // The map's texts belong to cards that load has just removed. Without the clear, updateArea
    // could still find an entry for a beast that no longer has a card.
    cardCounts.clear();
    std::vector<Object> cards;
    for (int page = 1; const Goblin& goblin : data.goblinInfo) cards.push_back(addCard(areaG, page++, goblin));
    const double carouselY = dashboardTop + 270;
    // With no beasts this stays empty: no arrows are made, and setArrows would count 0 pages.
    gPageView = {};
    if (!cards.empty()) {
        // The arrows stand in the gap between the centre card and its shrunken neighbours, not on a neighbour.
        const double halfCard = cards.front().width() / 2;
        // Halfway between the centre card's edge and the near edge of its neighbour. For a card
        // 200 wide, halfCard is 100, the neighbour's edge lies at 340 - 0.6 * 100 = 280, and the
        // arrow goes to (100 + 280) / 2 = 190 from the middle.
        const double arrowDx = (halfCard + pagePitch - sideCardScale * halfCard) / 2;
        gPageView =
            myWidget::newSlideView(areaG,
                                   {.y = carouselY,
                                    .width = screenW() - 50,
                                    .height = 420,
                                    .pageSpacing = pagePitch,
                                    .places = {.scales = {1, sideCardScale, 1}, .alphas = {1, 0.8, 0.4}, .ys = {180}},
                                    .firstPage = firstPage,
                                    .onPageShown =
                                        [this](int page) {
                                            if (areaG) setArrows(page);
                                        }},
                                   cards);
        // Level with the beasts' pictures.
        const double arrowY = carouselY - 80;
        leftArrow = imgMod::newImage(areaG, "assets/unpack/other_new/arrow2.png").at(screenMW() - arrowDx, arrowY);
        rightArrow = imgMod::newImage(areaG, "assets/unpack/other_new/arrow2.png").at(screenMW() + arrowDx, arrowY);
        // Both arrows use one picture; the right one is flipped.
        rightArrow.setXScale(-1);
        // A tap on an arrow turns the carousel a card, as a swipe does.
        uiMod::touchDelegate(leftArrow, guard([this] {
                                 if (gPageView) gPageView->prevPage();
                             }));
        uiMod::touchDelegate(rightArrow, guard([this] {
                                 if (gPageView) gPageView->nextPage();
                             }));
        // They blink for as long as they stand, as their design has it; the rest check knows.
        for (const Image arrow : {leftArrow, rightArrow}) animations::apply18({.target = arrow});
        // Has to follow the creation of the carousel and both arrows, because it reads the page
        // count and sets the arrows' visibility.
        setArrows(firstPage);
    }
    imgMod::newImage(areaG, "assets/scene/palace/palace_1/box_bottom.png").anchor(0.5, 1).at(screenMW(), screenH());
    killCount = uiMod::newText(areaG, {"", 24, "newColor3"}).at(screenMW(), dashboardTop + 30);
    btnReward = myWidget::newButton(areaG, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                            .tRedCfg = {-20, 20},
                                            .onRelease = action(&FightAction::enterReward)})
                    .at(90, screenH() - EX_B() - 80);
    // killCount was created with an empty text and the button without its number; this call fills
    // both, so it comes after they exist.
    updateArea();
}

void AreaView::setArrows(int page) {
    // With 7 pages, page 1 hides the left arrow, page 7 hides the right one and page 4 shows both.
    // A single page hides both.
    const int count = gPageView ? gPageView->getPageCount() : 0;
    leftArrow.setVisible(page > 1 && count > 1);
    rightArrow.setVisible(page < count);
}

// Rewrites texts in place, so the carousel keeps its page. It adds and removes no cards; a change
// in the set of beasts needs load.
void AreaView::updateArea() {
    if (!areaG) return;
    const FightData data = callAction(&FightAction::getData);
    for (const Goblin& goblin : data.goblinInfo) {
        const auto card = cardCounts.find(goblin.id);
        // A count of -1 stands for an unlimited beast, whose text addCard has already written and
        // which must not be overwritten with "-1". Beasts without a card are passed over.
        if (card == cardCounts.end() || !card->second || goblin.remainNums == -1) continue;
        card->second.setText(text::cat("数量：", goblin.remainNums));
    }
    killCount.setText(text::cat("累计击杀妖兽：", data.killMonsterCount));
    if (btnReward) btnReward->setRoundNum(data.rewardRedPoint);
}

// Positions inside a card are relative to its middle, so the carousel can move and scale the whole
// group.
Group AreaView::addCard(Group parent, int page, const Goblin& goblin) {
    const Group card = display::newGroup(parent);
    const Image flag = imgMod::newImage(card, "assets/scene/pvp/red_flag.png").at(0, flagY);
    spriteMod::createSprite(card, {.sprName = "white_light", .time = 800}).at(0, flagY).play();
    imgMod::newImage(card, "assets/scene/pvp/head_bg.png").at(0, flagY);
    imgMod::newImage(card, text::cat(art, "goblin_", goblin.id, ".png")).at(0, flagY);
    // The bar and the four lines share a group so that they can be shifted as one once their
    // extent is known. If the flag ends at 60 and the lines start at -60, the offset is max(110,
    // 60 + 4 + 60) = 124, which puts their top at 64, 4 below the flag.
    const Group info = display::newGroup(card);
    imgMod::newImage(info, "assets/unpack/box_bar/catastrophe_bar.png");
    const std::string name = callAction(&FightAction::getGoblinName, std::optional<int>(goblin.id)).value_or("");
    uiMod::newText(info, {name, 24, "newColor3"}).at(0, -48);
    const std::string count =
        goblin.remainNums == -1 ? std::string("数量：无限") : text::cat("数量：", goblin.remainNums);
    cardCounts[goblin.id] = uiMod::newText(info, {count, 20, "newColor1"}).at(0, -16);
    uiMod::newText(info, {text::cat("战力：", numlib::formatYiWanNZNew(goblin.power)), 20, "newColor1"}).at(0, 14);
    uiMod::newText(info, {text::cat("积分：", goblin.score), 20, "newColor1"}).at(0, 44);
    // The lines hang under the flag, whatever its height, so that the name is not written on it.
    info.at(0, std::max(infoY, flag.boundsInParent().bottom() + infoGap - info.childBounds().top()));
    // Copied because the goblin reference points into addBeastArea's local data, which is gone by
    // the time a tap arrives.
    const int goblinId = goblin.id;
    uiMod::touchDelegate(card, [this, page, goblinId] {
        // Without a carousel there is nothing to slide, so the fight opens at once.
        if (!gPageView) return openFight(goblinId);
        gPageView->slideToPage(page);
        timer::after(group, slideBeforeFight, [this, goblinId] { openFight(goblinId); });
    });
    return card;
}

void AreaView::openFight(int goblinId) {
    callAction(&FightAction::enterFight, goblinId, guard([this, goblinId](const FightEntry& entry) {
        // The earlier box is removed before the new one is stored, so fightBox does not lose track
        // of one still on the screen. On failure the empty callback leaves an open box as it was.
        if (fightBox) fightBox.root().remove();
        fightBox = makeView<FightView>(group, delegate,
                                       FightViewOptions{.goblinId = goblinId,
                                                        .ministerId = entry.ministerId,
                                                        .remainNums = entry.remainNums,
                                                        .enemyPower = entry.enemyPower,
                                                        .ministerPower = entry.ministerPower});
    }),
               Fn<void()>{});
}

void AreaView::addRepairButton() {
    const Group button = display::newGroup(contentG);
    // Above the pillars, whose height on the screen it follows, so that its caption never covers the last one.
    button.at(screenW() - 100, EX_T() + columnsY - repairAbove);
    imgMod::newImageRect(button, "assets/unpack/button/style34_default.png", 103, 103);
    imgMod::newImageRect(button, "assets/unpack/icon/treasure/repair_stone.png", 103, 103);
    const Group caption = display::newGroup(button);
    const Image words = imgMod::newImage(caption, art + "fight/use_item_txt.png");
    // Sized from the caption's picture, which therefore has to be created first; toBack then puts
    // the background behind it.
    ui::newSprite9Image({.group = caption,
                         .path = art + "progress/area_repair_txt_bg.png",
                         .width = words.width() + 50,
                         .height = words.height() + 6})
        .toBack();
    caption.at(0, 70);
    const Group badge = display::newGroup(button);
    badge.at(40, -40);
    imgMod::newImageRect(badge, "assets/scene/push_package/point.png", 30, 30).setAlpha(0.7);
    const Text number = uiMod::newText(badge, {"0", 18, "newColor1"});
    // Asks for the count anew on each call. It runs once directly for the first display and
    // afterwards whenever the repair item event comes.
    const auto showCount = [this, number] {
        number.setText(text::cat(callAction(&FightAction::getData).repairStoneItem.count()));
    };
    showCount();
    func::addEventListener(button, events::catastropheRepairItemNum, showCount);
    uiMod::btnClickEffect(button, [this] {
        // With no stones left a tap does nothing and sends no request.
        if (callAction(&FightAction::getData).repairStoneItem.count() <= 0) return;
        callAction(&FightAction::repair, guard([this](const Awards& rewards) {
            // The pillars are redrawn from the current data before any award popup covers them.
            // The badge is not touched here; it follows the event.
            updateColumns(callAction(&FightAction::getData).columnInfo);
            if (!rewards.empty()) gameUiMod::createCongratulationView({.parent = group, .tAward = rewards});
        }));
    });
}

}
