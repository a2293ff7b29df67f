/*
 * Builds the leaderboard panel with a personal and a team tab from one `RankRecord`. `RankView`
 * registers a function for each tab and then opens the personal one. Both tabs stack the player's
 * own line, the headings and a table from the top down, and both turn their data into `Row`
 * values, so `addTable` and `drawRow` serve either. The functions hold copies of the record,
 * because they can run after the constructor's reference is gone.
 */
#include "scenes/dragonVeinTeam/main/rankView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/texts.hpp"

namespace dragonVeinTeam {
namespace {

// These follow the order of the names in `tabCfg`, counted from 1.
constexpr int personTab = 1, teamTab = 2;
constexpr double rowWidth = 670, medalRowHeight = 80, rowHeight = 65, boxHeight = 80, headerHeight = 50;
// Measured from the left edge of a row. The headings use the same values, which keeps them above
// their columns.
constexpr double rankX = 70, areaX = 220, nameX = 410, scoreX = 600;
constexpr double gradeScale = 0.85;
const std::array<std::string, 3> medalColours = {"newColor17", "newColor18", "newColor7"};

// One shape for both tables. Team rows leave the last two fields at their defaults.
struct Row {
    Count rank = 1;
    int areaId = 1;
    std::string name;
    Count score = 0;
    bool isLazy = false;
    int nLazyRank = 0;
};

/// Rows 1 to 3 of the list are taller; ranks 1 to 3 lie on their bars.
Object drawRow(const Row& row, int position, int rows) {
    // Height goes by position and the medal look by rank, and the two can differ: a fourth row
    // with rank 3 is 65 high but still has a bar. The height must match what `addTable` reports
    // for the same index.
    const double height = position <= 3 ? medalRowHeight : rowHeight, y = height / 2;
    const bool isMedal = row.rank >= 1 && row.rank <= 3;
    // The range check on the rank keeps this index between 0 and 2. A rank of zero or less falls
    // back to the plain colour.
    const std::string colour = isMedal ? medalColours[static_cast<std::size_t>(row.rank - 1)] : "newColor1";
    Group group = display::newGroup();
    if (isMedal) {
        const Image bar = imgMod::newImage(group, "assets/unpack/box_bar/rank_bar_new_" + text::cat(row.rank) + ".png")
                              .anchor(0, 0)
                              .setSize({rowWidth, height});
        gameUiMod::markPlace(bar, group, row.rank, {rankX, y});
    } else {
        uiMod::newText(group, {text::cat(row.rank), 26, "newColor1"}).at(rankX, y);
        // A row whose rank equals the number of rows draws no line, as with rank 20 of 20.
        if (row.rank < rows)
            imgMod::newImage(group, "assets/unpack/other_new/divide_line.png").anchor(0.5, 1).at(rowWidth / 2, height);
    }
    // The sign takes the place of area and name. The score below is drawn for both kinds of row.
    if (row.isLazy) {
        gameUiMod::createLazySign(group, {.nModel = row.rank <= 3 ? 1 : 0,
                                          .nLazyRank = row.nLazyRank,
                                          .nColor = "newColor1",
                                          .width = rowWidth,
                                          .height = 60})
            .at(rowWidth / 2, y);
    } else {
        const Text area = uiMod::newText(group, {func::createAreaTxt(row.areaId), 22, colour}).at(areaX, y);
        if (func::canCreateXuanyuanAreaIcon(row.areaId)) {
            // The text is centred on its x, so half its width leads to its left edge, and the
            // icon's centre lies 24 beyond. A text 80 wide at 220 puts the icon at 220 - 40 - 24 =
            // 156.
            func::createXuanyuanAreaIcon(group, func::getXuanyuanGrade(row.areaId))
                .setScale(gradeScale)
                .at(area.x() - area.width() / 2 - 24, y);
        }
        uiMod::newText(group, {row.name, 24, colour}).at(nameX, y);
    }
    const Text score =
        uiMod::newText(group, {numlib::formatYiWanNZNew(static_cast<double>(row.score)), 24, colour}).at(scoreX, y);
    // The text shows a formatted score, so the full number is passed along with it.
    ui::setRestoreNumber(score, row.score);
    return group;
}

// `top` and `bottom` are both measured in the parent, and the table fills the space between them.
void addTable(Group parent, double top, double bottom, std::vector<Row> rows) {
    const int count = static_cast<int>(rows.size());
    // Rows are drawn through a callback, which therefore holds its own copy of them. Its index
    // starts at 1, hence the `index - 1`. Indexes 1 to 3 are 80 high and those from 4 on are 65.
    ui::drawTableList(
        {.parent = parent,
         .left = screenMW() - rowWidth / 2,
         .top = top,
         .width = rowWidth,
         .height = bottom - top,
         .totalMember = count,
         .rowHeight = rowHeight,
         .resetRowHeight = [](int index) -> std::optional<double> { return index <= 3 ? medalRowHeight : rowHeight; },
         .drawViewG = [rows,
                       count](int index) { return drawRow(rows[static_cast<std::size_t>(index - 1)], index, count); },
         .isMsg = "暂无排行榜数据"});
}

void addOwnLine(Group parent, double y, const Rich& line) {
    const Group box = display::newGroup(parent).at(screenMW(), y);
    imgMod::newImage(box, "assets/unpack/box_draw/classify_bg_box_new.png").setSize({rowWidth, boxHeight - 10});
    uiMod::richText(box, line, {.size = 24}).anchor(0.5, 0.5);
}

// Row positions start at the table's left edge but the parent's do not, so `left` is added to
// each.
void addHeads(Group parent, double y, const std::array<std::string, 4>& heads) {
    const double left = screenMW() - rowWidth / 2;
    const std::array<double, 4> xs = {rankX, areaX, nameX, scoreX};
    for (std::size_t at = 0; at < heads.size(); ++at)
        uiMod::newText(parent, {heads[at], 24, "newColor3"}).at(left + xs[at], y);
}

void createPersonView(const RankRecord& record, const gameUiMod::RankPage& page) {
    // Only the second tab of a double page shows the lazy list. A single page uses the main list
    // whatever its tab index.
    const Json& list = page.isDouble && page.tabIndex == 2 ? record.rankLazy : record.list;
    // `seasonChoice` counts from 0 and the tabs from 1, so choice 0 belongs to tab 1 and choice 1
    // to tab 2. On the other tab the player has no rank, and a notice replaces it. A single page
    // always counts as the player's.
    const bool isMine = !page.isDouble || record.seasonChoice.integer() == page.tabIndex - 1;
    if (isMine) {
        const auto [rank, colour] = rankText(record.myRank);
        addOwnLine(page.group, page.posY + boxHeight / 2,
                   {{.content = "我的排名："},
                    {.content = rank, .color = colour},
                    {.content = "    我的通关数："},
                    {.content = numlib::formatYiWanNZNew(static_cast<double>(record.myPassed)), .color = "newColor7"}});
    } else {
        addOwnLine(page.group, page.posY + boxHeight / 2, {{.content = "圣上未参与此榜单"}});
    }
    addHeads(page.group, page.posY + boxHeight + headerHeight / 2, {"排名", "区服", "玩家", "通关数"});
    std::vector<Row> rows;
    int lazies = 0;
    for (const Json& row : list) {
        const bool isLazy = row["isLazy"].integer() == 1;
        // Lazy rows are numbered among themselves in list order: lazy, normal, lazy gives 1, 0, 2.
        // The list must therefore be read from front to back.
        rows.push_back({.rank = row["rank"].count(1),
                        .areaId = row["areaId"].integer(1),
                        .name = row["name"].string(),
                        .score = row["score"].count(),
                        .isLazy = isLazy,
                        .nLazyRank = isLazy ? ++lazies : 0});
    }
    // The table starts below the own line and the headings, at `posY` + 80 + 50.
    addTable(page.group, page.posY + boxHeight + headerHeight, page.area.bottom(), std::move(rows));
}

// Laid out like the personal page, but with no inner tabs, so its top comes from the area itself
// plus a margin of 10.
void createTeamView(Group page, Rect area, const RankRecord::TeamRank& teamRank) {
    const auto [rank, colour] = rankText(teamRank.myTeamRank);
    const double top = area.top() + 10;
    addOwnLine(
        page, top + boxHeight / 2,
        {{.content = "队伍排名："},
         {.content = rank, .color = colour},
         {.content = "    队伍分数："},
         {.content = numlib::formatYiWanNZNew(static_cast<double>(teamRank.myTeamScore)), .color = "newColor7"}});
    addHeads(page, top + boxHeight + headerHeight / 2, {"排名", "区服", "队伍名", "队伍总积分"});
    std::vector<Row> rows;
    for (const TeamRankRow& row : teamRank.teamList)
        rows.push_back({.rank = row.rank, .areaId = row.areaId, .name = row.name, .score = row.score});
    addTable(page, top + boxHeight + headerHeight, area.bottom(), std::move(rows));
}

}

// Zero or less means that the player or team is not ranked. The second value is the colour for the
// text.
std::pair<std::string, std::string> rankText(Count rank) {
    if (rank > 0) return {text::cat(rank), "newColor7"};
    return {"未上榜", "newColor11"};
}

RankView::RankView(Group parent, const RankRecord& record) : View(parent) {
    // Closing removes the view's root, and the panel with it, since the panel is built inside that
    // group.
    auto panel = tabPanel::createTabPanelNew(
        root,
        {.board = {.style = 2, .sTitle = "排行榜", .isLongBottom = true, .closeListener = [this] { root.remove(); }},
         .tabCfg = {"个人排行", "队伍排行"},
         .isAutoClean = true});
    const Rect area = panel->area;
    // The function gets the page's group when the tab is built. `record` and `area` are captured
    // by value for that reason.
    panel->tabPanelGroup->addCreateFunc(personTab, [record, area](Group page) {
        const Json rankData = {{"list", record.list}, {"rankLazy", record.rankLazy}};
        gameUiMod::createDoubleRankView({.gParent = page,
                                         .area = area,
                                         .rankData = rankData,
                                         .seasonChoice = record.seasonChoice.integer(),
                                         .drwaParams = rankData,
                                         .tabNormal = 23,
                                         .createRankDetail = [record](const gameUiMod::RankPage& rankPage) {
                                             // The detail page is drawn from the captured record.
                                             // It makes no use of the `rankData` and `drwaParams`
                                             // given above.
                                             createPersonView(record, rankPage);
                                         }});
    });
    panel->tabPanelGroup->addCreateFunc(teamTab,
                                        [record, area](Group page) { createTeamView(page, area, record.teamRank); });
    // Comes last, because a tab can only be shown once its function is registered.
    panel->tabPanelGroup->showTabContent(personTab);
}

}
