/*
 * Draws a ranking as a one-tab board: a line of column heads over a scrolling list. The
 * constructor only makes the board; load then registers the page's builder and shows the page, and
 * addList fills it with one addRow per entry. Heads and cells share the same column offsets, so
 * changing a constant moves both.
 */
#include "old_scenes/playerFeast/views/rankView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"

namespace playerFeast {
namespace {

constexpr double rowWidth = 660, rowHeight = 80;
// Column positions counted from a row's left edge; with a row 660 wide, 330 is its middle.
constexpr double rankX = 80, nameX = 330, countX = 570;
constexpr const char* podiumColors[] = {"newColor17", "newColor18", "newColor7"};

}

RankView::RankView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    // Closing the board closes the view, so that a ranking that comes after it finds the view gone.
    panel = tabPanel::createTabPanel(
        root, {.board = {.style = 2, .sTitle = "宴席榜", .closeListener = [root = root] { root.remove(); }},
               .tabCfg = {"个人榜"}});
}

void RankView::load(const std::vector<RankEntry>& rankList) {
    // The builder has to be registered before its page is shown, and it holds its own copy of the
    // list, since the caller's may be gone when the page is built.
    panel->tabPanelGroup->addCreateFunc(1, [this, rankList](Group page) { addList(page, rankList); });
    panel->tabPanelGroup->showTabContent(1);
}

void RankView::addList(Group page, const std::vector<RankEntry>& rankList) {
    const Rect area = panel->area;
    const double left = screenMW() - rowWidth / 2;
    for (const auto& [head, x] : {std::pair{"排名", rankX}, {"玩家昵称", nameX}, {"宴请次数", countX}})
        uiMod::newText(page, {head, 24, "newColor2"}).at(left + x, area.top() + 30);
    // List positions count from 1, hence `index - 1`; the entry whose position equals the size is
    // the last.
    ui::drawScrollList(
        {.parent = page,
         .x = screenMW(),
         .top = area.top() + 60,
         .width = rowWidth,
         .height = area.height - 70,
         .totalMember = static_cast<int>(rankList.size()),
         .addY = 6,
         .drawViewG = [this,
                       rankList](int index) { return addRow(rankList[index - 1], index == std::ssize(rankList)); },
         .isMsg = "圣上，暂无相关内容"});
}

/// The first three stand on their bars without a number.
Object RankView::addRow(const RankEntry& entry, bool isLast) {
    const Group row = display::newGroup(root);
    display::newRect(row, rowWidth, rowHeight).setFillColor(Color::black(0.01)).anchor(0, 0);
    // Both bounds matter: the rank minus 1 indexes three colours, so 0 or 4 must take the plain
    // branch.
    const bool isPodium = entry.rank >= 1 && entry.rank <= 3;
    const std::string color = isPodium ? podiumColors[entry.rank - 1] : "newColor1";
    if (isPodium) {
        const Image bar =
            imgMod::newImageRect(row, text::cat("assets/unpack/box_bar/rank_bar_new_", entry.rank, ".png"), rowWidth,
                                 rowHeight)
                .anchor(0, 0);
        gameUiMod::markPlace(bar, row, entry.rank, {rankX, rowHeight / 2});
    } else {
        uiMod::newText(row, {text::cat(entry.rank), 26, color}).at(rankX, rowHeight / 2);
        if (!isLast) imgMod::newImage(row, "assets/unpack/other_new/divide_line.png").at(rowWidth / 2, rowHeight);
    }
    uiMod::newText(row, {entry.name, 26, color}).at(nameX, rowHeight / 2);
    uiMod::newText(row, {text::cat(entry.feastTimes), 26, color}).at(countX, rowHeight / 2);
    return row;
}

}
