/*
 * Draws the battle preparation screen inside a board that the constructor makes once. Loading a
 * record throws the old content group away and rebuilds it. After that, the update methods redraw
 * only what changes: the enemy's bar, count and figures, the own minister's block and the refresh
 * price. The add methods create the groups and texts that the updates fill, so each update returns
 * early while its target is not there. The view keeps its own copy of the record, and taps leave
 * through callAction.
 */
#include "scenes/drillGroundCrossServiceUnionNew/preFight/preFightView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/numberEffects.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/minister/ministerMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/component.hpp"
#include "store/contests.hpp"
#include "store/role.hpp"

namespace drillGround::preFight {
namespace {

const std::string art4 = "assets/scene/drillground/drillground_4/";
constexpr double barWidth = 280, figureScale = 0.7, ownFigureScale = 0.8, figureSide = 130;
constexpr double streakLift = 62;  ///< From the blood bar's row up to the streak badge.
constexpr int npcFrom = 9000, princeFrom = 1000, princeTo = 9999, bestowedLook = 5, bigStreak = 5;

// A whole of zero or less gives 0 instead of a division by zero. The clamp keeps the bar within
// its frame: 150 of 200 gives 0.75, 250 of 200 gives 1.
double share(double part, double whole) { return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0; }

}

// Nothing is rounded or clamped here: the decimals are left to text::number, and a fraction above
// 1 simply passes 100%.
std::string percent(double fraction) { return text::number(fraction * 100) + "%"; }

// Builds only what outlives a reload: the board and the effect picture on it. Everything that
// depends on the record waits for load().
PreFightView::PreFightView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    board = gameUiMod::createNewBoardBgNew(root, {.style = 2,
                                                  .sTitle = "综合论战",
                                                  .isBlackRect = true,
                                                  .isNotBottom = true,
                                                  .closeListener = action(&Action::goBack)});
    gBg = board->gPanelBg;
    imgMod::newImage(board->getOnBgGroup(), "assets/unpack/bg/drillground_effect.png").at(screenMW(), screenMH());
}

// Full rebuild for a new match. The background goes first so that the rest is drawn over it, and
// updateContet() goes last because it fills the groups and texts that the add calls have just
// made.
void PreFightView::load(const BaseInfo& newData) {
    if (!root) return;
    data = newData;
    gContent.remove();
    gContent = display::newGroup(board->getOnBgGroup());
    addBackground();
    addQuickFight();
    addEnemyPanel();
    addOwnPanel();
    addRefreshButton();
    addOneKeyButton();
    updateContet();
}

// The two pictures leave a band of 180 around the middle: the upper one ends 90 above it and the
// lower one starts 90 below it. The strip with the VS sign is 180 high and fills that band, so the
// three numbers must change together.
void PreFightView::addBackground() {
    const double middle = screenMH();
    if (gBg) {
        imgMod::newImageRect(gBg, "assets/unpack/bg/drillground_fight1.jpg", screenW(), middle)
            .anchor(0.5, 1)
            .at(screenMW(), middle - 90);
        imgMod::newImageRect(gBg, "assets/unpack/bg/drillground_fight2.jpg", screenW(), screenH() - middle)
            .anchor(0.5, 0)
            .at(screenMW(), middle + 90);
    }
    imgMod::newImageRect(gContent, "assets/unpack/box_new/vs_box_bg.png", screenW(), 180).at(screenMW(), middle);
    imgMod::newImage(gContent, "assets/scene/drill_ground/effect1.png").at(screenMW(), middle);
    imgMod::newImage(gContent, "assets/unpack/other_new/school_vs.png").at(screenMW(), middle);
}

void PreFightView::addQuickFight() {
    quickBox = gameUiMod::createCheckBox(
        gContent, {.style = 2,
                   .isSelected = gConfigure::newDrillGround().isQuickFight,
                   .label = {"快捷战斗", 24, "newColor3"},
                   .onRelease = [this] {
                       // The tap asks for the opposite of the stored setting, and the box is set
                       // from that setting again once the save has been reported. The stored value
                       // decides what the box shows.
                       callAction(&Action::saveQuickFight, !gConfigure::newDrillGround().isQuickFight, [this] {
                           // The report comes later, when the box may no longer exist.
                           if (quickBox) quickBox->setSelected(gConfigure::newDrillGround().isQuickFight);
                       });
                   }});
    quickBox.at(50, screenMH() + 135);
}

// A missing grade is shown as the lowest one. The number picks both the text and the picture, so
// grade 3 needs a file rank_3.png; the picture sits 50 below the text.
void PreFightView::addGrade(Group parent, std::optional<int> gradeId, double y) {
    const int grade = gradeId.value_or(component::lowestGrade);
    uiMod::newText(parent, {component::getGradeText(grade), 22, "newColor3"}).at(0, y);
    imgMod::newImage(parent, art4 + "rank_" + std::to_string(grade) + ".png").setScale(0.5).at(0, y + 50);
}

// Lays out the enemy's half. Names and grade are written once here, while the bar, the count and
// the figures stay blank until updateEnemy() fills them.
void PreFightView::addEnemyPanel() {
    const Enemy& enemy = data.enemy;
    const double top = board->area.top();
    const Group header = display::newGroup(gContent).at(30, top + 40);
    uiMod::newText(header, {enemy.name + "【" + func::createAreaTxt(enemy.areaId) + "】", 26, "newColor3"})
        .anchor(0, 0.5);
    uiMod::newText(header, {"总强度：", 22}).anchor(0, 0.5).at(0, 44);
    // Adding half the width puts the bar's left edge at 100, beside its caption: with a width of
    // 280 the middle lies at 240.
    strengthBar = gameUiMod::createProgressBar(header, {.color = "red", .width = barWidth, .label = {"", 18}});
    strengthBar.at(100 + barWidth / 2, 44);

    const Group side = display::newGroup(gContent).at(170, screenMH() - 40);
    uiMod::newText(side, {enemy.name, 24, "newColor3"});
    addGrade(side, enemy.gradeId, 34);

    // A later update may bring an enemy with another maximum, yet the count goes on showing this
    // one until the next load.
    builtMaxMinister = enemy.maxMinister;
    // The figures stand behind the count.
    gEnemyFigures = display::newGroup(gContent);
    const Group count = display::newGroup(gContent).at(screenMW(), screenMH() - 115);
    uiMod::createFadeBox(count, {.normal = 15, .width = 260, .height = 36});
    enemyCount = uiMod::newText(count, {"大臣数量:0/0", 22, "newColor3"});
    imgMod::newImage(count, "assets/unpack/other_new/school_challenge.png").at(0, -48);
}

// Without an argument it redraws from the held record. The name and grade beside the figures are
// not touched, as only addEnemyPanel() writes them.
void PreFightView::updateEnemy(const std::optional<Enemy>& newEnemy) {
    if (!gEnemyFigures) return;
    if (newEnemy) data.enemy = *newEnemy;
    const Enemy& enemy = data.enemy;
    enemyCount.setText(text::cat("大臣数量:", enemy.currentMinister, "/", builtMaxMinister));
    if (strengthBar) {
        strengthBar->setBarScale(share(enemy.curStrength, enemy.totalStrength));
        // The label shows the raw values, so it can read more than the total while the bar itself
        // stops at full.
        strengthBar->setText(numlib::formatYiWanNZNew(enemy.curStrength) + "/" +
                             numlib::formatYiWanNZNew(enemy.totalStrength));
    }
    gEnemyFigures.removeChildren();
    // Left, middle and right. The loop below indexes this array, so offeredMinisters must not
    // exceed the three places.
    const double places[] = {figureSide, screenMW(), screenW() - figureSide};
    // The tap handlers copy this string, because they run long after this call, when data.enemy
    // may hold someone else.
    const std::string name = enemy.name;
    for (std::size_t i = 0; i < std::min(offeredMinisters, enemy.ministerList.size()); ++i) {
        const EnemyMinister& minister = enemy.ministerList[i];
        // This test is independent of the NPC test below: 9000 is only a prince, while 9500 gets
        // both the prince's label and the NPC flag.
        const bool isPrince = princeFrom <= minister.id && minister.id <= princeTo;
        // A nobility above zero selects look 5 and overrides the minister's own changeMinister
        // value.
        const Group figure = headMod::newMinisterHalfWithName(
            gEnemyFigures, {.ministerId = minister.id,
                            .skinMark = minister.skinMark,
                            .isNPC = minister.id > npcFrom,
                            .name = isPrince ? "皇太子" : "",
                            .scale = figureScale,
                            .ministerCfgStyle = 2,
                            .changeMinister = minister.nobility > 0 ? bestowedLook : minister.changeMinister,
                            .nobility = minister.nobility,
                            .strongTimes = minister.strongTimes,
                            .kingName = minister.kingName,
                            .treasureLv = minister.treasureLv});
        figure.at(places[i], board->area.top() + 330);
        uiMod::btnClickEffect(figure, [this, id = minister.id, name] {
            // The setting is read at the tap, so switching the quick fight box needs no redraw of
            // the figures. The 0 passed on means no automatic purchase.
            const int fightType = gConfigure::newDrillGround().isQuickFight ? quickFightType : ordinaryFightType;
            callAction(&Action::fight, std::optional<int>(id), fightType, 0, name);
        });
    }
}

// Writes the player's name and grade once and leaves gMyLower empty for updateMyView(). A missing
// grade becomes 1 before addGrade() sees it.
void PreFightView::addOwnPanel() {
    const Group side = display::newGroup(gContent).at(screenW() - 170, screenMH() - 40);
    uiMod::newText(side, {gConfigure::rank().name, 24, "newColor7"});
    addGrade(side, data.myGradeId.value_or(1), 34);
    gMyLower = display::newGroup(gContent);
}

void PreFightView::updateMyView(const std::optional<BaseInfo>& newData) {
    if (!gMyLower) return;
    if (newData) data = *newData;
    gMyLower.removeChildren();
    const FightMinister& minister = data.fightMinister;
    // Id 0 stands for no fighting minister. The block has already been cleared, so it stays empty,
    // without the temporary attribute button too.
    if (minister.id == 0) return;
    const double bottom = board->area.bottom();
    // The record can be null, so every field taken from it below has its own fallback; the
    // treasure level falls back to -1, not 0.
    const MinisterRecord* record = ministerMod::getMinisterData(minister.id);
    headMod::newMinisterHalfWithName(gMyLower, {.ministerId = minister.id,
                                                .isShowName = false,
                                                .scale = ownFigureScale,
                                                .ministerCfgStyle = 2,
                                                .nobility = record ? record->nobilityMinister : 0,
                                                .strongTimes = record ? record->strongTimes : 0,
                                                .kingName = record ? record->kingName : "",
                                                .treasureLv = record ? record->treasureLv : -1})
        .at(150, bottom - 190);
    const Group lines = display::newGroup(gMyLower).at(300, bottom - 330);
    uiMod::newText(lines, {ministerMod::getMinisterName({.id = minister.id, .needTitle = true}), 26, "newColor3"})
        .anchor(0, 0.5);
    const std::pair<std::string, std::string> rows[] = {
        {"攻击力：", text::number(minister.combat)},
        {"攻击加成：", percent(minister.combatAddValue)},
        {"暴伤加成：", percent(minister.critHurtAddValue)},
        {"暴击率加成：", percent(minister.critPercentAddValue)},
    };
    // The four rows land at 44, 82, 120 and 158, which leaves y at 196 for the blood row. The
    // streak badge further down also counts from this final y, so another row moves both.
    double y = 44;
    for (const auto& [label, value] : rows) {
        uiMod::newText(lines, {label + value, 22}).anchor(0, 0.5).at(0, y);
        y += 38;
    }
    uiMod::newText(lines, {"血量:", 22}).anchor(0, 0.5).at(0, y);
    gameUiMod::createProgressBar(lines, {.color = "red",
                                         .width = barWidth,
                                         .curValue = share(minister.currentBlood, minister.maxBlood),
                                         .label = {text::number(minister.currentBlood), 18}})
        .at(70 + barWidth / 2, y);
    myWidget::newButton(
        gMyLower, {.normal = 17, .label = {"临时属性"}, .onRelease = [this] { callAction(&Action::showTempAttr); }})
        .at(screenW() - 110, bottom - 60);
    if (minister.winTimes > 0) {
        // The comparison is strict: 5 wins in a row still get the green digits, 6 get the yellow
        // ones and the other caption.
        const bool isBig = minister.winTimes > bigStreak;
        // Above the button, and above the blood bar's row, which reaches under it.
        const Group badge = display::newGroup(gMyLower).at(screenW() - 110, lines.y() + y - streakLift);
        imgMod::newImage(badge, "assets/unpack/other/grade_bar.png").setScale(0.85);
        uiMod::createNumImage(badge, {.str = text::cat(minister.winTimes), .color = isBig ? "yellow8" : "green2"})
            .at(-40, 0);
        imgMod::newImage(badge, std::string("assets/unpack/text/") + (isBig ? "comwin1.png" : "comwin2.png")).at(30, 0);
        func::textZoomInZoomOut(badge, {.scaleValue = 1.2, .theTime = 100});
    }
}

// The price text is created empty and filled at once by updateGold(), which also serves later
// price changes.
void PreFightView::addRefreshButton() {
    const Group refresh = display::newGroup(gContent).at(screenW() - 80, board->area.top() + 60);
    myWidget::newButton(refresh, {.defaultFile = "assets/unpack/button/btn_change.png",
                                  .onRelease = [this] { callAction(&Action::updateEnemy); }});
    const Group price = display::newGroup(refresh).at(0, 62);
    uiMod::createFadeBox(price, {.normal = 15, .width = 130, .height = 32});
    imgMod::newImageRect(price, "assets/unpack/icon/prop_small/gold.png", 30, 30).at(-30, 0);
    goldText = uiMod::newText(price, {"", 20, "newColor3"}).anchor(0, 0.5).at(-10, 0);
    updateGold(data.updateGold);
}

// A given price is stored before it is written; without one the held price is written again.
void PreFightView::updateGold(std::optional<Count> price) {
    if (!goldText) return;
    if (price) data.updateGold = *price;
    goldText.setText(text::cat(data.updateGold));
}

void PreFightView::addOneKeyButton() {
    const Group oneKey = display::newGroup(gContent).at(screenW() - 120, screenMH() + 135);
    myWidget::newButton(oneKey, {.normal = 18, .label = {"一键挑战"}, .onRelease = [this] {
                                     // Reads the name at the tap, so it follows the latest enemy
                                     // record, unlike the figures, which carry the name they were
                                     // drawn with.
                                     callAction(&Action::oneKeyFight, data.enemy.name);
                                 }});
    uiMod::newText(oneKey, {text::cat("VIP", data.quickLv.value_or(0), "解锁"), 20, "newColor3"}).at(0, 50);
}

// The record is stored once here, and both redraws then run without an argument. The refresh
// price, the grades and the VIP line are left alone: updateGold() handles the first, load() the
// others.
void PreFightView::updateContet(const std::optional<BaseInfo>& newData) {
    if (!gContent) return;
    if (newData) data = *newData;
    updateEnemy();
    updateMyView();
}

}
