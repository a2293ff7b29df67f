#include "scenes/desertDungeon/gobiTheme/game/view.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/shape.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::gobiGame {
namespace {

const std::string gobiArt = "assets/scene/desert_dungeon/game/grid/gobi_theme/";
constexpr int columns = 10, rows = 8;
constexpr double mapScale = 0.9, layerW = 1465, layerH = 1190, mapWidth = 1464;
constexpr double cellW = 143, cellH = 132;
constexpr double mapTop = 160;
constexpr Millis blowTime = 500, slotTime = 500;
constexpr double slotY = 72, slotW = 240, countdownShownFrom = 300;

std::string shortBlood(double blood, double maxBlood) {
    return numlib::formatYiWanNZNew(blood) + "/" + numlib::formatYiWanNZNew(maxBlood);
}

std::string titleOf(int mapDiff) {
    static const char* const titles[] = {"寻宝——初级", "寻宝——中级", "寻宝——高级", "3星沙漠宝窟",
                                         "4星沙漠宝窟", "5星沙漠宝窟", "6星沙漠宝窟"};
    return mapDiff >= 1 && mapDiff <= 7 ? titles[mapDiff - 1] : "";
}

}

double scrollXForColumn(int x, double screenWidth) {
    const double wanted = -(x * cellW + 18 - screenWidth / 2);
    return std::clamp(wanted, -(mapWidth * mapScale - screenWidth), 0.0);
}

GameView::GameView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    gView = gameUiMod::createNewBoardBgNew(root, {.style = 2, .titleImage = "desert_dungeon", .closeListener = [] {}});
    gView->topBgGroup.setVisible(false);
    gView->extraTopBg.setVisible(false);
    gView->btnClose.setVisible(false);
    const Group panel = gView->content;
    imgMod::newImage(panel, gobiArt + "bg_top.jpg").anchor(0.5, 0).at(screenMW(), EX_T());
    imgMod::newImage(panel, gobiArt + "bg_bottom.jpg").anchor(0.5, 1).at(screenMW(), screenH());
}

void GameView::load(const std::vector<Member>& members, int mapDiff) {
    if (!gView) return;
    const Group panel = gView->content;
    const double mapH = layerH * mapScale;
    display::newRect(panel, screenW(), mapH).at(screenMW(), EX_T() + mapTop + mapH / 2).setFillColor(Color::rgb(0x2b1d12));
    scrollView = makeView<ScrollView>(panel, ScrollView::Options{.left = 0,
                                                                 .top = EX_T() + mapTop,
                                                                 .width = screenW(),
                                                                 .height = mapH,
                                                                 .scrollWidth = mapWidth * mapScale,
                                                                 .scrollHeight = mapH,
                                                                 .verticalScrollDisabled = true,
                                                                 .isBounceEnabled = false});
    gMap = display::newGroup(scrollView->getView());
    gMap.setScale(mapScale);
    const Group inner = display::newGroup(gMap).at(layerW / 2, layerH / 2);
    component::createGridBg(inner, columns, rows);
    imgMod::newImageRect(inner, gobiArt + "grid_list_type1.png", layerW, layerH).at(0, -6);
    gGridLayer = display::newGroup(inner);
    display::newRect(gGridLayer, layerW, layerH).setFillColor(Color::clear());
    imgMod::newImageRect(inner, gobiArt + "grid_list_type2.png", 1464, 61).at(0, layerH / 2 - 30);
    imgMod::newImage(panel, gobiArt + "sheep_head.png").at(screenMW(), EX_T() + mapTop + mapH - 10);
    arrowLeft = imgMod::newImage(panel, "assets/scene/desert_dungeon/chapter/btn_pageup.png");
    arrowLeft.setRotation(-90).at(30, EX_T() + mapTop + mapH / 2);
    arrowRight = imgMod::newImage(panel, "assets/scene/desert_dungeon/chapter/btn_pagedown.png");
    arrowRight.setRotation(-90).at(screenW() - 30, EX_T() + mapTop + mapH / 2);
    for (const auto& [arrow, dx] : {std::pair{arrowLeft, -10.0}, std::pair{arrowRight, 10.0}}) {
        const double x0 = arrow.x();
        tween::to(arrow, {.time = 1000, .x = x0 + dx, .reflect = true, .iterations = -1});
    }
    const auto showArrows = [this] {
        if (!scrollView || !gMap) return;
        const double x = scrollView->getContentPosition().x, limit = -(mapWidth * mapScale - screenW());
        arrowLeft.setVisible(!isLockScroll && x <= limit + 30);
        arrowRight.setVisible(!isLockScroll && x >= -30);
    };
    timer::every(root, 33, showArrows);
    showArrows();

    teamBar = display::newGroup(panel).at(0, screenH() - slotY);
    for (int k = 1; k <= 3; ++k) {
        Slot slot{.group = display::newGroup(teamBar).at(screenMW() + (k - 2) * slotW, 0)};
        slot.vacancy = imgMod::newImage(slot.group, "assets/unpack/other_new/vacancy_player.png");
        slot.filled = display::newGroup(slot.group);
        tTeamItemList[k] = slot;
    }
    updateTeamList(members, true);

    btnTreatment = myWidget::newButton(panel, {.defaultFile = "assets/unpack/button/btn_treatment.png",
                                               .onRelease = action(&Action::createCheckTreatmentView)})
                       .at(screenW() - 70, screenH() - 260);
    gEndTime = display::newGroup(panel).at(screenMW(), EX_T() + mapTop + mapH + 30);
    uiMod::createFadeBox(gEndTime, {.width = 360, .height = 44, .alpha = 0.6});
    txtTime = uiMod::newText(gEndTime, {"", 24, "newColor11"});
    gEndTime.setVisible(false);

    imgMod::newImage(panel, "assets/unpack/box_new/top_board.png").anchor(0.5, 0).at(screenMW(), EX_T());
    const Image info = imgMod::newImage(panel, "assets/unpack/box_new/top_info_box.png").at(screenMW(), EX_T() + 60);
    txtTitle = uiMod::newText(panel, {titleOf(mapDiff), 30, "newColor1"}).at(info.x(), info.y() - 14);
    txtMapName = uiMod::newText(panel, {"", 24, "newColor2"}).at(info.x(), info.y() + 22);
    uiMod::createFadeBox(panel, {.width = 440, .height = 44, .alpha = 0.5}).at(screenMW(), EX_T() + 130);
    txtGoal = uiMod::newText(panel, {"", 24, "newColor1"}).at(screenMW(), EX_T() + 130);
    imgTip = imgMod::newImage(panel, "assets/scene/desert_dungeon/game/event_icon/elite_tip.png")
                 .at(screenMW() + 70, EX_T() + 130);
    imgTip.setScale(0.5);
    myWidget::newButton(panel,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [this] {
                             if (callAction(&Action::getIsObserve)) return createObserveExitView();
                             createExitView();
                         }})
        .at(screenW() - 56, EX_T() + 60);
}

grid::Grid* GameView::cell(Pos pos) const {
    const auto column = tMapGridList.find(pos.x);
    if (column == tMapGridList.end()) return nullptr;
    const auto found = column->second.find(pos.y);
    return found == column->second.end() ? nullptr : found->second.get();
}

void GameView::updateMap(const baseLogic::MapData& map, const std::vector<Member>& members) {
    isLockScroll = false;
    if (!gView || !gGridLayer) return;
    scrollView->setIsLocked(false);
    cells.remove();
    tMapGridList.clear();
    cells = display::newGroup(gGridLayer);
    std::map<int, std::vector<Object>> byRow;
    for (const auto& [x, column] : map.gridList) {
        for (const auto& [y, record] : column) {
            const Pos pos = record.pos;
            const auto cellView = grid::newGrid(
                cells, {.data = record,
                        .skinId = 0,
                        .openListener =
                            [this, pos] {
                                if (callAction(&Action::getIsEnableAutoLoot)) return;
                                callAction(&Action::openGrid, pos);
                            },
                        .checkEventListener = [this, pos](Pos) {
                            if (callAction(&Action::getIsEnableAutoLoot)) return;
                            // The blood is read by the scene from its current record.
                            callAction(&Action::checkEvent, CheckEventArgs{.pos = pos});
                        }});
            cellView.root().at(x * cellW - layerW / 2 + cellW / 2 + 18, y * cellH - layerH / 2 + cellH / 2 + 64);
            tMapGridList[x][y] = cellView;
            byRow[y].push_back(cellView.root());
        }
    }
    for (const auto& [y, row] : byRow) {
        for (const Object& object : row) object.toFront();
    }
    gBoss.remove();
    gBoss = {};
    if (map.bossData) addBoss(*map.bossData);
    for (const Member& member : members) {
        if (!member.isMy) continue;
        if (grid::Grid* start = cell(member.originPos))
            imgMod::newImage(start->root, "assets/scene/desert_dungeon/game/event_icon/origin_pos.png");
    }
    if (map.bossData) musicMod::playMusic("common", "fight");
}

void GameView::addBoss(const baseLogic::GridBossData& boss) {
    gBoss = display::newGroup(gView->content).at(screenMW(), screenMH());
    moveToGridVisualAngle({5, 4});
    scrollView->setIsLocked(true);
    isLockScroll = true;
    imgBoss = imgMod::newImage(gBoss, text::cat("assets/scene/desert_dungeon/game/boss/boss", boss.id, ".png"));
    lastBlood = boss.blood;
    bossProgress = gameUiMod::createProgressBarNew(gBoss, {.color = "orange",
                                                           .width = 450,
                                                           .height = 25,
                                                           .curValue = boss.blood,
                                                           .maxValue = boss.maxBlood,
                                                           .isBoard = true,
                                                           .label = {shortBlood(boss.blood, boss.maxBlood), 20}});
    bossProgress.at(0, imgBoss.size().height / 2);
    uiMod::touchDelegate(imgBoss, [this, blood = boss.blood] {
        callAction(&Action::checkEvent, CheckEventArgs{.monsterBlood = blood, .listener = [] {}});
    });
}

void GameView::updateAllGrid(const baseLogic::MapData& map, std::optional<Pos> curPos, bool isUpdateCurPos) {
    for (auto& [x, column] : tMapGridList) {
        for (auto& [y, cellView] : column) {
            if (!cellView) continue;
            if (curPos && !isUpdateCurPos && *curPos == Pos{x, y}) continue;
            if (const baseLogic::GridCell* record = map.cell({x, y})) cellView->update(*record);
        }
    }
}

void GameView::updateTeamList(const std::vector<Member>& members, bool init) {
    if (!gView) return;
    int myArea = 1;
    for (const Member& member : members) {
        if (member.isMy) myArea = member.areaId;
    }
    for (auto& [k, slot] : tTeamItemList) {
        const Member* entry = nullptr;
        for (const Member& member : members) {
            if (member.index == k) entry = &member;
        }
        slot.filled.remove();
        slot.filled = display::newGroup(slot.group);
        slot.vacancy.setVisible(!entry);
        if (!entry) continue;
        const Group g = slot.filled;
        headMod::createRoleHeadWithBox(g, {.headId = entry->headId, .headWearId = entry->headWearId})
            .at(-70, -6)
            .setScale(0.45);
        uiMod::newText(g, {entry->name, 22, entry->isMy ? "newColor7" : "newColor1"}).anchor(0, 0.5).at(-30, -22);
        uiMod::newText(g, {"【" + func::createAreaTxt(entry->areaId) + "】", 18,
                           entry->areaId == myArea ? "newColor7" : "newColor11"})
            .anchor(0, 0.5)
            .at(-30, 2);
        const auto bar = gameUiMod::createProgressBarNew(g, {.color = entry->blood <= entry->maxBlood ? "red" : "yellow",
                                                             .width = 200,
                                                             .height = 22,
                                                             .curValue = init ? entry->blood : 0,
                                                             .maxValue = entry->maxBlood,
                                                             .label = {shortBlood(entry->blood, entry->maxBlood), 16}});
        bar.at(0, 34);
        bar->setBarScale(entry->maxBlood > 0 ? entry->blood / entry->maxBlood : 0, init ? 0 : slotTime);
    }
}

void GameView::updateTopInfo(const baseLogic::MapData& map, int killEliteMonster, int allEliteMonster) {
    if (!gView) return;
    if (map.bossData) {
        txtGoal.setText("击杀遗迹守卫");
        txtMapName.setText("古城遗迹");
        imgTip.setVisible(false);
        return;
    }
    txtMapName.setText(text::cat("第 ", map.curMapIndex + 1, " 层"));
    updateEliteTip(killEliteMonster, allEliteMonster);
}

void GameView::updateEliteTip(int killed, int all) {
    if (!gView) return;
    txtGoal.setText(text::cat("击杀所有精英怪       ：", killed, "/", all));
    imgTip.setVisible(true);
    if (lastKilled && *lastKilled != killed && killed != 0) {
        spriteMod::createSprite(gView->content, {.sprName = "desert_kill_elite", .autoRemove = true})
            .play()
            .at(screenMW(), EX_T() + 170);
    }
    lastKilled = killed;
}

void GameView::updateBossBlood(double blood, Fn<void()> onComplete) {
    if (!gBoss) return;
    if (blood < lastBlood) animations::shake({.target = imgBoss, .time = blowTime, .range = 5});
    if (blood == lastBlood) {
        if (onComplete) onComplete();
        return;
    }
    lastBlood = blood;
    const double maximum = bossProgress->getMaxValue();
    bossProgress->setBarScale(maximum > 0 ? blood / maximum : 0, blowTime, std::move(onComplete));
    bossProgress->setText(shortBlood(blood, maximum));
}

void GameView::moveToGridVisualAngle(Pos pos) {
    if (!gView || !scrollView || !cell(pos)) return;
    scrollView->setContentPosition({scrollXForColumn(pos.x, screenW()), scrollView->getContentPosition().y});
}

void GameView::updateCountDown(UnixStamp endGameStamp) {
    if (!gEndTime) return;
    const Count left = endGameStamp - timeMod::getTime();
    const bool shown = endGameStamp > UnixStamp{0} && left <= countdownShownFrom;
    gEndTime.setVisible(shown);
    if (shown) txtTime.setText("结束倒计时：" + timelib::formatTime(std::max<Count>(0, left)));
}

void GameView::setTreatmentVisible(bool visible) {
    if (btnTreatment) btnTreatment.setVisible(visible);
}

void GameView::flyTreatmentEffect(double blood) {
    if (!gView || blood <= 0) return;
    const Text fly = uiMod::newText(gView->content, {"血量+" + numlib::formatYiWanNZNew(blood), 32, "newColor7"})
                         .at(screenMW(), screenH() - 200);
    tween::to(fly, {.time = 1000, .y = screenH() - 320, .onComplete = [fly] { fly.remove(); }});
}

void GameView::createCheckTreatmentView(double price, double percent, int treatment, int allTreatment) {
    auto box = popupMod::createPromptBox({.parent = root,
                                          .style = 4,
                                          .label = {"治 疗"},
                                          .height = 360,
                                          .buttonType = popupMod::Buttons::confirmAndCancel,
                                          .okListener = action(&Action::treatment)});
    Rich lines = {{.content = text::cat("是否花费", static_cast<Count>(price), "元宝恢复", static_cast<int>(percent * 100),
                                        "%血量？"),
                   .size = 26,
                   .color = "newColor4"}};
    if (allTreatment > 0) {
        lines.push_back({.yPadding = 16});
        lines.push_back({.content = text::cat("剩余治疗次数：", std::max(0, allTreatment - treatment), "/", allTreatment),
                         .size = 22,
                         .color = treatment >= allTreatment ? "newColor11" : "newColor7"});
    }
    box->addContainer(uiMod::richText(box->content, lines, {.width = 480, .align = Align::center}));
}

void GameView::createTimeEndView() {
    if (gTimeEndView) return;
    auto box = popupMod::createPromptBox({.parent = root,
                                          .style = 5,
                                          .label = {"挑战失败"},
                                          .height = 300,
                                          .container = {.text = "今日活动时间已到，请明日再继续挑战", .size = 24, .width = 440},
                                          .buttonType = popupMod::Buttons::confirm,
                                          .hideClose = true,
                                          .okListener = action(&Action::goBack)});
    gTimeEndView = box;
}

void GameView::createExitView() {
    auto box = popupMod::createPromptBox({.parent = root,
                                          .style = 4,
                                          .label = {"提 示"},
                                          .height = 340,
                                          .buttonType = popupMod::Buttons::confirmAndCancel,
                                          .confirmLabel = {.text = "暂时离开"},
                                          .cancelLabel = {.text = "退出队伍"},
                                          .okListener = action(&Action::goBack),
                                          .cancelListener = action(&Action::exitGame)});
    box->addContainer(uiMod::richText(box->content,
                                      {{.content = "暂时离开后队友将继续探索", .size = 26, .color = "newColor4"},
                                       {.yPadding = 16},
                                       {.content = "*退出队伍将无法再回到本局", .size = 22, .color = "newColor11"}},
                                      {.align = Align::center}));
}

void GameView::createObserveExitView() {
    popupMod::createPromptBox({.parent = root,
                               .style = 4,
                               .label = {"提 示"},
                               .height = 300,
                               .container = {.text = "是否退出观战？", .size = 26, .width = 440},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .okListener = action(&Action::goBack)});
}

void GameView::createFailView() {
    gameUiMod::createFailedView({.parent = root, .title = "探索失败", .maskListener = action(&Action::goBack)});
}

void GameView::createPassView(const Awards& rewards, Fn<void()> onClose) {
    gameUiMod::createCongratulationView(
        {.parent = root, .label = {"击败宝箱之魂获得了遗迹宝藏！"}, .tAward = rewards, .maskListener = std::move(onClose)});
}

void GameView::createBossPlotView(const BossPlot& plot) {
    gBossPlotView.remove();
    gBossPlotView = popupMod::createPromptBox({.parent = root,
                                               .style = 5,
                                               .label = {plot.name},
                                               .height = 300,
                                               .container = {.text = plot.dialog, .size = 26, .width = 440},
                                               .buttonType = popupMod::Buttons::confirm});
}

void GameView::createNextMapView(int curMapIndex, double shareBlood, Fn<void()> onCovered, Fn<void()> onDone) {
    const Shape mask = uiMod::createMaskLayer(root, {.alpha = 0.01});
    tween::to(mask, {.time = 300, .alpha = 0.85});
    const Group banner = display::newGroup(root).at(screenMW(), screenMH());
    uiMod::createFadeBox(banner, {.width = screenW(), .height = 150, .alpha = 0.8});
    uiMod::newText(banner, {text::cat("进入第 ", curMapIndex + 1, " 层"), 36, "newColor1"}).at(0, -20);
    if (shareBlood != 0)
        uiMod::newText(banner, {(shareBlood > 0 ? "队伍共享血量+" : "队伍共享血量-") +
                                    numlib::formatYiWanNZNew(std::abs(shareBlood)),
                                24, shareBlood > 0 ? "newColor7" : "newColor11"})
            .at(0, 30);
    timer::after(root, 300, std::move(onCovered));
    timer::after(root, 1500, [mask, banner, onDone = std::move(onDone)] {
        mask.remove();
        banner.remove();
        if (onDone) onDone();
    });
}

void GameView::createKillEliteMonsterView(const Awards& rewards, bool isKillAllEliteMonster) {
    gKillEliteMonsterView.remove();
    if (!isKillAllEliteMonster) return;
    gKillEliteMonsterView = display::newGroup(root).at(screenMW(), screenMH());
    uiMod::createFadeBox(gKillEliteMonsterView, {.width = screenW(), .height = 120, .alpha = 0.8});
    uiMod::newText(gKillEliteMonsterView, {"精英怪已全部击杀，即将进入下一层", 28, "newColor7"});
    (void)rewards;
    const Group shown = gKillEliteMonsterView;
    timer::after(root, 3000, [shown] { shown.remove(); });
}

}
