/*
 * Builds the ranking panel of one race: the player's own rank and growth on top, the column heads,
 * the scrolling rows and a caption at the foot. The panel's single tab creates this content from a
 * copy of the ranking. Header and rows share the same column positions, and one function gives the
 * row heights, so the parts stay aligned.
 */
#include "scenes/wholeRun/rankingView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"
#include "store/settings/activities.hpp"

namespace wholeRun {
namespace {

constexpr int playerRules = 77, unionRules = 91;
constexpr double listWidth = 670, listLeft = (screenW() - listWidth) / 2;
// Measured from the left edge of the list. The rows use them directly, while the header adds
// listLeft because it is placed on the page.
constexpr double rankX = 70, nameX = 300, valueX = 550;
constexpr double headerRoom = 140, footRoom = 60;
constexpr double podiumRowHeight = 80, plainRowHeight = 60;
constexpr std::array podiumColors{"color2", "color20", "color14"};

// Ranks count from 1. Ranks 1 to 3 find a podium colour and get 80, and from rank 4 on there is
// none, which gives 60.
double rowHeightOf(int rank) { return nth(podiumColors, rank) ? podiumRowHeight : plainRowHeight; }

/// `ranked` heads the column of names: the players', or the unions' of the union race.
void addHeader(Group page, const Ranking& ranking, const std::string& measure, const char* ranked, double top) {
    const double y = top + 44;
    imgMod::newImage(page, "assets/unpack/box_new/rank_text_box.png").at(screenMW(), y);
    // A rank that reads as 0 means that the player is not in the ranking, and words replace the
    // number.
    const bool isUnranked = text::toNumber(ranking.myRank) == 0;
    const Rich rank = {{"我的排名："},
                       {.content = isUnranked ? "未上榜" : ranking.myRank, .color = isUnranked ? "color8" : "color3"}};
    // This text is anchored at its left end and the growth at its right end, so longer values grow
    // towards the middle and not out of the list.
    uiMod::richText(page, rank, {.size = 24}).anchor(0, 0.5).at(listLeft + 30, y);
    uiMod::richText(page, {{measure + "："}, {.content = ranking.myGrowth, .color = "color3"}}, {.size = 24})
        .anchor(1, 0.5)
        .at(listLeft + listWidth - 30, y);

    const std::pair<std::string, double> heads[] = {{"排名", rankX}, {ranked, nameX}, {measure, valueX}};
    for (const auto& [words, x] : heads) uiMod::newText(page, {words, 24, "newColor4"}).at(listLeft + x, top + 112);
}

// Positions are relative to the row's own group. The contents are centred on half of
// rowHeightOf(rank), the same height that the list reserves for the row.
Group newRow(Group parent, int rank, const Ranking::Row& entry, bool isLast) {
    const Group row = display::newGroup(parent);
    const double y = rowHeightOf(rank) / 2;
    const auto* podiumColor = nth(podiumColors, rank);
    if (podiumColor) {
        imgMod::newImage(row, text::cat("assets/unpack/box_bar/rank_bar", rank, ".png")).at(listWidth / 2, y);
        imgMod::newImage(row, text::cat("assets/unpack/box_new/rank_", rank, ".png")).at(rankX, y);
        imgMod::newImage(row, text::cat("assets/unpack/num/rank1/", rank, ".png")).at(rankX, y);
    } else {
        uiMod::newText(row, {text::cat(rank), 24, "color1"}).at(rankX, y);
        // Only plain rows get a dividing line, one unit above their lower edge, and the last row
        // goes without. The podium rows have a bar picture instead.
        if (!isLast) uiMod::createLine(row, {.normal = 1, .width = listWidth}).at(listWidth / 2, plainRowHeight - 1);
    }
    const std::string color = podiumColor ? *podiumColor : "color1";
    uiMod::newText(row, {entry.name, 24, color}).at(nameX, y);
    uiMod::newText(row, {entry.value, 24, color}).at(valueX, y);
    return row;
}

void addRows(Group page, const std::vector<Ranking::Row>& rows, Rect area) {
    const int total = static_cast<int>(rows.size());
    // The list takes what the header and the foot leave: an area 900 high gives it 900 - 140 - 60
    // = 700. The draw callback copies the rows, so it does not depend on the caller's vector, and
    // it turns the rank, from 1, into an index from 0.
    ui::drawTableList({.parent = page,
                       .x = screenMW(),
                       .top = area.top() + headerRoom,
                       .width = listWidth,
                       .height = area.height - headerRoom - footRoom,
                       .totalMember = total,
                       .resetRowHeight = rowHeightOf,
                       .drawViewG = [=](int rank) { return newRow(page, rank, rows[rank - 1], rank == total); },
                       .isMsg = "暂无排行榜数据"});
}

}

void addRankingView(Group parent, int kind, const Ranking& ranking) {
    const bool isUnionRace = kind == gConfigure::unionRaceId;
    const auto panel = tabPanel::createTabPanel(parent, {.board = {.style = 2,
                                                                   .sTitle = "冲榜榜单",
                                                                   .bgPath = "assets/unpack/bg/hanlin_bg3.jpg",
                                                                   .alpha = 0.3,
                                                                   .isBlackRoundRect = true,
                                                                   .ruleIndex = isUnionRace ? unionRules : playerRules},
                                                         .tabCfg = {isUnionRace ? "联盟排行" : "个人排行"}});
    // The function captures the ranking and the area by value, because the caller's reference need
    // not outlast this call. It has to be registered before showTabContent(1) asks for the tab.
    panel->tabPanelGroup->addCreateFunc(1, [kind, ranking, isUnionRace, area = panel->area](Group page) {
        const std::string& measure = gSetting::allWholeRunCfg().get(kind).growthName;
        addHeader(page, ranking, measure, isUnionRace ? "联盟" : "玩家", area.top());
        addRows(page, ranking.rows, area);
        uiMod::newText(page, {text::format("活动期间{}增长幅度榜单", measure), 22, "newColor4"})
            .at(screenMW(), area.bottom() - footRoom / 2);
    });
    panel->tabPanelGroup->showTabContent(1);
}

}
