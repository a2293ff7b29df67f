/*
 * Draws the game from the model data handed to it and turns touches into Action calls, so it
 * decides no rule of the run itself. The constructor lays the background, the name and the exit
 * button; load then adds the frame, the layer for the cells and the bottom bar. updateMap needs
 * that layer and returns without drawing if load has not run. After that the scene pushes changes
 * in through the update methods, which rely on the groups and bars made earlier and test for them
 * first.
 */
#include "scenes/desertDungeon/arabTheme/game/view.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::arabGame {
namespace {

const std::string arabArt = "assets/scene/desert_dungeon/game/grid/arab_theme/";
constexpr int columns = 5, rows = 6;
constexpr double boardBelowCentre = 20;
// Offset of cell 0,0 from the left and top edges of the frame picture; updateMap adds it to the
// place of a cell.
constexpr double cellDx = 91.5, cellDy = 144;
constexpr double namePlateY = 70, closeFromRight = 56, closeY = 60;
constexpr double bottomBarAboveBottom = 80, headX = 110, bloodBarWidth = 420, bloodBarHeight = 32;
constexpr double bossAboveBoard = 120, bossBarBelow = 230, bossBarWidth = 360, bossBarHeight = 30;
// blowTime drives both the shake of the boss and the run of its bar, so the two end together.
constexpr Millis blowTime = 500, myBloodTime = 200;
constexpr double shakeRange = 5;

// Both blood bars take their label from here, so the player's and the boss's numbers are shortened
// in the same way.
std::string shortBlood(double blood, double maxBlood) {
    return numlib::formatYiWanNZNew(blood) + "/" + numlib::formatYiWanNZNew(maxBlood);
}

}

GameView::GameView(Group parent, Delegate<Action> delegate, int curChapterId, int curMapIndex)
    : ActivityView(parent, delegate) {
    // The board comes with its own top and close button, which are hidden below; its close
    // listener can therefore be empty, and leaving goes through the button made here, which asks
    // first.
    gView = gameUiMod::createNewBoardBgNew(root, {.style = 2, .titleImage = "desert_dungeon", .closeListener = [] {}});
    gView->topBgGroup.setVisible(false);
    gView->extraTopBg.setVisible(false);
    gView->btnClose.setVisible(false);
    const Group panel = gView->content;
    // One picture hangs from the top edge and the other stands on the bottom edge, so both keep to
    // their edges at any screen height.
    imgMod::newImage(panel, arabArt + "bg_top.jpg").anchor(0.5, 0).at(screenMW(), 0);
    imgMod::newImage(panel, arabArt + "bg_bottom.jpg").anchor(0.5, 1).at(screenMW(), screenH());
    myWidget::newButton(
        panel, {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [this] { createCheckExitView(); }})
        .at(screenW() - closeFromRight, EX_T() + closeY);
    const Image plate =
        imgMod::newImage(panel, "assets/unpack/other_new/map_name_bg.png").at(screenMW(), EX_T() + namePlateY);
    // The text takes the position of the plate, so moving the plate moves the name with it.
    txtMapName = uiMod::newText(panel, {"", 28, "newColor1"}).at(plate.position());
    updateMapName(curChapterId, curMapIndex);
}

// Both numbers count from 0 in the data and from 1 on the screen: chapter 0 with map 4 reads 1-5.
void GameView::updateMapName(int curChapterId, int curMapIndex) {
    txtMapName.setText(text::cat("第 ", curChapterId + 1, "-", curMapIndex + 1, " 关"));
}

// Must run before updateMap, which needs gGridLayer and layerSize from here. The frame, the cell
// layer and the cell background share one centre, 20 below the middle of the screen.
void GameView::load(const baseLogic::RoleData& roleData) {
    if (!gView) return;
    const Group panel = gView->content;
    const Point centre{screenMW(), screenMH() + boardBelowCentre};
    component::createGridBg(panel, columns, rows).at(centre);
    const Image frame = imgMod::newImage(panel, arabArt + "grid_list_type1.png").at(centre);
    // The size of the frame picture is the measure for placing the cells, so another picture size
    // shifts them all.
    layerSize = frame.size();
    gGridLayer = display::newGroup(panel).at(centre);
    const Image edge = imgMod::newImage(panel, arabArt + "grid_list_type2.png");
    edge.anchor(0.5, 1).at(centre.x, centre.y + layerSize.height / 2);
    // The bar group stands at x 0, so the x values of its children are screen positions.
    bottomBar = display::newGroup(panel).at(0, screenH() - bottomBarAboveBottom);
    headMod::createRoleHeadWithBox(bottomBar, {.headId = roleData.headId, .headWearId = roleData.headWearId})
        .at(headX, 0)
        .setScale(0.7);
    bloodProgress = gameUiMod::createProgressBarNew(
        bottomBar, {.color = "red", .width = bloodBarWidth, .height = bloodBarHeight, .label = {"0/0", 22}});
    // Half the width is added because the bar is placed by its middle: 110 + 80 + 210 puts it at
    // 400, with its left end at 190.
    bloodProgress.at(headX + 80 + bloodBarWidth / 2, 0);
}

// Can be null when the list holds no cell at that place, so callers test the result.
grid::Grid* GameView::cell(Pos pos) const { return tMapGridList.cell(pos); }

// Redraws the whole map: cells first, then the boss, then the start marker, which is put into a
// cell and so needs the cells to be there.
void GameView::updateMap(const baseLogic::MapData& map, const baseLogic::RoleData& roleData) {
    if (!gView || !gGridLayer) return;
    // The layer's origin is the centre of the frame, so half the frame size is taken off to count
    // from its top left corner. Cell 2,0 thus stands two grid widths to the right of cell 0,0.
    const auto place = [size = layerSize](int x, int y) {
        return Point{x * grid::width - size.width / 2 + cellDx, y * grid::height - size.height / 2 + cellDy};
    };
    tMapGridList.layCells(gGridLayer, map, 1, place, [this](grid::GridOptions& options) {
        const Pos pos = options.data.pos;
        options.openListener = action(&Action::openGrid, pos);
        // The cell is looked up when the listener runs, not when it is made, so the blood sent is
        // what the cell holds at that moment; without a cell no blood is sent.
        options.checkEventListener = [this, pos](Pos) {
            const grid::Grid* shown = cell(pos);
            callAction(&Action::checkEvent,
                       CheckEventArgs{.pos = pos,
                                      .monsterBlood = shown ? shown->getData().gridEventData.blood : std::nullopt});
        };
    });
    // The old boss goes before a new one may come. The handle is emptied too, because
    // updateBossBlood takes an empty gBoss to mean a map without a boss.
    gBoss.remove();
    gBoss = {};
    if (map.bossData) addBoss(*map.bossData, roleData.blood);
    if (map.originPos) createTeamOriginPos(*map.originPos);
    if (map.bossData) musicMod::playMusic("common", "fight");
}

// Expects gView and gGridLayer to exist, which updateMap has checked before calling.
void GameView::addBoss(const baseLogic::GridBossData& boss, double roleBlood) {
    isBossTriggered = false;
    // The layer's y is its centre, so the boss stands 100 above the middle of the screen (20 -
    // 120) and its bar 130 below it (-100 + 230).
    const double y = gGridLayer.y() - bossAboveBoard;
    gBoss = display::newGroup(gView->content).at(screenMW(), y);
    imgBoss = imgMod::newImage(gBoss, text::cat("assets/scene/desert_dungeon/game/boss/boss", boss.id, ".png"));
    bossProgress = gameUiMod::createProgressBarNew(gBoss, {.color = "red",
                                                           .width = bossBarWidth,
                                                           .height = bossBarHeight,
                                                           .curValue = boss.blood,
                                                           .maxValue = boss.maxBlood,
                                                           .label = {shortBlood(boss.blood, boss.maxBlood), 22}});
    bossProgress.at(0, bossBarBelow);
    // The flag is set by the listener passed along with the check, not by the touch itself. Until
    // that listener is called, a further touch sends the check again; afterwards touches do
    // nothing until addBoss clears the flag.
    uiMod::touchDelegate(imgBoss, [this, blood = boss.blood] {
        if (isBossTriggered) return;
        callAction(&Action::checkEvent,
                   CheckEventArgs{.monsterBlood = blood, .listener = guard([this] { isBossTriggered = true; })});
    });
    // Equal blood already counts as not enough: a role with 500 facing a boss with 500 gets the
    // box.
    if (boss.blood >= roleBlood) createBloodNotEnoughView();
}

// The marker is a child of the cell's root and so moves and vanishes with it; a place without a
// cell gets no marker.
void GameView::createTeamOriginPos(Pos pos) {
    grid::Grid* start = cell(pos);
    if (!start) return;
    imgMod::newImage(start->root, "assets/scene/desert_dungeon/game/event_icon/origin_pos.png");
}

void GameView::updateAllGrid(const baseLogic::MapData& map, std::optional<Pos> curPos, bool isUpdateCurPos) {
    tMapGridList.updateAllGrid(map, curPos, isUpdateCurPos);
}

// With init the bar jumps to its value, otherwise it runs there in 200 ms. A maximum of 0 gives an
// empty bar instead of a division by zero; 30 of 120 gives a scale of 0.25.
void GameView::updateMyBlood(double blood, double maxBlood, bool init) {
    if (!bloodProgress) return;
    bloodProgress->setBarScale(maxBlood > 0 ? blood / maxBlood : 0, init ? 0 : myBloodTime);
    bloodProgress->setText(shortBlood(blood, maxBlood));
}

void GameView::updateBossBlood(double blood, Fn<void()> onComplete) {
    if (!gBoss) return;
    animations::shake({.target = imgBoss, .time = blowTime, .range = shakeRange});
    // The maximum is read back from the bar that addBoss filled, so the caller passes only the new
    // blood.
    const double maximum = bossProgress->getMaxValue();
    // onComplete waits for the bar to finish and runs while the boss group still stands; a boss at
    // 0 or below is removed only after it.
    bossProgress->setBarScale(maximum > 0 ? blood / maximum : 0, blowTime, guard([this, blood, onComplete] {
                                  if (onComplete) onComplete();
                                  if (blood <= 0) {
                                      gBoss.remove();
                                      gBoss = {};
                                  }
                              }));
    // The label changes at once, while the bar is still running down.
    bossProgress->setText(shortBlood(blood, maximum));
}

// The rewards fly from a cell, so without a place there is nothing to show.
void GameView::killMonsterRewardsEffect(std::optional<Pos> pos, const Awards& rewards) {
    if (!pos || rewards.empty() || !gView) return;
    tMapGridList.flyRewards(gView->content, root, *pos, rewards, true);
}

void GameView::nextMapEffect(Fn<void()> onCovered) {
    component::playMapFade(root.parent(), root, std::move(onCovered));
}

// Asks before leaving: only the confirm button carries a listener, so goBack is called on
// confirmation and the cancel button sends the scene nothing.
void GameView::createCheckExitView() {
    auto box = popupMod::createPromptBox({.parent = root,
                                          .style = 4,
                                          .label = {"提 示"},
                                          .height = 340,
                                          .buttonType = popupMod::Buttons::confirmAndCancel,
                                          .confirmLabel = {.text = "退 出"},
                                          .cancelLabel = {.text = "继续探索"},
                                          .okListener = action(&Action::goBack)});
    box->addContainer(uiMod::richText(box->content,
                                      {{.content = "是否确定要退出探索", .size = 28, .color = "newColor4"},
                                       {.yPadding = 16},
                                       {.content = "*退出将保留当前关卡进度", .size = 24, .color = "newColor11"}},
                                      {.align = Align::center}));
}

void GameView::createTimeEndView() {
    // A box that is already standing is kept, so repeated calls do not stack boxes.
    if (gTimeEndView) return;
    gTimeEndView = component::createTimeEndBox(root, "提 示", action(&Action::goMain));
}

// Unlike the time box, an earlier box is replaced by a new one, so there is still at most one. Its
// button only calls goTrain and does not close the box itself.
void GameView::createBloodNotEnoughView() {
    gBloodNotEnoughView.remove();
    auto box = popupMod::createPromptBox({.parent = root, .style = 4, .label = {"提 示"}, .height = 460});
    gBloodNotEnoughView = box;
    const Group lines = display::newGroup(box->content);
    uiMod::newText(lines, {"当前血量不足！", 30, "newColor11"}).at(0, -130);
    uiMod::newText(lines, {"请圣上增加战力或次日回复血量后再进行尝试", 22, "newColor4", 480, Align::center}).at(0, -70);
    gameUiMod::createTitleWithLine(lines, {.label = {"可前往培养", 26}, .width = 420}).at(0, 0);
    myWidget::newButton(lines,
                        {.defaultFile = "assets/scene/setting/button_1.png", .onRelease = action(&Action::goTrain)})
        .at(0, 100);
}

}
