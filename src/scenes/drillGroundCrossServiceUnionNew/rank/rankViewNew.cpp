/*
 * Draws the rankings as tabs. The constructor puts up an empty board; load then stores the model's
 * data, replaces that board with a tab panel and registers a builder for each tab. The builders
 * run later and read the stored members, so the data must be in place before a tab is shown. The
 * player and union tabs both turn their source into RankRow lists and share one table drawing
 * path, where a union row also reacts to a tap by asking the scene for its members. The scene then
 * comes back to this view to open the popup with them.
 */
#include "scenes/drillGroundCrossServiceUnionNew/rank/rankViewNew.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/contributeRank.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/ui/lists.hpp"

namespace drillGround::rank {
namespace {

constexpr double tableWidth = 670, rowHeight = 65, medalHeight = 80, tabBarY = 153, conditionShift = 35;
constexpr int personTab = 1, unionTab = 2, contributeTab = 3, medals = 3;
// Offsets from the middle of the table. In a row 670 wide the middle is 335, so the columns are
// centred at x 75, 245, 445 and 595.
const double columns[] = {-260, -90, 110, 260};
const char* const medalColors[] = {"newColor17", "newColor18", "newColor7"};
const char* const positions[] = {"盟主", "副盟主", "精英", "成员"};

double left() { return screenMW() - tableWidth / 2; }

}

// Only flagged rows take a number: flags 0, 1, 0, 1 give none, 1, none, 2. Rows keep their order,
// so a row's index still matches its place in the list.
std::vector<RankRow> personRows(const Json& list) {
    std::vector<RankRow> rows;
    rows.reserve(list.size());
    int hidden = 0;
    for (const Json& row : list) {
        RankRow shown{.rank = row["rank"].count(1),
                      .name = row["name"].string(),
                      .areaId = row["areaId"].integer(),
                      .score = row["score"].count()};
        if (row["isLazy"].integer() == 1) shown.lazyNumber = ++hidden;
        rows.push_back(shown);
    }
    return rows;
}

RankViewNew::RankViewNew(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    // Stands in with the same title and close action until load brings the data, so the screen can
    // be left while the request is still running.
    placeholder = gameUiMod::createNewBoardBgNew(
        root, {.style = 2, .sTitle = "排行榜", .isBlackRect = true, .closeListener = action(&Action::goBack)});
}

void RankViewNew::load(std::shared_ptr<const Json> newPerson, std::shared_ptr<const UnionRanking> newUnion,
                       const std::optional<Json>& contribute, bool signUp, int choice) {
    // Without a root there is nothing to build on, and the stored data stays as it was.
    if (!root) return;
    person = std::move(newPerson);
    tUnion = std::move(newUnion);
    unionContributeRank = contribute;
    isSignUp = signUp;
    seasonChoice = choice;
    // Both the first board and any earlier panel go, so load can run again on a later showing
    // without stacking boards.
    placeholder.remove();
    panel.remove();
    // The order must agree with personTab, unionTab and contributeTab, which count from 1. The
    // contribution tab is last, so leaving it out doesn't shift the others.
    std::vector<std::string> tabs = {"个 人", "联 盟"};
    if (unionContributeRank) tabs.push_back("联盟贡献榜");
    panel = tabPanel::createTabPanelNew(
        root, {.board = {.style = 2, .sTitle = "排行榜", .isBlackRect = true, .closeListener = action(&Action::goBack)},
               .tabCfg = tabs,
               .tabY = tabBarY,
               .isAutoClean = true});
    const auto& menu = panel->tabPanelGroup;
    menu->addCreateFunc(personTab, [this](Group page) { addPersonTab(page); });
    menu->addCreateFunc(unionTab, [this](Group page) { addUnionTab(page); });
    if (unionContributeRank) {
        // Reads the optional without a check, which holds because the tab is registered only when
        // there is a value, and load, which alone sets it, registers the tabs anew.
        menu->addCreateFunc(contributeTab, [this](Group page) {
            gameUiMod::createUnionContributeRankView({.parent = page,
                                                      .data = *unionContributeRank,
                                                      .scoreName = "活动分数",
                                                      .top = panel->area.top() + 10,
                                                      .height = panel->area.height - 20});
        });
    }
    // Comes after the builders are registered, since the first page is made by one of them.
    menu->showTabContent(personTab);
}

void RankViewNew::addPersonTab(Group page) {
    gameUiMod::createDoubleRankView(
        {.gParent = page,
         .area = panel->area,
         // The kit reads of the record whether its second list holds rows: it gets that much, not both lists.
         .rankData = {{"rankLazy", (*person)["rankLazy"].empty() ? Json::array() : Json::array({1})}},
         .seasonChoice = seasonChoice,
         .createRankDetail = [this](const gameUiMod::RankPage& rankPage) {
             // Tabs count from 1 here; with a single list the index is ignored and rankList is
             // used.
             const bool isSecond = rankPage.isDouble && rankPage.tabIndex == 2;
             const Json& record = *person;
             auto rows =
                 std::make_shared<const std::vector<RankRow>>(personRows(record[isSecond ? "rankLazy" : "rankList"]));
             // seasonChoice counts from 0 and tabIndex from 1: choice 0 belongs to tab 1 and
             // choice 1 to tab 2. On the other tab the player's rank and score give way to a
             // notice. A single list is always treated as the player's own.
             const bool isOwn = !rankPage.isDouble || seasonChoice == rankPage.tabIndex - 1;
             const double lineY = rankPage.posY + 80;
             if (isOwn) {
                 // Both are needed: a signed-up player without a myRank entry is shown as not
                 // ranked too.
                 const bool hasRank = isSignUp && record.has("myRank");
                 uiMod::newText(rankPage.group,
                                {hasRank ? text::cat("我的排名：", record["myRank"].count()) : "我的排名：未报名", 24,
                                 "newColor3"})
                     .anchor(0, 0.5)
                     .at(left() + 20, lineY);
                 uiMod::newText(rankPage.group, {text::cat("当前分数：", record["myScore"].count()), 24, "newColor3"})
                     .anchor(1, 0.5)
                     .at(left() + tableWidth - 20, lineY);
             } else {
                 uiMod::newText(rankPage.group, {"圣上未参与此榜单", 24, "newColor3"}).at(screenMW(), lineY);
             }
             double top = lineY + 40;
             // The condition line is drawn only for a positive threshold. It then pushes the
             // column titles and the table down by 35; otherwise they move up into its place.
             if (const Count condition = record["onRankValue"].count(); condition > 0) {
                 uiMod::newText(rankPage.group, {text::cat("上榜条件：个人积分>=", condition), 22, "newColor11"})
                     .at(screenMW(), top);
                 top += conditionShift;
             }
             const std::string titles[] = {"排名", "玩家", "区服", "个人积分"};
             for (int i = 0; const std::string& title : titles)
                 uiMod::newText(rankPage.group, {title, 24, "newColor4"}).at(screenMW() + columns[i++], top + 10);
             addRows(rankPage.group, top + 40, std::move(rows), false);
         }});
}

// The own union's three lines stand at top, top + 38 and top + 76, which leaves room for the
// column titles at top + 130. The rows are copied into RankRow form, with the union id carried
// along for the tap in drawRow.
void RankViewNew::addUnionTab(Group page) {
    const double top = panel->area.top() + 30;
    const UnionRanking& unions = *tUnion;
    const std::string lines[] = {"我的联盟：" + (unions.myUnion.empty() ? std::string("无联盟") : unions.myUnion),
                                 "所在区服：" + func::createAreaTxt(unions.areaId),
                                 isSignUp ? text::cat("当前分数：", unions.myScore) : std::string("当前分数：未报名")};
    for (int i = 0; const std::string& line : lines)
        uiMod::newText(page, {line, 24, "newColor3"}).anchor(0, 0.5).at(left() + 20, top + 38.0 * i++);
    const double titleY = top + 130;
    const std::string titles[] = {"排名", "联盟名称", "区服", "出使分数"};
    for (int i = 0; const std::string& title : titles)
        uiMod::newText(page, {title, 24, "newColor4"}).at(screenMW() + columns[i++], titleY);
    std::vector<RankRow> rows;
    rows.reserve(unions.rankList.size());
    for (const UnionRow& row : unions.rankList)
        rows.push_back({.rank = row.rank,
                        .name = row.unionName,
                        .areaId = row.areaId,
                        .score = row.score,
                        .unionId = row.unionId});
    addRows(page, titleY + 30, std::make_shared<const std::vector<RankRow>>(std::move(rows)), true);
}

// The draw callback holds the rows by shared pointer, since the list may call it after this
// function has returned. The table's height runs from the given top to 10 above the panel area's
// foot.
void RankViewNew::addRows(Group parent, double top, std::shared_ptr<const std::vector<RankRow>> rows, bool isUnion) {
    const int count = static_cast<int>(rows->size());
    ui::drawTableList({.parent = parent,
                       .left = left(),
                       .top = top,
                       .width = tableWidth,
                       .height = panel->area.bottom() - top - 10,
                       .totalMember = count,
                       .rowHeight = rowHeight,
                       .resetRowHeight = [](int index) -> std::optional<double> {
                           // Indexes count from 1, so the first three rows are 80 high and the
                           // rest 65. drawRow works out its height by the same rule; change both
                           // together or the rows overlap or leave gaps.
                           return index <= medals ? std::optional(medalHeight) : std::nullopt;
                       },
                       .drawViewG =
                           [this, rows, count, isUnion](int index) {
                               return drawRow((*rows)[static_cast<std::size_t>(index - 1)], index, count, isUnion);
                           },
                       .isMsg = "暂无排行榜数据"});
}

// Two different numbers steer the look: the place in the list sets the height, to match the table,
// while the row's own rank sets the medal bar and colour. A row of rank 3 in fourth place, for
// example, gets a medal bar in a row 65 high.
Object RankViewNew::drawRow(const RankRow& row, int position, int count, bool isUnion) {
    const Group line = display::newGroup();
    const double height = position <= medals ? medalHeight : rowHeight, middle = height / 2;
    // The lower bound also matters for medalColors, which is indexed with rank - 1 below.
    const bool isMedal = row.rank >= 1 && row.rank <= medals;
    std::string color = "newColor1";
    if (isMedal) {
        const Image bar = imgMod::newImageRect(line, text::cat("assets/unpack/box_bar/rank_bar_new_", row.rank, ".png"),
                                               tableWidth, height - 6)
                              .at(tableWidth / 2, middle);
        color = medalColors[row.rank - 1];
        // The real bar carries the medal of its place; a painted one leaves it to be written.
        if (bar.isStandIn())
            uiMod::newText(line, {text::cat(row.rank), 24, color}).at(tableWidth / 2 + columns[0], middle);
    } else {
        uiMod::newText(line, {text::cat(row.rank), 24}).at(tableWidth / 2 + columns[0], middle);
        // No line under the row whose rank equals the number of rows: of ten rows ranked 1 to 10,
        // ranks 4 to 9 are underlined.
        if (row.rank < count)
            imgMod::newImageRect(line, "assets/unpack/other_new/divide_line.png", tableWidth - 20, 2)
                .at(tableWidth / 2, height - 1);
    }
    // The sign takes the place of the name and the area; the rank and the score are still drawn.
    if (row.lazyNumber) {
        gameUiMod::createLazySign(
            line, {.nModel = position <= medals ? 1 : 0, .nLazyRank = *row.lazyNumber, .width = tableWidth})
            .at(tableWidth / 2, middle);
    } else {
        uiMod::newText(line, {row.name, 22, color}).at(tableWidth / 2 + columns[1], middle);
        const Text area =
            uiMod::newText(line, {func::createAreaTxt(row.areaId), 22, color}).at(tableWidth / 2 + columns[2], middle);
        // The text must be drawn first, because the icon is placed from its measured width: for a
        // text 60 wide, the icon's centre lies 30 + 24 = 54 left of the text's centre.
        if (func::canCreateXuanyuanAreaIcon(row.areaId)) {
            func::createXuanyuanAreaIcon(line, func::getXuanyuanGrade(row.areaId))
                .setScale(0.85)
                .at(area.x() - area.width() / 2 - 24, middle);
        }
    }
    uiMod::newText(line, {text::cat(row.score), 22, color}).at(tableWidth / 2 + columns[3], middle);
    // Player rows have no union id and get no tap.
    if (isUnion) {
        uiMod::touchDelegate(line, action(&Action::openScoreDetailView, row.unionId, row.areaId));
    }
    return line;
}

// Expects the members already sorted, as the model delivers them, and draws them in the given
// order.
Widget<popupMod::PromptBox> RankViewNew::createScoreDetailView(const std::vector<Member>& members) {
    const auto box = popupMod::createPromptBox({.parent = root, .style = 5, .label = {"积分详情"}, .height = 600});
    const Rect room = box->room;
    const double xs[] = {-170, 0, 170};
    const std::string titles[] = {"成员", "职位", "积分"};
    for (int i = 0; const std::string& title : titles)
        uiMod::newText(box->content, {title, 24, "newColor4"}).at(xs[i++], room.top() + 20);
    // The callback copies the members, the width and the column offsets, because rows can be drawn
    // after this function and its caller's list are gone.
    ui::drawScrollList({.parent = box->content,
                        .left = room.left(),
                        .top = room.top() + 50,
                        .width = room.width,
                        .height = room.height - 60,
                        .totalMember = static_cast<int>(members.size()),
                        .rowHeight = 60,
                        .drawViewG = [members, width = room.width, xs](int index) -> Object {
                            const Member& member = members[static_cast<std::size_t>(index - 1)];
                            const Group line = display::newGroup();
                            // Keeps the index into positions within its four names; any other
                            // position leaves the cell blank.
                            const bool isKnown = member.position >= 1 && member.position <= 4;
                            const std::string cells[] = {member.name, isKnown ? positions[member.position - 1] : "",
                                                         text::cat(member.score)};
                            for (int i = 0; const std::string& cell : cells)
                                uiMod::newText(line, {cell, 22}).at(width / 2 + xs[i++], 30);
                            uiMod::createLine(line, {.width = width - 20}).at(width / 2, 59);
                            return line;
                        }});
    return box;
}

}
