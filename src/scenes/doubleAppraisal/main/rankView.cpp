// The personal score ranking: one page, or two tabbed pages when the reply carries the second list.
#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/texts.hpp"
#include "modules/navigation/logicMod.hpp"
#include "scenes/doubleAppraisal/main/view.hpp"
#include "store/settings/activities.hpp"

namespace doubleAppraisal {
namespace {

// Column positions count from a row's left edge. The heading line adds `left` to the same numbers,
// so a change here moves headings and cells together.
constexpr double rowWidth = 670, rowHeight = 70;
constexpr double rankX = 70, areaX = 220, nameX = 400, scoreX = 640;
constexpr double boxHeight = 80, headerHeight = 50;
const std::array<std::string, 3> medalColors = {"newColor17", "newColor18", "newColor7"};

bool usesRunTitle() { return logicMod::getKgState("xuanyuanArea") == 1; }

// `nLazyRank` is the row's running number among the lazy rows and 0 for an ordinary one. Only the
// lazy branch uses it.
Object createRankItem(const Json& row, int nLazyRank) {
    Group item = display::newGroup();
    const int rank = row["rank"].integer();
    // The bounds protect the index into `medalColors`: ranks 1 to 3 give 0 to 2, while a rank of 0
    // or 4 takes the plain colour and a divider line instead of a bar.
    const bool isMedal = rank >= 1 && rank <= 3;
    const std::string color = isMedal ? medalColors[static_cast<std::size_t>(rank - 1)] : "newColor1";
    if (isMedal) {
        imgMod::newImage(item, "assets/unpack/box_bar/rank_bar_new_" + text::cat(rank) + ".png")
            .setSize({rowWidth, rowHeight})
            .anchor(0, 0);
    } else {
        imgMod::newImage(item, "assets/unpack/other_new/divide_line.png").anchor(0.5, 1).at(rowWidth / 2, rowHeight);
    }
    ui::newText(item, {.text = text::cat(rank), .size = 26, .color = color, .x = rankX, .y = rowHeight / 2});
    const bool isLazy = row["isLazy"].integer() == 1;
    if (isLazy) {
        // A lazy row shows this sign in place of the area and the player's name. Its rank and
        // score are drawn as in other rows.
        gameUiMod::createLazySign(
            item, {.nModel = isMedal ? 1 : 0, .nLazyRank = nLazyRank, .nColor = "newColor1", .width = rowWidth})
            .at(rowWidth / 2, rowHeight / 2);
    } else {
        const int areaId = row["areaId"].integer();
        const Text area = ui::newText(
            item, {.text = func::createAreaTxt(areaId), .size = 22, .color = color, .x = areaX, .y = rowHeight / 2});
        // The icon hangs on the measured width of the area text, so the text has to be created
        // first. For a text 80 wide at 220, the icon lands at 220 - 40 - 20 = 160.
        if (func::canCreateXuanyuanAreaIcon(areaId)) {
            func::createXuanyuanAreaIcon(item, func::getXuanyuanGrade(areaId))
                .at(area.x() - area.width() / 2 - 20, rowHeight / 2);
        }
        ui::newText(item, {.text = row["name"].string(), .size = 22, .color = color, .x = nameX, .y = rowHeight / 2});
    }
    const Json& details = row["scoreDetails"];
    const std::string constellation = details["constellation"].string();
    // The longer score needs the area switch on and a constellation that is neither empty nor "0".
    const bool isDetailed = usesRunTitle() && !constellation.empty() && constellation != "0";
    // Both kinds of row pass the same score as `text` and differ in `restoreNumber` and `style`.
    // An original of 1200 with constellation 3 gives "1200 (3)". The right anchor makes scores of
    // different lengths end at the same x.
    ui::newText(item, {.text = text::cat(row["score"].count()),
                       .size = 22,
                       .color = color,
                       .x = scoreX,
                       .y = rowHeight / 2,
                       .anchorX = 1,
                       .restoreNumber = isDetailed ? details["original"].string() + " (" + constellation + ")"
                                                   : text::cat(row["score"].count()),
                       .style = isDetailed ? 2 : 1});
    return item;
}

void createRankDetail(const Json& rankData, const gameUiMod::RankPage& page) {
    const bool isSecond = page.isDouble && page.tabIndex == 2;
    // A single page reads `rankList`, whatever its tab index. `rankLazy` is read just for the
    // second of two tabs.
    const Json list = rankData[isSecond ? "rankLazy" : "rankList"];
    // `seasonChoice` counts from 0 and tabs from 1, so a choice of 1 belongs to tab 2. A single
    // page is the player's own in every case.
    const bool isMine = !page.isDouble || page.tabIndex == rankData["seasonChoice"].integer() + 1;
    const std::string scoreTitle = usesRunTitle() ? gSetting::commonRunTitle() : "个人分数";
    const std::string columnTitle = usesRunTitle() ? gSetting::commonRunTitle() : "活动分数";
    const double left = screenMW() - rowWidth / 2;

    const Group line = display::newGroup(page.group).at(screenMW(), page.posY + boxHeight / 2);
    imgMod::newImage(line, "assets/unpack/box_draw/classify_bg_box_new.png").setSize({rowWidth, boxHeight - 10});
    if (isMine) {
        const Count myRank = rankData["myRank"].count();
        // A rank of 0 or less means that the player is not on the board, and both the text and its
        // colour follow that.
        const Rich mine = {
            {.content = "个人排名："},
            {.content = myRank > 0 ? text::cat(myRank) : "未上榜", .color = myRank > 0 ? "newColor7" : "newColor11"},
            {.content = "    " + scoreTitle + "："},
            {.content = text::cat(rankData["myScore"].count()), .color = "newColor7"}};
        uiMod::richText(line, mine, {.size = 24}).anchor(0.5, 0.5);
    } else {
        ui::newText(line, {.text = "圣上未参与此榜单", .size = 24, .color = "newColor1"});
    }
    const double headerY = page.posY + boxHeight + headerHeight / 2;
    const std::array<std::pair<std::string, double>, 4> headers = {
        {{"排名", rankX}, {"区服", areaX}, {"玩家名字", nameX}, {columnTitle, scoreX - 50}}};
    for (const auto& [title, x] : headers)
        ui::newText(page.group, {.text = title, .size = 24, .color = "newColor3", .x = left + x, .y = headerY});

    std::vector<int> lazyRanks;
    // The numbers are worked out before drawing because the row builder gets just an index and
    // can't count the lazy rows above it. Flags 0, 1, 0, 1 give 0, 1, 0, 2.
    for (int next = 0; const Json& row : list) lazyRanks.push_back(row["isLazy"].integer() == 1 ? ++next : 0);
    const double top = page.posY + boxHeight + headerHeight;
    ui::drawScrollList({.parent = page.group,
                        .left = left,
                        .top = top,
                        .width = rowWidth,
                        .height = page.area.bottom() - top,
                        .totalMember = static_cast<int>(list.size()),
                        .addY = 0,
                        .drawViewG =
                            [list, lazyRanks](int index) {
                                // Row indexes start at 1, hence the - 1 for the vector. The list
                                // and the numbers are captured by value, so the builder doesn't
                                // lean on locals of a function that has returned.
                                return createRankItem(list.nth(index), lazyRanks[static_cast<std::size_t>(index - 1)]);
                            },
                        .isMsg = "暂无排行榜数据"});
}

}

// The callback keeps its own copy of the reply, so a page can be drawn after this method has
// returned and the caller's `body` is gone.
void HubView::openRankView(const Json& body) {
    auto frame = gameUiMod::createNewBoardBgNew(root.parent(), {.style = 2, .sTitle = "排行榜"});
    gameUiMod::createDoubleRankView(
        {.gParent = frame->content,
         .area = frame->area,
         .rankData = body,
         .seasonChoice = body["seasonChoice"].integer(),
         .doubleOffsetY = 80,
         .singleOffsetY = 10,
         .createRankDetail = [body](const gameUiMod::RankPage& page) { createRankDetail(body, page); }});
}

}
