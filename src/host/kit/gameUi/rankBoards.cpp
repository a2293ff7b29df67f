/*
 * Shows season rankings or their rewards on one page or two, and opens a box with the ranking of
 * the areas. The two list views differ only in the record and key they read; both come down to the
 * same layout and view, which leaves the drawing of a page to the caller's builder. The area box
 * opens empty and is filled when the server's reply arrives. The colours of the first three places
 * also decide how high a row is and whether it lies on a bar.
 */
#include "host/kit/gameUi/rankBoards.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/sceneGroup.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "net/dataNetMod.hpp"
#include "net/routeRtUtils.hpp"

namespace gameUiMod {
namespace {

// One caption for each of the tab indices 1 and 2 that DoubleListView goes through.
constexpr std::array listCaptions{"第一榜单", "第二榜单"};
constexpr Size subTabSize{200, 56};
constexpr double subTabsY = 40;

// The box of the areas' ranking.
constexpr double areaBoxHeight = 940, areaListWidth = 560;
constexpr double headerRoom = 120, podiumRowHeight = 76, plainRowHeight = 60;
// Column middles, counted from the left edge of the list. The headings and the rows both use them,
// which keeps them in line.
constexpr double rankX = 60, areaX = 250, scoreX = 470;

// Takes either options struct, as the two share these field names. Only the key of the second list
// differs, and whether that list holds rows decides between one page and two.
DoubleListView::Layout layoutOf(const auto& options, const char* secondList, const Json& record) {
    return {.area = options.area,
            .isDouble = !record[secondList].empty(),
            .seasonChoice = options.seasonChoice,
            .drwaParams = options.drwaParams,
            .tabNormal = options.tabNormal,
            .doubleOffsetY = options.doubleOffsetY,
            .singleOffsetY = options.singleOffsetY};
}

// Counts from 1: places 1 to 3 have a colour and are 76 high, all later ones 60. Drawing and list
// both ask here, so a row's content and its slot agree.
double rowHeightOf(int rank) { return nth(podiumColors, rank) ? podiumRowHeight : plainRowHeight; }

// The look follows the row's position in the list, while the number written comes from its "rank",
// with the position as fallback.
Group newAreaRow(Group parent, int position, const Json& row, bool isLast) {
    const Group line = display::newGroup(parent);
    const double y = rowHeightOf(position) / 2;
    const auto* podiumColor = nth(podiumColors, position);
    const std::string color = podiumColor ? *podiumColor : "newColor1";
    if (podiumColor) {
        imgMod::newImage(line, text::cat("assets/unpack/box_bar/rank_bar_new_", position, ".png"))
            .setSize(areaListWidth, podiumRowHeight - 6)
            .at(areaListWidth / 2, y);
    } else if (!isLast) {
        imgMod::newImage(line, "assets/unpack/other_new/divide_line.png")
            .setSize(areaListWidth, 2)
            .at(areaListWidth / 2, plainRowHeight - 1);
    }
    uiMod::newText(line, {text::cat(row["rank"].integer(position)), 26, color}).at(rankX, y);
    uiMod::newText(line, {func::createAreaTxt(row["areaId"].integer()), 24, color}).at(areaX, y);
    // The whole figure, as the box's head gives the player's own: a shortened one would tell two areas apart by less.
    uiMod::newText(line, {text::cat(row["score"].count()), 24, color}).at(scoreX, y);
    return line;
}

}

// Does nothing for a place past the third.
void markPlace(const Image& bar, Group row, int place, Point at, double size) {
    const auto* color = nth(podiumColors, place);
    if (!color || !bar.isStandIn()) return;
    uiMod::newText(row, {text::cat(place), size, *color}).at(at);
}

namespace {

// Adds to the box's content without clearing it, so it is meant to run once per box.
void fillAreaRank(popupMod::PromptBox& box, const Json& body) {
    const Rect room = box.room;
    // A rank of 0 or less is shown as not ranked, in a colour of its own.
    const int myRank = body["myRank"].integer();
    const Rich rank{
        {"本服排名："},
        {.content = myRank > 0 ? text::cat(myRank) : "未上榜", .color = myRank > 0 ? "newColor7" : "newColor11"}};
    uiMod::richText(box.content, rank, {.size = 24}).anchor(0, 0.5).at(room.left() + 30, room.top() + 30);
    uiMod::richText(box.content,
                    {{"本服霸榜值："}, {.content = text::cat(body["myScore"].count()), .color = "newColor7"}},
                    {.size = 24})
        .anchor(1, 0.5)
        .at(room.right() - 30, room.top() + 30);
    // The content's origin is the middle of the box, so the list begins at -280. The headings add
    // this offset themselves, and the rank column, for one, stands at -220; the rows count from
    // the list's own left edge.
    const double listLeft = -areaListWidth / 2;
    for (const auto& [words, x] : {std::pair{"排名", rankX}, {"区服", areaX}, {"霸榜值", scoreX}})
        uiMod::newText(box.content, {words, 24, "newColor4"}).at(listLeft + x, room.top() + 88);

    const Json rows = body["rankList"];
    const int total = static_cast<int>(rows.size());
    // The list counts positions from 1 and the Json array from 0. The row callback holds its
    // values by copy, so it does not lean on the locals of this function.
    ui::drawTableList({.parent = box.content,
                       .left = listLeft,
                       .top = room.top() + headerRoom,
                       .width = areaListWidth,
                       .height = room.height - headerRoom - 10,
                       .totalMember = total,
                       .resetRowHeight = rowHeightOf,
                       .drawViewG =
                           [content = box.content, rows, total](int position) {
                               return newAreaRow(content, position, rows[position - 1], position == total);
                           },
                       .isMsg = "暂无排行榜数据"});
}

}

DoubleListView::DoubleListView(Group parent, Layout layout, const RankPageBuilder& builder) : View(parent) {
    const Rect area = layout.area;
    // Refers to the constructor's own variables and must not be kept past it.
    const auto pageOf = [&](Group group, int tabIndex) {
        // With the default offsets, an area whose top is at -400 has its page start at -320 under
        // sub-tabs and at -390 without. The bottom of the area stays where it is, so the page
        // loses that height.
        const double posY = area.top() + (layout.isDouble ? layout.doubleOffsetY : layout.singleOffsetY);
        return RankPage{.group = group,
                        .tabIndex = tabIndex,
                        .isDouble = layout.isDouble,
                        .posY = posY,
                        .area = Rect::fromEdges(area.left(), posY, area.right(), area.bottom()),
                        .seasonChoice = layout.seasonChoice,
                        .drwaParams = layout.drwaParams};
    };
    // Returning here leaves `tabs` empty, and that is what isDouble() reads.
    if (!layout.isDouble) {
        func::tryCall(builder, pageOf(display::newGroup(root), 1));
        return;
    }
    const std::string look = text::cat("assets/kit/tab/", layout.tabNormal);
    tabs = tabPanel::createTabMenu(root, {.tabCfg = {listCaptions.begin(), listCaptions.end()},
                                          .x = area.center().x - (subTabSize.width + 20) / 2,
                                          .y = area.top() + subTabsY,
                                          .spacing = subTabSize.width + 20,
                                          .tabSize = subTabSize,
                                          .labelSize = 24,
                                          .defaultFile = look + ".png",
                                          .overFile = look + "_over.png"});
    // These functions hold references to `builder` and `pageOf`, which end with the constructor.
    // They therefore have to be used up and replaced before it returns.
    for (const int tabIndex : {1, 2})
        tabs->addCreateFunc(
            tabIndex, [&builder, &pageOf, tabIndex](Group page) { func::tryCall(builder, pageOf(page, tabIndex)); });
    // Showing 1 and then 2 has both pages built; the last 1 brings the first page back to the
    // front. The choice in seasonChoice has no part in this and is only handed on to the builder.
    for (const int tabIndex : {1, 2, 1}) tabs->showTabContent(tabIndex);
    // The builders were called by now; later taps only switch pages.
    for (const int tabIndex : {1, 2}) tabs->addCreateFunc(tabIndex, {});
}

Widget<DoubleListView> createDoubleRankView(const DoubleRankOptions& options) {
    return makeView<DoubleListView>(options.gParent, layoutOf(options, "rankLazy", options.rankData),
                                    options.createRankDetail);
}

Widget<DoubleListView> createDoubleRewardsView(const DoubleRewardsOptions& options) {
    return makeView<DoubleListView>(options.gParent, layoutOf(options, "rewardsLazy", options.rankReward),
                                    options.createRankRewardDetail);
}

Group createLazySign(Group parent, const LazySignOptions& options) {
    const Group sign = display::newGroup(parent);
    // On a medal bar the band uses another look and is less opaque, 0.55 against 0.75.
    uiMod::createFadeBox(sign, {.normal = options.nModel == 1 ? 2 : 1,
                                .width = options.width,
                                .height = options.height - 8,
                                .alpha = options.nModel == 1 ? 0.55 : 0.75});
    imgMod::newImage(sign, "assets/kit/lazy_mask.png").at(-70, 0);
    uiMod::newText(sign, {text::cat("隐世君主", options.nLazyRank), 24, options.nColor}).anchor(0, 0.5).at(-44, 0);
    return sign;
}

Widget<popupMod::PromptBox> createAreaRankView(const AreaRankOptions& options) {
    const auto box = popupMod::createPromptBox(
        {.parent = options.parent, .style = 5, .label = {"霸榜排名"}, .height = areaBoxHeight});
    // The answer may come after the player has closed the box, so both callbacks test it before
    // they touch it.
    const Fn<void()> close = [box] {
        if (box) box->close();
    };
    const Fn<void(const Json&)> fill = [box](const Json& reply) {
        if (box) fillAreaRank(*box.operator->(), reply["Body"]);
    };
    // An error and a refusal each end in `close`, while only a good reply reaches `fill`. The call
    // does not hold up the return: the caller gets the box before it is filled.
    dataNetMod::callNewServer({.data = roleCommand("RankScore.AreaRank", {{"activityType", options.activityType},
                                                                          {"id", options.id},
                                                                          {"areaId", routeRtUtils::getCurAreaId()}}),
                               .isSend = true,
                               .funcCallBack = fill,
                               .errorAfter = close,
                               .uiTypeCallBack = [close](const Json&) { close(); }});
    return box;
}

Widget<myWidget::Button> createRankScoreBtn(Group parent, const RankScoreBtnOptions& options) {
    // The ids are copied into the closure, but the scene's group is looked up at the tap, so the
    // box opens in the scene shown at that time.
    const auto open = [type = options.activityType, id = options.id] {
        createAreaRankView({.parent = func::getCurrentSceneGroup(), .activityType = type, .id = id});
    };
    if (options.style == 1) return myWidget::newButton(parent, {.label = {"霸榜排名"}, .onRelease = open});
    return myWidget::newButton(parent, {.defaultFile = "assets/kit/rank_score.png", .onRelease = open});
}

}
