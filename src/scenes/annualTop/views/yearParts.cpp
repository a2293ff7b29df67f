/*
 * Draws the pieces the hall's layouts share: a ranked player's head, the pager arrows and the
 * award preview. In the preview the pager drives the display: a page change calls showPage(),
 * which sets arrows, dots and claim button and redraws that page's poster. The year list is shared
 * through a pointer, so claim() writes its result there and whoever holds the list sees it.
 * `position` follows the page shown and decides which year is claimed or passed to the link.
 */
#include "scenes/annualTop/views/yearParts.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/common/bounded.hpp"
#include "lib/func/areas.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace annualHall {
namespace {

const std::string art = "assets/scene/annual/";
constexpr Size posterSize{640, 760};
constexpr Point circleLeft{-170, 200}, circleRight{170, 200};
constexpr Point figureLeft{-150, -20}, figureRight{150, -20};
constexpr double dotPitch = 45;
constexpr double footHeight = 120;
const Color dotTint = Color::bytes(120, 104, 96);

}

// The group is returned at the parent's origin with the head at its centre, for the caller to
// place. Area and name sit 11 above and 11 below the bar's middle at 76.
Group drawYearPlayer(Group parent, const Player& player, Fn<void()> onRelease) {
    const Group spot = display::newGroup(parent);
    headMod::createRoleHeadWithBox(spot, {.headId = player.headId, .headWearId = player.headWearId}).setScale(0.8);
    imgMod::newImage(spot, art + "name_bar.png").at(0, 76);
    uiMod::newText(spot, {text::cat("【", func::createAreaTxt(player.areaId), "】"), 20, "newColor1"}).at(0, 65);
    uiMod::newText(spot, {player.name, 20, "newColor2"}).at(0, 87);
    uiMod::touchDelegate(spot, std::move(onRelease));
    return spot;
}

// Each arrow is a picture in a group of its own: the sway is put on the picture, while the group
// keeps the place, the visibility and the tap.
PagerArrows addPagerArrows(Group parent, double y, Fn<void()> onLeft, Fn<void()> onRight) {
    constexpr double fromTheSide = 34;
    // The right arrow is measured from screenW(), so the parent's origin has to lie on the
    // screen's left edge.
    PagerArrows arrows{display::newGroup(parent).at(fromTheSide, y),
                       display::newGroup(parent).at(screenW() - fromTheSide, y)};
    // The page arrows sway for as long as they stand, as their design has it; the rest check knows.
    animations::apply1_1({.target = imgMod::newImage(arrows.left, "assets/unpack/other_new/arrow24.png"), .dis = 5});
    animations::apply1_1({.target = imgMod::newImage(arrows.right, "assets/unpack/other_new/arrow23.png"), .dis = 5});
    uiMod::touchDelegate(arrows.left, std::move(onLeft));
    uiMod::touchDelegate(arrows.right, std::move(onRight));
    return arrows;
}

// Of 3 pages, page 1 shows the right arrow, page 2 both and page 3 the left. Page 0 of 0 hides
// both, which the preview uses for an empty list.
void setPagerArrows(const PagerArrows& arrows, int page, int pageCount) {
    arrows.left.setVisible(page > 1 && pageCount > 1);
    arrows.right.setVisible(page < pageCount);
}

AwardPreview::AwardPreview(Group parent, Delegate<Action> delegate, Options shown)
    : ActivityView(parent, delegate), options(std::move(shown)) {
    uiMod::createMaskLayer(root, {.alpha = 0.7});
    const int count = static_cast<int>(options.tabList->size());
    const double bottom = screenMH() + posterSize.height / 2;
    pager = myWidget::newPageView(root, {.y = screenMH(),
                                         .height = posterSize.height + 40,
                                         .pageCount = count,
                                         .onPageChanged = [this](int page) { showPage(page); }});
    arrows = addPagerArrows(
        root, screenMH(), [this] { pager->prevPage(); }, [this] { pager->nextPage(); });
    // The dots and the link stand on the preview's own foot, not over the hall that the mask only dims.
    imgMod::newKitImage(root, "card", {posterSize.width, footHeight}).at(screenMW(), bottom + footHeight / 2 + 4);
    const myWidget::PageMarks marks{.count = count, .pitch = dotPitch};
    // Only the pages whose dots are in sight get one, and `firstDot` remembers the page of
    // `dots[0]`. The loop's test of `count > 1` leaves a single page without dots.
    std::tie(firstDot, std::ignore) = marks.inSight();
    for (int page = firstDot; count > 1 && page <= marks.inSight().second; ++page) {
        dots.push_back(imgMod::newImage(root, "assets/scene/prince_regent/prince_regent_1/point.png")
                           .at(marks.x(page), bottom + 36));
    }
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close14.png", .onRelease = [this] { root.remove(); }})
        .at(screenMW() + posterSize.width / 2 - 20, screenMH() - posterSize.height / 2 + 20);
    claimButton = myWidget::newButton(
        root, {.defaultFile = art + "btn_award_bg.png", .label = {"领  取"}, .onRelease = [this] { claim(); }});
    // Hidden until showPage() has read `canAward` of the year on show; one button on the root
    // serves the whole pager.
    claimButton.at(screenMW(), bottom - 60).setVisible(false);
    uiMod::richText(root,
                    {{.content = "查看年度帝星",
                      .color = "newColor2",
                      .isUnderLine = true,
                      .onRelease =
                          [this] {
                              // Position and listener are copied out first, since root.remove()
                              // ends the preview and its members must not be read after that.
                              const int shown = position;
                              const auto onLink = options.onLink;
                              root.remove();
                              func::tryCall(onLink, shown);
                          }}},
                    {.size = 26})
        .at(screenMW(), bottom + 80);
    // std::clamp needs an upper bound not below the lower, hence at least 1 for an empty list.
    // With 4 years a wish for page 9 becomes 4.
    position = std::clamp(options.position, 1, std::max(count, 1));
    if (count > 0) {
        // Comes last, because the page change runs showPage(), which needs the arrows, dots and
        // claim button made above.
        pager->jumpToPage(position);
    } else {
        setPagerArrows(arrows, 0, 0);
    }
}

void AwardPreview::showPage(int page) {
    if (page < 1 || page > std::ssize(*options.tabList)) return;
    position = page;
    const int count = static_cast<int>(options.tabList->size());
    setPagerArrows(arrows, page, count);
    for (int index = 0; index < std::ssize(dots); ++index) {
        // With `firstDot` at 3, page 5 lights `dots[2]`.
        const bool isCurrent = firstDot + index == page;
        dots[index].setPicture(isCurrent ? "assets/unpack/other_new/point_4.png"
                                         : "assets/scene/prince_regent/prince_regent_1/point.png");
        dots[index].setFillColor(isCurrent ? Color::white() : dotTint);
    }
    const Group content = pager->getPage(page);
    // A page is drawn anew on each visit; without the clearing, a return would stack a second
    // poster on it.
    content.removeChildren();
    createSingleAwardView(content, (*options.tabList)[page - 1]);
    claimButton.setVisible((*options.tabList)[page - 1].canAward);
    func::tryCall(options.onPageChanged, page);
}

void AwardPreview::createSingleAwardView(Group page, const Year& entry) {
    if (entry.displayList.empty()) {
        imgMod::newImage(page, art + "poster_empty_bg.png");
        imgMod::newImage(page, art + "poster_empty_right.png").at(150, 0);
        imgMod::newImage(page, art + "poster_empty_left.png").at(-150, 0);
        imgMod::newImage(page, art + "poster_empty_bottom.png").at(0, 260);
    } else {
        imgMod::newImage(page, art + "poster_bg.png");
        // Figures and circles get a group each, so that the circle background drawn later can go
        // between them: toFront() at the end lifts the circles over it, and the figures stay
        // beneath.
        const Group figures = display::newGroup(page);
        const Group circles = display::newGroup(page);
        bool isFigureLeft = true;
        bool isItemLeft = true;
        // Every later award and figure stands on the right, where only the last of them shows.
        const auto isAward = [](const PosterItem& item) { return item.displayType == PosterItem::Type::award; };
        for (const std::size_t index : common::firstAndLastOfEach(entry.displayList, isAward)) {
            const PosterItem& item = entry.displayList[index];
            if (item.displayType == PosterItem::Type::award) {
                const Group circle = display::newGroup(circles).at(isItemLeft ? circleLeft : circleRight);
                imgMod::newImage(circle, art + (isItemLeft ? "prop_circle_box_left.png" : "prop_circle_box_right.png"));
                headMod::newAwardItem(circle, {.award = item.props,
                                               .hideSprite = true,
                                               .hideNumber = true,
                                               .touchDisabled = true,
                                               .itemBgType = 0})
                    .setScale(1.1);
                imgMod::newImage(circle, art + "award_bar.png").at(0, 80);
                uiMod::newText(circle, {goodsAwardMod::GetGoodsName(item.props), 22, "newColor1"}).at(0, 80);
                // The first award takes the left place, and the flag then stays false; `continue`
                // keeps an award from being drawn as a figure too.
                isItemLeft = false;
                continue;
            }
            const Group figure = display::newGroup(figures).at(isFigureLeft ? figureLeft : figureRight);
            if (item.displayType == PosterItem::Type::player) {
                headMod::createRoleWholeBody_role_half(figure, {.headId = item.id, .style = 3, .scale = 0.65});
            } else {
                headMod::createMinisterWholeBody(figure, {.ministerId = item.id, .isShowName = false, .scale = 0.7});
            }
            figure.setMask({.path = "assets/unpack/mask/sevenday_mask.png", .y = -150, .xScale = 1.3, .yScale = 1.6});
            isFigureLeft = false;
        }
        // The doubled extension is the picture's own name.
        imgMod::newImage(page, art + "prop_circle_box_bg.png.png");
        circles.toFront();
    }
    uiMod::strokeText(page,
                      {text::cat(yearText(entry.year.exists() ? entry.year : Json(0)), "年帝星奖励"), 30, "newColor2"})
        .at(0, -posterSize.height / 2 + 50);
}

void AwardPreview::claim() {
    if (position < 1 || position > std::ssize(*options.tabList)) return;
    // Copied, because the player may turn the page before the answer comes; the list is then still
    // marked for the year that was asked for.
    const Json year = (*options.tabList)[position - 1].year;
    callAction(&Action::exchange, year, guard([this, year](const Awards& rewards) {
        gameUiMod::createCongratulationView({.parent = root,
                                             .isNoBg = true,
                                             .label = {text::cat("获得", yearText(year), "年帝星奖励"), 24},
                                             .tAward = rewards,
                                             .isShowAwardName = true});
        claimButton.setVisible(false);
        // Entries are matched by the text of their year, not by position. Clearing `canAward` in
        // the shared list keeps the button hidden when showPage() returns to this year.
        for (Year& entry : *options.tabList)
            if (yearText(entry.year) == yearText(year)) entry.canAward = false;
        func::tryCall(options.onClaimed, year);
    }));
}

}
