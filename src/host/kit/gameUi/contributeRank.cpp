/*
 * Draws a player's own rank and score, the column titles and a scrolling table from one block of
 * JSON. The data is read when the view is built, so newer data needs a new view. Titles and cells
 * share the `columns` offsets, which are measured from the middle of the table.
 */
#include "host/kit/gameUi/contributeRank.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"

namespace gameUiMod {
namespace {

// `headRoom` covers the player's line at 30 and the titles at 80; a view 800 high leaves 690 for
// the table.
constexpr double width = 670, rowHeight = 65, headRoom = 110;
const double columns[] = {-250, 0, 250};

}

Group createUnionContributeRankView(const UnionContributeRankOptions& options) {
    const Group view = display::newGroup(options.parent);
    const Json& data = options.data;
    const Count myRank = data["myRank"].count();
    uiMod::newText(view,
                   {myRank > 0 ? text::cat("我的排名：", myRank) : std::string("我的排名：未上榜"), 24, "newColor3"})
        .anchor(0, 0.5)
        .at(screenMW() - width / 2 + 20, options.top + 30);
    uiMod::newText(view, {text::cat("当前分数：", data["myScore"].count()), 24, "newColor3"})
        .anchor(1, 0.5)
        .at(screenMW() + width / 2 - 20, options.top + 30);
    const std::string titles[] = {"排名", "玩家", options.scoreName};
    for (int i = 0; const std::string& title : titles)
        uiMod::newText(view, {title, 24, "newColor4"}).at(screenMW() + columns[i++], options.top + 80);
    // The rows are copied out so that the drawing callback can hold them by value and reach them
    // by index, after `options` is gone.
    std::vector<Json> rows;
    for (const Json& row : data["rankList"]) rows.push_back(row);
    ui::drawTableList({.parent = view,
                       .left = screenMW() - width / 2,
                       .top = options.top + headRoom,
                       .width = width,
                       .height = options.height - headRoom,
                       .totalMember = static_cast<int>(rows.size()),
                       .rowHeight = rowHeight,
                       .drawViewG = [rows](int index) -> Object {
                           // The list counts its rows from 1, so index 1 is `rows[0]`.
                           const Json& row = rows[static_cast<std::size_t>(index - 1)];
                           const Group line = display::newGroup();
                           imgMod::newKitImage(line, "inset", {width - 10, rowHeight - 8}).at(width / 2, rowHeight / 2);
                           const std::string cells[] = {text::cat(row["rank"].count(1)), row["name"].string(),
                                                        text::cat(row["score"].count())};
                           // A row's origin is its left edge, unlike the titles': the first cell
                           // is at 335 - 250 = 85, which is `screenMW() - 250` on the screen,
                           // under its title.
                           for (int i = 0; const std::string& cell : cells)
                               uiMod::newText(line, {cell, 22}).at(width / 2 + columns[i++], rowHeight / 2);
                           return line;
                       },
                       .isMsg = "暂无排行榜数据"});
    return view;
}

}
