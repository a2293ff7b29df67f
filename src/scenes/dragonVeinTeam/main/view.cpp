/*
 * Draws the hub: a fixed board with the rank and reward buttons, and over its backdrop a content
 * part that is replaced on each load. That part is the teammate list when there is a team,
 * otherwise the view for making one. The constructor builds what stays, load() what depends on the
 * model, and updateCdtime() and updateRedPoint() refresh text and dots between loads. cdText picks
 * the countdown line from the time and the model's stamps alone.
 */
#include "scenes/dragonVeinTeam/main/view.hpp"

#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/system/timeMod.hpp"

namespace dragonVeinTeam {
namespace {

constexpr int ruleBook = 130;
constexpr double buttonsAboveBottom = 170, chatAboveBottom = 50, rankScoreAboveBottom = 300;
constexpr double rankX = 65, rewardX = 165;
constexpr int rankScoreType = 2, rankScoreId = 112;

std::string left(UnixStamp target, UnixStamp now) { return timelib::formatTime(target - now); }

}

// The ranges include their start and exclude their end, so a moment on a border belongs to the
// later phase.
std::string cdText(const HubModel& model, UnixStamp now) {
    if (model.picShowStamp <= now && now < model.startStamp) {
        // The first daily window of the first day, even when the activity starts after it.
        const UnixStamp target = timeMod::getZeroTime(model.startStamp) + model.dailyBeganOn * secondsPerMinute;
        return "活动开始倒计时：" + left(target, now);
    }
    if (model.startStamp <= now && now < model.endStamp) {
        // The daily times are minutes after midnight: 600 gives 36000 seconds, which is 10:00.
        const UnixStamp dayStart = timeMod::getZeroTime(now);
        const UnixStamp dailyBegin = dayStart + model.dailyBeganOn * secondsPerMinute;
        const UnixStamp dailyEnd = dayStart + model.dailyEndedOn * secondsPerMinute;
        // Both ends count as inside. If the activity ends within the window, the earlier time is
        // shown: with closing at 22:00 and the end at 20:00, the count runs to 20:00.
        if (dailyBegin <= now && now <= dailyEnd)
            return "今日结束倒计时：" + left(std::min(dailyEnd, model.endStamp), now);
        if (now < dailyBegin) return "活动开始倒计时：" + left(dailyBegin, now);
        // Today's window is over. Take a closing time of 22:00: an end at midnight tomorrow is 26
        // hours off, so the count runs to tomorrow's opening; an end at midnight tonight is 2
        // hours off, so the prize period is counted instead.
        if (model.endStamp - dailyEnd > secondsPerDay)
            return "活动开始倒计时：" + left(dailyBegin + secondsPerDay, now);
        return "领奖期结束倒计时：" + left(model.picHideStamp, now);
    }
    if (model.endStamp <= now && now < model.picHideStamp) return "领奖期结束倒计时：" + left(model.picHideStamp, now);
    return "活动未开始";
}

HubView::HubView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    gView = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                  .titleImage = "dragonVeinTeam",
                                                  .bgPath = "assets/unpack/bg/dragonVeinTeam_bg.jpg",
                                                  .ruleIndex = ruleBook,
                                                  .closeListener = action(&Action::goBack)});
    // The backdrop loops, as its design has it, so the hub never rests; the rest check knows.
    spineMod::create(gView->gPanelBg, {.spineName = "wp_lmcj", .isLoop = true, .isLockColor = true})
        .at(HALF_W(), HALF_H())
        .play();
    const double y = screenH() - buttonsAboveBottom;
    myWidget::newButton(gView->content, {.defaultFile = "assets/unpack/button/text_btn/rank.png",
                                         .onRelease = action(&Action::enterRank)})
        .at(rankX, y);
    btnReward = myWidget::newButton(gView->content, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                                     .tRedCfg = {.offsetX = 10, .offsetY = 10},
                                                     .onRelease = action(&Action::enterReward)});
    btnReward.at(rewardX, y);
}

// Safe to repeat: the old content goes first, and with it the chat bar, which hangs on the
// content's root.
void HubView::load(const HubModel& model) {
    if (!gView) return;
    gContent.remove();
    // The button belonged to the removed content. It is set again just when there is a team, and
    // updateRedPoint skips it otherwise.
    btnTeamInfo = {};
    if (!model.teammateList.empty()) {
        const Ref<TeammateListView> columns =
            createTeammateListView(gView->content, delegate, model.teammateList, model.power);
        btnTeamInfo = columns->btnTeamInfo;
        gContent = columns;
    } else {
        gContent = createMakeTeamView(gView->content, delegate);
    }
    // The content is added after the constructor's buttons to the same parent, so without this it
    // would lie over them.
    gContent.root().toBack();
    if (!model.chatId.empty()) {
        commonLayer::createChatBar(gContent.root(), {.style = 4,
                                                     .schemeType = 5,
                                                     .t_folder = {"队伍"},
                                                     .crossWholeRunId = Json(model.chatId),
                                                     .y = screenH() - chatAboveBottom});
    }
    updateRedPoint(model.hasRedDot, model.isHasApply);
    // This button hangs on the board and not on the content, so it needs its own removal, or each
    // load would add another.
    rankScoreBtn.remove();
    rankScoreBtn =
        gameUiMod::createRankScoreBtn(gView->content, {.style = 2, .activityType = rankScoreType, .id = rankScoreId});
    rankScoreBtn.at(rankX, screenH() - rankScoreAboveBottom);
    // Fills the new content's countdown at once instead of leaving it to the next tick.
    updateCdtime(model);
}

void HubView::updateCdtime(const HubModel& model) const {
    // The timer can tick before the first load has made any content.
    if (!gContent) return;
    gContent->updateCdtime(cdText(model, timeMod::getTime()));
}

// A flag without a value shows no dot.
void HubView::updateRedPoint(std::optional<bool> isRedPoint, std::optional<bool> isHasApply) const {
    if (btnReward) btnReward->setRoundNum(isRedPoint.value_or(false));
    if (btnTeamInfo) btnTeamInfo->setRoundNum(isHasApply.value_or(false));
}

}
