/*
 * Builds the reward window with its tabs for personal achievements, server-wide achievements and
 * the ranking reward. The pages are filled by callbacks that read the current data through the
 * hub's actions, and claims go back the same way. After a successful claim the page changes what
 * it shows, and updatePoint asks the hub again which tabs still carry a dot. When the window
 * closes, the dot states of the tabs are folded into one and passed to the hub.
 */
#include "scenes/dragonVeinLocal/views/achievementAwardView.hpp"

#include "config/dragonVeinCfg.hpp"
#include "engine/core/text.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "scenes/dragonVeinLocal/views/rankView.hpp"

namespace dragonVeinLocal {
namespace {

constexpr int personsTab = 1, serversTab = 2, rankTab = 3;

// An entry whose id has no table row is still added, just without title and images. Place n of the
// result is therefore place n of the entries, which the claim listener needs to get from a list
// position back to an id.
std::vector<gameUiMod::Achieve> achievesOf(const std::vector<AchieveEntry>& entries, bool isPersons) {
    const auto& table = isPersons ? dragonVeinCfg::personsAchievement() : dragonVeinCfg::serversAchievement();
    std::vector<gameUiMod::Achieve> achieves;
    for (const AchieveEntry& entry : entries) {
        gameUiMod::Achieve achieve{.current = entry.currentProgress};
        if (const AchievementRow* row = table.find(entry.id)) {
            achieve.title = row->title;
            achieve.detail = row->detail;
            achieve.imgPath = row->img;
            achieve.imgAward = row->imgAward;
        }
        // Stages keep the order of the levels, and isGet must be exactly 1 to count as claimed.
        for (const AchieveLevel& level : entry.levels)
            achieve.stages.push_back(
                {.progress = level.progress, .awards = level.rewards, .isClaimed = level.isGet == 1});
        achieves.push_back(std::move(achieve));
    }
    return achieves;
}

}

AchievementAwardView::AchievementAwardView(Group parent, Delegate<HubAction> delegate)
    : ActivityView(parent, delegate) {
    panel = tabPanel::createTabPanelNew(
        root, {.board = {.style = 2,
                         .sTitle = "龙脉奖励",
                         .isBlackRoundRect = true,
                         .isNotBottom = false,
                         .isLongBottom = true,
                         .closeListener =
                             [this] {
                                 // One dot stands for all three tabs. With nothing personal to
                                 // claim but a server reward waiting, the second query gives true,
                                 // the third is not asked, and the hub is told true before the
                                 // window goes.
                                 const Delegate<HubAction> keep = this->delegate;
                                 const bool dot = keep.callAction(&HubAction::isPersonsPoint) ||
                                                  keep.callAction(&HubAction::isServersPoint) ||
                                                  keep.callAction(&HubAction::isRankPoint);
                                 keep.callAction(&HubAction::updateAchieveRedPoint, std::optional<bool>(dot));
                                 root.remove();
                             }},
               .tabCfg = {"个人奖励", "全服奖励", "排行奖励"}});
    // The pages' buttons stand on the bottom bar.
    panel->content.insert(0, panel->bottomBox);
    // The page builders are registered before the first tab is shown, because showing a tab needs
    // its builder.
    panel->tabPanelGroup->addCreateFunc(personsTab, [this](Group page) { addAchievements(page, true); });
    panel->tabPanelGroup->addCreateFunc(serversTab, [this](Group page) { addAchievements(page, false); });
    panel->tabPanelGroup->addCreateFunc(rankTab, [this](Group page) { addRankReward(page); });
    panel->tabPanelGroup->showTabContent(personsTab);
    updatePoint();
}

bool AchievementAwardView::isPoint(bool isPersons) const {
    return callAction(isPersons ? &HubAction::isPersonsPoint : &HubAction::isServersPoint);
}

void AchievementAwardView::updatePoint() {
    // The panel is empty until the constructor has assigned it, and a call before that does
    // nothing.
    if (!panel) return;
    panel->tabPanelGroup->setRoundNum(personsTab, isPoint(true));
    panel->tabPanelGroup->setRoundNum(serversTab, isPoint(false));
    panel->tabPanelGroup->setRoundNum(rankTab, callAction(&HubAction::isRankPoint));
}

// Serves both as the tab's builder and as its redraw after a one-key claim. Clearing the page
// first keeps the old list and button from staying under the new ones.
void AchievementAwardView::addAchievements(Group page, bool isPersons) {
    page.removeChildren();
    const std::vector<AchieveEntry> entries =
        callAction(isPersons ? &HubAction::getPersonsRewardData : &HubAction::getServersRewardData);
    const Rect area = panel->area;
    // The listener is made before the list it has to reach, so both share this holder. It is
    // filled by the assignment below, and the listener checks that it is set.
    auto list = std::make_shared<Widget<gameUiMod::AchieveList>>();
    *list = gameUiMod::createAchieveScrollView(
        page, {.area = {area.left(), area.top(), area.width, area.height - 20},
               .tAchieve = achievesOf(entries, isPersons),
               .onGetAwardListener = [this, list, isPersons](int position, int stage, Count) {
                   // Data is read afresh at the tap, and position, counted from 1, is looked up in
                   // it. The order must therefore still be the one drawn; a position outside the
                   // list sends nothing.
                   const std::vector<AchieveEntry> shown =
                       callAction(isPersons ? &HubAction::getPersonsRewardData : &HubAction::getServersRewardData);
                   const AchieveEntry* entry = nth(shown, position);
                   if (!entry) return;
                   // A tap on stage 3 of the second achievement sends that entry's id with 3, and
                   // the success callback then marks the same pair, 2 and 3, in the list.
                   callAction(&HubAction::getAchieveReward, entry->id, stage, guard([this, list, position, stage] {
                       if (*list) (*list)->getAwardView(position, stage);
                       updatePoint();
                   }));
               }});
    const bool canClaim = isPoint(isPersons);
    auto oneKey = myWidget::newButton(page, {.normal = 17, .label = {"一键领取"}, .isGray = !canClaim});
    oneKey.at(HALF_W(), panel->bottomArea.center().y);
    oneKey->setOnRelease([this, page, isPersons] {
        // The action takes 1 for the personal list and 2 for the server-wide one. On success the
        // page is rebuilt, so stages and the button's grey state come from new data.
        callAction(&HubAction::oneKeyGetAward, isPersons ? 1 : 2, guard([this, page, isPersons] {
            addAchievements(page, isPersons);
            updatePoint();
        }));
    });
}

void AchievementAwardView::addRankReward(Group page) {
    const RankReward reward = callAction(&HubAction::getRankRewardData);
    const Rect area = panel->area;
    const Group box = display::newGroup(page).at(HALF_W(), area.top() + 45);
    imgMod::newImage(box, "assets/unpack/box_draw/classify_bg_box_new.png").setSize({670, 70});
    // Uses the ranking view's wording, so a rank looks the same in both places.
    const auto [rank, colour] = rankText(reward.myRank, reward.limitRank);
    const Rich mine = {{.content = "我的排名: "},
                       {.content = rank, .color = colour},
                       {.content = "    我的积分: "},
                       {.content = text::cat(reward.myPoint), .color = "newColor7"}};
    uiMod::richText(box, mine, {.size = 28}).anchor(0.5, 0.5);
    std::vector<gameUiMod::RankReward> bands;
    for (const Json& band : reward.rewards)
        bands.push_back({.firstRank = band["firstRank"].integer(1),
                         .lastRank = band["lastRank"].integer(1),
                         .award = readAwards(band["award"])});
    // The list starts 90 below the area's top and is 110 shorter than it, which leaves 20 free
    // below: an area 800 high gives a list of 690.
    gameUiMod::createRankRewardView(page,
                                    {.area = {area.left() + 20, area.top() + 90, area.width - 40, area.height - 110},
                                     .rankList = bands,
                                     .lineNum = 4,
                                     .awardItemWidth = 120});
    const auto claim = gameUiMod::newClaimButton(page, {HALF_W(), panel->bottomArea.center().y},
                                                 {.normal = 17, .label = {"领取奖励"}}, reward.isGet == 1);
    // Any other state above 0 shows neither.
    if (reward.isGet > 1) claim.button.setVisible(false);
    // Only 0 leaves the button in colour. A negative state such as -1 passes the test above, so
    // the button stays visible but grey.
    claim.button->setIsGray(reward.isGet != 0);
    // The claim widget is captured by value because the listener runs long after this method has
    // returned.
    claim.button->setOnRelease([this, claim] {
        callAction(&HubAction::getRankReward, guard([this, claim] {
            claim.showClaimed();
            updatePoint();
        }));
    });
}

}
