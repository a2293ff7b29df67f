/*
 * Builds the ranking screen as a panel of main tabs, each holding a row of sub-tabs. A sub-tab's
 * builder asks the scene for its data through an Action, and the reply draws a table into that
 * sub-tab's own group, so the lists share no state beyond the panel and its area, `room`. The four
 * lists go through addList and reloadData, which pick columns, cells and footer by kind; the
 * battle reports take their own path through reloadReport. The star list alone also has a worship
 * control, which updateMobState replaces when its state changes.
 */
#include "scenes/crossBattle/views/rank/rankView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "store/contests.hpp"

namespace crossBattle::rank {
namespace {

constexpr double subTabRow = 80, titleRow = 40, rowHeight = 80, footerHeight = 110, reportHeight = 210;
constexpr double reportWidth = 690;
constexpr Size markSize{70, 46};
// Indexed by rank - 1, so it serves ranks 1 to 3 and nothing beyond.
const std::string rankColors[] = {"newColor17", "newColor18", "newColor7"};

struct Column {
    std::string title;
    double x;
};

// Pairs each title with the x at the same position. The positions are read unchecked, so there may
// be at most four titles when isFour is set and three otherwise: the second of three titles stands
// at 375, the second of four at 250.
std::vector<Column> columnsOf(bool isFour, const std::vector<std::string>& titles) {
    const std::vector<double> xs = isFour ? std::vector<double>{90, 250, 440, 620} : std::vector<double>{110, 375, 620};
    std::vector<Column> columns;
    for (std::size_t i = 0; i < titles.size(); ++i) columns.push_back({titles[i], xs[i]});
    return columns;
}

/// From the end of sign-up to the end of the award period, both included.
bool offersActivityTab() {
    const auto& activity = gConfigure::crossBattle().activity;
    const ServerStamp now = timelib::getCurrentStamp();
    // The state is tested as well as the dates, so with noCycle the tab stays away even if the
    // stored dates surround the present.
    return activity.activityState != gConfigure::noCycle && activity.joinEndDate <= now && now <= activity.awardEndDate;
}

}

RankView::RankView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    // Asked once, because the captions below and the numbers under which the builders are
    // registered must agree. The tabs are not rearranged if the period begins or ends while the
    // screen is open.
    const bool hasActivity = offersActivityTab();
    const std::vector<std::string> tabs =
        hasActivity ? std::vector<std::string>{"活动榜", "区服榜"} : std::vector<std::string>{"区服榜"};
    panel = tabPanel::createTabPanelNew(root, {.board = {.style = 2,
                                                         .sTitle = "排行榜",
                                                         .isNotBottom = false,
                                                         .isLongBottom = true,
                                                         .closeListener = action(&Action::goBack)},
                                               .tabCfg = tabs});
    // Set before any tab is shown, since addSubTabs and the lists place everything by it.
    room = panel->area;
    // Kept as a value because the areas' tabs are registered under number 2 beside the activity's
    // and under number 1 when they stand alone.
    const auto areaTabs = [this](Group page) {
        addSubTabs(page, {"积分榜", "战绩榜", "战报"},
                   {[this](Group sub) { addList(sub, List::score); }, [this](Group sub) { addList(sub, List::win); },
                    [this](Group sub) {
                        // The reply draws into `sub`, so the callback is guarded by that group and
                        // not by the whole view.
                        callAction(&Action::beforeRank, ::guard(sub, [this, sub](const std::vector<ReportRow>& rows) {
                            reloadReport(sub, rows);
                        }));
                    }});
    };
    if (hasActivity) {
        panel->tabPanelGroup->addCreateFunc(1, [this](Group page) {
            addSubTabs(
                page, {"个人排行", "本服明星"},
                {[this](Group sub) { addList(sub, List::person); }, [this](Group sub) { addList(sub, List::star); }});
        });
        panel->tabPanelGroup->addCreateFunc(2, areaTabs);
    } else {
        panel->tabPanelGroup->addCreateFunc(1, areaTabs);
    }
    // Comes last, when every tab has its builder registered.
    panel->tabPanelGroup->showTabContent(1);
}

// Captions and builders belong together by position, so both lists need the same length and order.
void RankView::addSubTabs(Group page, const std::vector<std::string>& captions, std::vector<Fn<void(Group)>> builders) {
    const auto menu = tabPanel::createTabMenu(page, {.tabCfg = captions,
                                                     .x = room.left() + 110,
                                                     .y = room.top() + subTabRow / 2,
                                                     .spacing = 180,
                                                     .tabSize = {170, 56}});
    // The menu counts its tabs from 1 and the vector from 0: tab 1 gets builders[0], tab 3 gets
    // builders[2].
    for (int tab = 1; tab <= static_cast<int>(builders.size()); ++tab)
        menu->addCreateFunc(tab, builders[static_cast<std::size_t>(tab - 1)]);
    menu->showTabContent(1);
}

// Sends the request that belongs to the kind. Nothing is drawn here; the table appears when the
// reply reaches reloadData.
void RankView::addList(Group page, List kind) {
    // The kind travels with the callback because all four requests answer with the same RankList
    // type, which does not itself tell reloadData which columns to draw.
    const auto reload = ::guard(page, [this, page, kind](const RankList& data) { reloadData(page, kind, data); });
    switch (kind) {
        case List::person: callAction(&Action::personRank, reload); break;
        case List::star: callAction(&Action::starRank, reload); break;
        case List::score: callAction(&Action::scoreRank, reload); break;
        case List::win: callAction(&Action::winRank, reload); break;
    }
}

// Draws titles, table and footer for one reply. A new kind needs its columns here, a case in the
// row's switch and a choice of footer, and the cell numbers used in the switch must match the
// columns chosen here.
void RankView::reloadData(Group page, List kind, const RankList& data) {
    // Separates lists of players from lists of areas. It decides whether the footer shows the
    // player's own rank and score or just the name of their area.
    const bool isPlayers = kind == List::person || kind == List::star;
    const std::vector<Column> columns = kind == List::person ? columnsOf(true, {"排名", "玩家", "区服", "总分数"})
                                        : kind == List::star ? columnsOf(true, {"排名", "玩家", "段位", "总分数"})
                                        : kind == List::score ? columnsOf(false, {"排名", "区服", "积分"})
                                                              : columnsOf(false, {"排名", "区服", "战绩"});
    const double top = room.top() + subTabRow;
    // An empty ranking gets no column titles, but the table below is still created, with zero
    // members, and so is the footer.
    if (!data.rankList.empty()) {
        for (const Column& column : columns)
            uiMod::newText(page, {column.title, 24, "newColor3"}).at(column.x, top + titleRow / 2);
    }
    // One copy of the ranking, which the rows share however long it is.
    const auto rows = std::make_shared<const std::vector<RankRow>>(data.rankList);
    // The table fills what is left between the title row and the footer, so a change to either
    // height moves its edges without further edits.
    ui::drawTableList(
        {.parent = page,
         .left = 0,
         .top = top + titleRow,
         .width = screenW(),
         .height = room.bottom() - footerHeight - top - titleRow,
         .totalMember = static_cast<int>(rows->size()),
         .rowHeight = rowHeight,
         .drawViewG = [rows, columns, kind](int rank) -> Object {
             const Group row = display::newGroup(Group());
             // The table numbers its rows from 1. The rank shown is this position and not a field
             // of the entry, so the data must already be in ranking order.
             const RankRow& entry = (*rows)[static_cast<std::size_t>(rank - 1)];
             const bool isTop = rank <= 3;
             // The test for the first three also guards the lookup: rank 3 reads index 2, the last
             // colour there is.
             const std::string color = isTop ? rankColors[rank - 1] : "newColor1";
             if (isTop) {
                 imgMod::newImageRect(row, text::cat("assets/unpack/box_bar/rank_bar_new_", rank, ".png"), 700, 72)
                     .at(screenMW(), rowHeight / 2);
             } else {
                 // One unit above the row's lower edge, at 79 of 80, so the line parts this row
                 // from the next.
                 uiMod::createLine(row, {.normal = 5, .width = 700}).at(screenMW(), rowHeight - 1);
             }
             // Captures by reference, which holds because it is called only while this row is
             // being built and is not kept.
             const auto cell = [&](std::size_t column, const std::string& words, const std::string& cellColor) {
                 return uiMod::newText(row, {words, 24, cellColor}).at(columns[column].x, rowHeight / 2);
             };
             cell(0, text::cat(rank), color);
             // Writes the area's name and, where the area qualifies, sets its icon to the left.
             // The icon's place follows from the width of the finished text: a name 100 wide at x
             // 375 puts the icon at 375 - 50 - 15 = 310.
             const auto areaCell = [&](std::size_t column, const std::string& areaColor) {
                 const Text area = cell(column, "【" + entry.areaStr + "】", areaColor);
                 // The id is optional and is dereferenced only after this test; without it the
                 // name stands alone.
                 if (entry.areaId && func::canCreateXuanyuanAreaIcon(*entry.areaId)) {
                     func::createXuanyuanAreaIcon(row, func::getXuanyuanGrade(*entry.areaId))
                         .setScale(0.85)
                         .at(columns[column].x - area.width() / 2 - 15, rowHeight / 2);
                 }
             };
             switch (kind) {
                 case List::person:
                     cell(1, entry.name, color);
                     // Below the third place, entries with isMyArea 0 get a colour of their own.
                     // The first three keep their rank's colour whatever their area.
                     areaCell(2, !isTop && entry.isMyArea == 0 ? "newColor11" : color);
                     cell(3, numlib::formatYi(entry.score), color);
                     break;
                 case List::star:
                     cell(1, entry.name, color);
                     cell(2, entry.grade, color);
                     cell(3, numlib::formatYi(entry.score), color);
                     break;
                 case List::score:
                     areaCell(1, color);
                     cell(2, numlib::formatYi(entry.score), color);
                     break;
                 case List::win:
                     // A plain cell, so this list shows no area icon, unlike the score list.
                     cell(1, "【" + entry.areaStr + "】", color);
                     cell(2, text::cat(entry.winTimes, "胜"), color);
                     break;
             }
             return row;
         },
         .isMsg = true});
    // The middle of the footer strip, 55 above the lower edge of the room.
    const double footerY = room.bottom() - footerHeight / 2;
    if (isPlayers) {
        // A rank of -1 stands for unranked. The footer then reads 无 in place of a number, and the
        // score is still shown, in the same colour as that word.
        const bool isRanked = data.myRank != -1;
        const std::string valueColor = isRanked ? "newColor7" : "newColor11";
        uiMod::richText(page,
                        {{.content = kind == List::person ? "我的排名：" : "我的排行："},
                         {.content = isRanked ? text::cat(data.myRank) : std::string("无"), .color = valueColor},
                         {.content = "    我的分数："},
                         {.content = text::cat(data.myScore), .color = valueColor}},
                        {.size = 24})
            .anchor(0, 0.5)
            .at(40, footerY);
        // Passes on the flag that came with the list, so the control first appears in the state
        // the server reported.
        if (kind == List::star) updateMobState(page, data.mobFlag);
    } else {
        uiMod::richText(page, {{.content = "所在区服:"}, {.content = data.myAreaStr, .color = "newColor7"}},
                        {.size = 24})
            .anchor(0, 0.5)
            .at(40, footerY);
    }
}

// State 1 shows the stamp and no button; any other state shows the button, greyed when it is -1.
// It can be called again on the same page.
void RankView::updateMobState(Group page, int state) {
    // The earlier control is found by its name, so the string here and in setName below must stay
    // equal, or a second call would draw the stamp over the button.
    if (const Object shown = page.child("mobai")) shown.remove();
    const Group control = display::newGroup(page).at(screenW() - 120, room.bottom() - footerHeight / 2);
    control.setName("mobai");
    if (state == 1) {
        imgMod::newImage(control, "assets/unpack/stamp/strength_worship.png");
        return;
    }
    // When the worship succeeds the control is redrawn with state 1 directly, without asking for
    // the list again.
    const auto button = myWidget::newButton(
        control, {.normal = 17, .label = {"膜  拜"}, .onRelease = [this, page] {
                      callAction(&Action::battleMobai, ::guard(page, [this, page] { updateMobState(page, 1); }));
                  }});
    // Grey is only a look: the server decides.
    if (state == -1) button->setIsGray(true, true);
}

// Draws one card for each battle report. There are no titles and no footer here, so the table
// reaches from the sub-tabs down to the bottom of the room.
void RankView::reloadReport(Group page, const std::vector<ReportRow>& given) {
    const double top = room.top() + subTabRow;
    // The row callback holds this copy, because `given` is a reference that need not outlive the
    // call while cards may still be built afterwards.
    const auto rows = std::make_shared<const std::vector<ReportRow>>(given);
    ui::drawTableList({.parent = page,
                       .left = 0,
                       .top = top,
                       .width = screenW(),
                       .height = room.bottom() - top,
                       .totalMember = static_cast<int>(rows->size()),
                       .rowHeight = reportHeight,
                       .drawViewG = [rows](int index) -> Object {
                           const Group card = display::newGroup(Group());
                           const ReportRow& row = (*rows)[static_cast<std::size_t>(index - 1)];
                           const double middle = reportHeight / 2;
                           // The box is 14 shorter than the row, 196 of 210, which leaves a gap
                           // between neighbouring cards.
                           ui::newSprite9Image({.group = card,
                                                .path = "assets/unpack/box_draw/minister_list_box.png",
                                                .width = reportWidth,
                                                .height = reportHeight - 14,
                                                .x = screenMW(),
                                                .y = middle})
                               .setFillColor(Color::black(0.5));
                           // Both parts must be present, since both are dereferenced further down.
                           const bool hasMvp = row.mvpAreaStr && row.mvpName;
                           // With an MVP line the card has two lines, at 65 and 145 of its 210;
                           // without one the strip sits alone at 105.
                           const double stripY = hasMvp ? middle - 40 : middle;
                           uiMod::createFadeBox(card, {.normal = 1, .width = 660, .height = 50}).at(screenMW(), stripY);
                           const std::string other = "assets/unpack/other_new/";
                           // The two marks stand within the card, a little in from its edges.
                           const double markX = reportWidth / 2 - markSize.width / 2 - 12;
                           // The first area stands on the left with a winning mark in either case;
                           // winType only chooses between two pictures of it. The second area gets
                           // the losing mark.
                           imgMod::newImageRect(card, other + (row.winType == 1 ? "circle_win2.png" : "circle_win.png"),
                                                markSize.width, markSize.height)
                               .at(screenMW() - markX, stripY);
                           uiMod::newText(card, {"【" + row.firstAreaStr + "】", 24, "newColor7"}).at(210, stripY);
                           imgMod::newImage(card, other + "crossbattle_vs.png").setScale(0.6).at(screenMW(), stripY);
                           uiMod::newText(card, {"【" + row.secondAreaStr + "】", 24, "newColor11"}).at(540, stripY);
                           imgMod::newImageRect(card, other + "circle_faile.png", markSize.width, markSize.height)
                               .at(screenMW() + markX, stripY);
                           if (hasMvp) {
                               uiMod::richText(
                                   card,
                                   {{.imgPath = "assets/unpack/icon/title/12_0.png", .width = 110, .height = 34},
                                    {.content = " 【" + *row.mvpAreaStr + "】" + *row.mvpName}},
                                   {.size = 24})
                                   .anchor(0.5, 0.5)
                                   .at(screenMW(), middle + 40);
                           }
                           return card;
                       },
                       .isMsg = true});
}

}
