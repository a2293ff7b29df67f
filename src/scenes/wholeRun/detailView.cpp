/*
 * Shows one race and leads it through running, settlement and claim period. Each phase either
 * passes straight on to the next, if its time is over, or starts a countdown that calls the next
 * one when it runs out. `status` decides what the claim control shows, so a change of it is
 * followed by drawClaimControl, at once or after the stamp or message of a claim. Requests to
 * claim, to change the status or to leave go to the scene through Action.
 */
#include "scenes/wholeRun/detailView.hpp"

#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/stamps.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "scenes/wholeRun/bracketBlock.hpp"
#include "scenes/wholeRun/frame.hpp"

namespace wholeRun {
namespace {

constexpr std::array titleImages{"title_strength", "title_contribution", "title_intimacy", "title_drillground",
                                 "title_union",    "title_culture",      "title_fame"};
/// The detail's title follows the race's place in the list, whose eighth is the plain title; a race further down
/// is named by its own kind.
constexpr int listedTitles = titleImages.size() + 1;
constexpr auto notMetText = "未达领取条件";
constexpr double scrollWidth = 620, countdownRoom = 70, footRoom = 190, buttonSpread = 150;
constexpr double bambooInset = 32, bambooRise = 76;

}

// `race` is declared before `status`, so it is already filled when statusOf reads its id; `shown`
// has been moved from by then.
DetailView::DetailView(Group parent, Delegate<Action> delegate, Race shown, int position)
    : ActivityView(parent, delegate), race(std::move(shown)), status(statusOf(race.id)) {
    // Position 3 gives "title_intimacy". Position 8 is past the seven images and falls back to the
    // plain title. At position 9 the race's id does the picking, so id 2 gives
    // "title_contribution".
    const auto* title = position > listedTitles ? nth(titleImages, race.id) : nth(titleImages, position);
    const Rect area = newFrame(root, title ? *title : plainTitle, action(&Action::showList))->area;
    const Rect scroll = Rect::fromEdges(screenMW() - scrollWidth / 2, area.top() + countdownRoom,
                                        screenMW() + scrollWidth / 2, area.bottom() - footRoom);
    countdownLine = display::newGroup(root).at(screenMW(), area.top() + countdownRoom / 2);
    addBrackets(scroll);
    uiMod::newText(root, {race.gameTip, 22, "newColor4", scrollWidth, Align::center})
        .at(screenMW(), scroll.bottom() + 42);

    const double buttonY = area.bottom() - 60;
    claimControl = display::newGroup(root).at(screenMW() + buttonSpread, buttonY);
    // startRace comes after the countdown line and the claim control exist, because it may run
    // through to startClaimPeriod within this constructor and redraw both. A race opened in its
    // claim period thus turns from undecided to claimable at once.
    if (isUndecided(race)) setStatus(RaceStatus::undecided);
    drawClaimControl();
    startRace();
    myWidget::newButton(root, {.normal = 18, .label = {"冲榜榜单"}, .onRelease = action(&Action::showRanking, race.id)})
        .at(screenMW() - buttonSpread, buttonY);
}

void DetailView::addBrackets(Rect area) {
    ui::newSprite9Image({.group = root,
                         .path = "assets/unpack/box_draw/minister_recruit_box.jpg",
                         .width = area.width,
                         .height = area.height,
                         .x = area.center().x,
                         .y = area.center().y});
    // Within the frame's left margin, beside the list rather than over it or the frame's edge.
    imgMod::newImage(root, "assets/unpack/other_new/minister_recruit_bamboo.png")
        .at(area.left() + bambooInset, area.bottom() - bambooRise);
    ui::drawScrollList(
        {.parent = root,
         .x = area.center().x,
         .y = area.center().y,
         .width = bracketWidth,
         .height = area.height - 48,
         .totalMember = static_cast<int>(race.awardT.size()),
         .addY = 20,
         .drawViewG = [this](int index) { return newBracketBlock(root, race.id, race.awardT[index - 1]); }});
}

// ---- The countdown

void DetailView::startRace() {
    if (timelib::getServer2010Stamp() >= race.endTime) return startSettlement();
    countDown("剩余冲榜时间：", race.endTime, &DetailView::startSettlement);
}

void DetailView::startSettlement() {
    if (timelib::getServer2010Stamp() >= settledTime(race)) return startClaimPeriod();
    countDown("结算倒计时 : ", settledTime(race), &DetailView::startClaimPeriod);
}

void DetailView::startClaimPeriod() {
    countDown("剩余领奖时间 : ", closingTime(race), &DetailView::close);
    // Only an undecided race becomes claimable; one already claimed or found not met keeps its
    // status.
    if (status != RaceStatus::undecided) return;
    setStatus(RaceStatus::claimable);
    drawClaimControl();
}

void DetailView::close() {
    showCountdown("领取已结束", "");
    setStatus(RaceStatus::closed);
    drawClaimControl();
}

void DetailView::countDown(const std::string& words, Stamp2010 until, void (DetailView::*nextPhase)()) {
    // `words` is copied because the ticks outlive the caller's string.
    const auto redraw = [this, words, until] {
        // Taken anew from the server's clock at each tick, so late ticks add up to no error.
        remaining = until - timelib::getServer2010Stamp();
        showCountdown(words, common::formatTime(remaining));
    };
    redraw();
    ticking = timer::every(root, 1000, [this, redraw, nextPhase] {
        if (remaining > 0) return redraw();
        // Must come before the next phase, which may put a new timer into `ticking`; cancelling
        // afterwards would stop that one.
        ticking.cancel();
        (this->*nextPhase)();
    });
}

void DetailView::showCountdown(const std::string& words, const std::string& time) const {
    countdownLine.removeChildren();
    uiMod::richText(countdownLine, {{words}, {.content = time, .color = "newColor3"}});
}

// ---- The claim

void DetailView::setStatus(RaceStatus next) {
    status = next;
    callAction(&Action::changeStatus, race.id, next);
}

// Not met and closed give a text; claimable, claimed and undecided give the button, active only
// when claimable. An empty status equals none of these and leaves the control blank.
void DetailView::drawClaimControl() {
    claimControl.removeChildren();
    if (status == RaceStatus::notMet) uiMod::newText(claimControl, {notMetText, 26, "newColor8"});
    if (status == RaceStatus::closed) uiMod::newText(claimControl, {"活动已关闭", 26, "newColor8"});
    const bool isClaimed = status == RaceStatus::claimed;
    if (!isClaimed && status != RaceStatus::claimable && status != RaceStatus::undecided) return;

    const bool isActive = status == RaceStatus::claimable;
    const Fn<void(const Claim&)> onSuccess = guard([this](const Claim& claim) { onClaimed(claim); });
    gameUiMod::newClaimButton(
        claimControl, {},
        {.label = {"领取奖励"}, .isGray = !isActive, .onRelease = action(&Action::claim, race.id, onSuccess)},
        isClaimed)
        .button->setRoundNum(isActive);
}

// Any result but notMet counts as claimed, yet only paid brings the stamp and the awards. The
// others show a message, and the control is redrawn when it closes.
void DetailView::onClaimed(const Claim& claim) {
    const bool isMet = claim.result != Claim::Result::notMet;
    // Sets the field alone, without the changeStatus call that setStatus makes.
    status = isMet ? RaceStatus::claimed : RaceStatus::notMet;
    if (claim.result == Claim::Result::paid) return stampAndShow(claim);
    popupMod::alertView(
        {.lines = {isMet ? "已领取奖励" : notMetText}, .onClose = guard([this] { drawClaimControl(); })});
}

void DetailView::stampAndShow(const Claim& claim) {
    claimControl.removeChildren();
    // The falling stamp lies outside the control, which the countdown may redraw before the mask is lifted.
    const Image stamp = imgMod::newImage(root, gameUiMod::claimedStampPath).at(claimControl.position());
    const Shape mask = uiMod::createMaskLayer(root, {.alpha = 0.01});
    // The control is drawn from the status of this moment: if the countdown closed the race while
    // the stamp fell, it shows the closed text, not the claimed button.
    const auto onStamped = guard([this, stamp, mask, claim] {
        stamp.remove();
        mask.remove();
        drawClaimControl();
        gameUiMod::createSettlementBox({.titles = {claim.title}, .awardT = claim.awards, .hideSprite = true});
    });
    animations::apply13({.target = stamp, .parent = root, .listener = onStamped});
}

}
