/*
 * Shows one chosen year at a time: a page for each season if the year has them all, then a last
 * page for the whole year. Choosing a year makes refreshYearContent rebuild the pager, after which
 * refreshButton sets the tabs and jumps to a page. The page change draws that page in
 * createSingleTopView, which calls refreshButton again with noJump, so that the two do not chase
 * each other. selectYear is the chosen year, while showYear and showIndex keep the year and the
 * tab that the hall opens with.
 */
#include "old_scenes/annualTop/views/enterViewNew.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"

namespace annualTop {
namespace {

const std::string art = "assets/scene/annual/";
constexpr double seasonTabPitch = 160, dropRowPitch = 65, dropRowWidth = 260;
// The tab index of the whole year; seasons use 1 and up. In the pager the year comes last instead,
// so refreshButton translates between the two.
constexpr int yearPage = 0;

}

EnterViewNew::EnterViewNew(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    imgMod::newImageRect(root, "assets/unpack/bg/annual_enter_bg.jpg", screenW(), screenH()).anchor(0, 0);
    imgMod::newImage(root, art + "bottom.png").anchor(0.5, 1).at(screenMW(), screenH());
    closeButton = myWidget::newButton(
        root, {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = action(&Action::goBack)});
    closeButton.at(70, screenH() - 70);
    // While this is false, the first refreshButton that lands on the whole year opens the award
    // preview by itself.
    isAutoShowReward = false;
}

/// A year that the list lacks opens the first; an empty list leaves the background and the close button alone.
void EnterViewNew::load(const EnterData& data) {
    tabList = data.tabList;
    if (tabList.empty()) return;
    showYear = data.showYear;
    showIndex = data.showIndex;
    const auto shown = std::ranges::find_if(tabList, [&](const Year& year) { return isSameYear(year.year, showYear); });
    if (shown == tabList.end()) {
        showYear = tabList.front().year;
        // The index belonged to the year that was asked for, so it is dropped together with that
        // year.
        showIndex = 0;
    }
    selectYear = showYear;
    // The order matters: topGroup comes first so that the pages lie under the buttons, and
    // createDrop comes last because it ends by filling the hall, which needs both topGroup and the
    // tabs.
    topGroup = display::newGroup(root);
    createTabButtons();
    createDrop();
    // Filling the hall may already have opened the award preview, which has to lie above
    // everything just built.
    if (preview) preview.root().toFront();
}

// Looks the year up afresh from selectYear, so no pointer has to outlive a change of tabList. The
// result is null if no year matches.
const Year* EnterViewNew::selected() const {
    const auto year =
        std::ranges::find_if(tabList, [&](const Year& each) { return isSameYear(each.year, selectYear); });
    return year == tabList.end() ? nullptr : &*year;
}

bool EnterViewNew::hasSeasons() const {
    const Year* year = selected();
    // A year with too few or too many seasons counts as having none. This lets createSingleTopView
    // index seasonList with any page up to seasonCount.
    return year && std::ssize(year->seasonList) == seasonCount;
}

void EnterViewNew::createTopView() {
    topGroup.removeChildren();
    const auto position =
        std::ranges::find_if(tabList, [&](const Year& year) { return isSameYear(year.year, selectYear); });
    // The year's position in tabList, from 1, and not a page of this pager; the award preview
    // starts from it.
    pageIndex = position == tabList.end() ? 1 : static_cast<int>(position - tabList.begin()) + 1;
    const int count = hasSeasons() ? seasonCount + 1 : 1;
    pages = myWidget::newPageView(
        topGroup,
        {.y = screenMH(), .height = screenH() - 200, .pageCount = count, .onPageChanged = [this, count](int page) {
             arrows.left.setVisible(page > 1 && count > 1);
             arrows.right.setVisible(page < count);
             createSingleTopView(page);
         }});
    arrows = addPagerArrows(
        topGroup, championArrowY(), [this] { pages->prevPage(); }, [this] { pages->nextPage(); });
    arrows.left.setVisible(false);
    arrows.right.setVisible(count > 1);
}

void EnterViewNew::createSingleTopView(int page) {
    const Year* year = selected();
    if (!year || !pages) return;
    const Group content = pages->getPage(page);
    content.removeChildren();
    const Group local = display::newGroup(content).at(-screenMW(), -screenMH());
    imgMod::newImage(local, art + "title.png").at(screenMW(), EX_T() + 140);
    // Pages 1 to seasonCount are seasons and the one after them is the year; without seasons, page
    // 1 is the year.
    const bool isSeason = hasSeasons() && page <= seasonCount;
    if (!isSeason) {
        if (year->topList.empty()) {
            imgMod::newImage(local, art + "empty.png").at(screenMW(), screenMH());
        } else {
            drawChampions(local, year->topList, [this, shown = year->year](const Champion& champion) {
                callAction(&Action::visit, shown, champion.userId);
            });
        }
        // The pager already stands on this page, and a jump from here could start another round of
        // page changes.
        refreshButton(yearPage, true);
        return;
    }
    const Season& season = year->seasonList[page - 1];
    if (season.topList.empty()) {
        imgMod::newImage(local, art + "season_empty_1.png").at(screenMW() - 120, screenMH() - 80);
        imgMod::newImage(local, art + "season_empty_2.png").at(screenMW() + 120, screenMH() - 80);
        // The lines lie on a dark strip, so that the palace behind them does not cross their characters.
        uiMod::createFadeBox(local, {.width = 620, .height = 110, .alpha = 0.75}).at(screenMW(), screenMH() + 80);
        uiMod::newText(local, {"根据本赛季霸榜值涨幅进行平台排名", 24, "newColor1"}).at(screenMW(), screenMH() + 60);
        uiMod::newText(local, {"排名前列圣上，将获得赛季专属奖励", 24, "newColor1"}).at(screenMW(), screenMH() + 100);
    } else {
        // The empty callback leaves these champions without a touch, so only those of the whole
        // year can be visited.
        drawChampions(local, season.topList, {});
    }
    refreshButton(page, true);
}

void EnterViewNew::createTabButtons() {
    buttons = display::newGroup(root);
    const Point yearPlace{screenW() - 90, screenH() - 150};
    yearHighlight = imgMod::newImage(buttons, art + "btn_year_on.png").at(yearPlace);
    yearButton = myWidget::newButton(
        buttons, {.defaultFile = art + "btn_year.png", .onRelease = [this] { refreshButton(yearPage); }});
    yearButton.at(yearPlace);
    awardButton = myWidget::newButton(
        buttons, {.defaultFile = art + "btn_award.png", .onRelease = [this] { createAwardPreview(); }});
    awardButton.at(yearPlace.x, yearPlace.y - 130);
    seasonGroup = display::newGroup(buttons);
    const Point seasonPlace{yearPlace.x - 130, yearPlace.y};
    seasonHighlight = imgMod::newImage(seasonGroup, art + "btn_season_on.png").at(seasonPlace);
    seasonButton =
        myWidget::newButton(seasonGroup, {.defaultFile = art + "btn_season.png", .onRelease = [this] {
                                              // Goes back to the season the hall opened with if
                                              // the chosen year is the opening one; for another
                                              // year, or if the hall opened on the whole year, it
                                              // takes the last season.
                                              const bool isShowYear = isSameYear(selectYear, showYear);
                                              refreshButton(isShowYear && showIndex != 0 ? showIndex : seasonCount);
                                          }});
    seasonButton.at(seasonPlace);
    // The first tab stands 1.5 pitches, or 240, left of the middle, which centres a row of four at
    // -240, -80, 80 and 240.
    seasonBar = display::newGroup(seasonGroup).at(screenMW() - 1.5 * seasonTabPitch, screenH() - 256);
    for (int season = 1; season <= seasonCount; ++season) {
        const Point place{(season - 1) * seasonTabPitch, 0};
        const Object highlight = imgMod::newImage(seasonBar, text::cat(art, "season_", season, "_on.png")).at(place);
        const auto tab = myWidget::newButton(seasonBar, {.defaultFile = text::cat(art, "season_", season, ".png"),
                                                         .onRelease = [this, season] { openSeason(season); }});
        tab.at(place);
        seasonTabs.emplace_back(tab, highlight);
    }
}

void EnterViewNew::openSeason(int season) {
    const Year* year = selected();
    const Season* shown = year ? nth(year->seasonList, season) : nullptr;
    // A season that the list lacks gives no message; it goes on to refreshButton, which falls back
    // to the whole year when the seasons are incomplete.
    if (shown && !shown->isOpen) return void(func::prompt(annualYears::notOpenAnswer));
    refreshButton(season);
}

void EnterViewNew::refreshButton(std::optional<int> given, bool noJump) {
    seasonGroup.setVisible(true);
    // Without a given index, the opening year shows its showIndex and any other year its
    // whole-year page.
    int index = given.value_or(isSameYear(selectYear, showYear) ? showIndex : yearPage);
    if (!hasSeasons()) {
        // Overrides even a season that was asked for. The hidden seasonGroup also tells the jump
        // at the end that the pager has a single page.
        index = yearPage;
        seasonGroup.setVisible(false);
    }
    if (index == yearPage) {
        seasonBar.setVisible(false);
        seasonHighlight.setVisible(false);
        seasonButton.setVisible(true);
        for (const auto& [tab, highlight] : seasonTabs) {
            tab.setVisible(true);
            highlight.setVisible(false);
        }
        yearButton.setVisible(false);
        yearHighlight.setVisible(true);
        awardButton.setVisible(true);
        // The flag is set on the first showing, so later returns to the whole year do not open the
        // preview again.
        if (!isAutoShowReward) {
            isAutoShowReward = true;
            createAwardPreview();
        }
    } else {
        seasonBar.setVisible(true);
        seasonHighlight.setVisible(true);
        seasonButton.setVisible(false);
        yearButton.setVisible(true);
        yearHighlight.setVisible(false);
        awardButton.setVisible(false);
        for (int season = 1; const auto& [tab, highlight] : seasonTabs) {
            tab.setVisible(season != index);
            // The counter advances only here, after both comparisons have used it.
            highlight.setVisible(season++ == index);
        }
    }
    if (noJump || !pages) return;
    // With four seasons, index 3 jumps to page 3 and yearPage to page 5; without seasons, yearPage
    // is page 1.
    pages->jumpToPage(index == yearPage ? (seasonGroup.isVisible() ? seasonCount + 1 : 1) : index);
}

void EnterViewNew::createDrop() {
    drop = display::newGroup(root).at(screenMW(), EX_T() + 60);
    imgMod::newImage(drop, art + "drop_bar.png");
    dropText = uiMod::newText(drop, {"", 26, "newColor2"}).at(-20, 0);
    dropArrow = imgMod::newImage(drop, "assets/unpack/arrow/arrow_down.png").at(90, 0);
    uiMod::touchDelegate(drop, [this] { showDropPanel(!dropPanel); });
    refreshYearContent();
}

void EnterViewNew::showDropPanel(bool isOpen) {
    // Removing an open list first keeps it to one at a time, and the emptied handle is what the
    // bar's touch tests to choose between opening and closing.
    dropPanel.remove();
    dropPanel = {};
    dropArrow.setRotation(isOpen ? 180 : 0);
    if (!isOpen) return;
    dropPanel = display::newGroup(root);
    // The sheet covers the hall, so that a quick second tap on it, after the first has closed the list, lands nowhere.
    const Shape closer =
        display::newRect(dropPanel, screenW(), screenH()).setFillColor(Color::black(0.01)).anchor(0, 0);
    closer.swallowTouches();
    uiMod::touchDelegate(closer, [this] { showDropPanel(false); });
    // The rows run down the screen without scrolling: those below its foot are not drawn.
    for (int position = 1; const Year& year : tabList) {
        const double y = EX_T() + 60 + position * dropRowPitch;
        // On a screen 1334 high with EX_T() at 0, row 20 at 1360 still shows its top from 1327.5,
        // while row 21 would begin at 1392.5 and ends the loop.
        if (y - dropRowPitch / 2 > screenH()) break;
        const Group row = display::newGroup(dropPanel).at(screenMW(), y);
        const bool isSelected = isSameYear(year.year, selectYear);
        imgMod::newImage(row, art + (isSelected ? "drop_row_on.png" : "drop_row.png"));
        uiMod::newText(row, {yearText(year.year), 26, isSelected ? "newColor2" : "newColor1"});
        if (!isSelected) {
            const Image underline = imgMod::newImage(row, "assets/unpack/other_new/divide_line.png").at(0, 28);
            underline.setSize({std::min(underline.width(), dropRowWidth), underline.height()});
        }
        uiMod::touchDelegate(row, [this, position] {
            showDropPanel(false);
            refreshYearContent(position);
        });
        ++position;
    }
    // Lifts the bar above the sheet, so that a tap on the bar still reaches it.
    drop.toFront();
}

void EnterViewNew::refreshYearContent(std::optional<int> position) {
    if (position) {
        // A position outside the list keeps the chosen year, as does a call without one; the pages
        // are rebuilt either way.
        if (const Year* year = nth(tabList, *position)) selectYear = year->year;
    }
    dropText.setText(yearText(selectYear));
    createTopView();
    // Has to follow createTopView, since it jumps within the pager made there.
    refreshButton();
}

/// Its year is its own: only the link carries it over to the drop list.
void EnterViewNew::createAwardPreview() {
    preview = makeView<AwardPreview>(root, delegate,
                                     AwardPreview::Options{.tabList = tabList,
                                                           .position = pageIndex,
                                                           .onLink = guard([this](int shown) {
                                                               refreshYearContent(shown);
                                                               // If the linked year is the opening one,
                                                               // refreshYearContent may have landed on a season;
                                                               // this second call moves on to the whole year's
                                                               // champions.
                                                               refreshButton(yearPage);
                                                           }),
                                                           .onClaimed = guard([this](int claimed) {
                                                               // The preview holds a copy of the years, so the flag
                                                               // is cleared here too, for the next preview made
                                                               // from tabList.
                                                               if (Year* year = nth(tabList, claimed))
                                                                   year->canAward = false;
                                                           })});
    giveWayTo(preview.root());
}

}
