/*
 * Draws two panels for the walk: the ranking, and the rewards for steps and for rank. Both keep
 * the reply as JSON in data and let shared kit code lay out the pages, which calls back into
 * createRankDetail or createRankRewardDetail with a page's area and tab index. Tab index 2 selects
 * the second list in both panels, and belongs decides whether the player is in the list shown.
 * Claims go through actions, and the button changes to its claimed look only in the action's
 * callback. Closing either panel calls refreshView and clears the root in its callback.
 */
#include "scenes/9YearSilkroad/views/rankView.hpp"

#include <array>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/rewardLists.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/tabPanel.hpp"
#include "layer/roleInfoLayer.hpp"
#include "lib/common/display.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"

namespace silkRoad {
namespace {

// Indexed by position - 1, so it must hold an entry for each of the three places that heightAt and
// addRow treat as medal places.
constexpr std::array medalColors = {"newColor17", "newColor18", "newColor7"};
constexpr double rowHeight = 60, medalRowHeight = 80, barHeight = 50, headsHeight = 40;
/// From the left edge of a row.
constexpr double rankX = 60, areaX = 200, nameX = 380, scoreX = 560;
constexpr int achieveTab = 1, rankRewardTab = 2;
// Values of getState for the rank reward: 0 greys the button, 1 leaves it active, 2 shows it as
// claimed from the start.
constexpr int nothingToClaim = 0, claimable = 1, claimed = 2;
constexpr double achieveRowBase = 200, iconPitch = 100;

// Positions count from 1. The list spaces its rows by this and addRow draws to the same height, so
// both must keep using it or rows would overlap or leave gaps.
double heightAt(int position) { return position <= 3 ? medalRowHeight : rowHeight; }

/// Each marked row is numbered among the marked rows of its list.
Json withLazyRanks(const Json& rows) {
    // The number is stored in the row itself because addRow sees one row at a time and cannot
    // count the marked ones before it. For rows marked 0, 1, 0, 1, the second gets nLazyRank 1 and
    // the fourth gets 2, while the others are copied unchanged.
    Json numbered = Json::array();
    int lazy = 0;
    for (const Json& row : rows) {
        Json copy = row;
        if (row["isLazy"].integer() == 1) copy.set("nLazyRank", ++lazy);
        numbered.push(copy);
    }
    return numbered;
}

// A single list counts as the player's own whatever the season choice. With two lists, choice 0
// matches tab 1 and choice 1 matches tab 2, since tabs count from 1.
bool belongs(const gameUiMod::RankPage& page, int seasonChoice) {
    return !page.isDouble || page.tabIndex == seasonChoice + 1;
}

}

// Both panels use this bar, and the caller places the returned group. A player outside the list
// gets only the notice, with no rank or score. Inside it, a rank of 0 is shown as "未上榜" in another
// colour, and the score still follows.
Group myRankBar(Group parent, bool isInList, Count myRank, const std::string& scoreText) {
    const Group bar = display::newGroup(parent);
    uiMod::createFadeBox(bar, {.normal = 1, .width = 640, .height = barHeight - 6});
    if (!isInList) {
        uiMod::newText(bar, {"圣上未参与此榜单", 24, "newColor1"});
        return bar;
    }
    const Rich line{{.content = "我的排名："},
                    myRank > 0 ? RichSegment{.content = text::cat(myRank), .color = "newColor3"}
                               : RichSegment{.content = "未上榜", .color = "newColor11"},
                    {.content = "    前进格数："},
                    {.content = scoreText, .color = "newColor3"}};
    uiMod::richText(bar, line, {.size = 24});
    return bar;
}

// ---- The ranking

RankView::RankView(Group parent, Delegate<Action> delegate, Json body)
    : ActivityView(parent, delegate), data(std::move(body)) {
    // Numbering has to come before the rank view is created, because createRankDetail takes its
    // rows from data and addRow reads nLazyRank from them.
    data.set("rank", withLazyRanks(data["rank"]));
    data.set("rankLazy", withLazyRanks(data["rankLazy"]));
    const auto board = gameUiMod::createNewBoardBgNew(
        root, {.style = 2, .sTitle = "排行榜", .closeListener = [this] {
                   callAction(&Action::refreshView, guard([this] { common::cleanGroups(root); }));
               }});
    gameUiMod::createDoubleRankView(
        {.gParent = root,
         .area = board->area,
         .rankData = data,
         .seasonChoice = data["seasonChoice"].integer(),
         .createRankDetail = [this](const gameUiMod::RankPage& page) { createRankDetail(page); }});
}

// Stacks the page from posY downwards: the player's bar takes 50, the heads 40, and the list
// starts 4 below, at posY + 94, filling what remains to the bottom of the area. The heads and the
// rows share the same column offsets from the left edge, so a column is moved in one constant.
void RankView::createRankDetail(const gameUiMod::RankPage& page) {
    const double x = page.area.center().x;
    const bool isIn = belongs(page, data["seasonChoice"].integer());
    myRankBar(page.group, isIn, data["myRank"].count(), text::cat(data["myScore"].count()))
        .at(x, page.posY + barHeight / 2);
    const double width = std::min(page.area.width, 680.0);
    const Group heads = display::newGroup(page.group).at(x - width / 2, page.posY + barHeight + headsHeight / 2);
    const std::pair<const char*, double> columns[] = {
        {"排名", rankX}, {"区服", areaX}, {"玩家名称", nameX}, {"前进格数", scoreX}};
    for (const auto& [head, at] : columns) uiMod::newText(heads, {head, 24, "newColor2"}).at(at, 0);

    // The list callback captures these rows by value, since it can be called after this method has
    // returned.
    const Json rows = page.tabIndex == 2 ? data["rankLazy"] : data["rank"];
    const double top = page.posY + barHeight + headsHeight + 4;
    ui::drawTableList(
        {.parent = page.group,
         .x = x,
         .top = top,
         .width = width,
         .height = page.area.bottom() - top,
         .totalMember = static_cast<int>(rows.size()),
         .rowHeight = rowHeight,
         .resetRowHeight = [](int position) { return std::optional<double>(heightAt(position)); },
         .drawViewG = [this, rows, width](int position) { return addRow(rows[position - 1], position, width); },
         .isMsg = "暂无排行榜数据"});
}

// Coordinates inside the row start at its top left corner, and position counts from 1. The
// position comes from the place in the list, not from a rank field in the row.
Object RankView::addRow(const Json& row, int position, double width) {
    const double height = heightAt(position);
    const Group line = display::newGroup(root);
    // Null from the fourth place on. This one pointer chooses both the text colour and the look: a
    // picture bar with a place mark for the top three, or a plain number with a divider below.
    const char* const* medal = position <= 3 ? &medalColors[position - 1] : nullptr;
    const std::string color = medal ? *medal : "newColor1";
    if (medal) {
        const Image bar = imgMod::newImageRect(line, text::cat("assets/unpack/box_bar/rank_bar_new_", position, ".png"),
                                               width, height - 4)
                              .anchor(0, 0.5)
                              .at(0, height / 2);
        gameUiMod::markPlace(bar, line, position, {rankX, height / 2});
    } else {
        uiMod::newText(line, {text::cat(position), 26, color}).at(rankX, height / 2);
        imgMod::newImage(line, "assets/unpack/other_new/divide_line.png").anchor(0.5, 1).at(width / 2, height);
    }
    const int areaId = row["areaId"].integer();
    // For a marked row the sign takes the place of the area and name, while the score is still
    // drawn after it. The sign's number comes from withLazyRanks, with 1 as the fallback.
    if (row["isLazy"].integer() == 1) {
        gameUiMod::createLazySign(line, {.nModel = position <= 3 ? 1 : 0,
                                         .nLazyRank = row["nLazyRank"].integer(1),
                                         .width = width,
                                         .height = height - 10})
            .at(width / 2, height / 2);
    } else {
        uiMod::newText(line, {func::createAreaTxt(areaId), 24, color}).at(areaX, height / 2);
        if (func::canCreateXuanyuanAreaIcon(areaId))
            func::createXuanyuanAreaIcon(line, func::getXuanyuanGrade(areaId))
                .setScale(0.85)
                .at(areaX - 80, height / 2);
        uiMod::newText(line, {row["name"].string(), 24, color}).at(nameX, height / 2);
    }
    uiMod::newText(line, {numlib::formatYiWanNZNew(row["score"].number()), 24, color}).at(scoreX, height / 2);
    // A nearly invisible rectangle makes the full row touchable, including the gaps between the
    // texts. It is made last but sent to the back, so it does not lie over the contents.
    const Shape touch = display::newRect(line, width, height).anchor(0, 0).setFillColor(Color::black(1)).setAlpha(0.01);
    touch.setHitTestable(true);
    touch.toBack();
    // The handler keeps its own userId and areaId, because it runs long after the row reference
    // passed to this method has ended.
    uiMod::touchDelegate(touch, [userId = row["userId"], areaId] {
        commonLayer::createRoleInfoLayerNew({.roleId = userId, .areaId = areaId, .isCross = true, .isCanVisit = true});
    });
    return line;
}

// ---- The rewards

RewardView::RewardView(Group parent, Delegate<Action> delegate, Json body)
    : ActivityView(parent, delegate), data(std::move(body)), myStep(data["myStep"].count()) {
    // The initialisers read myStep from data, as body has already been moved from by then. That
    // relies on data being declared before myStep in the class.
    const auto panel = tabPanel::createTabPanelNew(
        root,
        {.board = {.style = 2,
                   .sTitle = "活动奖励",
                   .alpha = 0.6,
                   .closeListener =
                       [this] { callAction(&Action::refreshView, guard([this] { common::cleanGroups(root); })); }},
         .tabCfg = {"成就奖励", "排行奖励"}});
    const auto tabs = panel->tabPanelGroup;
    const Rect area = panel->area;
    tabs->addCreateFunc(achieveTab, [this, area](Group page) { addAchieveTab(page, area); });
    tabs->addCreateFunc(rankRewardTab, [this, area](Group page) { addRankRewardTab(page, area); });
    // Both builders are registered before a tab is shown, so the first tab has its content
    // function ready.
    tabs->showTabContent(achieveTab);
}

// The achievements are fetched when this tab is built. The shared vector keeps them alive for the
// row callback after this method ends.
void RewardView::addAchieveTab(Group page, Rect area) {
    const auto achievements = std::make_shared<std::vector<Achievement>>(callAction(&Action::getAchieveData));
    ui::drawScrollList(
        {.parent = page,
         .x = area.center().x,
         .top = area.top() + 10,
         .width = 680,
         .height = area.height - 20,
         .totalMember = static_cast<int>(achievements->size()),
         .addY = 10,
         .drawViewG = [this, achievements](int index) { return addAchieveRow((*achievements)[index - 1], 680); },
         .isMsg = true});
}

// The box grows with its icons: one line gives 200, two lines give 300. The lower bound of 1 keeps
// an achievement without rewards at 200 instead of shrinking it to 100.
Object RewardView::addAchieveRow(const Achievement& achievement, double width) {
    const int lines = std::max(1, uiMod::gridRows(std::ssize(achievement.rewards)));
    const double height = achieveRowBase + (lines - 1) * iconPitch;
    const Group row = display::newGroup(root);
    imgMod::newImageRect(row, "assets/unpack/box_draw/minister_list_box.png", width, height).anchor(0, 0);
    // Reaching the step exactly is enough: with 50 of 50 the progress turns to the reached colour
    // and the button is not greyed.
    const bool isReached = myStep >= achievement.step;
    const Rich title{{.content = text::cat("累计向前行进", achievement.step, "格")},
                     {.content = text::cat("（", myStep, "/", achievement.step, "）"),
                      .color = isReached ? "newColor3" : "newColor1"}};
    uiMod::richText(row, title, {.size = 26}).anchor(0, 0.5).at(30, 35);
    // A long list makes the icons near the window; the first one stands at the grid's origin.
    headMod::newAwardGrid(row, achievement.rewards, {.item = {.width = 86}, .numOfLine = 4, .gap = iconPitch - 86})
        .setAnchorChildren(false)
        .at(75, 120);
    const Point claimAt{width - 110, height / 2 + 20};
    const auto claim =
        gameUiMod::newClaimButton(row, claimAt, {.normal = 17, .label = {"领 取"}}, achievement.isGet == 1);
    // The handler copies step and claim, so it does not hold on to the achievement reference. The
    // claimed look waits for the action's callback.
    claim.button->setOnRelease([this, step = achievement.step, claim] {
        callAction(&Action::getAchieveAward, step, guard([claim] { claim.showClaimed(); }));
    });
    claim.button->setIsGray(!isReached);
    return row;
}

void RewardView::addRankRewardTab(Group page, Rect area) {
    gameUiMod::createDoubleRewardsView(
        {.gParent = page,
         .area = area,
         .rankReward = data["rankReward"],
         .seasonChoice = data["seasonChoice"].integer(),
         .createRankRewardDetail = [this](const gameUiMod::RankPage& detail) { createRankRewardDetail(detail); }});
}

void RewardView::createRankRewardDetail(const gameUiMod::RankPage& page) {
    const double x = page.area.center().x;
    const bool isIn = belongs(page, data["seasonChoice"].integer());
    myRankBar(page.group, isIn, data["myRank"].count(), text::cat(myStep)).at(x, page.posY + barHeight / 2);
    // The reply's bands are turned into the kit's own type. A band that lacks firstRank or
    // lastRank is read as rank 1.
    std::vector<gameUiMod::RankReward> bands;
    for (const Json& band : data["rankReward"][page.tabIndex == 2 ? "rewardsLazy" : "rewards"]) {
        bands.push_back({.firstRank = band["firstRank"].integer(1),
                         .lastRank = band["lastRank"].integer(1),
                         .award = readAwards(band["award"])});
    }
    // The bottom 100 of the page is kept free of the reward list, and the claim button is centred
    // in it, 50 above the edge.
    constexpr double buttonRoom = 100;
    const double top = page.posY + barHeight + 10;
    gameUiMod::createRankRewardView(
        page.group, {.area = {page.area.left(), top, page.area.width, page.area.bottom() - top - buttonRoom},
                     .rankList = bands,
                     .lineNum = 5});
    const Point claimAt{x, page.area.bottom() - buttonRoom / 2};
    const int getState = data["rankReward"]["getState"].integer();
    const auto claim =
        gameUiMod::newClaimButton(page.group, claimAt, {.normal = 17, .label = {"领取奖励"}}, getState == claimed);
    claim.button->setOnRelease([this, claim] {
        // The new state is written into data as well as onto the button. A page built later reads
        // getState from data, so without the write it would offer the reward again.
        callAction(&Action::getRankAward, guard([this, claim] {
            data.edit("rankReward").set("getState", claimed);
            claim.showClaimed();
        }));
    });
    claim.button->setIsGray(getState == nothingToClaim);
    // There is one getState for both lists, so the button and its stamp are hidden on the list the
    // player is not in. Otherwise the same reward would appear on both pages.
    if (!isIn) {
        claim.stamp.setVisible(false);
        claim.button.setVisible(false);
    }
}

}
