/*
 * Draws the final battle's ranking as cards and the occupation ranking as rows under a strip of
 * tripod tabs. Building a page sends a request, and the drawing happens in its success callback,
 * which reads the result back from the model. The row drawers own shared copies of the lists, so
 * rows drawn later do not depend on what the model holds by then.
 */
#include "scenes/championChinaNew1/championshipRank/view.hpp"

#include <memory>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/tabStrip.hpp"

namespace championChinaNew1::championshipRank {
namespace {

constexpr double cardHeight = 130, rowHeight = 80, ownPanelHeight = 60, headingsHeight = 44;
constexpr const char* emptyNote = "暂无排行榜数据";
const char* const topColors[] = {"newColor17", "newColor18", "newColor7"};

// The thunder case has to come before the plain death case, since both have isDead set. Thunder
// counts just together with isDead: an entry with isDieByThunder but without isDead still shows
// its remaining blood.
std::string bloodLine(const TripodRankEntry& entry) {
    const std::string blood = numlib::formatYiWanNZNew(entry.lastRemainBlood);
    if (entry.isDead && entry.isDieByThunder) return "最后回合血量：遭遇天劫";
    if (entry.isDead) return "最后回合血量：" + blood;
    return "剩余血量：" + blood;
}

}

RankView::RankView(Group parent, Delegate<Action> delegate, int showTabId)
    : ActivityView(parent, delegate), showTabId(showTabId) {
    const auto panel = tabPanel::createTabPanelNew(
        root, {.board = {.style = 2, .titleImage = "rank", .closeListener = action(&Action::goBack)},
               .tabCfg = {"问鼎榜", "占领榜"},
               .isAutoClean = true});
    area = panel->area;
    tabs = panel->tabPanelGroup;
}

void RankView::load() {
    tabs->addCreateFunc(1, [this](Group page) { createTripodRank(page); });
    tabs->addCreateFunc(2, [this](Group page) { createPvPDamageRank(page); });
    tabs->showTabContent(showTabId);
}

void RankView::createTripodRank(Group page) {
    callAction(&Action::request_EnterRank, guard([this, page] {
        const Model* model = callAction(&Action::model);
        // The reply arrives after the call, so by then the scene may have dropped its model or the
        // tab its page.
        if (!model || !page) return;
        // The row drawer, however often the list copies it, shares one copy of the ranking.
        const auto list = std::make_shared<const std::vector<TripodRankEntry>>(model->getTripodRank());
        // Rows are 138 high for a card of 130, which leaves a gap of 8 between cards.
        ui::drawTableList(
            {.parent = page,
             .left = area.x,
             .top = area.y + 10,
             .width = area.width,
             .height = area.height - 10,
             .totalMember = static_cast<int>(list->size()),
             .rowHeight = cardHeight + 8,
             .drawViewG = [this, list](int index) -> Object {
                 // The list counts rows from 1, so index 1 reads element 0.
                 const TripodRankEntry& entry = (*list)[static_cast<std::size_t>(index - 1)];
                 const Group card = display::newGroup();
                 ui::newSprite9Image({.group = card,
                                      .path = "assets/unpack/box_draw/minister_list_box.png",
                                      .width = area.width - 20,
                                      .height = cardHeight,
                                      .x = area.width / 2,
                                      .y = cardHeight / 2});
                 // The picture goes by the server's rankIndex, not by the row's position. Ranks 1
                 // to 3 have one; other values, 0 included, are written as a number.
                 if (entry.rankIndex >= 1 && entry.rankIndex <= 3) {
                     imgMod::newImage(card, text::cat("assets/unpack/other_new/rank1_", entry.rankIndex, ".png"))
                         .at(70, cardHeight / 2);
                 } else {
                     uiMod::newText(card, {text::cat(entry.rankIndex), 32, "newColor2"}).at(70, cardHeight / 2);
                 }
                 // A missing areaId becomes 0 before the area text is made.
                 const Rich line = {
                     {.content = "【" + func::createAreaTxt(entry.areaId.value_or(0)) + "】", .color = "newColor11"},
                     {.content = entry.name}};
                 uiMod::richText(card, line, {.size = 24}).anchor(0, 0.5).at(140, 32);
                 uiMod::newText(card, {text::cat("九州争霸存活回合：", entry.fightRounds), 22, "newColor4"})
                     .anchor(0, 0.5)
                     .at(140, 70);
                 uiMod::newText(card, {bloodLine(entry), 22, "newColor4"}).anchor(0, 0.5).at(140, 104);
                 return card;
             },
             .isMsg = emptyNote});
    }));
}

void RankView::createPvPDamageRank(Group page) {
    // The strip is built when the reply for tripod 1 arrives. The ranking in that reply is not
    // read here, as each tripod tab sends its own request when it is built.
    callAction(&Action::request_EnterPVPRank, 1, guard([this, page] {
        if (!page) return;
        std::vector<std::string> names;
        // A row without a name is labelled with its id, so the strip keeps one tab for each table
        // row.
        for (const component::TripodRow& row : component::tripodTypeCfg())
            names.push_back(row.name.empty() ? text::cat(row.id) : row.name);
        const auto strip = createTabStrip(page, names, area);
        // The tab number is passed on as the tripod id, which relies on the table holding ids 1,
        // 2, 3 and so on in order. With nine rows, tab 9 requests tripod 9.
        for (int id = 1; id <= static_cast<int>(names.size()); ++id)
            strip->addCreateFunc(id, [this, id](Group tab) { createSingleDamageRank(tab, id); });
        strip->showTabContent(1);
    }));
}

void RankView::createSingleDamageRank(Group page, int tripodId) {
    callAction(&Action::request_EnterPVPRank, tripodId, guard([this, page] {
        const Model* model = callAction(&Action::model);
        if (!model || !page) return;
        // The model's single slot for this ranking was filled just before this callback ran, so it
        // holds the reply to this tripod's request.
        const DamageRank& rank = model->getDamageRank();
        // y steps from the centre of one block to the next. If the strip ends at 200, the player's
        // own line sits at 230, the headings at 282, and the list starts at 304.
        double y = area.y + tabStripHeight + ownPanelHeight / 2;
        const bool isRanked = rank.myRank > 0;
        const Rich mine = {{.content = "我的排名："},
                           {.content = isRanked ? text::cat(rank.myRank) : std::string("未上榜"),
                            .color = isRanked ? "newColor7" : "newColor11"}};
        uiMod::richText(page, mine, {.size = 24}).anchor(0, 0.5).at(area.x + 30, y);
        uiMod::newText(page, {"占领时间：" + timelib::formatTime(rank.myOccupyTime), 24, "newColor1"})
            .anchor(1, 0.5)
            .at(area.right() - 30, y);
        y += ownPanelHeight / 2 + headingsHeight / 2;
        // These are positions on the page; the drawer subtracts area.x, since its row group starts
        // at the list's left edge.
        const double columns[] = {area.x + 80, area.x + area.width / 2, area.right() - 120};
        const char* headings[] = {"排名", "玩家昵称", "占领时间"};
        for (int i = 0; i < 3; ++i) uiMod::newText(page, {headings[i], 22, "newColor3"}).at(columns[i], y);
        y += headingsHeight / 2;
        // The drawer takes its own copy of the rows, because the next tripod's reply overwrites
        // the ranking that rank refers to.
        ui::drawTableList({.parent = page,
                           .left = area.x,
                           .top = y,
                           .width = area.width,
                           .height = area.bottom() - y,
                           .totalMember = static_cast<int>(rank.rankList.size()),
                           .rowHeight = rowHeight,
                           .drawViewG = [list = std::make_shared<const std::vector<DamageRankEntry>>(rank.rankList),
                                         columns, this](int index) -> Object {
                               const DamageRankEntry& entry = (*list)[static_cast<std::size_t>(index - 1)];
                               const Group row = display::newGroup();
                               // Top styling goes by row position, not by rankIndex, which also
                               // keeps topColors[index - 1] within its three elements. From row 4
                               // on, the server's rankIndex is written instead of the bar.
                               const bool isTop = index <= 3;
                               const std::string color = isTop ? topColors[index - 1] : "newColor1";
                               const double size = index == 1 ? 28 : 24;
                               if (isTop) {
                                   const Image bar = imgMod::newImage(
                                       row, text::cat("assets/unpack/box_bar/rank_bar_new_", index, ".png"));
                                   bar.at(area.width / 2, rowHeight / 2);
                                   gameUiMod::markPlace(bar, row, index, {columns[0] - area.x, rowHeight / 2});
                               } else {
                                   uiMod::newText(row, {text::cat(entry.rankIndex), 24, "newColor1"})
                                       .at(columns[0] - area.x, rowHeight / 2);
                                   uiMod::createLine(row, {.width = area.width - 40}).at(area.width / 2, rowHeight - 2);
                               }
                               uiMod::newText(row, {entry.name, size, color}).at(columns[1] - area.x, rowHeight / 2);
                               uiMod::newText(row, {timelib::formatTime(entry.occupyTime), size, color})
                                   .at(columns[2] - area.x, rowHeight / 2);
                               return row;
                           },
                           .isMsg = emptyNote});
    }));
}

}
