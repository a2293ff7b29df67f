// The reward tab of the main screen: the level strip of both tracks, the milestone beside it, the collector unlock
// and the claim of everything.
#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/arrowView.hpp"
#include "lib/ui/stack.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/battlePass/views/enterView.hpp"
#include "scenes/battlePass/views/rewardGrid.hpp"

namespace battlePass {
namespace {

constexpr double columnPitch = 132;  ///< reward icons 100 wide and 32 between
constexpr double iconWidth = 100;
constexpr double stripLeft = 76, stripTop = 8, stripWidth = 4 * columnPitch, stripHeight = 430;
constexpr double levelY = 24, freeY = 100, payY = 228, secondPayY = 336, lockY = 404;
constexpr double titleX = 40;
constexpr double milestoneX = 680, milestoneWidth = 130;
constexpr double buttonsY = 488;
/// A milestone is chosen once the strip has moved its column this far past the fourth column's first place.
constexpr double milestoneLead = 17;
constexpr int columnsInSight = 5, leadColumns = 4;

const std::string folder = "assets/scene/battle_pass/";

bool isClaimable(const Track& track) { return track.state == TrackState::claimable; }

/// The check mark of a claimed reward.
void markClaimed(Group parent, Point at) { imgMod::newImage(parent, folder + "yes_2.png").at(at); }

}

// The groups for the titles, the milestone and the unlock button are made once and kept, so that
// onUnlocked() can redraw their contents without changing what lies over what. `milestone` has to
// exist before the strip, whose scroll listener draws into it.
void EnterView::addRewardTab() {
    imgMod::newImageRect(tabContent, folder + "award_bg.png", screenW(), stripHeight + 2 * stripTop)
        .anchor(0.5, 0)
        .at(screenMW(), 0);
    trackTitles = display::newGroup(tabContent);
    addTrackTitles();
    // Under the strip, so that the strip's arrow at its right edge stays in sight over the panel.
    milestone = display::newGroup(tabContent);
    addLevelStrip();
    addMilestone();
    unlockPlace = display::newGroup(tabContent);
    addUnlock();
    addOneKey();
}

// Called again after the unlock, so it clears its own group first; an owner gets neither the
// locked background nor the padlock.
void EnterView::addTrackTitles() {
    trackTitles.removeChildren();
    imgMod::newImageRect(trackTitles, folder + "free_bg.png", 56, 120).at(titleX, freeY);
    uiMod::verticalText(trackTitles, {"标准", 25, "newColor25"}).at(titleX, freeY);
    const double payMiddle = (payY + secondPayY) / 2;
    imgMod::newImageRect(trackTitles, folder + (data.isOwn ? "pay_bg.png" : "lock_bg.png"), 56, 220)
        .at(titleX, payMiddle);
    uiMod::verticalText(trackTitles, {"典藏", 25, "newColor25"}).at(titleX, payMiddle);
    if (data.isOwn) return;
    imgMod::newImage(trackTitles, folder + "title_lock_bg.png").at(titleX, lockY);
    imgMod::newImage(trackTitles, folder + "title_lock.png").at(titleX, lockY);
}

void EnterView::addLevelStrip() {
    const Ref<ui::ArrowView> view =
        ui::createScrollViewWithArrow({.parent = tabContent,
                                       .tScrParams = {.left = stripLeft,
                                                      .top = stripTop,
                                                      .width = stripWidth,
                                                      .height = stripHeight,
                                                      .verticalScrollDisabled = true},
                                       .scrollViewListener = [this] { onStripScrolled(); },
                                       .scrollViewCursorParams = ui::ArrowOptions{.isHorizontal = true}});
    // Set before anything is drawn, because drawColumnsInReach() and onStripScrolled() return at
    // once while `strip` is empty.
    strip = view->scrollView;
    columns.clear();
    // A column starts with just its level; the missing group is the sign that it has not been
    // drawn yet.
    for (const LevelRecord& record : data.levelList) columns.push_back({.level = record.level});
    strip->setScrollWidth(columnPitch * static_cast<double>(columns.size()));
    strip->setSightListener(guard([this] { drawColumnsInReach(); }));
    drawColumnsInReach();
    view->afterAddCreateFunc();

    // The first level not claimed past 2 on the standard track; as no state goes past 2, that is the first.
    const int count = static_cast<int>(data.levelList.size());
    const auto first = std::ranges::find_if(
        data.levelList, [](const LevelRecord& record) { return static_cast<int>(record.freeInfo.state) < 3; });
    int candidate = first == data.levelList.end() ? count : static_cast<int>(first - data.levelList.begin()) + 1;
    double offset = 0;
    // With five levels or fewer the candidate drops to zero or below and the offset stays 0, so
    // the strip opens at its first column.
    if (candidate > count - columnsInSight) {
        candidate = count - columnsInSight;
        if (candidate > 0) offset = columnPitch * (candidate - 1) + columnPitch / 2 - 10;
    } else if (candidate >= columnsInSight) {
        offset = columnPitch * (candidate - 1) - 10;
    }
    // The content moves left to show later columns, so the position is the scrolled distance
    // negated; onStripScrolled() turns the sign back.
    strip->setContentPosition({-offset, 0});
}

/// The columns within a few widths of the strip's window are drawn, and the others as it scrolls to them, however many
/// levels a server sends.
void EnterView::drawColumnsInReach() {
    if (!strip) return;
    const Rect sight = strip->visibleArea();
    const double from = sight.left() - ui::reachInLengths * sight.width;
    const double to = sight.right() + ui::reachInLengths * sight.width;
    // A reach from 300 to 1000 gives floor(2.27) = 2 and ceil(7.58) = 8, so columns 2 to 8 are
    // drawn. At the start of the strip `from` can be negative, and the clamp to 0 has to come
    // before the cast to an unsigned index.
    const auto first = static_cast<std::size_t>(std::max(0.0, std::floor(from / columnPitch)));
    const auto last = static_cast<std::size_t>(std::max(0.0, std::ceil(to / columnPitch)));
    for (std::size_t index = first; index <= last && index < columns.size() && strip; ++index) {
        Column& column = columns[index];
        if (column.group) continue;
        column.group = display::newGroup(strip->getView()).at(columnPitch * static_cast<double>(index), 0);
        if (index < data.levelList.size()) drawColumn(column, data.levelList[index]);
    }
}

// Clears and refills the column's group, so it serves for the first drawing and for refreshes
// alike. The claim handlers keep the level number and not the record, because onClaimed() replaces
// data.levelList as a whole.
void EnterView::drawColumn(const Column& column, const LevelRecord& record) {
    const Group group = column.group;
    group.removeChildren();
    const double middle = columnPitch / 2;
    imgMod::newImageRect(group, folder + (data.isOwn ? "pay_item_bg.png" : "lock_item_bg.png"), 118, 250)
        .at(middle, (payY + secondPayY) / 2 + 10);
    uiMod::newText(group, {text::cat(record.level, "级"), 24, "newColor25"}).at(middle, levelY);
    const int level = column.level;
    if (!record.freeInfo.rewards.empty()) {
        const bool canClaim = isClaimable(record.freeInfo);
        const auto icon = headMod::newAwardItem(
            group, {.award = record.freeInfo.rewards[0],
                    .width = iconWidth,
                    .onRelease = canClaim ? Fn<void()>([this, level] { claim(level, false); }) : Fn<void()>()});
        icon.at(middle, freeY);
        icon->setLightVisible(canClaim);
        if (record.freeInfo.state == TrackState::claimed) markClaimed(group, {middle, freeY});
    }
    const double payPlaces[] = {payY, secondPayY};
    // At most two rewards have a place on this track. Both icons send the same claim, as the state
    // belongs to the level's track and not to the single reward.
    for (std::size_t index = 0; index < 2 && index < record.payInfo.rewards.size(); ++index) {
        const bool canClaim = isClaimable(record.payInfo);
        // A claim is sent even while the track is locked; the server answers it.
        const auto icon = headMod::newAwardItem(
            group, {.award = record.payInfo.rewards[index],
                    .width = iconWidth,
                    .onRelease = canClaim ? Fn<void()>([this, level] { claim(level, true); }) : Fn<void()>()});
        icon.at(middle, payPlaces[index]);
        icon->setLightVisible(canClaim && data.isOwn);
        if (record.payInfo.state == TrackState::claimed) markClaimed(group, {middle, payPlaces[index]});
    }
    if (!data.isOwn) imgMod::newImage(group, folder + "lock.png").at(middle, lockY);
    // Added last so that the shade covers everything in the column. It follows the standard
    // track's state alone.
    if (record.freeInfo.state == TrackState::locked)
        display::newRect(group, columnPitch, stripHeight)
            .setFillColor(Color::black(1))
            .setAlpha(0.2)
            .anchor(0, 0)
            .at(0, 0);
}

// Columns without a group are passed over, since drawColumnsInReach() will draw them from the new
// data when they come near. If the new list is shorter than `columns`, those past its end are
// redrawn with nothing but their level number, so no old rewards stay on show.
void EnterView::refreshColumns() {
    if (shownTab != Tab::reward) return;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        if (!columns[index].group) continue;
        if (index < data.levelList.size()) {
            drawColumn(columns[index], data.levelList[index]);
        } else {
            drawColumn(columns[index], {.level = columns[index].level});
        }
    }
}

// ---- The milestone

void EnterView::addMilestone() {
    // Cleared first, because showMilestone() does nothing when asked for the choice it already
    // shows.
    milestoneChoice.reset();
    if (data.heightLevels.empty()) return;
    showMilestone(0);
}

// Called while the strip scrolls, so an unchanged choice returns before any redrawing. An empty
// milestoneChoice equals no index, which is how a caller forces a redraw.
void EnterView::showMilestone(std::size_t choice) {
    if (milestoneChoice == choice) return;
    milestoneChoice = choice;
    milestone.removeChildren();
    const int position = data.heightLevels[choice];
    imgMod::newImageRect(milestone, folder + (data.isOwn ? "pay_hight_bg.png" : "lock_hight_bg.png"), milestoneWidth,
                         stripHeight)
        .anchor(0.5, 0)
        .at(milestoneX, stripTop);
    uiMod::newText(milestone, {text::cat(position, "级"), 24, "newColor25"}).at(milestoneX, levelY);
    // Positions count from 1, so level 10 reads levelList[9]. One outside the list leaves the
    // panel with its background and level number but no rewards.
    if (position >= 1 && position <= static_cast<int>(data.levelList.size())) {
        const LevelRecord& record = data.levelList[static_cast<std::size_t>(position - 1)];
        if (!record.freeInfo.rewards.empty())
            headMod::newAwardItem(milestone, {.award = record.freeInfo.rewards[0], .width = iconWidth})
                .at(milestoneX, freeY);
        const double payPlaces[] = {payY, secondPayY};
        for (std::size_t index = 0; index < 2 && index < record.payInfo.rewards.size(); ++index)
            headMod::newAwardItem(milestone, {.award = record.payInfo.rewards[index], .width = iconWidth})
                .at(milestoneX, payPlaces[index]);
    }
    if (!data.isOwn) imgMod::newImage(milestone, folder + "lock.png").at(milestoneX, lockY);
}

// Picks the milestone from the scrolled distance, which needs heightLevels in rising order. With
// milestones at 10 and 20 the thresholds are 6 * 132 + 17 = 809 and 16 * 132 + 17 = 2129: below
// 809 the panel shows 10, and above it up to 2129 it shows 20. Past the last threshold nothing
// matches and the panel stays as it is.
void EnterView::onStripScrolled() {
    if (!strip || data.heightLevels.empty()) return;
    const double scrolled = -strip->getContentPosition().x;
    const auto threshold = [this](std::size_t choice) {
        return (data.heightLevels[choice] - leadColumns) * columnPitch + milestoneLead;
    };
    if (scrolled < threshold(0)) return showMilestone(0);
    for (std::size_t choice = 0; choice + 1 < data.heightLevels.size(); ++choice) {
        if (scrolled > threshold(choice) && scrolled <= threshold(choice + 1)) return showMilestone(choice + 1);
    }
}

// ---- Unlock and claims

void EnterView::addUnlock() {
    unlockPlace.removeChildren();
    if (data.isOwn) {
        imgMod::newImage(unlockPlace, folder + "geted.png").at(250, buttonsY);
        return;
    }
    myWidget::newButton(unlockPlace, {.defaultFile = folder + "btn_unlock.png", .onRelease = [this] { openUnlock(); }})
        .at(250, buttonsY);
}

void EnterView::addOneKey() {
    // Level -1 goes through the same claim() as a single level and stands for claiming everything
    // at once.
    oneKeyButton = myWidget::newButton(
        tabContent, {.normal = 17, .label = {"一键领取"}, .onRelease = [this] { claim(-1, false); }});
    oneKeyButton.at(520, buttonsY);
    updateOneKey();
}

void EnterView::updateOneKey() {
    if (!oneKeyButton) return;
    // Claimable rewards on the collector track count just for an owner, so the unlock alone can
    // take the grey off the button.
    const bool canClaim = std::ranges::any_of(data.levelList, [this](const LevelRecord& record) {
        return isClaimable(record.freeInfo) || (data.isOwn && isClaimable(record.payInfo));
    });
    oneKeyButton->setIsGray(!canClaim);
}

// The one path for icons on either track and for the claim-all button, so their replies all end in
// onClaimed().
void EnterView::claim(int level, bool isPay) {
    callAction(&Action::exchange, level, isPay, guard([this](const ExchangeReply& reply) { onClaimed(reply); }));
}

void EnterView::onClaimed(const ExchangeReply& reply) {
    gameUiMod::createCongratulationView({.parent = root, .tAward = reply.rewards});
    // The reply brings the whole new list, which has to be in place before the two calls that
    // follow, as they read the states from `data`. The red point is taken from the reply and not
    // worked out from the list.
    data.levelList = reply.levelList;
    refreshColumns();
    updateOneKey();
    setRedPoint(Tab::reward, reply.awardRedPoint);
}

void EnterView::openUnlock() {
    const Group popup = display::newGroup(root);
    uiMod::createMaskLayer(popup, {.alpha = 0.7});
    const Point middle{screenMW(), screenMH()};
    imgMod::newImageRect(popup, folder + "buy_bg.png", 640, 760).at(middle);
    myWidget::newButton(popup, {.defaultFile = folder + "btn_buy_close.png", .onRelease = [popup] { popup.remove(); }})
        .setScale(1.2)
        .at(middle.x + 285, middle.y - 345);
    uiMod::newText(popup, {"可获得更多奖励", 28, "newColor2"}).at(middle.x, middle.y - 290);
    Awards rewards;
    // Adds up the collector rewards of every level, whatever its state: 5 of an item at level 1
    // and 3 at level 2 appear as one icon with 8.
    for (const LevelRecord& record : data.levelList) mergeRewards(rewards, record.payInfo.rewards);
    drawRewardGrid(popup, rewards, {.center = {middle.x, middle.y - 40}, .window = {480, 420}, .itemBgType = 2});
    uiMod::newText(popup, {"个人限购：0/1", 24, "newColor1"}).at(middle.x, middle.y + 210);
    const ShopInfo shop = data.shopInfo;
    myWidget::newButton(popup, {.normal = 21,
                                .label = {text::cat(shop.reuseId)},
                                .iconPath = "assets/unpack/icon/prop_small/diamond.png",
                                .onRelease =
                                    [this, popup, shop] {
                                        // The popup is handed on to onUnlocked(), which closes it
                                        // once the purchase is answered; until then it stays open.
                                        callAction(&Action::diamondBuyGift,
                                                   DiamondGift{.giftName = shop.giftName,
                                                               .productId = shop.productId,
                                                               .reuseId = shop.reuseId,
                                                               .limit = shop.limit},
                                                   guard([this, popup](const PurchaseReply&) { onUnlocked(popup); }));
                                    }})
        .at(middle.x, middle.y + 290);
}

// Ownership is set first because the redraws that follow read it. The milestone on show is
// remembered before milestoneChoice is cleared, since showMilestone() would otherwise see the same
// choice and keep the locked look; the size test covers a list without milestones.
void EnterView::onUnlocked(Group popup) {
    data.isOwn = true;
    addUnlock();
    const std::size_t choice = milestoneChoice.value_or(0);
    milestoneChoice.reset();
    if (choice < data.heightLevels.size()) showMilestone(choice);
    addTrackTitles();
    refreshColumns();
    updateOneKey();
    popup.remove();
    // The mark is set from level 1 up, without looking at the states in the list.
    if (data.myLevel.level > 0) setRedPoint(Tab::reward, true);
}

}
