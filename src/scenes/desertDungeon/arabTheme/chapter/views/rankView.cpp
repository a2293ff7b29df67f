/*
 * Shows the ranking on a board: a fixed header with the player's own rank and progress, and below
 * it a table of all ranked players. The constructor builds the board, the captions and two empty
 * texts; load fills those texts and draws the table from the data. Table rows keep a shared copy
 * of the ranking and need nothing from the view itself. Headings and cells use the same x values,
 * which keeps the columns in line.
 */
#include "scenes/desertDungeon/arabTheme/chapter/views/rankView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"

namespace desertDungeon::arabChapter {
namespace {

// The first three are distances from the top of the board's area. The table starts at listTop and
// takes what is left below.
constexpr double headerY = 50, columnsY = 115, listTop = 150, rowHeight = 90, medalRowHeight = 110;
constexpr double rankX = 120, nameX = 375, progressX = 630;
// Indexed by rank - 1, so it may be read for ranks 1 to 3 only.
const char* const medalColors[] = {"newColor17", "newColor18", "newColor7"};

// Chapter ids count from 0 while players see them from 1: id 0 reads "第1关".
std::string chapterText(int chapterId) { return text::cat("第", chapterId + 1, "关"); }

}

RankView::RankView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    gView = gameUiMod::createNewBoardBgNew(
        root, {.style = 2, .sTitle = "排行榜", .isShowTopWood = true, .closeListener = [this] { root.remove(); }});
    const double top = gView->area.top();
    uiMod::createFadeBox(gView->content, {.width = 700, .height = 56}).at(screenMW(), top + headerY);
    // Caption and value meet at x = 250, the caption anchored by its right edge and the value by
    // its left, so a longer value grows away from the caption. The progress pair meets at 560 in
    // the same way.
    uiMod::newText(gView->content, {"我的排名 : ", 24, "newColor1"}).anchor(1, 0.5).at(250, top + headerY);
    myRankText = uiMod::newText(gView->content, {"", 24}).anchor(0, 0.5).at(250, top + headerY);
    uiMod::newText(gView->content, {"我的进度：", 24, "newColor1"}).anchor(1, 0.5).at(560, top + headerY);
    myProgressText = uiMod::newText(gView->content, {"", 24, "newColor7"}).anchor(0, 0.5).at(560, top + headerY);
    // The list takes its type from the first pair, so the other two can be plain braces.
    for (const auto& [words, x] : {std::pair{"排名", rankX}, {"玩家", nameX}, {"进度", progressX}})
        uiMod::newText(gView->content, {words, 24, "newColor3"}).at(x, top + columnsY);
}

void RankView::load(const RankData& rankData) {
    if (!gView) return;
    // A rank of 0 stands for a player outside the ranking.
    const bool isRanked = rankData.myRank.number() != 0;
    myRankText.setText(isRanked ? rankData.myRank.string() : "未上榜");
    // A rank that came as a number overwrites the text set just before; one that came as text
    // stays as it was sent.
    if (isRanked && rankData.myRank.isNumber()) myRankText.setText(text::cat(rankData.myRank.count()));
    uiMod::setFontColor(myRankText, isRanked ? "newColor7" : "newColor11");
    myProgressText.setText(chapterText(rankData.curChapterId));
    // One copy of the ranking, which the rows share however long it is.
    const auto rows = std::make_shared<const std::vector<RankRow>>(rankData.rankList);
    const auto total = static_cast<int>(rows->size());
    const double top = gView->area.top() + listTop;
    // The first three rows are 110 high and the rest 90, so the fourth starts at 330. An empty
    // result from resetRowHeight leaves a row at rowHeight.
    ui::drawTableList({.parent = gView->content,
                       .left = 0,
                       .top = top,
                       .width = screenW(),
                       .height = gView->area.bottom() - top,
                       .totalMember = total,
                       .rowHeight = rowHeight,
                       .resetRowHeight = [](int index) -> std::optional<double> {
                           if (index <= 3) return medalRowHeight;
                           return std::nullopt;
                       },
                       .drawViewG = [rows, total](int index) -> Object {
                           const RankRow& row = (*rows)[static_cast<std::size_t>(index - 1)];
                           const int rank = row.rank.integer();
                           const Group line = display::newGroup();
                           // The medal goes by the rank in the data, the height by the place in
                           // the list. The test also guards medalColors, as a rank of 0 or 4 would
                           // fall outside it.
                           const bool isMedal = rank >= 1 && rank <= 3;
                           // Must match resetRowHeight above, or the contents would not be centred
                           // in their row.
                           const double h = index <= 3 ? medalRowHeight : rowHeight;
                           const std::string color = isMedal ? medalColors[rank - 1] : "newColor1";
                           if (isMedal) {
                               imgMod::newImage(line, text::cat("assets/unpack/box_bar/rank_bar_new_", rank, ".png"))
                                   .at(screenMW(), h / 2);
                               // The medal of the bar, with its place on it.
                               imgMod::newKitImage(line, "badge").at(rankX, h / 2);
                               uiMod::newText(line, {text::cat(rank), 26, "newColor1"}).at(rankX, h / 2);
                           } else
                               uiMod::newText(line, {text::cat(rank), 26, "newColor1"}).at(rankX, h / 2);
                           uiMod::newText(line, {row.name, 24, color}).at(nameX, h / 2);
                           uiMod::newText(line, {chapterText(row.chapterId), 24, color}).at(progressX, h / 2);
                           // Parts the plain rows: with 10 players, ranks 4 to 9 get a line, while
                           // the medal bars and the last rank go without.
                           if (!isMedal && rank < total) uiMod::createLine(line, {.width = 660}).at(screenMW(), h - 1);
                           return line;
                       },
                       .isMsg = "暂无排行榜数据"});
}

}
