/*
 * Shows the years of the hall in a pager, one page of best players per year, with the award
 * preview on a layer above it. `load` takes the entered data, picks the starting year, builds the
 * pager and opens the preview. Pages are drawn when the pager reports them through
 * `onPageChanged`. `pageIndex` is shared by pager and preview, and it decides the year at which
 * the preview next opens.
 */
#include "scenes/annualTop/views/enterView.hpp"

#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"

namespace annualHall {
namespace {

const std::string art = "assets/scene/annual/";
constexpr double digitPitch = 40;
/// The pager leaves 150 units above and below itself; the award button, which lies beneath it, stands in those below.
constexpr double pagerMargin = 150, awardHalfHeight = 48, awardRaise = 110;
/// The twelve places, from the top of the pager: one, two, two set wider, three, two and two close to the centre. The
/// wider two stand at the height of the page arrows, so their name bars end short of them.
constexpr Point spots[] = {{0, -345}, {-160, -195}, {160, -195}, {-200, -45}, {200, -45}, {-225, 107},
                           {0, 107},  {225, 107},   {-150, 259}, {150, 259},  {-85, 405}, {85, 405}};

/// Clear of the pager's touches where the home bar leaves room, and never over the home bar.
double awardY() {
    // The height at which the button's top edge meets the pager's lower edge: the pager ends 150
    // above the screen's bottom, and a button centred at 102 with half height 48 reaches just that
    // far.
    const double underPager = screenH() - pagerMargin + awardHalfHeight;
    // With a bottom inset of 34 the button stays at 102 above the screen's bottom. With 60 the
    // home bar decides, and the centre rises to 60 + 48 = 108, a little way into the pager's area.
    return std::min(std::max(screenH() - EX_B() - awardRaise, underPager), screenH() - EX_B() - awardHalfHeight);
}

}

EnterView::EnterView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    imgMod::newImage(root, "assets/unpack/bg/annual_enter_bg.png").at(screenMW(), screenMH());
    imgMod::newImage(root, art + "enter_bottom.png").anchor(0.5, 1).at(screenMW(), screenH());
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close17.png", .onRelease = action(&Action::goBack)})
        .at(screenW() - 50, EX_T() + 50);
    myWidget::newButton(root,
                        {.defaultFile = art + "btn_activity_award.png", .onRelease = [this] { openAwardPreview(); }})
        .at(screenW() - 90, awardY());
    // The order of the layers matters: the pager covers the award button where they meet, and the
    // preview lies above both.
    pagerLayer = display::newGroup(root);
    previewLayer = display::newGroup(root);
}

void EnterView::load(const EnterData& data) {
    *tabList = data.tabList;
    pageIndex = 1;
    // Running backwards lets the earliest priority year win, as it is written last: with priority
    // at 2 and 4 the pager starts at 2. Without one it starts at 1.
    for (int position = std::ssize(*tabList); position >= 1; --position)
        if ((*tabList)[position - 1].isPriority) pageIndex = position;
    pagerLayer.removeChildren();
    const double height = screenH() - EX_T() - 2 * pagerMargin;
    pager = myWidget::newPageView(pagerLayer, {.y = EX_T() + pagerMargin + height / 2,
                                               .height = height,
                                               .pageCount = static_cast<int>(tabList->size()),
                                               .onPageChanged = [this](int page) {
                                                   pageIndex = page;
                                                   setPagerArrows(arrows, page, static_cast<int>(tabList->size()));
                                                   showYearPage(page);
                                                   arrows.left.toFront();
                                                   arrows.right.toFront();
                                               }});
    arrows = addPagerArrows(
        pagerLayer, EX_T() + pagerMargin + height / 2, [this] { pager->prevPage(); }, [this] { pager->nextPage(); });
    setPagerArrows(arrows, 0, 0);
    // The jump comes after `arrows` is assigned because `onPageChanged` uses them. An empty list
    // has no page to jump to, so the arrows keep the 0 of 0 set above.
    if (!tabList->empty()) pager->jumpToPage(pageIndex);
    openAwardPreview();
}

void EnterView::showYearPage(int position) {
    if (position < 1 || position > std::ssize(*tabList)) return;
    const Group page = pager->getPage(position);
    // A page may be shown more than once, so its old content goes first.
    page.removeChildren();
    const Year& entry = (*tabList)[position - 1];
    // Page coordinates start at the centre, so the top is minus half the pager's height. The
    // height formula must match the one in `load`, or title and year leave their places.
    const double top = -(screenH() - EX_T() - 2 * pagerMargin) / 2;
    imgMod::newImage(page, art + "enter_title.png").at(0, top + 72);
    uiMod::createNumImage(page, {.str = yearText(entry.year), .color = "yellow23", .increateX = digitPitch})
        .at(0, top + 14);
    if (entry.topList.empty()) imgMod::newImage(page, art + "enter_empty.png");
    // Stops at the shorter of the list and the spots: 15 players fill the 12 places and the rest
    // are not drawn, while 5 players fill the first 5.
    for (int place = 1; place <= std::min<int>(std::ssize(entry.topList), std::ssize(spots)); ++place) {
        const Player& player = entry.topList[place - 1];
        drawYearPlayer(page, player, action(&Action::visit, entry.year, player.userId)).at(spots[place - 1]);
    }
}

void EnterView::openAwardPreview() {
    makeView<AwardPreview>(previewLayer, delegate,
                           AwardPreview::Options{.tabList = tabList,
                                                 .position = pageIndex,
                                                 .onPageChanged = guard([this](int page) { pageIndex = page; }),
                                                 .onLink = guard([this](int position) {
                                                     // The award button can open the preview before the
                                                     // first `load`, when there is no pager yet.
                                                     if (pager) pager->jumpToPage(position);
                                                 })});
}

}
