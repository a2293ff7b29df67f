/*
 * Draws the three reward tabs and keeps their marks in step with what can still be claimed. load
 * registers a builder for each tab, sets the marks from the overview and opens the server tab.
 * That tab draws from a shared copy of the overview, while the other two ask for their data when
 * built and draw once the reply is in. After a successful claim the callbacks update the page, its
 * tab mark and a pop-up; a one-key claim instead fetches the achievements again and rebuilds their
 * page.
 */
#include "scenes/crossBattle/views/activityAward/activityAwardView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"
#include "modules/navigation/logicMod.hpp"

namespace crossBattle::activityAward {
namespace {

// footRoom is the strip kept free under a list for the claim button and the texts beside or above
// it.
constexpr double footRoom = 150, iconPitch = 120;
constexpr int perRow = 5;
/// The lines of awards that a group's panel holds at most, far more than any group brings: the panel is one row of
/// the list, made whole once it comes near the window.
constexpr int mostAwardLines = 50;

}

ActivityAwardView::ActivityAwardView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    panel = tabPanel::createTabPanelNew(root, {.board = {.style = 2,
                                                         .sTitle = "活动奖励",
                                                         .isNotBottom = false,
                                                         .isLongBottom = true,
                                                         .closeListener = action(&Action::goBack)},
                                               .tabCfg = {"全服奖励", "个人成就", "排行奖励"}});
}

// The overview is needed only during this call, as the server tab keeps its own copy.
void ActivityAwardView::load(const Overview& overview) {
    const auto& tabs = panel->tabPanelGroup;
    // One copy of the award groups, which the tab and its rows share however long the list.
    tabs->addCreateFunc(serverTab, [this, shown = std::make_shared<const Overview>(overview)](Group page) {
        addServerTab(page, shown);
    });
    tabs->addCreateFunc(achieveTab, [this](Group page) {
        // The reply may come after the tab's page has gone, so the callback is guarded by the page
        // it draws on.
        callAction(&Action::personAchieve, ::guard(page, [this, page](const std::vector<Achievement>& list) {
            reloadAchievements(page, list);
        }));
    });
    tabs->addCreateFunc(rankTab, [this](Group page) {
        // A grey button without a claim action stands in until the ranking arrives. reloadRank
        // adds to the page without clearing it, so this control has to be removed first or two
        // buttons would remain.
        const Group control = addClaimControl(page, AwardState::notClaimable, {});
        callAction(&Action::rankAward, ::guard(page, [this, page, control](const RankAward& award) {
            control.remove();
            reloadRank(page, award);
        }));
    });
    // The server tab's mark comes from the claim state, those of the other two tabs from flags
    // that must equal 1.
    tabs->setRoundNum(serverTab, overview.getAwardState == AwardState::claimable);
    tabs->setRoundNum(achieveTab, overview.achieveFlag == 1);
    tabs->setRoundNum(rankTab, overview.rankAwardFlag == 1);
    // This comes last because the server tab's page can only be built once its builder is
    // registered.
    tabs->showTabContent(serverTab);
}

Group ActivityAwardView::addClaimControl(Group parent, AwardState state, Fn<void(gameUiMod::ClaimButton)> onClaim) {
    // Button and stamp sit at the origin of this group, so a caller can move both at once, as
    // reloadRank does with setX.
    const Group control = display::newGroup(parent).at(screenMW(), panel->area.bottom() - 50);
    const auto claim =
        gameUiMod::newClaimButton(control, {0, 0}, {.label = {"领取奖励"}}, state == AwardState::claimed);
    claim.button->setOnRelease([onClaim, claim] { func::tryCall(onClaim, claim); });
    if (state != AwardState::claimable) claim.button->setIsGray(true);
    return control;
}

// Rows are drawn on demand while the list scrolls, so the row function holds the shared pointer
// itself. The local reference `overview` ends with this call and must not be captured there.
void ActivityAwardView::addServerTab(Group page, std::shared_ptr<const Overview> shown) {
    const Rect area = panel->area;
    const Overview& overview = *shown;
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = area.top() + 10,
                        .width = screenW(),
                        .height = area.height - footRoom,
                        .totalMember = static_cast<int>(overview.awardList.size()),
                        .addY = 20,
                        .drawViewG = [shown](int index) -> Object {
                            // The list counts its rows from 1, the vector from 0.
                            const AwardGroup& group = shown->awardList[static_cast<std::size_t>(index - 1)];
                            // The row is made without a parent and handed back for the list to
                            // place.
                            const Group block = display::newGroup(Group());
                            // Caps a group at 50 * 5 = 250 awards; both the panel's height and the
                            // icon loop use the capped number, so they agree.
                            const std::size_t shownAwards =
                                std::min(group.awards.size(), static_cast<std::size_t>(mostAwardLines * perRow));
                            const int rows = uiMod::gridRows(static_cast<Count>(shownAwards), perRow);
                            const double height = 80 + rows * iconPitch;
                            imgMod::newKitImage(block, "inset", {680, height}).anchor(0.5, 0).at(screenMW(), 0);
                            gameUiMod::createTitleWithBox(block, {.label = {group.awardTitle, 26}}).at(screenMW(), 36);
                            for (int i = 0; i < static_cast<int>(shownAwards); ++i) {
                                const AwardTuple& award = group.awards[static_cast<std::size_t>(i)];
                                // Columns run from -2 to 2 around the middle, and a short last row
                                // starts at the left. Award 11 (counted from 0) has column 1 and
                                // row 2, so it lands at x = middle - 120 and y = 80 + 240 + 60 =
                                // 380.
                                const Group place =
                                    display::newGroup(block).at(screenMW() + (i % perRow - 2) * iconPitch,
                                                                80 + (i / perRow) * iconPitch + iconPitch / 2);
                                headMod::newAwardItem(place, {.award = award, .hideSprite = true});
                            }
                            return block;
                        }});
    uiMod::newText(page, {"*跨服远征胜者区服能够领取丰富的奖励", 22, "newColor19"}).at(screenMW(), area.bottom() - 110);
    addClaimControl(page, overview.getAwardState, [this](gameUiMod::ClaimButton claim) {
        callAction(&Action::getAreaAward, ::guard(claim.button, [this, claim](const Claimed& claimed) {
            // The stamp and the tab mark change only once the claim has succeeded; a failed one
            // leaves the button as it was.
            claim.showClaimed();
            panel->tabPanelGroup->setRoundNum(serverTab, false);
            gameUiMod::createCongratulationView({.label = {claimed.awardTitle}, .tAward = claimed.awards});
        }));
    });
}

void ActivityAwardView::reloadAchievements(Group page, const std::vector<Achievement>& list) {
    // The page may already hold an earlier list, since a one-key claim calls this method again on
    // the same page.
    page.removeChildren();
    std::vector<gameUiMod::Achieve> cards;
    for (const Achievement& achievement : list) {
        // The first level's text serves as the card's detail. The empty check is needed because
        // front() on an empty vector is undefined.
        gameUiMod::Achieve card{
            .title = achievement.strTitle,
            .detail = achievement.levels.empty() ? std::string() : achievement.levels.front().detail,
            .imgPath = achievement.iconPath,
            .current = achievement.currentProgress};
        for (const Level& level : achievement.levels)
            card.stages.push_back({.progress = level.progress,
                                   .awards = level.rewards,
                                   .isClaimed = level.isGet == 1,
                                   .detail = level.detail});
        cards.push_back(std::move(card));
    }
    const bool hasOneKey = logicMod::getKgState("optimizeV58") == 1;
    // This is a copy, so shortening it leaves panel->area whole for placing the one-key button
    // further down. The list gives up 150 when that button is shown and 20 otherwise.
    Rect area = panel->area;
    area.height -= hasOneKey ? footRoom : 20;
    // The list reports a card by position, while the request needs the achievement's id. The ids
    // are copied into the listener because `list` belongs to the caller and the listener outlives
    // this call.
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const Achievement& achievement : list) ids.push_back(achievement.id);
    achieveList = gameUiMod::createAchieveScrollView(
        page, {.area = area,
               .tAchieve = cards,
               .onGetAwardListener = [this, ids](int achievement, int stage, Count progress) {
                   const int* picked = nth(ids, achievement);
                   if (!picked) return;
                   callAction(&Action::getPersonAchieve, *picked, progress,
                              guard([this, achievement, stage](const Claimed& claimed) {
                                  // The list is checked before it is touched, but the pop-up
                                  // stands outside that check, so the player sees the awards
                                  // either way.
                                  if (achieveList) {
                                      achieveList->getAwardView(achievement, stage);
                                      // redPointFlag is read after getAwardView has been told of
                                      // the claimed stage, so the tab keeps its mark only while
                                      // something else is claimable.
                                      panel->tabPanelGroup->setRoundNum(achieveTab, achieveList->redPointFlag());
                                  }
                                  gameUiMod::createCongratulationView({.tAward = claimed.awards});
                              }));
               }});
    const bool canClaim = achieveList->redPointFlag();
    panel->tabPanelGroup->setRoundNum(achieveTab, canClaim);
    if (!hasOneKey) return;
    oneKeyButton = myWidget::newButton(
        page, {.normal = 18, .label = {"一键领取"}, .onRelease = [this, page] {
                   callAction(&Action::oneKeyGetAward, guard([this, page](const Claimed& claimed) {
                       // No awards means that nothing was claimed, so there is neither a rebuild
                       // nor a pop-up.
                       if (claimed.awards.empty()) return;
                       // One claim can change many stages, so the list is fetched anew instead of
                       // being updated stage by stage.
                       callAction(&Action::personAchieve,
                                  ::guard(page, [this, page](const auto& got) { reloadAchievements(page, got); }));
                       gameUiMod::createCongratulationView({.label = {"个人成就奖励"}, .tAward = claimed.awards});
                   }));
               }});
    oneKeyButton->root.at(screenMW(), panel->area.bottom() - 60);
    oneKeyButton->setIsGray(!canClaim, canClaim);
}

// Adds the brackets, the player's own standing and the claim button to the page without clearing
// it, so it expects a page with nothing left on it.
void ActivityAwardView::reloadRank(Group page, const RankAward& award) {
    const Rect area = panel->area;
    std::vector<gameUiMod::RankReward> brackets;
    for (const auto& bracket : award.rankList)
        brackets.push_back({.firstRank = bracket.firstRank, .lastRank = bracket.lastRank, .award = bracket.award});
    gameUiMod::createRankRewardView(
        page, {.area = {area.left(), area.top(), area.width, area.height - footRoom}, .rankList = brackets});
    // A rank of -1 stands for no rank; it is shown as a word in another colour instead of as a
    // number.
    const bool isRanked = award.currentRank != -1;
    const double y = area.bottom() - 60;
    uiMod::richText(page,
                    {{.content = "我的排行："},
                     {.content = isRanked ? text::cat(award.currentRank) : std::string("无"),
                      .color = isRanked ? "newColor7" : "newColor11"},
                     {.yPadding = 4},
                     {.content = "当前分数："},
                     {.content = text::cat(award.currentScore), .color = "newColor7"}},
                    {.size = 22})
        .anchor(0, 0.5)
        .at(30, y);
    const Group control = addClaimControl(page, award.getAwardState, [this](gameUiMod::ClaimButton claim) {
        callAction(&Action::getRankAward, ::guard(claim.button, [this, claim](const Claimed& claimed) {
            claim.showClaimed();
            // The title takes the rank from the claim's own reply, not from the ranking loaded
            // earlier.
            gameUiMod::createSettlementBox(
                {.titles = {text::cat("跨服远征第", claimed.rank, "名奖励")}, .awardT = claimed.awards});
            panel->tabPanelGroup->setRoundNum(rankTab, false);
        }));
    });
    // The standing starts at x = 30 on the same strip, so the button moves from the middle to the
    // right.
    control.setX(screenW() - 140);
}

}
