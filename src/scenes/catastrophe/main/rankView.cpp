/*
 * Builds the rank pop-up and the band with the player's own rank and score, which the reward
 * pop-up draws too. The view has a single tab, whose builder puts the band on top, the column
 * heads under it and a table below them. Rows are drawn one at a time from a copy of the list.
 */
#include "scenes/catastrophe/main/rankView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"

namespace catastrophe {
namespace {

constexpr double listWidth = 680;
constexpr double tallRow = 80, row = 65;
// Indexed by rank less one, so it may be read for ranks 1 to 3 only.
constexpr const char* rankColors[] = {"newColor17", "newColor18", "newColor7"};

}

Group addRankHeader(Group parent, double y, Count myRank, Count myScore) {
    const Group header = display::newGroup(parent);
    ui::newSprite9Image(
        {.group = header, .path = "assets/unpack/box_draw/classify_bg_box_new.png", .width = 680, .height = 90});
    // Zero or a negative rank means that the player is not on the list: 0 gives "未上榜", 12 gives
    // "12".
    const std::string rankText = myRank > 0 ? text::cat(myRank) : std::string("未上榜");
    uiMod::richText(header,
                    {{.content = "我的排名：", .color = "newColor2"}, {.content = rankText, .color = "newColor7"}},
                    {.size = 28})
        .anchor(0, 0.5)
        .at(-300, 0);
    uiMod::richText(
        header, {{.content = "积分：", .color = "newColor2"}, {.content = text::cat(myScore), .color = "newColor7"}},
        {.size = 28})
        .anchor(0, 0.5)
        .at(60, 0);
    // The children are placed from the band's middle, so moving the group centres them all on the
    // screen.
    header.at(screenMW(), y);
    return header;
}

RankView::RankView(Group parent, const RankRecord& record) : View(parent) {
    const Widget<tabPanel::TabPanel> panel =
        tabPanel::createTabPanelNew(root, {.board = {.style = 2,
                                                     .sTitle = "排行榜",
                                                     .isNotSecondBottom = true,
                                                     .closeListener = [this] { root.remove(); }},
                                           .tabCfg = {"个人榜"}});
    const Rect area = panel->area;
    // The builder is kept by the panel, so it holds its own copies of the area and the record
    // instead of the constructor's reference.
    panel->tabPanelGroup->addCreateFunc(1, [area, record](Group page) {
        addRankHeader(page, area.top() + 55, record.personRank.myRank, record.personRank.myScore);
        const double headsY = area.top() + 130;
        const std::pair<const char*, double> heads[] = {{"排名", 110}, {"玩家昵称", 330}, {"积分", 620}};
        for (const auto& [caption, x] : heads) uiMod::newText(page, {caption, 28, "newColor5"}).at(x, headsY);
        const std::vector<RankRecord::Row> list = record.personRank.list;
        // Rows are numbered from 1, hence the index less one. The list is held by value because
        // the table keeps this function.
        const auto drawRow = [list](int index) -> Object {
            const RankRecord::Row& entry = list[static_cast<std::size_t>(index - 1)];
            // The place in the list sets the height, while the rank sets the bar and the colour.
            // If a tie gives the fourth entry rank 3, it has the bar of rank 3 in a row of 65.
            const double height = index <= 3 ? tallRow : row;
            const Group line = display::newGroup({});
            const bool isTop = entry.rank >= 1 && entry.rank <= 3;
            const char* color = isTop ? rankColors[entry.rank - 1] : "newColor1";
            if (isTop) {
                const Image bar =
                    imgMod::newImage(line, text::cat("assets/unpack/box_bar/rank_bar_new_", entry.rank, ".png"))
                        .at(listWidth / 2, height / 2);
                gameUiMod::markPlace(bar, line, entry.rank, {75, height / 2});
            } else {
                uiMod::newText(line, {text::cat(entry.rank), 26, "newColor1"}).at(75, height / 2);
                // The line lies on the row's lower edge, so the last row goes without.
                if (index < static_cast<int>(list.size()))
                    imgMod::newImage(line, "assets/unpack/other_new/divide_line.png").at(listWidth / 2, height);
            }
            uiMod::newText(line, {entry.name, 26, color}).at(295, height / 2);
            uiMod::newText(line, {text::cat(entry.score), 26, color}).anchor(1, 0.5).at(630, height / 2);
            return line;
        };
        // The table starts 30 under the heads and ends 30 above the bottom inset, since the 60
        // taken off covers both gaps. The heights given here must match those in `drawRow`, or
        // rows would overlap or stand apart.
        ui::drawTableList(
            {.parent = page,
             .x = screenMW(),
             .top = headsY + 30,
             .width = listWidth,
             .height = screenH() - EX_B() - headsY - 60,
             .totalMember = static_cast<int>(list.size()),
             .resetRowHeight = [](int index) -> std::optional<double> { return index <= 3 ? tallRow : row; },
             .drawViewG = drawRow,
             .isMsg = true});
    });
    panel->tabPanelGroup->showTabContent(1);
}

}
