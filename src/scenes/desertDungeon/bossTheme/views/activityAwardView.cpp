/*
 * Builds the reward pop-up: load chooses the outer tabs, each page puts the player's rank and
 * damage above a rank table, and a block that lists boxes gets inner tabs for both. Pages are made
 * by create functions handed to the tab panels, which may run after load has returned, so each
 * captures its own copy of the data. Positions on the pages derive from area, which load sets
 * before it shows a tab.
 */
#include "scenes/desertDungeon/bossTheme/views/activityAwardView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rewardLists.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/mappings/readers.hpp"
#include "scenes/desertDungeon/bossTheme/bossTexts.hpp"
#include "scenes/desertDungeon/bossTheme/model.hpp"

namespace desertDungeon {
namespace {

constexpr double headerHeight = 90;
constexpr double innerTabsHeight = 70;
constexpr double rowWidth = 670;
constexpr double boxTipHeight = 60;
constexpr int itemsInRow = 4;
// The step is width plus gap, so the grid's gaps come out at 90 - 80 = 10.
constexpr double itemWidth = 80, itemStep = 90;
constexpr int scoreKind = 1, scoreId = 66;

bool isScore(const AwardTuple& award) { return award.bigType == scoreKind && award.smallType == scoreId; }

const Json& rowAwards(const Json& row) { return row["award"]; }

/// The row's score, the first desert score tuple, if it has one.
std::optional<Count> rowScore(const Json& row) {
    // A score of 0 is still a score here; only a row without such a tuple gives nullopt, which
    // addRankTable relies on.
    for (const AwardTuple& award : readAwards(rowAwards(row))) {
        if (isScore(award)) return award.count();
    }
    return std::nullopt;
}

/// A kind of treasure box: its picture, its name and a note, and its items in rows of four.
Group boxCard(const Json& box, bool isCurrent) {
    // Current and older boxes keep their items under different keys, so isCurrent must match the
    // kind of list the server sent.
    const Awards awards = readAwards(isCurrent ? box["awardList"] : box["award"]);
    // Rounds up: 5 items give (5 + 3) / 4 = 2 rows, and an empty list still takes one, so the card
    // keeps its shape. With 2 rows the height is 150 + 180 = 330, of which the background fills
    // 320.
    const int rows = std::max<int>(1, (static_cast<int>(awards.size()) + itemsInRow - 1) / itemsInRow);
    const double height = 150 + itemStep * rows;
    const Group card = display::newGroup({});
    ui::newSprite9Image({.group = card,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = rowWidth,
                         .height = height - 10,
                         .anchorX = 0,
                         .anchorY = 0});
    imgMod::newImage(card, "assets/scene/desert_dungeon/boss_fight/box_bg.png").setScale(0.5).at(80, 70);
    imgMod::newImage(card, boss::boxPicture(box["boxIconId"])).setScale(0.5).at(80, 70);
    uiMod::newText(card, {box["name"].string("秘境宝箱"), 26, "newColor3"}).anchor(0, 0.5).at(160, 50);
    std::string note;
    if (isCurrent && mappings::readFlag(box["isRandomAward"])) note = "（开启后随机获得1种道具）";
    // Older boxes go by luck: minScore 50 reads as "幸运值50及以上", while 0 or less marks the
    // guaranteed box that needs none.
    if (!isCurrent)
        note = box["minScore"].count() <= 0 ? std::string("保底宝箱")
                                            : text::cat("幸运值", box["minScore"].count(), "及以上");
    if (!note.empty()) uiMod::newText(card, {note, 22, "newColor7"}).anchor(1, 0.5).at(rowWidth - 24, 50);
    uiMod::createLine(card, {.width = rowWidth - 40}).at(rowWidth / 2, 120);
    headMod::newAwardGrid(card, awards,
                          {.item = {.width = itemWidth},
                           .numOfLine = itemsInRow,
                           .gap = itemStep - itemWidth,
                           .rowGap = itemStep - itemWidth})
        .setAnchorChildren(false)
        .at(70, 175);
    return card;
}

}

Ref<BossAwardView> BossAwardView::init(Group parent, Delegate<Action> delegate) {
    return makeView<BossAwardView>(parent, delegate);
}

void BossAwardView::load(const BossRewards& rewards) {
    // An absent, null or empty cross block counts as no cross-server boss and leaves the local tab
    // alone.
    const bool hasCross = rewards.crossReward.isObject() && !rewards.crossReward.empty();
    std::vector<std::string> tabs =
        hasCross ? std::vector<std::string>{"跨服首领", "本服首领"} : std::vector<std::string>{"本服首领"};
    panel = tabPanel::createTabPanelNew(
        root,
        {.board = {.style = 2, .sTitle = "活动奖励", .closeListener = [this] { root.remove(); }}, .tabCfg = tabs});
    area = panel->area;
    const Json local = rewards.localReward;
    const Json cross = rewards.crossReward;
    if (hasCross) {
        panel->tabPanelGroup->addCreateFunc(1, [this, cross](Group page) { addRewardPage(page, cross); });
        panel->tabPanelGroup->addCreateFunc(2, [this, local](Group page) { addRewardPage(page, local); });
    } else {
        panel->tabPanelGroup->addCreateFunc(1, [this, local](Group page) { addRewardPage(page, local); });
    }
    // Tab numbers start at 1, and the create functions must be set before this call. With both
    // tabs, 1 is cross-server and 2 local; alone, the local tab is 1, so the test on hasCross
    // keeps 2 from being asked for.
    panel->tabPanelGroup->showTabContent(hasCross && !rewards.isShowCrossTab ? 2 : 1);
}

void BossAwardView::addRewardPage(Group page, const Json& block) {
    const Count rank = block["myRank"].count();
    const Rich header = {{.content = "我的排名 : "},
                         {.content = boss::getRankStr(rank, true), .color = "newColor3"},
                         {.content = "      输出伤害 : "},
                         {.content = boss::getScoreStr(boss::readAmount(block["myScore"])), .color = "newColor3"}};
    uiMod::richText(page, header, {.size = 24}).anchor(0.5, 0.5).at(screenMW(), area.top() + headerHeight / 2);
    const double top = area.top() + headerHeight;
    const Json& boxes = block["crossBoxReward"];
    // Without boxes the rank table starts right below the header, at area.top() + 90; with them
    // the inner tabs take 70 more and both tables start at area.top() + 160.
    if (!boxes.isArray() || boxes.empty()) return addRankTable(page, block["rankReward"], top);

    auto inner = tabPanel::createTabMenu(
        page, {.tabCfg = {"排行奖励", "秘境宝箱"}, .x = screenMW() - 90, .y = top + innerTabsHeight / 2});
    const Json rows = block["rankReward"];
    inner->addCreateFunc(1, [this, rows, top](Group tab) { addRankTable(tab, rows, top + innerTabsHeight); });
    inner->addCreateFunc(2, [this, boxes = boxes, top](Group tab) { addBoxTable(tab, boxes, top + innerTabsHeight); });
    inner->showTabContent(1);
}

void BossAwardView::addRankTable(Group page, const Json& rows, double top) {
    // "积分 : " shows on every row, 0 where a row has none, once any row has a score.
    bool hasScore = false;
    for (const Json& row : rows.items()) hasScore = hasScore || rowScore(row).has_value();
    gameUiMod::RankRewardOptions table{
        .area = {area.x, top, area.width, area.bottom() - top}, .lineNum = itemsInRow + 1, .awardItemWidth = 86};
    for (const Json& row : rows.items()) {
        // firstRank doubles as the default for lastRank: a row with firstRank 4 and no lastRank
        // covers rank 4 alone.
        const Count from = row["firstRank"].count();
        Awards awards;
        // Score tuples leave the item list because the score is shown as text in extra; kept here
        // they would appear twice.
        for (const AwardTuple& award : readAwards(rowAwards(row)))
            if (!isScore(award)) awards.push_back(award);
        gameUiMod::RankReward reward{.firstRank = static_cast<int>(from),
                                     .lastRank = static_cast<int>(row["lastRank"].count(from)),
                                     .award = std::move(awards)};
        if (hasScore)
            reward.extra = {{.content = text::cat("积分 : ", rowScore(row).value_or(0)), .color = "newColor7"}};
        table.rankList.push_back(std::move(reward));
    }
    gameUiMod::createRankRewardView(page, table);
}

// The layout follows the switch at the moment the tab is built.
void BossAwardView::addBoxTable(Group page, const Json& boxes, double top) {
    // Read once and captured, so that cards drawn later while scrolling keep the same layout as
    // the tip below.
    const bool isCurrent = logicMod::getKgState("desertBossKillerCave") == 1;
    const double listBottom = area.bottom() - boxTipHeight;
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = top,
                        .width = rowWidth,
                        .height = listBottom - top,
                        .totalMember = static_cast<int>(boxes.size()),
                        .drawViewG = [shared = std::make_shared<const Json>(boxes), isCurrent](int index) -> Object {
                            // The list counts from 1, the array from 0: index 1 draws items()[0].
                            // The shared copy keeps the boxes alive for as long as the list may
                            // ask for cards.
                            return boxCard(shared->items()[static_cast<std::size_t>(index - 1)], isCurrent);
                        },
                        .isMsg = true});
    const std::string tip = isCurrent ? "首领击败者在秘境提升探索度，带回秘境宝箱，所有玩家可领取"
                                      : "击败跨服首领，可通过沙漠秘境随机开启其中一种宝箱";
    uiMod::newText(page, {tip, 22, "newColor7", rowWidth, Align::center})
        .anchor(0.5, 0.5)
        .at(screenMW(), listBottom + boxTipHeight / 2);
}

}
