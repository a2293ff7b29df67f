/*
 * Draws champions on twelve fixed spots and runs the award preview, a pager of year posters over
 * the darkened hall. In the preview a page change leads to showYear, which refreshes the arrows,
 * dots, title and claim button and redraws the poster. The preview works on its own copy of the
 * years, so its position, its link and its claims go back to the entrance through the callbacks in
 * Options. A claim travels through Action to the scene and the model, and the button disappears
 * once the rewards arrive.
 */
#include "old_scenes/annualTop/views/champions.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/common/bounded.hpp"
#include "lib/func/areas.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace annualTop {
namespace {

/// A row of three with the first champion in the middle, two rows of four, and the twelfth alone, whose name ends
/// above the newer layout's season tabs.
constexpr Point spots[] = {{375, 300}, {195, 300}, {555, 300}, {95, 510},  {285, 510}, {465, 510},
                           {655, 510}, {95, 720},  {285, 720}, {465, 720}, {655, 720}, {375, 925}};
constexpr Size posterSize{640, 760};
/// From the poster's top: the title, the banner under it, the figures' window under the banner, and the awards with
/// their name bars on the poster's foot.
constexpr double titleBelowTop = 34, bubbleBelowTop = 86;
// Offsets from the poster's middle, which is the origin of a pager page.
constexpr Point awardLeft{-150, 268}, awardRight{150, 268};
constexpr Point figureLeft{-150, 2}, figureRight{150, 2};
constexpr double dotPitch = 45;
/// Under the poster, whose lowest row holds the awards' name bars: the claim, the dots, the link.
constexpr double claimBelow = 50, dotsBelow = 110, linkBelow = 160;
const std::string art = "assets/scene/annual/";

}

/// The spots stand under the title, which keeps clear of a notch.
Point championSpot(int place) {
    // Places count from 1, so place 5 reads spots[4], {285, 510}, and only y moves down by EX_T().
    // Place 0 or 13 yields the origin instead of reading outside the array.
    if (place < 1 || place > std::ssize(spots)) return {};
    return {spots[place - 1].x, spots[place - 1].y + EX_T()};
}

double championArrowY() {
    // The rows of four reach the screen's sides, so the arrows stand in the gap under the second row's names.
    constexpr double nameBottom = 104, headTop = 55;
    // Place 4 stands at 510 and place 8 at 720, so with EX_T() at 0 the gap runs from 614 to 665
    // and the arrows stand at 639.5. Both spots include EX_T(), and halving the sum leaves it in
    // once.
    return (championSpot(4).y + nameBottom + championSpot(8).y - headTop) / 2;
}

/// Those beyond the twelfth pile up at the origin, where the last one drawn lies on top and takes the touch: that one
/// alone is drawn, however many a server sends.
void drawChampions(Group page, const std::vector<Champion>& topList, Fn<void(const Champion&)> onRelease) {
    // For a list of 15, indexes 0 to 11 and 14 are drawn; index + 1 turns each into a place, and
    // place 15 falls to the origin.
    for (const std::size_t index : common::shownOfPile(topList.size(), std::size(spots))) {
        const Champion& champion = topList[index];
        const Group spot = display::newGroup(page).at(championSpot(static_cast<int>(index) + 1));
        headMod::createRoleHeadWithBox(spot, {.headId = champion.headId, .headWearId = champion.headWearId})
            .setScale(0.8);
        imgMod::newImage(spot, art + "name_bar.png").at(0, 80);
        uiMod::newText(spot, {text::cat("【", func::createAreaTxt(champion.areaId), "】"), 18, "newColor1"}).at(0, 70);
        uiMod::newText(spot, {champion.name, 20, "newColor2"}).at(0, 92);
        // The champion is captured by value, because the touch can come long after topList is
        // gone.
        if (onRelease) uiMod::touchDelegate(spot, [onRelease, champion] { onRelease(champion); });
    }
}

PagerArrows addPagerArrows(Group parent, double y, Fn<void()> onLeft, Fn<void()> onRight) {
    PagerArrows arrows{display::newGroup(parent).at(40, y), display::newGroup(parent).at(screenW() - 40, y)};
    imgMod::newImage(arrows.left, "assets/unpack/arrow/arrow_page.png");
    imgMod::newImage(arrows.right, "assets/unpack/arrow/arrow_page.png").setRotation(180);
    // The picture sways inside its group, so the group that takes the touch keeps its own
    // position.
    for (const Group arrow : {arrows.left, arrows.right})
        animations::apply1_1({.target = arrow.children().front(), .dis = 5});
    uiMod::touchDelegate(arrows.left, std::move(onLeft));
    uiMod::touchDelegate(arrows.right, std::move(onRight));
    return arrows;
}

void giveWay(Object closeButton, Object overlay) {
    closeButton.setVisible(false);
    // The handle is tested because the button may have been removed with its page before the
    // overlay goes.
    overlay.onRemove([closeButton] {
        if (closeButton) closeButton.setVisible(true);
    });
}

AwardPreview::AwardPreview(Group parent, Delegate<Action> delegate, Options shown)
    : ActivityView(parent, delegate), options(std::move(shown)) {
    display::newRect(root, screenW(), screenH()).setFillColor(Color::black(0.7)).anchor(0, 0).swallowTouches();
    const int count = static_cast<int>(options.tabList.size());
    // An empty list still gets an upper bound of 1, as std::clamp needs bounds that are not
    // reversed. With 3 years a requested position 5 becomes 3; with none it becomes 1.
    position = std::clamp(options.position, 1, std::max(count, 1));
    pager = myWidget::newPageView(root, {.y = screenMH(),
                                         .height = posterSize.height + 40,
                                         .pageCount = std::max(count, 1),
                                         .onPageChanged = [this](int page) { showYear(page); }});
    const auto arrows = addPagerArrows(
        root, screenMH(), [this] { pager->prevPage(); }, [this] { pager->nextPage(); });
    left = arrows.left;
    right = arrows.right;
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [this] { root.remove(); }})
        .at(screenW() - 60, screenMH() - posterSize.height / 2 - 30);
    const myWidget::PageMarks marks{.count = count, .pitch = dotPitch};
    std::tie(firstDot, std::ignore) = marks.inSight();
    // A single year needs no dots. The first dot made belongs to firstDot, which need not be page
    // 1, and showYear has to count from there.
    for (int page = firstDot; count > 1 && page <= marks.inSight().second; ++page) {
        dots.push_back(
            imgMod::newImage(root, art + "dot.png").at(marks.x(page), screenMH() + posterSize.height / 2 + dotsBelow));
    }
    title = uiMod::strokeText(root, {"", 30, "newColor2"})
                .at(screenMW(), screenMH() - posterSize.height / 2 + titleBelowTop);
    claimButton = myWidget::newButton(root, {.normal = 17, .label = {"领  取"}, .onRelease = [this] { claim(); }});
    claimButton.at(screenMW(), screenMH() + posterSize.height / 2 + claimBelow);
    uiMod::richText(root,
                    {{.content = "查看年度帝星",
                      .color = "newColor2",
                      .isUnderLine = true,
                      .onRelease =
                          [this] {
                              // Both values are copied out before root.remove(), since the view
                              // and its options may be gone afterwards. The link runs last, when
                              // the preview no longer covers the hall.
                              const Fn<void(int)> onLink = options.onLink;
                              const int shownPosition = position;
                              root.remove();
                              func::tryCall(onLink, shownPosition);
                          }}},
                    {.size = 26})
        .anchor(0.5, 0.5)
        .at(screenMW(), screenMH() + posterSize.height / 2 + linkBelow);
    // The jump comes last, because showYear, which the pager calls on a page change, uses the
    // arrows, dots, title and claim button made above.
    pager->jumpToPage(position);
}

void AwardPreview::showYear(int page) {
    position = page;
    const int count = static_cast<int>(options.tabList.size());
    left.setVisible(count > 1 && page > 1);
    right.setVisible(count > 1 && page < count);
    // With firstDot 3 and page 4, the second dot is the one in gold.
    for (int index = firstDot; const Image& dot : dots) {
        dot.setFillColor(index++ == page ? Color::rgb(0xf2c45a) : Color::white(0.5));
    }
    func::tryCall(options.onPositionChanged, page);
    const Year* year = nth(options.tabList, page);
    claimButton.setVisible(year && year->canAward);
    if (!year) return;
    title.setText(text::cat(yearText(year->year), "年帝星奖励"));
    const Group content = pager->getPage(page);
    // A page that is shown again is emptied first, or a second poster would pile up on the first.
    content.removeChildren();
    createSingleAwardView(content, *year);
}

void AwardPreview::createSingleAwardView(Group page, const Year& year) {
    if (year.displayList.empty()) {
        // The poster's frame too, or the title and the dots would float over the dimmed champions.
        imgMod::newImageRect(page, art + "poster_empty_bg.png", posterSize.width, posterSize.height);
        imgMod::newImage(page, art + "poster_empty.png");
        return;
    }
    imgMod::newImageRect(page, art + "poster_bg.png", posterSize.width, posterSize.height);
    bool isAwardLeft = true, isFigureLeft = true;
    // Every later award and figure stands on the right, where only the last of them shows.
    const auto isAward = [](const PosterItem& item) { return item.displayType == PosterItem::Type::award; };
    // With awards A, B and C, A stands on the left and C on the right, while B, which C would
    // cover, is skipped; figures are counted separately. A single award leaves the right side
    // empty.
    for (const std::size_t index : common::firstAndLastOfEach(year.displayList, isAward)) {
        const PosterItem& item = year.displayList[index];
        if (item.displayType == PosterItem::Type::award) {
            const Group place = display::newGroup(page).at(isAwardLeft ? awardLeft : awardRight);
            isAwardLeft = false;
            imgMod::newImage(place, art + "circle_box.png");
            headMod::newAwardItem(place,
                                  {.award = item.props, .hideSprite = true, .hideNumber = true, .touchDisabled = true})
                .setScale(1.1);
            imgMod::newImage(place, art + "name_bar.png").at(0, 80);
            uiMod::newText(place, {goodsAwardMod::GetGoodsName(item.props), 20, "newColor2"}).at(0, 80);
            continue;
        }
        // Whatever is neither an award nor a player is drawn as a minister, with a scale and a
        // mask size of its own.
        const bool isPlayer = item.displayType == PosterItem::Type::player;
        const Group place = display::newGroup(page).at(isFigureLeft ? figureLeft : figureRight);
        isFigureLeft = false;
        if (isPlayer) {
            headMod::createRoleHalfBody_role_half(place, {.headId = item.id, .style = 3}).setScale(0.65);
        } else {
            headMod::createMinisterWholeBody(place, {.ministerId = item.id, .skinId = 0, .isShowName = false})
                .setScale(0.7);
        }
        place.setMask({.path = "assets/unpack/mask/sevenday_mask.png",
                       .xScale = isPlayer ? 2.3 : 2.0,
                       .yScale = isPlayer ? 2.3 : 2.0});
    }
    // Added last, so that the banner lies over the figures; its y is -380 + 86 = -294 from the
    // poster's middle.
    imgMod::newImage(page, art + "bubble.png").at(0, -posterSize.height / 2 + bubbleBelowTop);
}

void AwardPreview::claim() {
    const Year* year = nth(options.tabList, position);
    if (!year) return;
    // The position and the year's name are kept from the moment of the tap, because the player may
    // turn the page before the answer arrives. The model has handed over the rewards by then, so
    // the callback only shows them and marks the year as claimed, both in this copy and, through
    // onClaimed, in the owner's list.
    const int claimed = position;
    const std::string yearName = yearText(year->year);
    callAction(&Action::exchange, year->year, guard([this, claimed, yearName](const Awards& rewards) {
        gameUiMod::createCongratulationView(
            {.parent = root, .label = {text::cat("获得", yearName, "年帝星奖励")}, .tAward = rewards});
        if (Year* shown = nth(options.tabList, claimed)) shown->canAward = false;
        claimButton.setVisible(false);
        func::tryCall(options.onClaimed, claimed);
    }));
}

}
