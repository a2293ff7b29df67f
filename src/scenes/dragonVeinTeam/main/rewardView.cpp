/*
 * Shows the rewards in two tabs, the team's achievements and the personal rank reward, and sends
 * claims out through the Action delegate. The view owns its RewardRecord, and that copy is the one
 * state the lists, buttons and red dots are drawn from. A claim follows one path: the button calls
 * the action, and its success callback first changes the record, then redraws the claim marks, and
 * last refreshes the red dots. On closing, the record's onClose is told whether something is still
 * claimable.
 */
#include "scenes/dragonVeinTeam/main/rewardView.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/stack.hpp"
#include "scenes/dragonVeinTeam/main/rankView.hpp"

namespace dragonVeinTeam {
namespace {

// Tab numbers start at 1 and follow the order of the titles in tabCfg, so a change to one needs
// the same change in the other.
constexpr int achievementTab = 1, personTab = 2;
constexpr double pageWidth = 670, levelGap = 10, levelFrame = 216, rewardRowHeight = 110;
// The pitch runs from one reward's left edge to the next, so 105 with a width of 90 leaves a gap
// of 15.
constexpr double rewardPitch = 105, rewardWidth = 90;
constexpr int rewardsInRow = 4;

// Turns the raw rows into bands for the rank reward list. The awards of a row may stand under
// "award" or "rewards"; "award" wins when both are there. An empty list gives no bands.
std::vector<gameUiMod::RankReward> bandsOf(const Json& list) {
    std::vector<gameUiMod::RankReward> bands;
    for (const Json& band : list) {
        bands.push_back({.firstRank = band["firstRank"].integer(1),
                         .lastRank = band["lastRank"].integer(1),
                         .award = readAwards(band.has("award") ? band["award"] : band["rewards"])});
    }
    return bands;
}

// Meeting the threshold exactly counts: a progress of 30 reaches a level that asks for 30.
bool isReached(const TeamAchievement& achievement, const AchievementLevel& level) {
    return achievement.currentProgress >= level.progress;
}

}

// Stops at the first level that is both reached and unclaimed. No achievements, or achievements
// without levels, give false.
bool getIsCanGetAchievement(const std::vector<TeamAchievement>& teamAchievement) {
    return std::ranges::any_of(teamAchievement, [](const TeamAchievement& achievement) {
        return std::ranges::any_of(achievement.levels, [&](const AchievementLevel& level) {
            return isReached(achievement, level) && level.isGet == 0;
        });
    });
}

bool getIsCanGetPerson(const PersonRewards& personRewards) { return personRewards.state == canClaim; }

// The base frame holds one row of four rewards, and each further row adds 110: 1 to 4 rewards give
// 216, 5 to 8 give 326, and 9 give 436.
double levelFrameHeight(std::size_t rewards) {
    // Zero needs its own case, because the count is unsigned and 0 - 1 would wrap to a huge number
    // of rows.
    if (rewards == 0) return levelFrame;
    return std::max(levelFrame, levelFrame + rewardRowHeight * static_cast<double>((rewards - 1) / rewardsInRow));
}

RewardView::RewardView(Group parent, Delegate<Action> delegate, RewardRecord given)
    : ActivityView(parent, delegate), record(std::move(given)) {
    panel = tabPanel::createTabPanelNew(root, {.board = {.style = 2,
                                                         .sTitle = "龙脉奖励",
                                                         .isBlackRect = true,
                                                         .isLongBottom = true,
                                                         .closeListener =
                                                             [this] {
                                                                 // The callback and the flag are both taken out
                                                                 // before root is removed, so nothing of this view is
                                                                 // read after the removal.
                                                                 const Fn<void(bool)> onClose = record.onClose;
                                                                 const bool isRed =
                                                                     getIsCanGetAchievement(record.teamAchievement) ||
                                                                     getIsCanGetPerson(record.personRewards);
                                                                 root.remove();
                                                                 func::tryCall(onClose, isRed);
                                                             }},
                                               .tabCfg = {"队伍成就", "个人奖励"}});
    // The pages' buttons stand on the bottom bar.
    panel->content.insert(0, panel->bottomBox);
    // Both page builders are registered before the first tab is shown, since showing a tab relies
    // on its builder.
    panel->tabPanelGroup->addCreateFunc(achievementTab, [this](Group page) { createTeamAchievementView(page); });
    panel->tabPanelGroup->addCreateFunc(personTab, [this](Group page) { createRankReward(page); });
    panel->tabPanelGroup->showTabContent(achievementTab);
    updateRedPoint();
}

// Works both tab dots out anew from the record, so it has to run after the record was changed, not
// before.
void RewardView::updateRedPoint() {
    if (!panel) return;
    panel->tabPanelGroup->setRoundNum(achievementTab, getIsCanGetAchievement(record.teamAchievement));
    panel->tabPanelGroup->setRoundNum(personTab, getIsCanGetPerson(record.personRewards));
}

// ---- The team's achievements

void RewardView::createTeamAchievementView(Group page) {
    // Several achievements go to the shared achievement list, a single one to the view's own list
    // of levels. With none, the page gets neither a list nor a one-key button.
    if (record.teamAchievement.size() > 1) return createMultiTeamAchievementView(page);
    if (record.teamAchievement.size() == 1) createSingleTeamAchievementView(page);
}

// Adds the button that claims all reached levels at once. onClaimed lets the list on the page
// redraw its own marks after success.
void RewardView::addOneKeyButton(Group page, Fn<void()> onClaimed) {
    oneKey = myWidget::newButton(page, {.normal = 17, .label = {"一键领取"}});
    oneKey.at(screenMW(), panel->bottomArea.center().y);
    oneKey->setOnRelease([this, onClaimed] {
        callAction(&Action::getAchievemRewardOneKey, guard([this, onClaimed] {
            // The success callback brings no list of what was claimed, so the same rule is applied
            // here. With a progress of 30 and levels at 10, 30 and 50, the first two are marked
            // and the third stays open.
            for (TeamAchievement& achievement : record.teamAchievement) {
                for (AchievementLevel& level : achievement.levels) {
                    if (isReached(achievement, level)) level.isGet = 1;
                }
            }
            // Runs after the marks are set, because the single list's callback reads isGet back
            // from the record.
            func::tryCall(onClaimed);
            setOneKey();
            updateRedPoint();
        }));
    });
    setOneKey();
}

void RewardView::setOneKey() {
    // The button may not exist, as when there are no achievements.
    if (!oneKey) return;
    // This local hides the enum value canClaim within the method, so a state must not be compared
    // with that name here.
    const bool canClaim = getIsCanGetAchievement(record.teamAchievement);
    oneKey->setIsGray(!canClaim, false);
}

void RewardView::createSingleTeamAchievementView(Group page) {
    const Rect area = panel->area;
    const Ref<ScrollView> list = makeView<ScrollView>(page, ScrollView::Options{.left = screenMW() - pageWidth / 2,
                                                                                .top = area.top() + 10,
                                                                                .width = pageWidth,
                                                                                .height = area.height - 20,
                                                                                .horizontalScrollDisabled = true});
    // Marks left from an earlier build would refer to the buttons of that build.
    levelMarks.clear();
    // The levels are made as they come near the window, each from the record as it stands by then.
    ui::stackInReach(list, {.totalMember = static_cast<int>(record.teamAchievement.front().levels.size()),
                            .createItem =
                                [this, list](int index) {
                                    // stackInReach numbers its members from 1, while the levels
                                    // vector starts at 0.
                                    return addLevel(list->getView(), static_cast<std::size_t>(index - 1), 0);
                                },
                            .heightOf = [this](int index) -> std::optional<double> {
                                // The height is asked for apart from building the level, so it
                                // must come from the same levelFrameHeight that addLevel uses, or
                                // frames would overlap or drift apart.
                                const auto& levels = record.teamAchievement.front().levels;
                                return levelFrameHeight(levels[static_cast<std::size_t>(index - 1)].rewards.size());
                            },
                            .addY = levelGap,
                            .x = pageWidth / 2});
    addOneKeyButton(page, [this] {
        const std::vector<AchievementLevel>& claimed = record.teamAchievement.front().levels;
        // Holds just the levels built so far. One that is built after the claim needs no update
        // here, since addLevel reads isGet from the record.
        for (auto& [level, mark] : levelMarks) {
            if (level < claimed.size()) mark.showClaimed(claimed[level].isGet != 0);
        }
    });
}

// Builds one level's frame: its text with the progress, the award grid, and the claim button with
// its stamp. The index is zero-based and must be within the first achievement's levels.
Object RewardView::addLevel(Group list, std::size_t index, double top) {
    const TeamAchievement& achievement = record.teamAchievement.front();
    const AchievementLevel& level = achievement.levels[index];
    const double height = levelFrameHeight(level.rewards.size());
    const Group item = display::newGroup(list).at(pageWidth / 2, top);
    imgMod::newImage(item, "assets/unpack/box_draw/lookfor_task_box.png").anchor(0.5, 0).setSize({pageWidth, height});
    uiMod::createFadeBox(item, {.width = pageWidth - 40, .height = 44}).at(0, 36);
    const bool isDone = level.progress <= achievement.currentProgress;
    const Rich line = {
        {.content = level.detail},
        {.content = " (" + text::cat(achievement.currentProgress) + "/" + text::cat(level.progress) + ")",
         .color = isDone ? "newColor7" : "newColor11"}};
    uiMod::richText(item, line, {.size = 24}).anchor(0.5, 0.5).at(0, 36);
    // The gaps are what the pitch leaves beside an item: 105 - 90 = 15 between columns and 110 -
    // 90 = 20 between rows. The rows thus advance by the same 110 that levelFrameHeight adds for
    // each.
    headMod::newAwardGrid(item, level.rewards,
                          {.item = {.width = rewardWidth, .hideSprite = true, .numberType = 1},
                           .numOfLine = rewardsInRow,
                           .gap = rewardPitch - rewardWidth,
                           .rowGap = rewardRowHeight - rewardWidth})
        .setAnchorChildren(false)
        .at(-pageWidth / 2 + 70, 120);
    // Follows the frame's height: 128 for one row of rewards (216 / 2 + 20) and 183 for two (326 /
    // 2 + 20).
    const double markY = height / 2 + 20;
    const auto claim = gameUiMod::newClaimButton(item, {pageWidth / 2 - 110, markY},
                                                 {.normal = 17, .label = {"领取奖励"}, .width = 170}, level.isGet != 0);
    claim.button->setIsGray(achievement.currentProgress < level.progress);
    // The callback keeps the index rather than the references above, and looks the level up in the
    // record again when it runs.
    claim.button->setOnRelease([this, index, claim] {
        const TeamAchievement& first = record.teamAchievement.front();
        // A level is named to the action by its threshold and its achievement's id, not by its
        // place in the list.
        callAction(&Action::getAchievemReward, first.levels[index].progress, first.id, guard([this, index, claim] {
            record.teamAchievement.front().levels[index].isGet = 1;
            claim.showClaimed();
            setOneKey();
            updateRedPoint();
        }));
    });
    // A level that is built again replaces its old mark, so a later one-key claim reaches the
    // button now on screen.
    levelMarks.insert_or_assign(index, claim);
    return item;
}

// Copies the record into the shared list's own structs. As these are copies, a later claim has to
// be entered twice: in the record and in the list.
void RewardView::createMultiTeamAchievementView(Group page) {
    std::vector<gameUiMod::Achieve> achieves;
    for (const TeamAchievement& achievement : record.teamAchievement) {
        gameUiMod::Achieve achieve{.title = achievement.strTitle, .current = achievement.currentProgress};
        // The heading takes the first level's text. The check matters, since front() on an empty
        // vector is undefined.
        if (!achievement.levels.empty()) achieve.detail = achievement.levels.front().detail;
        for (const AchievementLevel& level : achievement.levels)
            achieve.stages.push_back({.progress = level.progress,
                                      .awards = level.rewards,
                                      .isClaimed = level.isGet == 1,
                                      .detail = level.detail});
        achieves.push_back(std::move(achieve));
    }
    const Rect area = panel->area;
    // The listener is handed over while the list is still being created, so it holds this shared
    // slot, which is filled once the call returns.
    auto list = std::make_shared<Widget<gameUiMod::AchieveList>>();
    *list = gameUiMod::createAchieveScrollView(
        page, {.area = {area.left(), area.top(), area.width, area.height - 20},
               .tAchieve = achieves,
               .onGetAwardListener = [this, list](int position, int stage, Count progress) {
                   const TeamAchievement* achievement = nth(record.teamAchievement, position);
                   if (!achievement) return;
                   callAction(&Action::getAchievemReward, progress, achievement->id,
                              guard([this, list, position, stage] {
                                  // Position and stage are looked up again when the reply comes,
                                  // so no pointer into the record is held across the request.
                                  if (TeamAchievement* claimed = nth(record.teamAchievement, position)) {
                                      if (AchievementLevel* level = nth(claimed->levels, stage)) level->isGet = 1;
                                  }
                                  // The record is marked first; then the list is told to update
                                  // the view of this stage, and the button and dots are worked out
                                  // from the new record.
                                  if (*list) (*list)->getAwardView(position, stage);
                                  setOneKey();
                                  updateRedPoint();
                              }));
               }});
    addOneKeyButton(page, [list] {
        if (*list) (*list)->oneKeyGetAward();
    });
}

// ---- The personal rank reward

void RewardView::createRankReward(Group page) {
    // Both reward lists are handed over, and createPersonRewardView then fills each rank page that
    // the shared view asks for.
    const PersonRewards& person = record.personRewards;
    gameUiMod::createDoubleRewardsView(
        {.gParent = page,
         .area = panel->area,
         .rankReward = {{"list", person.list}, {"rewardsLazy", person.rewardsLazy}},
         .seasonChoice = record.seasonChoice.integer(),
         .tabNormal = 23,
         .createRankRewardDetail = [this](const gameUiMod::RankPage& rankPage) { createPersonRewardView(rankPage); }});
}

void RewardView::createPersonRewardView(const gameUiMod::RankPage& page) {
    const PersonRewards& person = record.personRewards;
    // The second tab of a double page shows rewardsLazy; in other cases the first list is used.
    const bool isSecond = page.isDouble && page.tabIndex == 2;
    // seasonChoice counts from 0 and the tabs from 1: a choice of 1 makes tab 2 the own page, and
    // tab 1 shows the line for a list the player is not in. A page that stands alone is always the
    // own one.
    const bool isMine = !page.isDouble || record.seasonChoice.integer() == page.tabIndex - 1;
    const Group box = display::newGroup(page.group).at(screenMW(), page.posY + 40);
    imgMod::newImage(box, "assets/unpack/box_draw/classify_bg_box_new.png").setSize({pageWidth, 70});
    if (isMine) {
        const auto [rank, colour] = rankText(person.myRank);
        const Rich mine = {
            {.content = "我的排名："},
            {.content = rank, .color = colour},
            {.content = "    我的通关数："},
            {.content = numlib::formatYiWanNZNew(static_cast<double>(person.myPassed)), .color = "newColor7"}};
        uiMod::richText(box, mine, {.size = 24}).anchor(0.5, 0.5);
    } else {
        uiMod::newText(box, {"圣上未参与此榜单", 24, "newColor1"});
    }
    // The list starts 90 below posY and ends 10 above the bottom bar. With posY 200 and the bar at
    // 1000 it starts at 290, is 700 high and ends at 990.
    const double bottom = panel->bottomArea.top();
    gameUiMod::createRankRewardView(
        page.group, {.area = {screenMW() - pageWidth / 2, page.posY + 90, pageWidth, bottom - page.posY - 100},
                     .rankList = bandsOf(isSecond ? person.rewardsLazy : person.list),
                     .lineNum = 5,
                     .awardItemWidth = 110,
                     .intervalX = 10});
    const double y = panel->bottomArea.center().y;
    const auto claim = gameUiMod::newClaimButton(page.group, {screenMW(), y}, {.normal = 17, .label = {"领取奖励"}});
    // Used for the first drawing and again after a claim; it reads the state from the record each
    // time, so the record must be changed first. Hiding comes last, so that it holds whatever
    // showClaimed did before.
    const auto setState = [this, claim, isMine] {
        const int state = record.personRewards.state;
        claim.showClaimed(state == claimed);
        claim.button->setIsGray(state == cannotClaim);
        // Neither on another team's page.
        if (!isMine) {
            claim.button.setVisible(false);
            claim.stamp.setVisible(false);
        }
    };
    setState();
    claim.button->setOnRelease([this, setState] {
        callAction(&Action::getPersonReward, guard([this, setState] {
            // Only success moves the state to claimed. It stops the personal tab's dot and counts
            // when the view closes.
            record.personRewards.state = claimed;
            setState();
            updateRedPoint();
        }));
    });
}

}
