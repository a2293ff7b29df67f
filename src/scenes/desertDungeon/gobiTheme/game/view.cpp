/*
 * Draws the team desert game and passes the player's choices on to the scene through the Action
 * delegate, holding no game rules of its own. The constructor puts up the frame and background,
 * load builds the scrolling map, the team bar and the top texts, and updateMap then lays the cells
 * and the boss; newLoad does the last part again for another room. Cells, member markers and
 * scrolling share one geometry, so the cell size, the map scale and the layer size have to change
 * together. The end of a layer runs through the reward view, createNextMapView and a countdown,
 * which share isNextLayerCounting and gKillEliteMonsterView so that a second countdown doesn't
 * start over the first. The last part serves watching: the chest, the list button and the heads
 * that mark where members stand.
 */
#include "scenes/desertDungeon/gobiTheme/game/view.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/shape.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/dialogMod.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "layer/roleInfoLayer.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::gobiGame {
namespace {

const std::string gobiArt = "assets/scene/desert_dungeon/game/grid/gobi_theme/";
constexpr int columns = 10, rows = 8;
// The layer sizes are in unscaled map units. On screen the map is 1464 * 0.9 = 1317.6 wide and
// 1190 * 0.9 = 1071 high, and scroll positions are measured in those scaled units.
constexpr double mapScale = 0.9, layerW = 1465, layerH = 1190, mapWidth = 1464;
constexpr double cellW = 143, cellH = 132;
constexpr double mapTop = 160;
constexpr Millis blowTime = 500, slotTime = 500;
constexpr Count nextLayerSeconds = 3;
// countdownShownFrom is in seconds, like the server stamps it is compared with: the end countdown
// appears for the last 300.
constexpr double slotY = 72, slotW = 240, countdownShownFrom = 300;

// The observer's chest stands where the heal button did, its labels under it; the list button at the left.
constexpr double chestRight = 50 + 40, chestAboveBottom = 200 + 40, chestLabelBelow = 50;
constexpr double chestLabelW = 100, chestLabelH = 30, chestNoteW = 560, chestNoteH = 110;
constexpr Millis chestNoteStays = 1000, chestNoteFades = 500;
constexpr Point observeListButton{60, 230};  ///< from the left and from the bottom
const std::string landmarkArt = "assets/scene/loulan_landmark/";
constexpr double markerHeadScale = 0.5, markerAboveCell = 50, markersSpan = 100;

// Shared by the member bars and the boss bar, so that both shorten large figures the same way.
std::string shortBlood(double blood, double maxBlood) {
    return numlib::formatYiWanNZNew(blood) + "/" + numlib::formatYiWanNZNew(maxBlood);
}

/// The first text inside the group takes the words.
bool setTextWithin(Group group, const std::string& words) {
    // Depth first, in child order: a text nested in an earlier child group is taken before a
    // direct text that comes later. The search stops at the first hit, and false means that the
    // whole tree holds no text.
    for (const Object& child : group.children()) {
        if (Text text = child.as<Text>()) {
            text.setText(words);
            return true;
        }
        if (Group inner = child.as<Group>(); inner && setTextWithin(inner, words)) return true;
    }
    return false;
}

// mapDiff counts from 1, so 1 gives the first title and 4 gives titles[3], "3星沙漠宝窟"; from 4 on the
// star number is one lower than mapDiff. A value outside 1 to 7 gives an empty title instead of
// reading past the array.
std::string titleOf(int mapDiff) {
    static const char* const titles[] = {"寻宝——初级",  "寻宝——中级",  "寻宝——高级", "3星沙漠宝窟",
                                         "4星沙漠宝窟", "5星沙漠宝窟", "6星沙漠宝窟"};
    return mapDiff >= 1 && mapDiff <= 7 ? titles[mapDiff - 1] : "";
}

}

// Scroll positions run from 0 at the left end down to a negative limit at the right end. On a
// screen 750 wide the limit is -(1317.6 - 750) = -567.6. Column 5 wants -(715 + 18 - 375) = -358
// and gets it, column 0 wants +357 and is held at 0, and column 9 wants -930 and is held at
// -567.6. The clamp needs its lower bound not above 0, so the screen may be no wider than 1317.6.
double scrollXForColumn(int x, double screenWidth) {
    const double wanted = -(x * cellW + 18 - screenWidth / 2);
    return std::clamp(wanted, -(mapWidth * mapScale - screenWidth), 0.0);
}

GameView::GameView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    // The board is used for its content group; its own top bar and close button are hidden below.
    // Leaving goes through the button that load adds, which asks first, so the board's close
    // listener is empty.
    gView = gameUiMod::createNewBoardBgNew(root, {.style = 2, .titleImage = "desert_dungeon", .closeListener = [] {}});
    gView->topBgGroup.setVisible(false);
    gView->extraTopBg.setVisible(false);
    gView->btnClose.setVisible(false);
    const Group panel = gView->content;
    imgMod::newImage(panel, gobiArt + "bg_top.jpg").anchor(0.5, 0).at(screenMW(), EX_T());
    imgMod::newImage(panel, gobiArt + "bg_bottom.jpg").anchor(0.5, 1).at(screenMW(), screenH());
    imgMod::newImage(panel, "assets/unpack/other_new/iphone_btm_padding.png").anchor(0.5, 1).at(screenMW(), screenH());
}

// Builds what stays for the whole visit. It lays no cells: the grid is empty until updateMap runs,
// and the layer name, the goal and the end countdown wait for their own updates.
void GameView::load(const std::vector<Member>& members, int mapDiff, const Json& matchingTeamId, const Json& roomId) {
    if (!gView) return;
    const Group panel = gView->content;
    const double mapH = layerH * mapScale;
    display::newRect(panel, screenW(), mapH)
        .at(screenMW(), EX_T() + mapTop + mapH / 2)
        .setFillColor(Color::rgb(0x2b1d12));
    // Scrolls sideways only. The scroll width is the scaled map width because the groups inside
    // are scaled while the scroll view is not.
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
    // A sibling of gMap, made after it and given the same scale, so the member heads lie above the
    // cells and scroll along with them.
    gPlayerPosLayer = display::newGroup(scrollView->getView());
    gPlayerPosLayer.setScale(mapScale);
    // The origin is moved to the middle of the layer, so cell positions are measured from the
    // centre. The marker layer has no such shift, which is why cellPointInMarkerLayer adds it.
    const Group inner = display::newGroup(gMap).at(layerW / 2, layerH / 2);
    component::createGridBg(inner, columns, rows);
    imgMod::newImageRect(inner, gobiArt + "grid_list_type1.png", layerW, layerH).at(0, -6);
    // Stands between the two grid pictures: the cells cover the first, and the strip along the
    // lower edge covers the cells.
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
        // They bob for as long as they stand, as their design has it; the rest check knows.
        tween::to(arrow, {.time = 1000, .x = x0 + dx, .reflect = true, .iterations = -1});
    }
    // The arrows depend on how close the map is to an end, with 30 units of slack. On a screen 750
    // wide the limit is -567.6: the left arrow shows from -537.6 downwards, the right one from -30
    // upwards, and between them neither does. A locked map hides both.
    const auto showArrows = [this] {
        if (!scrollView || !gMap) return;
        const double x = scrollView->getContentPosition().x, limit = -(mapWidth * mapScale - screenW());
        arrowLeft.setVisible(!isLockScroll && x <= limit + 30);
        arrowRight.setVisible(!isLockScroll && x >= -30);
    };
    // The position is looked at on a timer, about 30 times a second, which follows a drag as well
    // as a jump made by code. The direct call after it sets the arrows before the first tick.
    timer::every(root, 33, showArrows);
    showArrows();

    teamBar = display::newGroup(panel).at(0, screenH() - slotY);
    // The slots have to exist before updateTeamList, which walks the stored slots and creates
    // none. Their keys 1 to 3 are matched with Member::index.
    for (int k = 1; k <= 3; ++k) addTeamSlot(k);
    updateTeamList(members, true);

    btnTreatment = myWidget::newButton(panel, {.defaultFile = "assets/unpack/button/btn_treatment.png",
                                               .onRelease = action(&Action::createCheckTreatmentView)})
                       .at(screenW() - 70, screenH() - 260);
    gEndTime = display::newGroup(panel).at(screenMW(), EX_T() + mapTop + mapH + 30);
    uiMod::createFadeBox(gEndTime, {.width = 360, .height = 44, .alpha = 0.6});
    txtTime = uiMod::newText(gEndTime, {"", 24, "newColor11"});
    gEndTime.setVisible(false);

    // The team channel, on the bottom edge under the members.
    chatPlace = display::newGroup(panel).at(screenMW(), EX_T() + mapTop + layerH * mapScale - 30);
    // The chat bar sits in a place of its own, so newLoad can swap the bar without touching the
    // box behind it or its position.
    imgMod::newImageRect(chatPlace, "assets/unpack/box_new/mainscene_chat_box.png", screenW() - 180, 50);
    chatBar = component::createChatBar(chatPlace, {.style = 2, .matchingTeamId = matchingTeamId, .roomId = roomId});
    // Added after the map, so the top art and the texts on it cover the upper edge of the scroll
    // area.
    imgMod::newImage(panel, "assets/unpack/other_new/desert_top.png").anchor(0.5, 0).at(screenMW(), EX_T());
    imgMod::newImage(panel, "assets/unpack/box_new/top_board.png").anchor(0.5, 0).at(screenMW(), EX_T());
    const Image info = imgMod::newImage(panel, "assets/unpack/box_new/top_info_box.png").at(screenMW(), EX_T() + 60);
    txtTitle = uiMod::newText(panel, {titleOf(mapDiff), 30, "newColor1"}).at(info.x(), info.y() - 14);
    txtMapName = uiMod::newText(panel, {"", 24, "newColor2"}).at(info.x(), info.y() + 22);
    uiMod::createFadeBox(panel, {.width = 440, .height = 44, .alpha = 0.5}).at(screenMW(), EX_T() + 130);
    txtGoal = uiMod::newText(panel, {"", 24, "newColor1"}).at(screenMW(), EX_T() + 130);
    imgTip = imgMod::newImage(panel, "assets/scene/desert_dungeon/game/event_icon/elite_tip.png")
                 .at(screenMW() + 70, EX_T() + 130);
    imgTip.setScale(0.5);
    myWidget::newButton(
        panel, {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [this] { createCheckExitView(); }})
        .at(screenW() - 56, EX_T() + 60);
}

// Null when the grid has no such cell, for one before updateMap has laid any; the callers test for
// it.
grid::Grid* GameView::cell(Pos pos) const { return tMapGridList.cell(pos); }

// Moves a view that load has already built to another room. The chat bar is tied to a team and a
// room, so it is made anew, with the team id asked from the scene. The member slots are filled
// with init set, so the bars jump to their values instead of sliding from the previous figures.
void GameView::newLoad(const std::vector<Member>& members, const baseLogic::MapData& mapData, const Json& roomId) {
    if (!gView || !chatPlace) return;
    chatBar.remove();
    const Json matchingTeamId = callAction(&Action::getMatchingTeamId);
    chatBar = component::createChatBar(chatPlace, {.style = 2, .matchingTeamId = matchingTeamId, .roomId = roomId});
    updateMap(mapData, members);
    updateTeamList(members, true);
}

// Turns a position measured from the map's centre into one measured from its corner. Cell (0, 0)
// is placed at (-643, -465), which becomes (732.5 - 643, 595 - 465) = (89.5, 130). A position
// without a cell gives nullopt, and its marker stays hidden.
std::optional<Point> GameView::cellPointInMarkerLayer(Pos pos) const {
    const grid::Grid* shown = cell(pos);
    if (!shown) return std::nullopt;
    return Point{layerW / 2 + shown->root.x(), layerH / 2 + shown->root.y()};
}

// The handle is emptied as well, because updateBossBlood takes a set gBoss to mean that a boss is
// standing.
void GameView::removeBoss() {
    gBoss.remove();
    gBoss = {};
}

// Replaces the cells, the boss and the mark on the player's start cell. The scroll lock is
// released first, since the last map may have had a boss; addBoss sets it again. The cells have to
// be laid before addBoss, whose scroll to the middle does nothing while the target cell is
// missing.
void GameView::updateMap(const baseLogic::MapData& map, const std::vector<Member>& members) {
    isLockScroll = false;
    if (!gView || !gGridLayer) return;
    scrollView->setIsLocked(false);
    // Gives the centre of a cell measured from the centre of the layer, with 18 and 64 as the
    // margins of the grid art. Across it comes to 143x - 643, so column 0 is at -643 and column 9
    // at 644; down it is 132y - 465, so row 0 is at -465 and row 7 at 459.
    const auto place = [](int x, int y) {
        return Point{x * cellW - layerW / 2 + cellW / 2 + 18, y * cellH - layerH / 2 + cellH / 2 + 64};
    };
    tMapGridList.layCells(gGridLayer, map, 0, place, [this](grid::GridOptions& options) {
        const Pos pos = options.data.pos;
        // The position is copied into the listeners because they run long after options is gone.
        // While automatic play is on, a tap on a cell is dropped here and does not reach the
        // scene.
        options.openListener = [this, pos] {
            if (callAction(&Action::getIsEnableAutoLoot)) return;
            callAction(&Action::openGrid, pos);
        };
        options.checkEventListener = [this, pos, blood = options.data.gridEventData.blood](Pos) {
            if (callAction(&Action::getIsEnableAutoLoot)) return;
            callAction(&Action::checkEvent, CheckEventArgs{.pos = pos, .monsterBlood = blood});
        };
    });
    gBoss.remove();
    gBoss = {};
    if (map.bossData) addBoss(*map.bossData);
    for (const Member& member : members) {
        // Only the player's own start gets the mark; a start position outside the grid is passed
        // over.
        if (!member.isMy) continue;
        if (grid::Grid* start = cell(member.originPos))
            imgMod::newImage(start->root, "assets/scene/desert_dungeon/game/event_icon/origin_pos.png");
    }
    if (map.bossData) musicMod::playMusic("common", "fight");
}

// The boss hangs on the panel at the middle of the screen, not on the map, so it does not scroll.
// The map is moved to column 5 and then locked, which keeps the same background behind it.
void GameView::addBoss(const baseLogic::GridBossData& boss) {
    gBoss = display::newGroup(gView->content).at(screenMW(), screenMH());
    moveToGridVisualAngle({5, 4});
    scrollView->setIsLocked(true);
    isLockScroll = true;
    imgBoss = imgMod::newImage(gBoss, text::cat("assets/scene/desert_dungeon/game/boss/boss", boss.id, ".png"));
    // The starting point for updateBossBlood, which compares each new figure with this one to tell
    // a blow from no change.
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
    tMapGridList.updateAllGrid(map, curPos, isUpdateCurPos);
}

// Builds one empty slot. With k from 1 to 3 the offsets are -240, 0 and 240 from the middle. The
// vacancy picture and the member's group share the place, and one of them is shown at a time.
void GameView::addTeamSlot(int k) {
    Slot slot{.group = display::newGroup(teamBar).at(screenMW() + (k - 2) * slotW, 0)};
    slot.vacancy = imgMod::newImage(slot.group, "assets/unpack/other_new/vacancy_player.png");
    slot.filled = display::newGroup(slot.group);
    const Group g = slot.filled;
    slot.head = headMod::createRoleHeadWithBox(g, {.headId = slot.headId, .headWearId = slot.headWearId});
    slot.head.at(-70, -6).setScale(0.45);
    // The head opens the member's information once the slot knows who he is.
    uiMod::touchDelegate(slot.head, [this, k] {
        // The stored slot is looked up on each tap because the local one is copied into the list
        // at the end of this method, and fillSlot later writes the role to that stored copy. Until
        // a role has been filled in, the tap does nothing.
        const Slot& shown = tTeamItemList[k];
        if (!shown.roleId.exists() || shown.roleId.isNull() || !shown.areaType.exists()) return;
        commonLayer::createRoleInfoLayerNew({.roleId = shown.roleId, .areaId = shown.areaId});
    });
    slot.name = uiMod::newText(g, {"", 22, "newColor1"}).anchor(0, 0.5).at(-30, -22);
    slot.area = uiMod::newText(g, {"【区服】", 18, "newColor7"}).anchor(0, 0.5).at(-30, 2);
    slot.bar = gameUiMod::createProgressBarNew(
        g, {.color = "red", .width = 200, .height = 22, .curValue = 1, .maxValue = 1, .label = {"1/1", 16}});
    slot.bar.at(0, 34);
    slot.filled.setVisible(false);
    tTeamItemList[k] = slot;
}

// Writes one member into his slot. The role and area ids are stored last for the head's tap, which
// reads them from the slot.
void GameView::fillSlot(Slot& slot, const Member& entry, bool animate, int myArea) {
    slot.vacancy.setVisible(false);
    slot.filled.setVisible(true);
    // This runs on every team update, so the head and its frame are changed only when their ids
    // differ from those shown.
    if (entry.headId != slot.headId) slot.head->setRoleHead(entry.headId);
    if (entry.headWearId != slot.headWearId) slot.head->setRoleBox(entry.headWearId);
    slot.headId = entry.headId;
    slot.headWearId = entry.headWearId;
    slot.name.setText(entry.name);
    uiMod::setFontColor(slot.name, entry.isMy ? "newColor7" : "newColor1");
    slot.area.setText("【" + func::createAreaTxt(entry.areaId) + "】");
    uiMod::setFontColor(slot.area, entry.areaId == myArea ? "newColor7" : "newColor11");
    // Blood may stand above the maximum; the bar is then yellow instead of red, and the text shows
    // both figures as they are.
    slot.bar->setColor(entry.blood <= entry.maxBlood ? "red" : "yellow");
    // A maximum of 0 gives an empty bar instead of a division by zero. The bar slides for 500 ms
    // in an ordinary update and jumps when the slots are first filled.
    slot.bar->setBarScale(entry.maxBlood > 0 ? entry.blood / entry.maxBlood : 0, animate ? slotTime : 0);
    slot.bar->setText(shortBlood(entry.blood, entry.maxBlood));
    slot.roleId = entry.roleId;
    slot.areaType = entry.areaType;
    slot.areaId = entry.areaId;
}

// Goes over the slots, not the members: a slot whose index no member has turns back to vacant, so
// a member who has left disappears from the bar. If two members carried the same index, the later
// one would be shown.
void GameView::updateTeamList(const std::vector<Member>& members, bool init) {
    if (!gView) return;
    // Found in a pass of its own, because the player may stand anywhere in the list and each slot
    // colours its area by comparison with his. When no member is the player's own, area 1 is the
    // one compared with.
    int myArea = 1;
    for (const Member& member : members) {
        if (member.isMy) myArea = member.areaId;
    }
    for (auto& [k, slot] : tTeamItemList) {
        const Member* entry = nullptr;
        for (const Member& member : members) {
            if (member.index == k) entry = &member;
        }
        if (entry) {
            fillSlot(slot, *entry, !init, myArea);
            continue;
        }
        slot.vacancy.setVisible(true);
        slot.filled.setVisible(false);
    }
}

// A boss map has a fixed name and goal and no elite count, so it returns before updateEliteTip and
// leaves the last count alone. Map indexes start at 0: index 0 is shown as layer 1.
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
    // The run of spaces leaves room for the elite icon, which load puts on the same line.
    txtGoal.setText(text::cat("击杀所有精英怪       ：", killed, "/", all));
    imgTip.setVisible(true);
    // The effect marks a change in the count, not the count itself. The first figure after opening
    // plays nothing, 2 to 3 plays it, 3 to 3 does not, and the fall to 0 on a new layer does not
    // either. lastKilled must be written after this test.
    if (lastKilled && *lastKilled != killed && killed != 0) {
        spriteMod::createSprite(gView->content, {.sprName = "desert_kill_elite", .autoRemove = true})
            .play()
            .at(screenMW(), EX_T() + 170);
    }
    lastKilled = killed;
}

// A fall in blood shakes the boss, while a rise only moves the bar. onComplete goes along with the
// bar's movement; when the figure has not changed there is no movement to wait for, so it is run
// at once.
void GameView::updateBossBlood(double blood, Fn<void()> onComplete) {
    if (!gBoss) return;
    if (blood < lastBlood) animations::shake({.target = imgBoss, .time = blowTime, .range = 5});
    if (blood == lastBlood) {
        if (onComplete) onComplete();
        return;
    }
    lastBlood = blood;
    // The maximum comes from the bar, where addBoss put it, so callers pass the current blood
    // alone.
    const double maximum = bossProgress->getMaxValue();
    bossProgress->setBarScale(maximum > 0 ? blood / maximum : 0, blowTime, std::move(onComplete));
    bossProgress->setText(shortBlood(blood, maximum));
}

// Changes the sideways position alone and keeps the vertical one; pos.y matters only for whether
// the cell exists. It has no effect until updateMap has laid the cells.
void GameView::moveToGridVisualAngle(Pos pos) {
    if (!gView || !scrollView || !cell(pos)) return;
    scrollView->setContentPosition({scrollXForColumn(pos.x, screenW()), scrollView->getContentPosition().y});
}

void GameView::updateCountDown(UnixStamp endGameStamp) {
    if (!gEndTime) return;
    const Count left = endGameStamp - timeMod::getTime();
    // A stamp of 0 means no end is set. Without that test the time left would be far below 0 and
    // the box would show a finished countdown. With 301 seconds left the box is hidden, with 300
    // it appears, and past the end it stays at 0 because the text never goes below that.
    const bool shown = endGameStamp > UnixStamp{0} && left <= countdownShownFrom;
    gEndTime.setVisible(shown);
    if (shown) txtTime.setText("结束倒计时：" + timelib::formatTime(std::max<Count>(0, left)));
}

void GameView::setTreatmentVisible(bool visible) {
    if (btnTreatment) btnTreatment.setVisible(visible);
}

// The text rises 120 units in a second and removes itself; a heal of 0 or less shows nothing.
void GameView::flyTreatmentEffect(double blood) {
    if (!gView || blood <= 0) return;
    const Text fly = uiMod::newText(gView->content, {"血量+" + numlib::formatYiWanNZNew(blood), 32, "newColor7"})
                         .at(screenMW(), screenMH());
    tween::to(fly, {.time = 1000, .y = screenMH() - 120, .onComplete = [fly] { fly.remove(); }});
}

void GameView::createTimeEndView() {
    // The first box is kept, so calling this again after the end does not stack further boxes on
    // it.
    if (gTimeEndView) return;
    gTimeEndView = component::createTimeEndBox(root, "挑战失败", action(&Action::goBack));
}

// An allTreatment of 0 stands for no limit: the purchase is never exhausted and the line with the
// count is left out. With a limit of 5 and 2 used the line reads 3/5. Once all are used, the
// question gives way to a notice and the button turns grey.
void GameView::createCheckTreatmentView(double needGold, double percent, int treatment, int allTreatment) {
    if (!gView) return;
    const bool isExhausted = allTreatment > 0 && treatment >= allTreatment;
    auto box = popupMod::createPromptBox({.parent = root,
                                          .style = 4,
                                          .label = {"回  血"},
                                          .height = 420,
                                          .buttonType = popupMod::Buttons::confirm,
                                          .confirmLabel = {.text = "购 买"},
                                          .okListener = action(&Action::treatment)});
    const Group content = display::newGroup(box->content);
    imgMod::newImage(content, "assets/scene/desert_dungeon/game/event_icon/zhiliao.png").at(0, -110);
    Rich message;
    if (isExhausted) {
        message = {{.content = "治疗次数已用完", .size = 26, .color = "newColor4"}};
    } else {
        message = {{.content = "是否花费", .size = 26, .color = "newColor4"},
                   {.imgPath = "assets/unpack/icon/prop_small/gold.png"},
                   {.content = text::cat(toCount(needGold)), .size = 26, .color = "newColor7"},
                   {.content = "，回复", .size = 26, .color = "newColor4"},
                   {.content = text::cat(toCount(std::round(percent * 100)), "%"), .size = 26, .color = "newColor7"},
                   {.content = "血量？", .size = 26, .color = "newColor4"}};
    }
    uiMod::richText(content, message, {.width = 500, .align = Align::center}).at(0, 0);
    if (box->btnConfirm) box->btnConfirm->setIsGray(isExhausted, true);
    if (allTreatment > 0)
        uiMod::newText(content, {text::cat("购买次数：", allTreatment - treatment, "/", allTreatment), 22, "newColor4"})
            .at(0, 170);
}

// A player chooses between leaving for now, which goes straight back, and quitting, which gives up
// the rewards and is handed to the scene. Someone watching has nothing to quit and gets the
// plainer box of createObserveExit.
void GameView::createCheckExitView() {
    if (!gView) return;
    if (callAction(&Action::getIsObserve)) return createObserveExit();
    auto box = popupMod::createPromptBox({.parent = root, .style = 4, .label = {"提 示"}, .height = 420});
    const Group content = display::newGroup(box->content);
    uiMod::newText(content,
                   {"退出活动将无法获得奖励，圣上可选择暂时离开，再重新加入。", 26, "newColor4", 480, Align::center})
        .at(0, -80);
    myWidget::newButton(content, {.normal = 26, .label = {"暂时离开"}, .onRelease = action(&Action::goBack)}).at(0, 30);
    // The handle is copied into the listener because the local box is gone by the time of the tap.
    // The scene receives the closing step as a callback, so the box stays until the scene runs it.
    // Captured values are const in a lambda, hence the copy made by Group(shown) before remove.
    const Group shown = box->root;
    myWidget::newButton(
        content,
        {.normal = 28,
         .label = {"退出游戏"},
         .onRelease = [this, shown] { callAction(&Action::exitGame, Fn<void()>([shown] { Group(shown).remove(); })); }})
        .at(0, 120);
}

void GameView::createObserveExit() {
    if (!gView) return;
    // State 1 is a chest that can still be claimed, as in updateButtonState, so the question then
    // warns that it would be left behind.
    const bool hasChest = callAction(&Action::getTreasureChestState) == 1;
    auto box = popupMod::createPromptBox({.parent = root, .style = 4, .label = {"提 示"}, .height = 380});
    const Group content = display::newGroup(box->content);
    uiMod::newText(content, {hasChest ? "有观战宝箱尚未领取，是否确认离开？" : "是否确认离开？", 26, "newColor4", 480,
                             Align::center})
        .at(0, -70);
    myWidget::newButton(content, {.normal = 28, .label = {"离  开"}, .onRelease = action(&Action::goBack)}).at(0, 20);
    const Group shown = box->root;
    myWidget::newButton(content, {.normal = 26, .label = {"取  消"}, .onRelease = [shown] { Group(shown).remove(); }})
        .at(0, 110);
}

void GameView::createFailView() {
    gameUiMod::createFailedView(
        {.parent = root, .label = {"圣上可加强大臣培养，提升大臣实力"}, .maskListener = action(&Action::goBack)});
}

// The boss's dialog is taken down first so that it does not stay up with the reward view. onClose
// runs from the tap on the mask, and the returned group lets the caller tell that the view has
// been opened.
Group GameView::createPassView(const Awards& rewards, Fn<void()> onClose) {
    gBossPlotView.remove();
    gBossPlotView = {};
    return gameUiMod::createCongratulationView({.parent = root,
                                                .label = {"击败宝箱之魂获得了遗迹宝藏！"},
                                                .tAward = rewards,
                                                .height = component::rewardBoxHeight(rewards.size()),
                                                .maskListener = std::move(onClose)});
}

// One dialog at a time: the previous one is removed before the new one is made.
void GameView::createBossPlotView(const BossPlot& plot) {
    if (!gView) return;
    gBossPlotView.remove();
    gBossPlotView = dialogMod::createDialogView_new(
        {.parent = root,
         .dialog =
             {{.role = {.type = dialogMod::Speaker::desertFigure, .id = plot.avatarId, .dir = 1, .name = plot.name},
               .text = plot.dialog}},
         .alpha = 0.7});
}

void GameView::removeBossPlotView() {
    gBossPlotView.remove();
    gBossPlotView = {};
}

// Puts a counting title under the given view, then closes the view and calls nextMapListener. The
// end is fixed as a stamp of now + 3 and the time left is worked out from the clock on each tick,
// so late ticks do not lengthen the wait.
void GameView::startNextLayerCountdown(Group view, Group under, Fn<void()> nextMapListener) {
    gText = gameUiMod::createTitleWithLine(under, {.style = 2, .label = {"稍后进入下一层", 26}, .width = 420});
    const Group title = gText;
    const UnixStamp end = timeMod::getTime() + nextLayerSeconds;
    // The tick has to cancel its own timer, yet the timer is made after the tick. The shared
    // holder lets the lambda reach the handle that is assigned later.
    auto ticker = std::make_shared<Timer>();
    const auto tick = [this, view, title, end, ticker, nextMapListener] {
        // The view may be taken down from elsewhere; the ticking then stops and the listener is
        // not called.
        if (!gView || !title) return ticker->cancel();
        const Count left = end - timeMod::getTime();
        setTextWithin(title, text::cat(left, "秒 后进入下一层"));
        if (left > 0) return;
        ticker->cancel();
        // Everything is cleared before the listener runs, since the listener starts the next layer
        // and createNextMapView turns callers away while the flag is set. A reward view opened
        // during a countdown that began without one is removed here too.
        Group(view).remove();
        gKillEliteMonsterView.remove();
        gKillEliteMonsterView = {};
        isNextLayerCounting = false;
        if (nextMapListener) nextMapListener();
    };
    // Set before the first tick, because it is the tick that clears the flag when the count is
    // over.
    isNextLayerCounting = true;
    *ticker = timer::every(root, 500, tick);
    // Shows "3秒" at once instead of leaving the title's placeholder up for the first half second.
    tick();
}

// Turns the open elite reward view into the countdown view, so the player keeps seeing the rewards
// while he waits. With no such view open there is nothing to wait on and the listener runs at
// once.
void GameView::updateNextMap(Fn<void()> nextMapListener) {
    if (!gKillEliteMonsterView) {
        if (nextMapListener) nextMapListener();
        return;
    }
    // From now on the countdown closes it, not a tap.
    killEliteView->setMaskNotTouchable();
    const Group under = display::newGroup(killEliteView->getView()).at(0, killEliteView->band.bottom() - 70);
    uiMod::newText(under, {"已击杀所有精英怪", 28, "newColor7"}).at(0, -40);
    startNextLayerCountdown(gKillEliteMonsterView, under, std::move(nextMapListener));
}

// Sets the goal to its full count, then takes one of three ways: a reward view on show gets the
// countdown added, a countdown already running is left to finish and the new listener is dropped,
// and otherwise a plain view is made to carry it.
void GameView::createNextMapView(int allEliteMonster, Fn<void()> nextMapListener) {
    if (!gView) return;
    updateEliteTip(allEliteMonster, allEliteMonster);
    if (gKillEliteMonsterView && !isNextLayerCounting) return updateNextMap(std::move(nextMapListener));
    if (isNextLayerCounting) return;
    auto view = gameUiMod::createCongratulationView(
        {.parent = root, .isNoBg = true, .label = {"已击杀所有精英怪"}, .height = 300});
    // The countdown closes this view, so a tap on the mask must not.
    view->setMaskNotTouchable();
    const Group under = display::newGroup(view->getView()).at(0, view->band.bottom() - 60);
    startNextLayerCountdown(view, under, std::move(nextMapListener));
}

void GameView::nextMapEffect(Fn<void()> onComplete) {
    // The caller's next step hangs on onComplete, so it runs even when there is nothing to fade.
    if (!gView) {
        if (onComplete) onComplete();
        return;
    }
    component::playMapFade(root, root, std::move(onComplete));
}

void GameView::createShareBloodEffect(double shareBlood, int curMapIndex) {
    if (!gView || shareBlood == 0) return;
    const Group box = display::newGroup(root).at(screenMW(), screenMH());
    imgMod::newImageRect(box, "assets/unpack/box_draw/content_box.png", screenW() - 80, 160);
    uiMod::newText(box, {shareBlood > 0 ? std::string("获得其他玩家战力转移")
                                        : text::cat("因第", curMapIndex, "层未操作，部分战力转移至其他玩家"),
                         24, "newColor1", screenW() - 140, Align::center})
        .at(0, -25);
    // The sign is written separately, so the amount is formatted without it: -1200 becomes "-"
    // followed by the text for 1200. A share of 0 has already returned above.
    const std::string amount = numlib::formatYiWanNZNew(std::abs(shareBlood));
    uiMod::newText(box, {(shareBlood >= 0 ? "+" : "-") + amount, 28, shareBlood >= 0 ? "newColor7" : "newColor11"})
        .at(0, 30);
    timer::after(root, 2000, [box] { timer::after(box, 10, [box] { Group(box).remove(); }); });
}

void GameView::createKillEliteMonsterView(const Awards& rewards) {
    if (!gView) return;
    // During a countdown the new rewards are hung inside the counting view. They go when it goes,
    // and the countdown's title stays in place; replacing the view here would take the title away
    // with it.
    if (gKillEliteMonsterView && isNextLayerCounting) {
        gameUiMod::createCongratulationView({.parent = gKillEliteMonsterView,
                                             .isNoBg = true,
                                             .label = {"击败精英怪获得了些宝物"},
                                             .tAward = rewards,
                                             .height = component::rewardBoxHeight(rewards.size())});
        return;
    }
    gKillEliteMonsterView.remove();
    killEliteView = gameUiMod::createCongratulationView({.parent = root,
                                                         .isNoBg = true,
                                                         .label = {"击败精英怪获得了些宝物"},
                                                         .tAward = rewards,
                                                         .height = component::rewardBoxHeight(rewards.size())});
    // Two handles to the same view: gKillEliteMonsterView tells whether it is open and removes it,
    // and killEliteView gives updateNextMap the mask and the band.
    gKillEliteMonsterView = killEliteView;
}

void GameView::removeKillEliteMonsterView() {
    // While the count runs, the view carries its title. Removing it would make the tick cancel
    // itself without calling the listener, and the next layer would not start.
    if (isNextLayerCounting) return;
    gKillEliteMonsterView.remove();
    gKillEliteMonsterView = {};
}

// Flies the rewards out of the cell at pos; without a position or any reward there is nothing to
// show.
void GameView::killMonsterRewardsEffect(std::optional<Pos> pos, const Awards& rewards) {
    if (!pos || rewards.empty() || !gView) return;
    tMapGridList.flyRewards(gView->content, root, *pos, rewards, false);
}

// ---- Watching

void GameView::addObserveChest() {
    // Both pictures of the chest and both labels are built at once on the same spot;
    // updateButtonState then decides which are seen. A tap on the closed chest asks the scene for
    // the rewards and shows them, but the chest itself changes only with the next state.
    if (!gView) return;
    chestGroup = display::newGroup(gView->content).at(screenW() - chestRight, screenH() - chestAboveBottom);
    const Group closed = display::newGroup(chestGroup);
    imgMod::newImage(closed, "assets/unpack/other_new/box_bg.png");
    const Image box = imgMod::newImage(closed, "assets/scene/drill_ground/box/box_4.png");
    animations::shakeTarget({.target = box, .num = -1, .spaceTime = 1000, .shakeTime = 2});
    uiMod::touchDelegate(closed, [this] {
        callAction(&Action::getObseverRewards, guard([this](const Awards& rewards) {
            gameUiMod::createCongratulationView(
                {.parent = root.parent(), .label = {"获得了观战礼包"}, .tAward = rewards});
        }));
    });
    const Group open = display::newGroup(chestGroup);
    imgMod::newImage(open, "assets/unpack/other_new/box_bg.png");
    imgMod::newImage(open, landmarkArt + "choose_box_open_empty.png");
    uiMod::touchDelegate(open, [this] { createChestGoneNote(); });
    const auto label = [this](const char* words) {
        const Group tag = display::newGroup(chestGroup).at(0, chestLabelBelow);
        uiMod::createFadeBox(tag, {.width = chestLabelW, .height = chestLabelH});
        uiMod::newText(tag, {words, 20, "newColor1"});
        return tag;
    };
    chestClosed = closed;
    chestOpen = open;
    chestGone = label("已抢光");
    chestTaken = label("已领取");
}

void GameView::createChestGoneNote() {
    const Group note = display::newGroup(root.parent());
    uiMod::createMaskLayer(note, {.alpha = 0.01});
    // The note says that all chests have gone, so the maximum stands on both sides: with 10 chests
    // it reads 10/10.
    const Count chests = callAction(&Action::getMaxTreasureChest);
    uiMod::createPromptBar(
        note, {.style = 4,
               .rich = {{.content = "手慢了，观战宝箱已被领完", .size = 26, .color = "newColor1"},
                        {.yPadding = 8},
                        {.content = text::cat("已被领取：", chests, "/", chests), .size = 22, .color = "newColor7"}},
               .width = chestNoteW,
               .height = chestNoteH})
        .at(screenMW(), screenMH());
    // The note stands for 1 s, fades for 0.5 s and is then removed together with its mask.
    timer::after(note, chestNoteStays, [note] {
        tween::to(note, {.time = chestNoteFades, .alpha = 0, .onComplete = [note] { Group(note).remove(); }});
    });
}

// State 1 shows the closed chest, 2 the open one with "已领取", 3 the open one with "已抢光", and any
// other value the open one without a label. On a boss map the whole group is hidden. Without
// addObserveChest there is no group and the call does nothing.
void GameView::updateButtonState(int treasureChestState, bool isBossMap) {
    if (!chestGroup) return;
    chestClosed.setVisible(treasureChestState == 1);
    chestOpen.setVisible(treasureChestState != 1);
    chestTaken.setVisible(treasureChestState == 2);
    chestGone.setVisible(treasureChestState == 3);
    chestGroup.setVisible(!isBossMap);
}

// Holds until the next updateButtonState, which sets the group's visibility again from the kind of
// map.
void GameView::setChestVisible(bool visible) {
    if (chestGroup) chestGroup.setVisible(visible);
}

void GameView::addObserveListButton() {
    if (!gView) return;
    myWidget::newButton(gView->content, {.defaultFile = "assets/unpack/button/btn_desert_map_observe.png",
                                         .onRelease = action(&Action::checkObserveList)})
        .at(observeListButton.x, screenH() - observeListButton.y);
}

// Makes one hidden marker for each member index from 1 to 3, with a stand-by head. updatePlayerPos
// puts in the real frame and head and shows the marker. It needs the layer that load creates.
void GameView::createPlayerCurPos() {
    if (!gPlayerPosLayer) return;
    for (int k = 1; k <= 3; ++k) {
        Marker marker{.group = display::newGroup(gPlayerPosLayer)};
        marker.frame = imgMod::newImage(marker.group, landmarkArt + "head_bg_enemy.png");
        marker.head = headMod::createRoleHead(marker.group, {.headId = 1001});
        marker.head.setScale(markerHeadScale);
        marker.group.setVisible(false);
        tPlayerPosList[k] = marker;
    }
}

void GameView::updatePlayerPos(const std::vector<Member>& members, bool isBossMap) {
    if (tPlayerPosList.empty()) return;
    // All are hidden first and those with a place on the map are shown again below, so a member
    // who has left or stands on no known cell keeps no marker at his old place.
    for (auto& [k, marker] : tPlayerPosList) marker.group.setVisible(false);
    if (isBossMap) return;
    // Members on the same cell are gathered before anything is placed, because the spacing depends
    // on how many share it. The pointers stay valid since no marker is added or removed in this
    // method.
    std::map<std::pair<int, int>, std::vector<Marker*>> byCell;
    std::map<std::pair<int, int>, Point> places;
    for (const Member& member : members) {
        const auto found = tPlayerPosList.find(member.index);
        if (found == tPlayerPosList.end()) continue;
        Marker& marker = found->second;
        // Pictures are changed only when the role or head differs from what the marker shows, so a
        // repeated update just moves the markers.
        if (marker.roleId != member.roleId) {
            marker.roleId = member.roleId;
            marker.frame.setPicture(landmarkArt + (member.roleId == Json(roleRtUtils::getSoleRoleId())
                                                       ? "head_bg_my.png"
                                                       : "head_bg_enemy.png"));
        }
        if (marker.headId != member.headId) {
            marker.headId = member.headId;
            marker.head.remove();
            marker.head = headMod::createRoleHead(marker.group, {.headId = member.headId});
            // The new head comes at full size, so the scale has to be set again after each swap.
            marker.head.setScale(markerHeadScale);
        }
        const auto point = cellPointInMarkerLayer(member.curPos);
        if (!point) continue;
        const std::pair key{member.curPos.x, member.curPos.y};
        places[key] = *point;
        byCell[key].push_back(&marker);
    }
    for (auto& [key, list] : byCell) {
        const double n = static_cast<double>(list.size());
        const double spacing = markersSpan / n;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Spreads the heads evenly about the cell's centre. One head gets an offset of 0, two
            // get -25 and 25, and three get about -33, 0 and 33.
            const double x = places[key].x + spacing * static_cast<double>(i) - spacing * (n - 1) / 2;
            list[i]->group.at(x, places[key].y - markerAboveCell);
            list[i]->group.setVisible(true);
            // Brought forward in list order, so where heads overlap the later member lies on top.
            list[i]->group.toFront();
        }
    }
}

}
