/*
 * Shows a page of champions for each year and opens the award preview on top of it. load fills the
 * list, picks the starting year and builds the pager and the arrows before it shows a page, since
 * showPage uses them all. Both pagers share position: the preview writes to it while it is
 * browsed, but the pages below turn only when its link is followed.
 */
#include "old_scenes/annualTop/views/enterView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"

namespace annualTop {
namespace {

const std::string art = "assets/scene/annual/";

}

EnterView::EnterView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    imgMod::newImageRect(root, "assets/unpack/bg/annual_enter_bg.png", screenW(), screenH()).anchor(0, 0);
    imgMod::newImage(root, art + "bottom.png").anchor(0.5, 1).at(screenMW(), screenH());
    closeButton = myWidget::newButton(
        root, {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = action(&Action::goBack)});
    closeButton.at(screenW() - 60, EX_T() + 60);
}

void EnterView::load(const EnterData& data) {
    tabList = data.tabList;
    const auto priority = std::ranges::find_if(tabList, &Year::isPriority);
    // Positions count from 1: a priority year at index 2 gives 3, and a list without one opens on
    // the first year.
    position = priority == tabList.end() ? 1 : static_cast<int>(priority - tabList.begin()) + 1;
    pages = myWidget::newPageView(root, {.y = screenMH(),
                                         .height = screenH() - 200,
                                         .pageCount = static_cast<int>(tabList.size()),
                                         .onPageChanged = [this](int page) { showPage(page); }});
    arrows = addPagerArrows(
        root, championArrowY(), [this] { pages->prevPage(); }, [this] { pages->nextPage(); });
    myWidget::newButton(root, {.defaultFile = art + "btn_award.png", .onRelease = [this] { openPreview(); }})
        .at(screenW() - 90, screenH() - 150);
    // The pages reach the top of a tall phone, where they would take the close button's touches.
    closeButton.toFront();
    if (!tabList.empty()) pages->jumpToPage(position);
    // The direct call also covers an empty list, for which there is no jump: both arrows are
    // hidden and no champions are drawn.
    showPage(position);
    openPreview();
}

void EnterView::showPage(int page) {
    position = page;
    const int count = static_cast<int>(tabList.size());
    arrows.left.setVisible(count > 1 && page > 1);
    arrows.right.setVisible(page < count);
    const Year* year = nth(tabList, page);
    if (!year) return;
    const Group content = pages->getPage(page);
    content.removeChildren();
    // The page's origin is the middle of the screen; the shifted group lets everything inside it
    // use coordinates from the screen's top left corner.
    const Group local = display::newGroup(content).at(-screenMW(), -screenMH());
    imgMod::newImage(local, art + "title.png").at(screenMW(), EX_T() + 120);
    uiMod::createNumImage(local, {.str = yearText(year->year), .color = "yellow23", .increateX = 40})
        .at(screenMW(), EX_T() + 200);
    if (year->topList.empty()) {
        imgMod::newImage(local, art + "empty.png").at(screenMW(), screenMH());
        return;
    }
    drawChampions(local, year->topList, [this, shown = year->year](const Champion& champion) {
        callAction(&Action::visit, shown, champion.userId);
    });
}

void EnterView::openPreview() {
    const auto preview = makeView<AwardPreview>(
        root, delegate,
        AwardPreview::Options{.tabList = tabList,
                              .position = position,
                              .onPositionChanged = guard([this](int shown) { position = shown; }),
                              .onLink = guard([this](int shown) {
                                  if (pages) pages->jumpToPage(shown);
                              }),
                              .onClaimed = guard([this](int claimed) {
                                  // The preview cleared the flag only in its own copy of the
                                  // years; without this line a reopened preview would offer the
                                  // same claim again.
                                  if (Year* year = nth(tabList, claimed)) year->canAward = false;
                              })});
    giveWayTo(preview.root());
}

}
