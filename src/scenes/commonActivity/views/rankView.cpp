/*
 * Builds a tabbed panel that ranks players on one page and unions on the other. The constructor
 * takes one copy of the ranking data and hands it to the page builders, so both pages show the
 * same moment. Each builder draws a summary first and gives the table the area that the summary
 * returns. The table draws its headings above a list whose rows use the same column offsets.
 */
#include "scenes/commonActivity/views/rankView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/commonActivity/views/summary.hpp"

namespace commonActivity {
namespace {

constexpr int personalTab = 1, unionTab = 2;
constexpr std::array podiumColors = {"newColor17", "newColor18", "newColor7"};
constexpr double rowWidth = 680, rowHeight = 65, podiumRowHeight = 80, headHeight = 48;
/// From the middle of a row.
constexpr double rankX = -270, nameX = -20, scoreRight = 300;

// Height goes by the place in the list, while newRow picks its look by entry.rank, so the two
// agree as long as a row's position equals its rank.
double heightOfRow(int position) { return nth(podiumColors, position) ? podiumRowHeight : rowHeight; }

Group newRow(Group parent, const model::RankRow& entry, double height, bool isLast) {
    const Group row = display::newGroup(parent).at(rowWidth / 2, height / 2);
    // Null means that the rank has no podium colour; the row then gets the plain colour and a
    // divider in place of the bar and badge.
    const auto* podiumColor = nth(podiumColors, entry.rank);
    const std::string color = podiumColor ? *podiumColor : "newColor4";
    if (podiumColor) {
        imgMod::newImage(row, text::cat("assets/unpack/box_bar/rank_bar_new_", entry.rank, ".png"));
        imgMod::newKitImage(row, "badge").at(rankX, 0);
    } else if (!isLast) {
        // The row's origin is its middle, so height / 2 is its lower edge. The last row has
        // nothing below it to be divided from.
        imgMod::newImage(row, dividerPath).anchor(0.5, 1).at(0, height / 2);
    }
    uiMod::newText(row, {text::cat(entry.rank), 26, podiumColor ? "newColor1" : color}).at(rankX, 0);
    uiMod::newText(row, {entry.name, 26, color}).at(nameX, 0);
    uiMod::newText(row, {text::cat(entry.score), 26, color}).anchor(1, 0.5).at(scoreRight, 0);
    return row;
}

void addTable(Group page, const Rect& area, const std::string& nameHead, const std::vector<model::RankRow>& rows) {
    const Group heads = display::newGroup(page).at(area.center().x, area.top() + headHeight / 2);
    uiMod::createFadeBox(heads, {.normal = 2, .width = area.width, .height = headHeight - 6});
    uiMod::newText(heads, {"排名", 24, "newColor2"}).at(rankX, 0);
    uiMod::newText(heads, {nameHead, 24, "newColor2"}).at(nameX, 0);
    uiMod::newText(heads, {"活动分数", 24, "newColor2"}).anchor(1, 0.5).at(scoreRight, 0);

    // The callback keeps its own copy of the rows, so it can still draw after this call has
    // returned. Positions start at 1, hence rows[position - 1].
    const auto drawRow = [page, rows](int position) {
        return newRow(page, rows[position - 1], heightOfRow(position), position == std::ssize(rows));
    };
    ui::drawTableList({.parent = page,
                       .x = area.center().x,
                       .top = area.top() + headHeight + 4,
                       .width = rowWidth,
                       .height = area.height - headHeight - 4,
                       .totalMember = static_cast<int>(rows.size()),
                       .rowHeight = rowHeight,
                       .resetRowHeight = heightOfRow,
                       .drawViewG = drawRow,
                       .isMsg = true});
}

Rect addUnionSummary(Group page, const Rect& area, const model::RankData& data) {
    return addSummary(page, area,
                      {{"我的联盟 : ", unionText(data)},
                       {"当前排行 : ", rankText(data.myUnionRank)},
                       {"当前分数 : ", data.myUnion.empty() ? "无" : text::cat(data.myUnionScore)}});
}

}

RankView::RankView(Group parent) : View(parent) {
    const model::RankData data = model::getRankData();
    // The settled flag is copied when the view opens, so a settlement that ends later doesn't
    // unlock the union tab until the view is opened again. The personal tab is never held back.
    const auto canShowTab = [isSettled = data.unionSettled](int tab) {
        if (tab != unionTab || isSettled) return true;
        func::prompt("联盟排行正在结算中...");
        return false;
    };
    const auto panel = tabPanel::createTabPanelNew(
        root, {.board = {.titleImage = "rank", .isBlackRoundRect = true, .closeListener = [this] { root.remove(); }},
               .tabCfg = {"个 人", "联 盟"},
               .canShowTab = canShowTab});
    const auto tabs = panel->tabPanelGroup;
    tabs->addCreateFunc(personalTab, [data, area = panel->area](Group page) {
        addTable(page, addPersonalSummary(page, area, data), "玩家昵称", data.personRank);
    });
    tabs->addCreateFunc(unionTab, [data, area = panel->area](Group page) {
        addTable(page, addUnionSummary(page, area, data), "联盟昵称", data.unionRank);
    });
    tabs->showTabContent(personalTab);
}

}
