/*
 * Shows one tripod's ranking by time held and the current day's damage goals in two tabs. The
 * ranking page draws at once from the model, which the scene fills before it calls load, while the
 * goals page sends its own request and draws on success. A claim goes out through the delegate
 * together with its card, and the scene then calls updateTabRedPoint to refresh the second tab.
 */
#include "scenes/championChinaNew1/damageRank/view.hpp"

#include <memory>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/areas.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"

namespace championChinaNew1::damageRank {
namespace {

constexpr double rowHeight = 80, ownPanelHeight = 60, headingsHeight = 44;
const char* const topColors[] = {"newColor17", "newColor18", "newColor7"};

}

DamageRankView::DamageRankView(Group parent, Delegate<Action> delegate, int showTabId)
    : ActivityView(parent, delegate), showTabId(showTabId) {
    const auto panel = tabPanel::createTabPanelNew(
        root, {.board = {.style = 2, .titleImage = "rank", .closeListener = action(&Action::goBack)},
               .tabCfg = {"占鼎时长", "伤害成就"}});
    area = panel->area;
    tabs = panel->tabPanelGroup;
}

void DamageRankView::load() {
    tabs->addCreateFunc(1, [this](Group page) { createMemberRank(page); });
    tabs->addCreateFunc(2, [this](Group page) { createDamageAchievement(page); });
    tabs->showTabContent(showTabId);
    updateTabRedPoint();
}

void DamageRankView::updateTabRedPoint() {
    const Model* model = callAction(&Action::model);
    // Without a model the flag is switched off. Before the achievement reply getRedPoint gives 0,
    // which also means off.
    tabs->setRoundNum(2, model && model->getRedPoint() == 1);
}

void DamageRankView::createMemberRank(Group page) {
    const Model* model = callAction(&Action::model);
    if (!model) return;
    const DamageRank& rank = model->getMemberRank();
    // Half of each block is added in turn to reach its centre. With area.y at 100, the player's
    // own line is at 130, the headings at 182, and the list starts at 204 and takes the rest of
    // the area.
    double y = area.y + ownPanelHeight / 2;
    const bool isRanked = rank.myRank > 0;
    const Rich mine = {{.content = "我的排名："},
                       {.content = isRanked ? text::cat(rank.myRank) : std::string("未上榜"),
                        .color = isRanked ? "newColor7" : "newColor11"}};
    uiMod::richText(page, mine, {.size = 24}).anchor(0, 0.5).at(area.x + 30, y);
    uiMod::newText(page, {"占领时长：" + timelib::formatTime(rank.myOccupyTime), 24, "newColor1"})
        .anchor(1, 0.5)
        .at(area.right() - 30, y);
    y += ownPanelHeight / 2 + headingsHeight / 2;
    // Measured from the left edge of the area: the headings add area.x, while the rows use the
    // values as they are, since the list itself is placed at area.x.
    const std::vector<double> columns = {80, 240, 440, area.width - 100};
    const char* headings[] = {"排名", "玩家昵称", "区服", "占领时长"};
    for (int i = 0; i < 4; ++i) uiMod::newText(page, {headings[i], 22, "newColor3"}).at(area.x + columns[i], y);
    y += headingsHeight / 2;
    const double width = area.width;
    // The drawer holds copies of the rows, the columns and the width, and no reference to the view
    // or the model, so it can run after this method has returned.
    ui::drawTableList(
        {.parent = page,
         .left = area.x,
         .top = y,
         .width = width,
         .height = area.bottom() - y,
         .totalMember = static_cast<int>(rank.rankList.size()),
         .rowHeight = rowHeight,
         .drawViewG = [list = std::make_shared<const decltype(rank.rankList)>(rank.rankList), columns,
                       width](int index) -> Object {
             const auto& entry = (*list)[static_cast<std::size_t>(index - 1)];
             const Group row = display::newGroup();
             // The index counts from 1, so rows 1 to 3 map to topColors 0 to 2 and later rows take
             // newColor1. Position decides this, not the entry's rankIndex.
             const bool isTop = index <= 3;
             const std::string color = isTop ? topColors[index - 1] : "newColor1";
             const double size = index == 1 ? 28 : 24;
             if (isTop) {
                 const Image bar =
                     imgMod::newImage(row, text::cat("assets/unpack/box_bar/rank_bar_new_", index, ".png"));
                 bar.at(width / 2, rowHeight / 2);
                 gameUiMod::markPlace(bar, row, index, {columns[0], rowHeight / 2});
             } else {
                 uiMod::newText(row, {text::cat(entry.rankIndex), 24, "newColor1"}).at(columns[0], rowHeight / 2);
                 uiMod::createLine(row, {.width = width - 40}).at(width / 2, rowHeight - 2);
             }
             uiMod::newText(row, {entry.name, size, color}).at(columns[1], rowHeight / 2);
             // The text is kept because its width places the icon. With a width of 120 the icon
             // goes to 440 - 60 - 20 = 360, which is 20 units left of the text's edge.
             const Text server = uiMod::newText(row, {"【" + func::createAreaTxt(entry.areaId) + "】", size, color})
                                     .at(columns[2], rowHeight / 2);
             if (func::canCreateXuanyuanAreaIcon(entry.areaId)) {
                 func::createXuanyuanAreaIcon(row, func::getXuanyuanGrade(entry.areaId))
                     .at(columns[2] - server.width() / 2 - 20, rowHeight / 2);
             }
             uiMod::newText(row, {timelib::formatTime(entry.occupyTime), size, color}).at(columns[3], rowHeight / 2);
             return row;
         },
         .isMsg = "暂无排行榜数据"});
}

void DamageRankView::createDamageAchievement(Group page) {
    callAction(&Action::request_enterDamageAchievement, guard([this, page] {
        const Model* model = callAction(&Action::model);
        // The model or the page may be gone by the time the reply arrives.
        if (!model || !page) return;
        // The list starts 10 lower and is 10 shorter, so its bottom edge stays on that of the
        // area.
        achievement::createEntryList({.parent = page,
                                      .area = {area.x, area.y + 10, area.width, area.height - 10},
                                      .entries = model->getDamageAchievement().dayList,
                                      .isMsg = true,
                                      .onClaim = [this](const Entry& entry, Ref<achievement::EntryCard> card) {
                                          if (entry.state != achievement::claimable) return;
                                          // The card travels with the id so that the scene can
                                          // switch this very card to claimed once the reward
                                          // arrives.
                                          callAction(&Action::requset_getAchievementReward, entry.id, card);
                                      }});
    }));
}

}
