/*
 * Shows one year at a time and keeps its page, mode buttons, tabs, drop-down and red dots in step.
 * Choosing a year runs refreshYearContent, which rebuilds the page area and then calls
 * refreshButton; choosing a mode or season enters at refreshButton directly. That method sets the
 * button states and jumps to a page, and the drawn page calls it back with noJump set, which ends
 * the loop. Arrows and swipes enter at jumpToPage. The methods share selectYear, pageIndex,
 * tabIndex and unLockTab; positions, pages and seasons count from 1, so vector access subtracts
 * one.
 */
#include "scenes/annualTop/views/enterViewNew.hpp"

#include <cmath>
#include <memory>

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/touch.hpp"
#include "host/kit/gameUi/badges.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "layer/roleInfoLayer.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/nineSlice.hpp"

namespace annualHall {
namespace {

const std::string art = "assets/scene/annual/";
constexpr int ruleBook = 168;
// Pages 1 to 4 are the seasons and 5 is the year's ranking. A year without seasons has no page 5:
// its ranking is page 1.
constexpr int yearPage = 5;
// Fixes the number of season tabs, and is the number of open seasons a year needs before its year
// page joins the paging.
constexpr int seasonCount = 4;
constexpr double headerWidth = 260, headerHeight = 50, rowHeight = 65;
// The y of a pyramid spot is a row number, not a pixel: place 5 is in row 2, so it lies at 300 + 2
// * 185 = 670 below EX_T().
constexpr double pyramidTop = 300, pyramidPitch = 185;
/// The twelve places of a year's ranking: one, two, then three rows of three.
constexpr Point pyramid[] = {{375, 0}, {235, 1}, {515, 1}, {155, 2}, {375, 2}, {595, 2},
                             {155, 3}, {375, 3}, {595, 3}, {155, 4}, {375, 4}, {595, 4}};
// Offsets and sizes for one podium place; x is a screen position and y is measured from EX_T().
struct TopLook {
    double x, y, figureScale, nameSize;
};
/// Second, first and third of an ended season, from the left.
constexpr TopLook seasonTops[] = {{375, 560, 0.7, 28}, {140, 620, 0.6, 24}, {610, 620, 0.6, 24}};

// Years are compared by the text yearText gives them, not as JSON values, so the selection follows
// what the player reads.
bool isSameYear(const Json& first, const Json& second) { return yearText(first) == yearText(second); }

}

// Creates the groups once, from back to front. Later loads only empty and refill them, so the
// order set here decides that the drop-down lies over the mode buttons and the preview over both.
EnterViewNew::EnterViewNew(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    hallBg = imgMod::newImage(root, "assets/unpack/bg/annual_enter_bg.jpg").at(screenMW(), screenMH());
    seasonBg = display::newGroup(root);
    gameUiMod::createRuleBookView(root, {.ruleIndex = ruleBook, .path = "assets/unpack/button/btn_rule.png"})
        .at(50, EX_T() + 50);
    pageLayer = display::newGroup(root);
    imgMod::newImageRect(root, "assets/unpack/box_new/bottom_box4.png", screenW(), 110)
        .anchor(0.5, 1)
        .at(screenMW(), screenH());
    myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_close_left_bottom_default.png",
                               .overFile = "assets/unpack/button/btn_close_left_bottom_over.png",
                               .onRelease = action(&Action::goBack)})
        .at(60, screenH() - EX_B() - 55);
    buttonLayer = display::newGroup(root);
    dropLayer = display::newGroup(root);
    previewLayer = display::newGroup(root);
    // load leaves this flag alone, so the preview opens by itself once in the life of the view,
    // not once per load.
    isAutoShowReward = false;
}

// Can run again on the same view: the three layers are emptied before they are refilled, and the
// selection goes back to the year the data asks to show.
void EnterViewNew::load(const EnterData& data) {
    *tabList = data.tabList;
    showYear = data.showYear;
    showIndex = data.showIndex;
    selectYear = showYear;
    pageLayer.removeChildren();
    buttonLayer.removeChildren();
    dropLayer.removeChildren();
    // The mode buttons must come first, because addDropDown ends by drawing the page, and that
    // sets the visibility of the buttons and tabs made here.
    addModeButtons();
    addDropDown();
    previewLayer.toFront();
}

// Gives null when pageIndex lies outside the list, which with an empty list is the case even for
// page 1. The pointer leads into tabList, so it must not be kept across a load.
const Year* EnterViewNew::selectedEntry() const {
    return pageIndex >= 1 && pageIndex <= std::ssize(*tabList) ? &(*tabList)[pageIndex - 1] : nullptr;
}

bool EnterViewNew::hasSeasons() const {
    const Year* entry = selectedEntry();
    return entry && !entry->seasonList.empty();
}

// ---- The page area

void EnterViewNew::buildPageArea() {
    pageLayer.removeChildren();
    // Stays 1 when no year matches; if several match, the last one wins.
    pageIndex = 1;
    for (int position = 1; position <= std::ssize(*tabList); ++position)
        if (isSameYear((*tabList)[position - 1].year, selectYear)) pageIndex = position;
    // Lists the pages the arrows and swipes may reach. Seasons 1 and 2 open give {1, 2}; four open
    // seasons give {1, 2, 3, 4, 5}, because the year page is added only when the whole set is
    // open. A year without seasons leaves the list empty, which turns paging off.
    unLockTab.clear();
    if (const Year* entry = selectedEntry()) {
        for (int index = 1; index <= std::ssize(entry->seasonList); ++index)
            if (entry->seasonList[index - 1].state != Season::notOpen) unLockTab.push_back(index);
        if (entry->seasonList.size() == seasonCount && unLockTab.size() == seasonCount) unLockTab.push_back(yearPage);
    }
    // Made before the slide area and so beneath it at first; showPage brings it to the front once
    // the page is filled.
    content = display::newGroup(pageLayer);
    followSwipesOverContent();
    const double middle = EX_T() + (screenH() - EX_T()) / 2;
    myWidget::newLoopSlide(pageLayer, {.y = middle,
                                       .height = screenH() - EX_T() - 300,
                                       .onPrevious = [this] { prevPage(); },
                                       .onNext = [this] { nextPage(); }});
    arrows = addPagerArrows(
        pageLayer, middle, [this] { prevPage(); }, [this] { nextPage(); });
}

// The watcher decides when a touch has become a swipe, and the listener turns the page when that
// touch ends.
void EnterViewNew::followSwipesOverContent() {
    // The players of a page lie over the swipe area and take the finger for their own tap; a swipe that begins on
    // one of them is taken back from it, so that the page turns wherever the player swipes.
    const auto isSwipe = [](const Touch& touch) {
        // Travel of (60, 20) is a swipe; (40, 0) is too short and (60, 80) is more vertical than
        // horizontal.
        constexpr double swipeLength = 50;
        const Point travel = touch.position() - touch.start();
        return std::abs(travel.x) >= swipeLength && std::abs(travel.x) > std::abs(travel.y);
    };
    // Held by a shared pointer because both closures read and change the same flag after this
    // method has returned.
    const auto isSwiping = std::make_shared<bool>(false);
    content.addTouchWatcher([isSwipe, isSwiping](const Touch& touch) {
        if (touch.phase == Touch::Phase::began) *isSwiping = false;
        // Once set, the flag stays set until the touch is over, even if the finger moves back
        // towards its start.
        if (touch.phase == Touch::Phase::moved && isSwipe(touch)) *isSwiping = true;
        return *isSwiping;
    });
    content.addTouchListener([this, isSwipe, isSwiping](const Touch& touch) {
        // Until the movement counts as a swipe the touch is declined here, which leaves a plain
        // tap to the player under the finger.
        if (!*isSwiping) return false;
        if (touch.isOver()) {
            *isSwiping = false;
            // The distance is tested again at the end, so a finger that went out and came back
            // turns nothing, nor does a touch that is over without having ended normally. A move
            // to the right goes to the previous page.
            if (touch.phase == Touch::Phase::ended && isSwipe(touch)) touch.x > touch.xStart ? prevPage() : nextPage();
        }
        return true;
    });
}

// The page comes first because setArrows reads the tabIndex that showPage stores.
void EnterViewNew::jumpToPage(int page) {
    showPage(page);
    setArrows();
}

// Moves one page number down, with the first entry of unLockTab as the limit. The year page of a
// year whose seasons are not all open is not in the list, so there is nothing to step back to from
// it.
void EnterViewNew::prevPage() {
    if (unLockTab.empty() || (unLockTab.size() < 5 && tabIndex == yearPage)) return;
    if (tabIndex > unLockTab.front()) jumpToPage(tabIndex - 1);
    setArrows();
}

// Needs no special test for the year page: with fewer than five entries the last one is at most 4,
// so page 5 is never below it.
void EnterViewNew::nextPage() {
    if (unLockTab.empty()) return;
    if (tabIndex < unLockTab.back()) jumpToPage(tabIndex + 1);
    setArrows();
}

// Uses the same conditions as the two paging methods, so an arrow is hidden where its press would
// do nothing. With {1, 2, 3}, page 1 shows only the right arrow, page 3 only the left and page 5
// neither.
void EnterViewNew::setArrows() {
    if (unLockTab.empty() || (unLockTab.size() < 5 && tabIndex == yearPage)) {
        arrows.left.setVisible(false);
        arrows.right.setVisible(false);
        return;
    }
    arrows.left.setVisible(!(tabIndex == unLockTab.front() || unLockTab.size() <= 1));
    arrows.right.setVisible(tabIndex < unLockTab.back());
}

// Replaces the page drawn. The page number is stored even if nothing can be drawn for it, and
// setSingleTopViewVisible later rebuilds from that number.
void EnterViewNew::showPage(int page) {
    tabIndex = page;
    content.removeChildren();
    // Season backgrounds live outside content, so they have to be cleared separately or they would
    // pile up under the next page.
    seasonBg.removeChildren();
    const Year* entry = selectedEntry();
    imgMod::newImage(content, art + "enter_title_new.png").at(screenMW(), EX_T() + 70);
    // Without a selected year only the title remains.
    if (!entry) return;
    // The same number means different things: page 1 is the ranking in a year without seasons and
    // the first season in a year that has them.
    const bool isYearPage = entry->seasonList.empty() ? page == 1 : page == yearPage;
    if (isYearPage) {
        addYearPage(*entry);
    } else if (page >= 1 && page <= std::ssize(entry->seasonList)) {
        addSeasonPage(entry->seasonList[page - 1], page);
    }
    // Lifts the finished page over the slide area and the arrows, which were created after it, so
    // that its players and buttons get the touch first.
    content.toFront();
    refreshRedPoint();
}

void EnterViewNew::addYearPage(const Year& entry) {
    hallBg.setVisible(true);
    if (entry.topList.empty()) {
        imgMod::newImage(content, art + "enter_empty.png").at(screenMW(), screenMH());
    }
    // Bounded by both lists: a short ranking leaves the lower spots empty, and players past the
    // twelfth are not drawn.
    for (int place = 1; place <= std::min<int>(std::ssize(entry.topList), std::ssize(pyramid)); ++place) {
        const Player& player = entry.topList[place - 1];
        const Point spot = pyramid[place - 1];
        drawYearPlayer(content, player, action(&Action::visit, selectYear, player.userId))
            .at(spot.x, EX_T() + pyramidTop + spot.y * pyramidPitch);
    }
    // The page may have been reached by an arrow or swipe, so the mode buttons are set here as
    // well. Passing true for noJump matters: otherwise refreshButton would show this page again,
    // without end.
    refreshButton(0, true);
}

// A running season gets its activity time and a poster figure; a season in another state gets the
// ended text and its top three.
void EnterViewNew::addSeasonPage(const Season& season, int page) {
    // The season's own picture takes the place of the hall background, which addYearPage turns on
    // again.
    hallBg.setVisible(false);
    imgMod::newImage(seasonBg, text::cat("assets/unpack/bg/annual_season", page, "_bg.jpg")).at(screenMW(), screenMH());
    const double stripY = EX_T() + 210;
    imgMod::newImageRect(content, "assets/unpack/box_draw/bandit_data_bg.png", 520, 44).at(screenMW(), stripY);
    uiMod::newText(content,
                   {season.state == Season::running ? text::cat("活动时间：", season.activityTime) : "赛季已结束", 22,
                    "newColor1"})
        .at(screenMW(), stripY);
    if (season.state == Season::running) {
        headMod::createRoleHalfBody_role_half(content,
                                              {.headMark = season.posterHeadMark, .scale = 0.8, .isShowSpine = true})
            .at(screenMW() + 60, screenMH() + 20);
        imgMod::newImage(content, art + "poster_empty_left_season.png").at(screenMW() - 200, screenMH());
        uiMod::strokeText(content, {"提升赛季霸榜值可获得更多奖励", 26, "newColor2"}).at(screenMW(), screenMH() + 230);
    } else {
        addSeasonTop(season);
        uiMod::strokeText(content, {text::cat(yearText(selectYear), season.seasonName, "三强"), 30, "newColor2"})
            .at(screenMW(), EX_T() + 300);
    }
    addSeasonButtons(page);
    // Marks the tab of this page after a swipe or arrow; noJump stops the page from being drawn
    // again from within itself.
    refreshButton(page, true);
}

// Draws up to three players and simply fewer if the ranking is shorter.
void EnterViewNew::addSeasonTop(const Season& season) {
    for (int place = 1; place <= std::min<int>(3, std::ssize(season.topList)); ++place) {
        const SeasonPlayer& player = season.topList[place - 1];
        // Indexed by place, not from the left: place 1 stands in the centre at x 375, place 2 at
        // 140 and place 3 at 610.
        const TopLook& look = seasonTops[place - 1];
        const Group spot = display::newGroup(content).at(look.x, EX_T() + look.y);
        headMod::createRoleHalfBody_role_half(
            spot, {.headMark = player.headMark, .scale = look.figureScale, .isShowSpine = true});
        // Keeps the medal in proportion to the figure: 150 above the spot at scale 0.6, 175 at
        // scale 0.7.
        imgMod::newImage(spot, text::cat("assets/unpack/other_new/rank3_", place, ".png"))
            .at(0, -150 * look.figureScale / 0.6);
        uiMod::strokeText(spot, {player.name, look.nameSize, "newColor2"}).at(0, 150);
        uiMod::newText(spot, {text::cat("【", func::createAreaTxt(player.areaId), "】"), 20, "newColor1"}).at(0, 182);
        uiMod::newText(spot, {text::cat("赛季霸榜值 ", player.score), 20, "newColor1"}).at(0, 208);
        // Copies the user id instead of keeping the player reference, because the tap can come
        // after tabList has been replaced.
        uiMod::touchDelegate(spot,
                             [userId = player.userId] { commonLayer::createRoleInfoLayerNew({.roleId = userId}); });
    }
}

void EnterViewNew::addSeasonButtons(int page) {
    // One row per button: its picture, the action it calls with year and season, and the key of
    // its red count. An empty key means that the button has no count.
    const struct {
        const char* picture;
        void (Action::*open)(const Json&, int);
        std::string redKey;
    } buttons[] = {{"btn_season_rewards", &Action::enterAchievement, "rewardRedPoint"},
                   {"btn_season_shop", &Action::shop, ""},
                   {"btn_season_star", &Action::enterStar, "starRedPoint"}};
    const double y = screenH() - EX_B() - 330;
    for (int index = 0; index < 3; ++index) {
        const auto& look = buttons[index];
        const Widget<myWidget::Button> button =
            myWidget::newButton(content, {.defaultFile = text::cat("assets/unpack/button/", look.picture, ".png"),
                                          .tRedCfg = {.offsetX = -20, .offsetY = 15},
                                          .onRelease = action(look.open, selectYear, page)});
        // Index 0, 1 and 2 give offsets of -200, 0 and 200 from the middle of the screen.
        button.at(screenMW() + (index - 1) * 200, y);
        if (!look.redKey.empty())
            button->setRoundNum(callAction(&Action::getRedPoint,
                                           RedPointQuery{.year = selectYear, .seasonIndex = page, .key = look.redKey}));
    }
}

// ---- The mode buttons and the season tabs

void EnterViewNew::addModeButtons() {
    const double y = screenH() - EX_B() - 55;
    yearButton = myWidget::newButton(buttonLayer, {.defaultFile = art + "button/year_default.png",
                                                   .tRedCfg = {.offsetX = -15, .offsetY = 15},
                                                   .onRelease = [this] { refreshButton(0, false); }});
    yearButton.at(screenW() - 290, y);
    yearOver = imgMod::newImage(buttonLayer, art + "button/year_over.png").at(screenW() - 290, y);
    awardButton = myWidget::newButton(
        buttonLayer, {.defaultFile = art + "btn_activity_award.png", .onRelease = [this] { openAwardPreview(); }});
    awardButton.at(screenW() - 80, EX_T() + 200);
    // Holds the season button, its pressed look and the tab bar, so that one call hides them all
    // for a year without seasons.
    seasonGroup = display::newGroup(buttonLayer);
    seasonButton =
        myWidget::newButton(seasonGroup, {.defaultFile = art + "button/season_default.png",
                                          .tRedCfg = {.offsetX = -15, .offsetY = 15},
                                          .onRelease = [this] {
                                              const bool isShownYear = isSameYear(selectYear, showYear);
                                              // Goes to the season the data asked for if its year
                                              // is selected, and otherwise to season 1.
                                              refreshButton(isShownYear && showIndex != 0 ? showIndex : 1, false);
                                          }});
    seasonButton.at(screenW() - 110, y);
    seasonOver = imgMod::newImage(seasonGroup, art + "button/season_over.png").at(screenW() - 110, y);
    tabBar = display::newGroup(seasonGroup);
    const double barY = screenH() - EX_B() - 180;
    imgMod::newImageRect(tabBar, "assets/unpack/other_new/light_bar.png", screenW(), 100).at(screenMW(), barY);
    // The old widgets went with the children of buttonLayer; their handles must go too, or the
    // indexes used by refreshButton would still point at them.
    tabs.clear();
    for (int index = 1; index <= seasonCount; ++index) {
        // Centres four tabs: the offsets are -255, -85, 85 and 255.
        const double x = screenMW() + (index - 2.5) * 170;
        SeasonTab tab;
        tab.button = myWidget::newButton(
            tabBar,
            {.defaultFile = text::cat(art, "button/season_", index, "_default.png"), .onRelease = [this, index] {
                 // unLockTab is read at the press, not when the tab is made, because it changes
                 // with the selected year. A tab that is not open answers with a prompt and leaves
                 // the page as it is.
                 if (std::find(unLockTab.begin(), unLockTab.end(), index) == unLockTab.end())
                     return void(func::prompt(annualYears::notOpenAnswer));
                 refreshButton(index, false);
             }});
        tab.button.at(x, barY);
        tab.over = imgMod::newImage(tabBar, text::cat(art, "button/season_", index, "_over.png")).at(x, barY);
        tab.lock = imgMod::newImage(tabBar, "assets/unpack/other_new/lock6.png").at(x + 40, barY - 15);
        tab.redDot = gameUiMod::createRedBallGroup(tabBar).at(x + 55, barY - 30);
        tabs.push_back(tab);
    }
}

// Sets buttons, tabs and dots for a mode, where 0 is the year and 1 to 4 are seasons, and then
// draws the matching page unless noJump is set. With no selectIndex it takes showIndex for the
// year the data asked to show and 0 for other years.
void EnterViewNew::refreshButton(std::optional<int> selectIndex, bool noJump) {
    // Undoes the hiding left by a year without seasons, and must precede the page choice below,
    // which reads this visibility.
    seasonGroup.setVisible(true);
    int index = selectIndex.value_or(isSameYear(selectYear, showYear) ? showIndex : 0);
    const Year* entry = selectedEntry();
    if (!entry || entry->seasonList.empty()) {
        // A year without seasons can only be in year mode, whatever index was asked for.
        index = 0;
        seasonGroup.setVisible(false);
    } else {
        for (int tab = 1; tab <= seasonCount; ++tab) {
            // A season absent from the list counts as locked, just like one that is not open; the
            // size test also keeps the access in range.
            const bool isLocked =
                tab > std::ssize(entry->seasonList) || entry->seasonList[tab - 1].state == Season::notOpen;
            tabs[tab - 1].lock.setVisible(isLocked);
        }
    }
    const bool isYearMode = index == 0;
    tabBar.setVisible(!isYearMode);
    seasonButton.setVisible(isYearMode);
    seasonOver.setVisible(!isYearMode);
    yearButton.setVisible(!isYearMode);
    yearOver.setVisible(isYearMode);
    awardButton.setVisible(isYearMode);
    if (isYearMode) {
        if (!isAutoShowReward) {
            // Set before the preview opens, because the jump below leads back into this method and
            // would otherwise open a second one.
            isAutoShowReward = true;
            openAwardPreview();
        }
    } else {
        for (int tab = 1; tab <= seasonCount; ++tab) {
            tabs[tab - 1].button.setVisible(tab != index);
            tabs[tab - 1].over.setVisible(tab == index);
            tabs[tab - 1].redDot.setVisible(
                callAction(&Action::getRedPoint, RedPointQuery{.year = selectYear, .seasonIndex = tab}));
        }
    }
    // Index 2 leads to page 2. Index 0 leads to page 5 if the year has seasons and to page 1 if it
    // has none.
    if (!noJump) jumpToPage(isYearMode ? (seasonGroup.isVisible() ? yearPage : 1) : index);
    refreshRedPoint();
}

// Public, so it can be called before load has made the buttons; hence the two tests.
void EnterViewNew::refreshRedPoint() {
    if (yearButton)
        yearButton->setRoundNum(callAction(&Action::getRedPoint, RedPointQuery{.year = selectYear, .onlyYear = true}));
    if (seasonButton)
        seasonButton->setRoundNum(
            callAction(&Action::getRedPoint, RedPointQuery{.year = selectYear, .onlySeason = true}));
}

void EnterViewNew::setSingleTopViewVisible(bool isVisible) {
    // Only the page content goes. tabIndex is kept, so the later call with true returns to the
    // same page with freshly read red counts.
    if (!isVisible) return content.removeChildren();
    jumpToPage(tabIndex);
}

// ---- The year drop-down

void EnterViewNew::addDropDown() {
    const double y = EX_T() + 150;
    const Group header = display::newGroup(dropLayer).at(screenMW(), y);
    ui::newSprite9Image(
        {.group = header, .path = "assets/unpack/box_bar/label_bar.png", .width = headerWidth, .height = headerHeight});
    headerYear = uiMod::newText(header, {yearText(selectYear), 28, "newColor2"}).at(-15, 0);
    headerArrow = imgMod::newImage(header, "assets/unpack/other_new/new_union_battle_arrow.png").at(100, 0);
    // updateSort follows the toggle because the rows exist only while the list is unfolded; after
    // folding it finds no rows and does nothing.
    uiMod::touchDelegate(header, [this] {
        choseStretch(!isFolded);
        updateSort();
    });
    // Puts arrow and list into the folded state first; the call after it then draws the first page
    // of the view.
    choseStretch(true);
    refreshYearContent();
}

// Builds the list anew at each unfolding and removes it at folding, so the rows always match the
// current tabList.
void EnterViewNew::choseStretch(bool folded) {
    isFolded = folded;
    headerArrow.setRotation(isFolded ? 0 : 180);
    dropList.remove();
    // These handles belong to the group just removed, and updateSort would otherwise work on them.
    dropRows.clear();
    if (isFolded) return;
    dropList = display::newGroup(dropLayer);
    // An invisible sheet over the whole screen, made before the rows so that it lies beneath them:
    // a tap beside the list folds it and does not reach the page.
    const Shape closer = display::newRect(dropList, screenW(), screenH()).anchor(0, 0).setFillColor(Color::clear());
    closer.swallowTouches();
    uiMod::touchDelegate(closer, [this] { choseStretch(true); });
    const double top = EX_T() + 150 + headerHeight / 2;
    // Three years give a height of 195; the panel is placed by its centre, 97.5 below the top
    // edge.
    const double height = rowHeight * static_cast<double>(tabList->size());
    ui::newSprite9Image({.group = dropList,
                         .path = "assets/unpack/box_bar/catastrophe_bar.png",
                         .width = headerWidth,
                         .height = height,
                         .x = screenMW(),
                         .y = top + height / 2});
    // The rows run down the screen without scrolling: those below its foot are not drawn.
    for (int position = 1; position <= std::ssize(*tabList); ++position) {
        // Tests the upper edge of the row, so a row cut by the foot of the screen is still made.
        // dropRows can therefore be shorter than tabList.
        if (top + rowHeight * (position - 1) > screenH()) break;
        const Json year = (*tabList)[position - 1].year;
        const Group row = display::newGroup(dropList).at(screenMW(), top + rowHeight * (position - 0.5));
        // Gives the row a touch area of the full 260 by 65, whether or not its light is visible.
        display::newRect(row, headerWidth, rowHeight).setFillColor(Color::clear());
        // Braced initialisers are evaluated in order, so the light is created first and the text
        // lies over it.
        dropRows.push_back(
            {.light = imgMod::newImageRect(row, "assets/unpack/other_new/new_union_battle_chose_light.png",
                                           headerWidth - 10, rowHeight - 6),
             .year = uiMod::newText(row, {yearText(year), 26, "newColor1"}),
             .line = uiMod::createLine(row, {.width = headerWidth - 40}).at(0, rowHeight / 2 - 2),
             .dot = gameUiMod::createRedBallGroup(row).at(headerWidth / 2 - 30, -15)});
        uiMod::touchDelegate(row, [this, position] {
            choseStretch(true);
            refreshYearContent(position);
        });
    }
}

// Marks the selected year and sets the dot of each row; the smaller of the two sizes is the limit
// because rows below the screen were not made.
void EnterViewNew::updateSort() {
    for (int position = 1; position <= std::min<int>(std::ssize(dropRows), std::ssize(*tabList)); ++position) {
        const DropRow& row = dropRows[position - 1];
        const Json& year = (*tabList)[position - 1].year;
        const bool isSelected = isSameYear(year, selectYear);
        row.light.setVisible(isSelected);
        row.line.setVisible(!isSelected);
        uiMod::setFontColor(row.year, isSelected ? "newColor2" : "newColor1");
        row.dot.setVisible(callAction(&Action::getRedPoint, RedPointQuery{.year = year}));
    }
}

// Without a position, or with one outside the list, the selected year stays and its page is simply
// rebuilt.
void EnterViewNew::refreshYearContent(std::optional<int> position) {
    if (position && *position >= 1 && *position <= std::ssize(*tabList)) selectYear = (*tabList)[*position - 1].year;
    headerYear.setText(yearText(selectYear));
    // Must follow the change of selectYear, from which it finds pageIndex, and precede
    // refreshButton, which draws into the new content group.
    buildPageArea();
    refreshButton({}, false);
}

// ---- The award preview

void EnterViewNew::openAwardPreview() {
    makeView<AwardPreview>(previewLayer, delegate,
                           AwardPreview::Options{.tabList = tabList,
                                                 .position = pageIndex,
                                                 .onLink = guard([this](int position) {
                                                     // The first call may land on a season, if the linked
                                                     // year is the one the data asked to show; the second
                                                     // then makes sure the year page is in view.
                                                     refreshYearContent(position);
                                                     refreshButton(0, false);
                                                 }),
                                                 .onClaimed = guard([this](const Json& year) {
                                                     // The red point is cleared before the refresh, which
                                                     // asks for the counts again.
                                                     callAction(&Action::setRedPoint, RedPointQuery{.year = year},
                                                                false);
                                                     refreshRedPoint();
                                                 })});
}

}
