/*
 * Shows a boss's damage ranking with its killer, the list and the player's own row, and decides
 * where closing leads. The constructor builds the frame and the close button, which looks up
 * `closeListener` only when pressed; `load` fills the content and sets that listener. With data
 * for an open cross boss there are two tabs, otherwise a single local ranking, and both forms draw
 * through `addRanking`. Closing goes back, removes just this view, or runs a short countdown into
 * the cross fight.
 */
#include "scenes/desertDungeon/bossTheme/views/rankView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/tabPanel.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/ui/lists.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/routeRtUtils.hpp"
#include "scenes/desertDungeon/bossTheme/bossTexts.hpp"

namespace desertDungeon::boss {
namespace {

constexpr double topFigureY = 330, titleBarY = 640, rowHeight = 64, tabBarHeight = 90;
constexpr Millis countdownTick = 1000;
constexpr int countdownFrom = 3;
/// The countdown is the whole screen for three seconds, so its digits stand twice their list size.
constexpr double countdownScale = 2;

struct Column {
    const char* title;
    double x;
};
// In screen coordinates, and in the order in which `rankRow` fills its cells. A column added here
// needs a cell at the same position there.
const std::vector<Column> crossColumns = {{"排名", 110}, {"区服", 270}, {"名字", 450}, {"输出伤害", 630}};
const std::vector<Column> localColumns = {{"排名", 130}, {"名字", 375}, {"输出伤害", 610}};

Group rankRow(Group parent, const Json& entry, bool isCross, const std::string& color) {
    const auto& columns = isCross ? crossColumns : localColumns;
    const Group row = display::newGroup(parent);
    std::vector<std::string> cells = {getRankStr(entry["rank"].count())};
    // The area cell exists only in the cross ranking and must come second, because the cells are
    // matched to the columns by index.
    if (isCross) cells.push_back(func::createAreaTxt(entry["areaId"].integer()));
    cells.push_back(entry["name"].string());
    cells.push_back(getScoreStr(readAmount(entry["score"])));
    for (std::size_t i = 0; i < cells.size(); ++i)
        uiMod::newText(row, {cells[i], 24, color}).anchor(0.5, 0.5).at(columns[i].x, 0);
    return row;
}

}

Ref<RankView> RankView::init(Group parent, Delegate<Action> delegate) { return makeView<RankView>(parent, delegate); }

RankView::RankView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    imgMod::newBackdrop(root, fightBackground);
    uiMod::createMaskLayer(root, {.alpha = 0.7});
    content = display::newGroup(root);
    btnClose = display::newGroup(root);
    myWidget::newButton(btnClose, {.defaultFile = "assets/unpack/button/btn_close.png",
                                   .onRelease = [this] { func::tryCall(closeListener); }})
        ->root.at(screenW() - 50, 50 + EX_T());
}

void RankView::load(const RankRecord& record) {
    const auto award = myWidget::newButton(content, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                                     .onRelease = action(&Action::showActivityAward)});
    // Both are needed: an open cross boss without data yet still gets the single local ranking.
    const bool isDouble = record.crossBossData.isObject() && record.isOpenCrossBoss;
    if (!isDouble) {
        award->root.at(80, screenH() - 80 - EX_B());
        addRanking(content, record.localBossData, false, screenH() - 160 - EX_B());
        // The cross boss is open but has no data here, and the local boss has a killer, so closing
        // leads on to the cross fight. Without a killer, closing just goes back.
        if (record.isOpenCrossBoss && record.localBossData["killData"].exists())
            closeListener = [this] { goToCrossBoss(); };
        else
            closeListener = action(&Action::goBack);
        return;
    }
    const double barTop = screenH() - tabBarHeight - EX_B();
    award->root.at(80, barTop - 60);
    imgMod::newImageRect(content, "assets/unpack/box_new/board_bottom_box_long.png", screenW(), tabBarHeight + EX_B())
        .anchor(0.5, 0)
        .at(screenMW(), barTop);
    // Copies, because the tab creators keep them in their captures and do not depend on `record`
    // outliving this call.
    const Json local = record.localBossData, cross = record.crossBossData;
    const double tabX = screenMW() - 95, tabY = barTop + tabBarHeight / 2;
    const auto tabs = tabPanel::createTabMenu(content, {.tabCfg = {"", ""}, .x = tabX, .y = tabY, .spacing = 190});
    tabs->addCreateFunc(1, [this, cross, barTop](Group page) { addRanking(page, cross, true, barTop - 120); });
    tabs->addCreateFunc(2, [this, local, barTop](Group page) { addRanking(page, local, false, barTop - 120); });
    // The tabs have empty titles and these pictures serve as their labels. They take no hits, so a
    // tap on a label reaches the tab under it.
    for (const auto& [name, x] : {std::pair{"cross_area", tabX}, {"my_area", tabX + 190}})
        imgMod::newImage(content, text::cat("assets/unpack/text/", name, ".png")).at(x, tabY).setHitTestable(false);
    // Only 2 opens the local tab; any other value opens the cross tab.
    tabs->showTabContent(record.showTabIdx == 2 ? 2 : 1);
    // In this case closing takes down the ranking alone and calls no action on the delegate.
    if (isShowCrossBoxView(local, cross))
        closeListener = [this] { root.remove(); };
    else
        closeListener = action(&Action::goBack);
}

// `bottom` is the y at which the player's own row ends; the list takes the height left above it.
// With no top inset and `bottom` at 1000, the list starts at 670 and is 1000 - 670 - 64 - 10 = 256
// high, four rows, and the own row runs from 936 to 1000. A smaller `bottom` shortens the list,
// not the rows.
void RankView::addRanking(Group parent, const Json& boss, bool isCross, double bottom) {
    const double top = topFigureY + EX_T();
    // The killer's portrait, flag and name appear only if there is `killData`; otherwise one
    // picture takes the portrait's place.
    if (const Json& killer = boss["killData"]; killer.exists()) {
        headMod::createRoleHalfBody_role_half(parent, {.headMark = killer["headMark"].string(),
                                                       .scale = 0.8,
                                                       .containerWidth = screenW(),
                                                       .containerHeight = 420})
            ->root.at(screenMW(), top);
        imgMod::newImage(parent, text::cat(bossFolder, "killer_flag.png")).at(screenMW() - 200, top + 140);
        uiMod::newText(parent, {killer["userName"].string(), 28, "newColor1"})
            .anchor(0.5, 0.5)
            .at(screenMW(), top + 170);
    } else {
        imgMod::newImage(parent, text::cat(bossFolder, "escape_tip.png")).at(screenMW(), top);
    }
    const double barY = titleBarY + EX_T();
    imgMod::newImageRect(parent, "assets/scene/wholerun/wholerun_3/rank_title_bg.png", screenW() - 40, 56)
        .at(screenMW(), barY);
    for (const Column& column : isCross ? crossColumns : localColumns)
        uiMod::newText(parent, {column.title, 26, "newColor2"}).anchor(0.5, 0.5).at(column.x, barY);
    const double listTop = barY + 30, mineHeight = rowHeight;
    const double listHeight = bottom - listTop - mineHeight - 10;
    display::newRect(parent, {20, listTop, screenW() - 40, listHeight}).setFillColor({0, 0, 0, 0.45});
    // One copy of the ranking, which the rows share however long it is.
    const auto rankList = std::make_shared<const Json>(boss["rankList"].isArray() ? boss["rankList"] : Json::array());
    ui::drawTableList({.parent = parent,
                       .x = screenMW(),
                       .top = listTop,
                       .width = screenW() - 40,
                       .height = listHeight,
                       .totalMember = static_cast<int>(rankList->size()),
                       .rowHeight = rowHeight,
                       .drawViewG = [rankList, isCross](int index) -> Object {
                           const Group row = display::newGroup({});
                           // The list counts its rows from 1, the array from 0. The list is also
                           // inset by 20 from the screen's edge, so the row moves back by 20 to
                           // stand under the titles, which are placed in screen coordinates.
                           rankRow(row, rankList->items()[static_cast<std::size_t>(index - 1)], isCross, "newColor1")
                               .at(-20, rowHeight / 2);
                           return row;
                       },
                       .isMsg = true});
    const double mineY = listTop + listHeight + 10;
    display::newRect(parent, {20, mineY, screenW() - 40, mineHeight}).setFillColor({0.55, 0.08, 0.06, 0.6});
    // A player without a ranking entry still gets a row, with rank and score 0 and their own name
    // and area, in the same fields that `rankRow` reads.
    Json mine = boss["myRankData"];
    if (!mine.isObject())
        mine = {
            {"rank", 0}, {"areaId", routeRtUtils::getCurAreaId()}, {"name", roleRtUtils::getRoleName()}, {"score", 0}};
    rankRow(parent, mine, isCross, "newColor2").at(0, mineY + mineHeight / 2);
}

// Replaces the ranking with a notice and a countdown, then enters the cross fight. The content is
// hidden rather than removed, and the close button goes with it, its listener cleared, so that
// closing cannot compete with the countdown.
void RankView::goToCrossBoss() {
    content.setVisible(false);
    btnClose.setVisible(false);
    closeListener = {};
    imgMod::newImage(root, text::cat(bossFolder, "go_cross_boss_tip.png")).at(screenMW(), screenMH() - 80);
    const Group digits = display::newGroup(root).at(screenMW(), screenMH() + 60);
    const auto draw = [digits](int number) {
        for (Object child : digits.children()) child.remove();
        uiMod::createNumImage(digits, {.str = text::cat(number), .color = "red5", .scale = countdownScale});
    };
    draw(countdownFrom);
    countdown = timer::every(root, countdownTick, [this, draw] {
        // Worked out from the timer's own count, so no separate counter has to be kept: 3 is drawn
        // beforehand, and the fight is entered once the count reaches 3.
        const int left = countdownFrom - countdown.firedCount();
        draw(left);
        if (left > 0) return;
        countdown.cancel();
        // The delegate is a member of this view, so it is copied before the root is removed; the
        // call after that no longer relies on the view.
        const Delegate<Action> kept = delegate;
        root.remove();
        kept.callAction(&Action::enterCrossFight);
    });
}

}
