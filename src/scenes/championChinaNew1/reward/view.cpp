/*
 * Draws two levels of tabs: the outer one picks occupation or total rewards, the inner one a
 * tripod. load() has to run after the model is filled, since it reads the dots, the state and the
 * time from it. Pages are built by callbacks registered for their tabs, and these fetch the model
 * afresh and give up if it is gone. A claim press only calls the Action; showClaimed() later
 * rebuilds the one claim area concerned, found by its key in claimAreas.
 */
#include "scenes/championChinaNew1/reward/view.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/rewardLists.hpp"
#include "launch/screen.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/championChinaNew1/component.hpp"

namespace championChinaNew1::reward {
namespace {

// The one activity state in which the claim time is shown and the not-started note is hidden.
constexpr int claimOpen = 2;
// Tripod tabs count from 1, which leaves 0 free for the total reward in the shared map of claim
// areas.
constexpr int totalKey = 0;
constexpr double ownLineHeight = 60, claimAreaHeight = 110, tripodTabsHeight = 76, claimTimeHeight = 44;
constexpr Millis countdownTick = 500;

// Rank 0 means no place in the ranking and gives the unranked label; 12 gives "12".
std::string rankText(int myRank) { return myRank == 0 ? std::string("未上榜") : text::cat(myRank); }

std::vector<gameUiMod::RankReward> bandsOf(const std::vector<RankBand>& list) {
    std::vector<gameUiMod::RankReward> bands;
    for (const RankBand& band : list)
        bands.push_back({.firstRank = band.firstRank, .lastRank = band.lastRank, .award = band.award});
    return bands;
}

}

RewardView::RewardView(Group parent, Delegate<Action> delegate, int showTabId)
    : ActivityView(parent, delegate), showTabId(showTabId) {
    const auto panel = tabPanel::createTabPanelNew(
        root, {.board = {.titleImage = "activity_award", .closeListener = action(&Action::goBack)},
               .tabCfg = {"占领奖励", "总鼎奖励"}});
    area = panel->area;
    tabPanelGroup = panel->tabPanelGroup;
}

void RewardView::load() {
    const Model* found = callAction(&Action::model);
    if (!found) return;
    const Model& model = *found;
    tabPanelGroup->setRoundNum(1, model.judgeDamageIsShowPoint());
    tabPanelGroup->setRoundNum(2, model.judgeTotalIsShowPoint());
    // The builders are registered before showTabContent(), so that the tab opened first has one to
    // run.
    tabPanelGroup->addCreateFunc(1, [this](Group page) { createDamageReward(page); });
    tabPanelGroup->addCreateFunc(2, [this](Group page) { createTotalReward(page); });
    tabPanelGroup->showTabContent(showTabId);
    addClaimTime();
}

void RewardView::addClaimTime() {
    const Model* found = callAction(&Action::model);
    if (!found) return;
    const Model& model = *found;
    if (model.getActivityState() != claimOpen) return;
    const double y = area.y + claimTimeHeight / 2;
    if (model.getCdTime() <= 0) {
        uiMod::newText(root, {"活动已结束", 24, "newColor7"}).at(screenMW(), y);
        return;
    }
    // Anchors 0 and 1 put the time and its caption back to back at the screen's middle, so the
    // changing digits never shift the caption.
    const Text left = uiMod::newText(root, {"", 24, "newColor7"}).anchor(0, 0.5).at(screenMW(), y);
    uiMod::newText(root, {"剩余领奖时间：", 24, "newColor1"}).anchor(1, 0.5).at(screenMW(), y);
    // The seconds left become a fixed end moment, and a redraw subtracts the present time from it,
    // so late ticks do not add up to an error. With 90 left at time 1000, end is 1090, and a tick
    // at 1030 shows 60.
    const UnixStamp end = timeMod::getTime() + model.getCdTime();
    const auto redraw = [this, left, end] {
        const Count seconds = end - timeMod::getTime();
        left.setText(timelib::formatTime(seconds));
        if (seconds <= 0) countdown.cancel();
    };
    // Fills the empty text at once instead of leaving it blank until the first tick.
    redraw();
    countdown = timer::every(left, countdownTick, redraw);
}

void RewardView::addOwnLine(Group page, double y, int myRank, const std::string& right) {
    uiMod::newText(page, {"我的排名：" + rankText(myRank), 24, "newColor1"}).anchor(0, 0.5).at(area.x + 30, y);
    uiMod::newText(page, {right, 24, "newColor1"}).anchor(1, 0.5).at(area.right() - 30, y);
}

// Serves both to build a claim area and to replace it: the group kept under the key is removed
// first, so two buttons never lie on each other. On the first call the map yields an empty Group
// there. An empty state equals neither claimed nor locked, so the button then appears unclaimed
// and is not greyed.
void RewardView::addClaimArea(Group page, int key, std::optional<int> state, Fn<void()> onClaim) {
    claimAreas[key].remove();
    const Group claim = display::newGroup(page).at(screenMW(), area.bottom() - claimAreaHeight / 2);
    claimAreas[key] = claim;
    const auto control = gameUiMod::newClaimButton(
        claim, {0, 0}, {.normal = 17, .label = {"领取奖励"}, .onRelease = std::move(onClaim)}, state == claimed);
    if (state == locked) control.button->setIsGray(true);
}

void RewardView::createTotalReward(Group page) {
    const Model* found = callAction(&Action::model);
    if (!found) return;
    const Model& model = *found;
    const TotalReward& total = model.getTotalReward();
    double top = area.y + claimTimeHeight + 20;
    notStarted = uiMod::newText(page, {"尚未开始领奖", 24, "newColor11"}).at(screenMW(), top);
    notStarted.setVisible(model.getActivityState() != claimOpen);
    top += 40;
    addOwnLine(page, top, total.myRank, text::cat("存活回合：", total.fightRounds));
    top += ownLineHeight / 2;
    // The list takes the height between the own line and the 110 kept at the bottom for the claim
    // area; moving top down shortens the list and leaves the button in place.
    gameUiMod::createRankRewardView(page, {.area = {area.x, top, area.width, area.bottom() - claimAreaHeight - top},
                                           .rankList = bandsOf(total.list)});
    addClaimArea(page, totalKey, total.state, [this] { callAction(&Action::request_getAward, GetType::total, 0); });
}

void RewardView::createDamageReward(Group page) {
    const Model* found = callAction(&Action::model);
    if (!found) return;
    const Model& model = *found;
    std::vector<std::string> names;
    // Ids run from 1 up to the first one absent, so a tab's number is also its tripod's id, which
    // the calls below rely on.
    for (int id = 1; model.getDamageReward().contains(id); ++id) names.push_back(component::tripodName(id));
    damagePanelGroup =
        tabPanel::createTabMenu(page, {.tabCfg = names,
                                       .x = 90,
                                       .y = tripodTabsHeight / 2,
                                       .spacing = 150,
                                       .tabSize = {140, 56},
                                       .tScrParams = ScrollView::Options{.left = area.x,
                                                                         .top = area.y + claimTimeHeight,
                                                                         .width = area.width,
                                                                         .height = tripodTabsHeight,
                                                                         .verticalScrollDisabled = true}});
    // 0 means that no waiting reward has been found yet. The lowest waiting tripod is opened: dots
    // on 2 and 3 open tab 2, and no dots open tab 1.
    int first = 0;
    for (int id = 1; id <= static_cast<int>(names.size()); ++id) {
        const auto point = model.getDamageRedPoint().find(id);
        const bool isWaiting = point != model.getDamageRedPoint().end() && point->second == 1;
        damagePanelGroup->setRoundNum(id, isWaiting);
        if (isWaiting && first == 0) first = id;
        damagePanelGroup->addCreateFunc(id, [this, id](Group tab) { createSingleDamageReward(tab, id); });
    }
    if (!names.empty()) damagePanelGroup->showTabContent(first == 0 ? 1 : first);
}

void RewardView::createSingleDamageReward(Group page, int tripodId) {
    const Model* model = callAction(&Action::model);
    if (!model) return;
    const auto found = model->getDamageReward().find(tripodId);
    if (found == model->getDamageReward().end()) return;
    const DamageReward& reward = found->second;
    // Kept so that showClaimed() can rebuild the claim area on this same page.
    tDamage[tripodId] = page;
    double top = area.y + claimTimeHeight + tripodTabsHeight + 30;
    addOwnLine(page, top, reward.myRank, "占领时长：" + timelib::formatTime(reward.myOccupyTime));
    top += ownLineHeight / 2;
    gameUiMod::createRankRewardView(page, {.area = {area.x, top, area.width, area.bottom() - claimAreaHeight - top},
                                           .rankList = bandsOf(reward.list)});
    addClaimArea(page, tripodId, reward.state,
                 [this, tripodId] { callAction(&Action::request_getAward, GetType::occupation, tripodId); });
}

// Expects the model's red point to be cleared already: the occupation tab keeps its dot while
// another tripod still waits, whereas the total tab has a single reward and its dot simply goes
// out.
void RewardView::showClaimed(int getType, int tripodId) {
    const Model* found = callAction(&Action::model);
    if (!found) return;
    const Model& model = *found;
    if (getType == GetType::occupation) {
        if (damagePanelGroup) damagePanelGroup->setRoundNum(tripodId, false);
        tabPanelGroup->setRoundNum(1, model.judgeDamageIsShowPoint());
        // A tripod whose page was not built yields an empty Group and has nothing to redraw. The
        // handler is empty because a claimed reward has no request left to send.
        if (const Group page = tDamage[tripodId]) addClaimArea(page, tripodId, claimed, {});
    } else {
        tabPanelGroup->setRoundNum(2, false);
        updateTotalState();
    }
}

void RewardView::updateTotalState() {
    // The total page is not stored, so it is reached as the parent of its claim area. That parent
    // is read before addClaimArea() removes the old group.
    if (const Group claim = claimAreas[totalKey]) addClaimArea(claim.parent(), totalKey, claimed, {});
}

}
