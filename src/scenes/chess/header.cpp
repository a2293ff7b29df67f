/*
 * Shows the player's purse, the event's period and state, and the buttons around the board. The
 * constructor shows only the gold, which is known locally; fill adds the rest once the visit
 * record is there. From then on the show and update methods rewrite the texts from that shared
 * record and the stored configuration, so a caller changes the data first and refreshes
 * afterwards.
 */
#include "scenes/chess/header.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/texts.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/advertisingBenefits/component.hpp"
#include "store/activities.hpp"

namespace chess {
namespace {

// Below the notch.
constexpr double goldY = 134, pointsY = 184, buttonsY = 159;
constexpr double periodY = 242, pointsToGoY = 278, stateY = 316, countdownY = 368;

constexpr Millis rollInterval = 40;
constexpr double rollStep = 2;

// Returns the text still blank. For the points this matters: updateInfo takes a blank text as the
// sign that no value has been shown yet.
Text addResource(Group parent, const std::string& iconPath, double y) {
    const Group line = display::newGroup(parent).at(46, EX_T() + y);
    imgMod::newKitImage(line, "pill", {210, 40}).anchor(0, 0.5).at(-14, 0);
    imgMod::newImage(line, iconPath);
    return uiMod::newText(line, {"", 25}).anchor(0, 0.5).at(34, 0);
}

}

Header::Header(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    gold = addResource(root, "assets/unpack/icon/prop_small/gold.png", goldY);
    gold.setText(text::cat(roleRtUtils::getGoldNum()));
    points = addResource(root, "assets/scene/chess/point.png", pointsY);
}

// The record is set first because the helpers read it, and the faded strip is drawn before the
// words that lie on it. updateInfo comes last, since it also writes to the achievement button.
void Header::fill(std::shared_ptr<const Visit> shown, Fn<void()> onUpgrade) {
    visit = std::move(shown);
    uiMod::createFadeBox(root, {.width = screenW() + 200, .height = 116}).at(screenMW(), EX_T() + pointsToGoY);
    addPeriod();
    // The label ends at this point and the number starts there, so a longer number grows to the
    // right and leaves the label in place.
    const Point toGo{screenMW() + 60, EX_T() + pointsToGoY};
    uiMod::strokeText(root, {"离升级所需积分：", 24, "newColor4"}).anchor(1, 0.5).at(toGo);
    pointsToGo = uiMod::strokeText(root, {"", 24, "newColor3"}).anchor(0, 0.5).at(toGo);
    showNextLv(visit->nextLv);
    diceCount = uiMod::strokeText(root, {"", 28, "newColor2"}).at(visit->mapCfg.pos.count);
    diceCount.setVisible(visit->isOpen >= Opening::running);
    showDiceCount();
    addStateLine();
    if (visit->isOpen == Opening::ended) addClaimCountdown();
    addButtons(std::move(onUpgrade));
    updateInfo(visit->nextLv);
}

void Header::addPeriod() const {
    const std::string period =
        text::cat("活动开启时间：", timelib::getDateFormat(visit->beginTime), "-",
                  timelib::getDateFormat(visit->endTime), "(", visit->beginClock, ":00-", visit->endClock, ":00)");
    uiMod::strokeText(root, {period, 23, "newColor4"}).at(screenMW(), EX_T() + periodY);
}

void Header::addStateLine() const {
    // Only the ended and the not started state have words of their own; any other value reads as
    // started.
    const Label state = visit->isOpen == Opening::ended        ? Label{"( 活动已结束 )", 24, "newColor11"}
                        : visit->isOpen == Opening::notStarted ? Label{"( 活动尚未开始 )", 24, "newColor13"}
                                                               : Label{"( 活动已开始 )", 24, "newColor3"};
    uiMod::strokeText(root, state).at(screenMW(), EX_T() + stateY);
}

void Header::addClaimCountdown() {
    // Worked out from the clock at each tick, so late or lost ticks do not make the countdown
    // drift.
    const auto timeLeft = [this] { return visit->awardTime - timelib::getCurrentStamp(); };
    const auto words = [](Count seconds) { return "领奖倒计时: " + timelib::formatTime(seconds); };
    uiMod::createFadeBox(root, {.width = 520, .height = 46}).at(screenMW(), EX_T() + countdownY);
    const Text line = uiMod::strokeText(root, {words(timeLeft()), 28, "newColor2"}).at(screenMW(), EX_T() + countdownY);
    countdown = timer::every(root, 1000, [this, line, timeLeft, words] {
        // At zero the line is not rewritten: it keeps the last positive time, and the timer ends
        // itself.
        if (timeLeft() > 0)
            line.setText(words(timeLeft()));
        else
            countdown.cancel();
    });
}

void Header::addButtons(Fn<void()> onUpgrade) {
    double x = screenW() - 70;
    const auto addButton = [&](const char* path, Fn<void()> onRelease) {
        return myWidget::newButton(root, {.defaultFile = path, .onRelease = std::move(onRelease)})
            .at(std::exchange(x, x - 110), EX_T() + buttonsY);
    };
    achieveButton = addButton("assets/scene/chess/chess_award.png", action(&Action::goAchieve));
    if (visit->advertisingGift && advertisingBenefits::canPlayAd())
        addButton("assets/unpack/button/btn_advertise.png", [this] { offerAdvert(); });
    upgradeButton = addButton("assets/unpack/other_new/upgrade.png", std::move(onUpgrade));
    // Created even when no upgrade is due, because ChessView shows and hides it later as the
    // points change.
    upgradeButton.setVisible(visit->nextLv == upgradeIsDue);
}

void Header::offerAdvert() const {
    const auto addDice = [this](const Awards& rewards) {
        // Only the first reward is counted as dice: a count of 3 adds three. An empty list adds
        // none, and the text is simply written again.
        if (!rewards.empty()) callAction(&Action::addDice, rewards.front().count());
        showDiceCount();
    };
    advertisingBenefits::createAdRewardsDetail({.advertisingGift = visit->advertisingGift,
                                                .activityId = gEnum::ServerActivityIdEnum::FENGYUNQIJU,
                                                .onSuccess = guard(addDice)});
}

void Header::updateInfo(Count nextLvPoint) const {
    // Before fill there is no record and no achievement button, so there is nothing to refresh.
    if (!visit) return;
    gold.setText(text::cat(roleRtUtils::getGoldNum()));
    // The first value appears at once, with an interval of 0; later ones roll up from what is
    // shown.
    ui::setScrollText(points, gConfigure::chess().point, points.text().empty() ? 0 : rollInterval, rollStep);
    // The mark appears if either list, personal or server-wide, has something to claim.
    achieveButton->setRoundNum(visit->isCanGet.personal || visit->isCanGet.serverWide);
    // The words for the highest level are not a number, so they stay and are not replaced by a
    // rolling count.
    if (text::toNumber(pointsToGo.text())) ui::setScrollText(pointsToGo, nextLvPoint, rollInterval, rollStep);
}

void Header::showDiceCount() const { diceCount.setText(text::cat("数量: ", visit->diceCount)); }

void Header::showNextLv(Count nextLv) const {
    // The roll is cleared before the text is set, since one still under way would write over it.
    ui::setScrollText(pointsToGo, std::nullopt);
    pointsToGo.setText(nextLv == noFurtherLevel ? "已达最大等级" : text::cat(nextLv));
}

}
