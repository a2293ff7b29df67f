/*
 * Shows what each range of ranks earns, for players and for unions, and lets the player claim what
 * is due. The constructor sets aside a strip under the pages, then registers a builder for each
 * tab; a builder draws the summary, the list of rewards and a claim button. The buttons read their
 * status from the model again after a claim. Closing works out the red dot from those same
 * statuses before the owner's callback runs and the view is removed.
 */
#include "scenes/commonActivity/views/rewardView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardLists.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/commonActivity/views/summary.hpp"

namespace commonActivity {
namespace {

using model::RewardStatus;

constexpr int personalTab = 1, unionTab = 2;
constexpr int iconsInRow = 5;
constexpr double iconSize = 100, bandWidth = 682, claimRowHeight = 90, shareGap = 40;

/// What one position in the union gets. Gives the height that it takes.
double addShare(Group band, const model::UnionBand::Share& share, double top) {
    constexpr double labelX = 68, firstIconX = 180, rowPitch = iconSize + 10;
    const double firstRowY = top + iconSize / 2;
    imgMod::newImage(band, "assets/unpack/box_new/rank_bg.png").at(labelX, firstRowY);
    uiMod::newText(band, {share.position, 24, "newColor2", 60, Align::center}).at(labelX, firstRowY);
    headMod::newAwardGrid(
        band, share.award,
        {.item = {.width = iconSize}, .numOfLine = iconsInRow, .gap = 7, .rowGap = rowPitch - iconSize})
        .setAnchorChildren(false)
        .at(firstIconX, firstRowY);
    // Rounds up to whole rows: 5 awards give (5 + 4) / 5 = 1 row, and 6 give 2.
    const int rows = static_cast<int>((share.award.size() + iconsInRow - 1) / iconsInRow);
    // Even without awards a share keeps the height of one icon, which leaves room for its position
    // label. Six awards take 100 + 110 = 210.
    const double height = iconSize + std::max(0, rows - 1) * rowPitch;
    imgMod::newImage(band, dividerPath).at(bandWidth / 2, top + height + shareGap / 2);
    return height;
}

Group newUnionBand(Group parent, const model::UnionBand& entry) {
    const Group band = display::newGroup(parent);
    const std::string ranks = entry.firstRank == entry.lastRank ? text::cat(entry.firstRank)
                                                                : text::cat(entry.firstRank, "~", entry.lastRank);
    gameUiMod::createTitleWithLine(band, {.label = {"第" + ranks + "名"}}).at(bandWidth / 2, 38);
    double height = 76;
    // The starting 76 holds the title. Shares of 5 and 6 awards then bring the height to 76 + 140
    // + 250 = 466.
    for (const model::UnionBand::Share& share : entry.rewards) height += addShare(band, share, height) + shareGap;
    // The card's height is known only once the shares are placed, so it is added last and then
    // sent behind them.
    addPanel(band, cardPath, {0, 0, bandWidth, height}).toBack();
    return band;
}

}

RewardView::RewardView(Group parent, Delegate<Action> delegate, Fn<void()> funcCallBack)
    : ActivityView(parent, delegate), funcCallBack(std::move(funcCallBack)) {
    std::vector<std::string> captions = {"个 人"};
    // Without union rewards the panel gets a single caption, though the builder for the union tab
    // is still registered below.
    if (!model::getRankRewardData().unionRankReward.empty()) captions.push_back("联 盟");
    const auto panel = tabPanel::createTabPanelNew(
        root, {.board = {.sTitle = "排名奖励", .isBlackRoundRect = true, .closeListener = [this] { destroy(); }},
               .tabCfg = captions});
    // A copy, shortened before the first page is built, because the page builders and the claim
    // button all measure from it.
    area = panel->area;
    area.height -= claimRowHeight;
    const auto tabs = panel->tabPanelGroup;
    tabs->addCreateFunc(personalTab, [this](Group page) { addPersonalPage(page); });
    tabs->addCreateFunc(unionTab, [this](Group page) { addUnionPage(page); });
    tabs->showTabContent(personalTab);
}

void RewardView::addPersonalPage(Group page) const {
    const model::RankRewardData& data = model::getRankRewardData();
    gameUiMod::RankRewardOptions table{
        .area = addPersonalSummary(page, area, data), .lineNum = iconsInRow, .awardItemWidth = iconSize};
    for (const model::PersonBand& band : data.personRankReward)
        table.rankList.push_back({band.firstRank, band.lastRank, band.award});
    gameUiMod::createRankRewardView(page, table);
    addClaimButton(page, &model::RankRewardData::personRewardStatus, &Action::actionGetPersonReward);
}

void RewardView::addUnionPage(Group page) const {
    const model::RankRewardData& data = model::getRankRewardData();
    const Rect rest =
        addSummary(page, area, {{"我的联盟排名 : ", rankText(data.myUnionRank)}, {"当前联盟 : ", unionText(data)}});
    // The bands are copied into the callback, so later drawing doesn't depend on the model's own
    // list.
    const auto drawBand = [page, bands = data.unionRankReward](int position) {
        return newUnionBand(page, bands[position - 1]);
    };
    ui::drawScrollList({.parent = page,
                        .x = rest.center().x,
                        .top = rest.top(),
                        .width = bandWidth,
                        .height = rest.height,
                        .totalMember = static_cast<int>(data.unionRankReward.size()),
                        .addY = 10,
                        .drawViewG = drawBand});
    addClaimButton(page, &model::RankRewardData::unionRewardStatus, &Action::actionGetUnionReward);
}

// The two member pointers choose which status is read and which action is called, so both pages
// share this code.
void RewardView::addClaimButton(Group page, Status status, Claim claim) const {
    // The area already ends above the strip, so the button goes below its bottom edge, 90 / 2 - 8
    // = 37 down.
    const Point place{area.right() - 120, area.bottom() + claimRowHeight / 2 - 8};
    const auto claimControl = gameUiMod::newClaimButton(page, place, {.label = {"领取奖励"}});
    // Reads the status anew on each call; a value captured once would leave the button unchanged
    // after a claim.
    const auto update = [claimControl, status] {
        const RewardStatus now = model::getRankRewardData().*status;
        claimControl.showClaimed(now == RewardStatus::collected);
        claimControl.button->setIsGray(now == RewardStatus::notCollectable);
    };
    const auto showReward = guard([this, update](const Awards& reward) {
        gameUiMod::createCongratulationView({.parent = root, .style = 3, .tAward = reward});
        update();
    });
    claimControl.button->setOnRelease(action(claim, showReward));
    update();
}

void RewardView::destroy() const {
    // The dot stays lit while either reward is ready, for example when the personal one is
    // collected but the union one still waits.
    const model::RankRewardData& data = model::getRankRewardData();
    callAction(&Action::setRewardRedDot,
               data.personRewardStatus == RewardStatus::ready || data.unionRewardStatus == RewardStatus::ready);
    funcCallBack();
    root.remove();
}

}
