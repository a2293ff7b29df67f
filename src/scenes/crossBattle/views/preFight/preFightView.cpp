/*
 * Draws the pre-fight screen and turns taps into calls on its Action delegate. The constructor
 * builds the lasting frame, while load() builds what depends on the record, so load() has to wait
 * until the model is filled. After that, reloadEnemyView() and reloadFight() each redraw one half
 * from the shared model, which this view reads but cannot change. The redraws go to the delegate
 * as callbacks along with the request. Settlement pop-ups form a chain that ends in load() or in
 * goEnter().
 */
#include "scenes/crossBattle/views/preFight/preFightView.hpp"

#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/maskLayer.hpp"
#include "modules/minister/ministerMod.hpp"
#include "scenes/crossBattle/settlements.hpp"
#include "scenes/crossBattle/views/preFight/attributeView.hpp"

namespace crossBattle::preFight {
namespace {

const std::string art = "assets/scene/cross_battle/cross_battle3/";
const std::string bgPath = "assets/unpack/bg/crossbattle_bg1.jpg";
constexpr Millis tauntEvery = 2500;
constexpr double enemyPanelTop = 110, enemyPanelHeight = 600, panelWidth = 720;
// Centres of the enemy places, 225 apart. The length of this array also caps how many ministers
// reloadEnemyView() shows, so adding a value adds a place.
constexpr double slotXs[] = {150, 375, 600};
constexpr double enemyScale = 0.7, fighterScale = 0.8;
constexpr double lineUpRowHeight = 210;
const std::vector<std::string> taunts = {"纳命来！",           "无知小儿。",         "你也就夸夸其谈而已。",
                                         "蛮夷之国也敢来犯。", "我有三寸不烂之舌！", "可敢一战？",
                                         "战斗才刚刚开始！"};

// Takes a ratio, not a percentage: 0.25 is shown as 25%.
std::string percent(double ratio) { return text::cat(ratio * 100) + "%"; }

// Adds EX_T() at each call. With EX_T() at 0 the enemy panel starts at 110 and versusY() is 110 +
// 600 + 50 = 760. The lower half hangs on versusY(), so a taller enemy panel pushes it down.
double top() { return EX_T() + enemyPanelTop; }
double versusY() { return top() + enemyPanelHeight + 50; }

}

PreFightView::PreFightView(Group parent, Delegate<Action> delegate, std::shared_ptr<const Model> model)
    : ActivityView(parent, delegate), model(std::move(model)) {
    addFrame();
}

void PreFightView::addFrame() {
    imgMod::newImage(root, bgPath).anchor(0.5, 0.5).at(screenMW(), screenMH());
    uiMod::createMaskLayer(root, {0.3});
    // Holds the content that load() rebuilds. Made after the mask and before the title plate and
    // the close button, it keeps new content drawn beneath those two.
    gMiddle = display::newGroup(root);
    const Group plate = display::newGroup(root).at(screenMW(), EX_T() + 50);
    imgMod::newImage(plate, "assets/unpack/other_new/box_battle.png");
    imgMod::newImage(plate, "assets/unpack/text/battle.png");
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = action(&Action::goBack)})
        ->root.at(screenW() - 50, EX_T() + 50);
}

// Runs after the first reply and again after a duel that ends without a result settlement. The old
// content is dropped whole and the group members are pointed at new groups.
void PreFightView::load() {
    if (!root) return;
    gContent.remove();
    gContent = display::newGroup(gMiddle);
    addEnemyPanel();
    addSides();
    // Both reloads fill groups made above them: gEnemy and gCount come from addEnemyPanel(),
    // gFight from this line. They have to stay after all three.
    gFight = display::newGroup(gContent);
    reloadEnemyView();
    reloadFight();
    callAction(&Action::autoShowAttrPop);
}

void PreFightView::addEnemyPanel() {
    const PreFightData& data = model->preFightData;
    const EnemySide enemy = data.enemy.value_or(EnemySide{});
    imgMod::newImageRect(gContent, art + "box_enemy.png", panelWidth, enemyPanelHeight)
        .anchor(0.5, 0)
        .at(screenMW(), top())
        .swallowTouches();
    gCount = display::newGroup(gContent).at(40, top() + 36);
    uiMod::newText(gContent, {"请选择一位名臣进行攻击", 24, "newColor3"}).at(screenMW(), top() + enemyPanelHeight - 40);
    imgMod::newKitImage(gContent, "arrow").at(screenMW() + 170, top() + enemyPanelHeight - 40);
    const double onekeyLv = static_cast<double>(data.onekeyLv.value_or(0));
    myWidget::newButton(gContent, {.normal = 18,
                                   .label = {"一键挑战", 24},
                                   .width = 150,
                                   .height = 56,
                                   .onRelease = action(&Action::onekeyFight)})
        ->root.at(screenW() - 110, top() + 50);
    uiMod::newText(gContent, {"VIP" + text::cat(onekeyLv) + "解锁", 20, "newColor19"}).at(screenW() - 110, top() + 94);
    // Falls back to 2 when the record names no price. The handler captures the number by value, so
    // the caption and the confirmation box show the same price.
    const Count price = data.updateGold.value_or(2);
    myWidget::newButton(gContent, {.defaultFile = "assets/unpack/button/btn_change.png",
                                   .onRelease =
                                       [this, price] {
                                           popupMod::createCostGoldBox(
                                               {.sTitle = "刷  新",
                                                .sContent = "刷新敌方大臣?",
                                                .needGold = price,
                                                .okListener = guard([this] {
                                                    callAction(&Action::updateEnemy,
                                                               ::guard(gContent, [this] { reloadEnemyView(); }));
                                                })});
                                       }})
        ->root.at(screenW() - 110, top() + 150);
    uiMod::richText(gContent,
                    {{.imgPath = "assets/unpack/icon/prop_small/gold2.png", .width = 28, .height = 28},
                     {.content = text::cat(price)}},
                    {.size = 20})
        .anchor(0.5, 0.5)
        .at(screenW() - 110, top() + 196);
    gEnemy = display::newGroup(gContent);
    builtMaxMinister = enemy.maxMinister;
}

void PreFightView::addSides() {
    const PreFightData& data = model->preFightData;
    const EnemySide enemy = data.enemy.value_or(EnemySide{});
    const MySide my = data.my.value_or(MySide{});
    const Group versus = display::newGroup(gContent).at(screenMW(), versusY());
    imgMod::newImage(versus, "assets/unpack/other_new/box_circle.png").setScale(0.6);
    uiMod::strokeText(versus, {"VS", 34, "newColor2"});
    uiMod::newText(gContent, {enemy.name, 24, "newColor11"}).anchor(0, 0.5).at(screenMW() + 70, versusY() - 18);
    uiMod::newText(gContent, {"分数：" + text::cat(enemy.score), 22})
        .anchor(0, 0.5)
        .at(screenMW() + 70, versusY() + 16);
    uiMod::newText(gContent, {my.name, 24, "newColor7"}).anchor(1, 0.5).at(screenMW() - 70, versusY() - 18);
    uiMod::newText(gContent, {"分数：" + text::cat(my.score), 22}).anchor(1, 0.5).at(screenMW() - 70, versusY() + 16);
    // The panel starts at versusY() + 50, and its height takes off versusY() + 60, so its lower
    // edge lies at screenH() - EX_B() - 10 wherever versusY() falls.
    imgMod::newImageRect(gContent, art + "box_my.png", panelWidth, screenH() - versusY() - 60 - EX_B())
        .anchor(0.5, 0)
        .at(screenMW(), versusY() + 50);
}

// Called by load() and again after a refresh of the enemy side. It replaces the children of gCount
// and gEnemy but keeps the groups themselves.
void PreFightView::reloadEnemyView() {
    if (!gEnemy) return;
    const PreFightData& data = model->preFightData;
    const EnemySide enemy = data.enemy.value_or(EnemySide{});
    gCount.removeChildren();
    // The count follows each refresh; the maximum stays the one the screen was built with.
    const Count maxMinister = builtMaxMinister;
    uiMod::newText(gCount, {text::cat("大臣数量:", enemy.currentMinister, "/", maxMinister), 24}).anchor(0, 0.5);
    gEnemy.removeChildren();
    // The bubble was a child of gEnemy and went with the other children, so its handle is cleared.
    // The last speaker is forgotten too, since slot numbers belonged to the replaced line-up.
    gBubble = {};
    lastTaunted.reset();
    // Limited by both lengths: five ministers give 3, two give 2 and leave the third place bare,
    // and none gives 0, which keeps showTaunt() quiet.
    shownEnemies = std::min(enemy.ministers.size(), std::size(slotXs));
    for (std::size_t slot = 0; slot < shownEnemies; ++slot) {
        const EnemyMinister& minister = enemy.ministers[slot];
        const Group place = display::newGroup(gEnemy).at(slotXs[slot], top() + 350);
        // Nobility above 0 overrides the record's changeMinister: nobility 2 with changeMinister 1
        // is drawn with 5, nobility 0 with 1.
        headMod::newMinisterHalfWithName(place, {.ministerId = minister.id,
                                                 .skinMark = minister.skinMark,
                                                 .scale = enemyScale,
                                                 .changeMinister = minister.nobility > 0 ? 5 : minister.changeMinister,
                                                 .nobility = minister.nobility,
                                                 .strongTimes = minister.strongTimes,
                                                 .kingName = minister.kingName,
                                                 .treasureLv = minister.treasureLv});
        // The id is copied into the handler because `minister` refers into `enemy`, a local copy
        // that ends with this method.
        uiMod::btnClickEffect(place, [this, id = minister.id] { callAction(&Action::fight, id); });
    }
    // gEnemy outlives a refresh, so the earlier timer is stopped before a new one is tied to the
    // same group.
    tauntTimer.cancel();
    // A new bubble for as long as the view stands, as its design has it; the rest check knows.
    tauntTimer = timer::every(gEnemy, tauntEvery, [this] { showTaunt(); });
}

void PreFightView::showTaunt() {
    // Only the ministers on show speak: the bubble itself is no speaker. With nobody on show there is no bubble.
    const std::size_t shown = shownEnemies;
    if (shown == 0) return;
    // The upper bound is the last shown index. With nobody shown it would be -1, which is why the
    // empty case has to leave first.
    std::size_t pick = static_cast<std::size_t>(rng::countBetween(0, static_cast<Count>(shown) - 1));
    // Moves a repeated pick on, so that the same minister does not speak twice running. With 3
    // shown and slot 1 drawn again, the step is 1 or 2, giving slot 2 or 3 % 3 = 0. A single
    // minister has no alternative and repeats. An empty lastTaunted equals no index, so the first
    // pick stands.
    if (shown > 1 && lastTaunted == pick)
        pick = (pick + 1 + static_cast<std::size_t>(rng::countBetween(0, static_cast<Count>(shown) - 2))) % shown;
    lastTaunted = pick;
    gBubble.remove();
    gBubble = display::newGroup(gEnemy).at(slotXs[pick] + 40, top() + 150);
    gameUiMod::createBubbleBox(gBubble, {.label = {rng::pick(taunts), 22}, .width = 180, .height = 100});
}

// Redraws the fighter after load(), a choice, a purchase or a fight. Its parts all live in gFight,
// so clearing that group is enough to switch between figure and placeholder.
void PreFightView::reloadFight() {
    if (!gFight) return;
    gFight.removeChildren();
    // Both fightMinister and its id are dereferenced below, so this check has to come first.
    if (!model->hasFightMinister()) return addPlaceholder();
    const FightMinister& fighter = *model->preFightData.fightMinister;
    const double figureY = versusY() + 330;
    // May be null; the figure is then drawn with an empty kingName and treasureLv -1.
    const MinisterRecord* own = ministerMod::getMinisterData(*fighter.id);
    headMod::newMinisterHalfWithName(gFight, {.ministerId = *fighter.id,
                                              .scale = fighterScale,
                                              .kingName = own ? own->kingName : std::string(),
                                              .treasureLv = own ? own->treasureLv : -1})
        .at(190, figureY);
    const double left = 370;
    double y = versusY() + 120;
    for (const std::string& line :
         {"攻击:" + numlib::formatYi(fighter.combat), "攻击加成:" + percent(fighter.combatAddValue),
          "暴击率加成:" + percent(fighter.critHurtAddValue)}) {
        uiMod::newText(gFight, {line, 24}).anchor(0, 0.5).at(left, y);
        y += 44;
    }
    uiMod::newText(gFight, {"血量:", 24}).anchor(0, 0.5).at(left, y);
    // Keeps the bar within its length and avoids dividing by zero: 300 of 1200 gives 0.25, 1500 of
    // 1200 is cut to 1, and a maximum of 0 gives 0. The label still shows the uncut blood.
    const double share = fighter.maxBlood > 0 ? std::min(fighter.currentBlood / fighter.maxBlood, 1.0) : 0;
    gameUiMod::createProgressBar(
        gFight,
        {.color = "red", .width = 240, .curValue = share, .label = {numlib::formatYi(fighter.currentBlood), 20}})
        ->root.at(left + 190, y);
    y += 60;
    // The box does not flip by itself: the scene checks the unlock first.
    auto quick = std::make_shared<Widget<gameUiMod::CheckBox>>();
    *quick = gameUiMod::createCheckBox(
        gFight, {.isSelected = model->isQuickFight, .label = {"跳过战斗动画", 22}, .onRelease = [this, quick] {
                     // Asks for the opposite of the model's present value. The scene calls back
                     // only when it accepts, so a refusal leaves the mark unchanged. The handler
                     // reaches the box through `quick`, since the box does not exist yet when the
                     // handler is made.
                     callAction(&Action::quickCheck, !model->isQuickFight, [quick](bool isOn) {
                         if (*quick) (*quick)->setSelected(isOn);
                     });
                 }});
    quick->at(left + 20, y);
    myWidget::newButton(gFight, {.normal = 18,
                                 .label = {"临时属性", 24},
                                 .width = 160,
                                 .height = 56,
                                 .onRelease = action(&Action::showAttrPop)})
        ->root.at(left + 90, y + 70);
}

void PreFightView::addPlaceholder() {
    const Group holder = display::newGroup(gFight).at(screenMW(), versusY() + 300);
    imgMod::newImageRect(holder, "assets/unpack/avatar/others/0.png", 160, 160);
    uiMod::newText(holder, {"点击选择大臣", 26, "newColor3"}).at(0, 120);
    imgMod::newKitImage(holder, "arrow").at(0, -120);
    uiMod::btnClickEffect(holder, [this] { showLineUpList(); });
}

void PreFightView::showLineUpList() {
    // Assigned before the table is drawn, because lineUpRow() reads its width from this member and
    // the row button closes the box through it.
    lineUpBox = popupMod::createPromptBox({.parent = root, .label = {"阵容列表"}, .width = 660, .height = 900});
    const Rect room = lineUpBox->room;
    // No own side means zero rows; lineUpRow() relies on that when it dereferences `my`.
    const int rows = static_cast<int>(model->preFightData.my.value_or(MySide{}).ministers.size());
    ui::drawTableList({.parent = lineUpBox->content,
                       .left = room.left(),
                       .top = room.top(),
                       .width = room.width,
                       .height = room.height,
                       .totalMember = rows,
                       .rowHeight = lineUpRowHeight,
                       .drawViewG = [this](int index) { return lineUpRow(index); },
                       .isMsg = false});
}

Object PreFightView::lineUpRow(int index) {
    const Group row = display::newGroup(Group());
    const auto& ministers = model->preFightData.my->ministers;
    const LineUpEntry* entry = nth(ministers, index);
    const double width = lineUpBox->room.width;
    imgMod::newKitImage(row, "card", {width - 20, lineUpRowHeight - 14}).at(width / 2, lineUpRowHeight / 2);
    // An index with no entry, or an entry without a masterId, leaves just the bare card.
    if (!entry || !entry->masterId) return row;
    const int masterId = *entry->masterId;
    headMod::newMinisterSquareHead(row, {.ministerId = masterId,
                                         .width = 140,
                                         .isNotChangeMinister = true,
                                         .isNotNobility = true,
                                         .isNotStrongTimes = true})
        .at(100, lineUpRowHeight / 2);
    imgMod::newImage(row, art + "master.png").at(50, 40);
    const std::string name = ministerMod::getMinisterName({.id = masterId}) + (entry->state == 1 ? "（已派遣）" : "");
    const std::string vice =
        entry->viceId && *entry->viceId > 0 ? ministerMod::getMinisterName({.id = *entry->viceId}) : "无";
    double y = 40;
    for (const std::string& line :
         {name, "副将：" + vice, "攻击：" + text::cat(entry->combat), "血量：" + text::cat(entry->currentBlood)}) {
        uiMod::newText(row, {line, 22}).anchor(0, 0.5).at(190, y);
        y += 42;
    }
    // State 1, marked as dispatched in the name, and state -1 get no button; other states may be
    // sent out.
    if (entry->state != 1 && entry->state != -1) {
        myWidget::newButton(row, {.label = {"出  战"},
                                  .onRelease =
                                      [this, masterId] {
                                          // The box closes first, then the choice is sent.
                                          // masterId was copied out, so the handler holds no
                                          // pointer into the model's list.
                                          lineUpBox->close();
                                          callAction(&Action::chooseMinister, masterId, ::guard(gFight, [this] {
                                              reloadFight();
                                              callAction(&Action::autoShowAttrPop);
                                          }));
                                      }})
            ->root.at(width - 110, lineUpRowHeight / 2);
    }
    return row;
}

Ref<AttributeView> PreFightView::createAttributeAddView(Fn<void(const Json& index, int position)> onRelease) {
    return makeView<AttributeView>(root, delegate, model, std::move(onRelease));
}

// The two parts are tested separately, and with neither present nothing happens. `settlements` is
// a reference, while the boxes call back later, so their handlers capture copies of what they
// need.
void PreFightView::showSettlements(const Settlements& settlements) {
    if (settlements.fightSettlement) {
        const std::optional<ResultSettlement> result = settlements.resultSettlement;
        component::createFightSettleMentView(root, *settlements.fightSettlement, guard([this, result] {
                                                 // Without a result settlement the screen is rebuilt
                                                 // for the next duel. With one, a second box follows,
                                                 // and its callback leaves through goEnter() with a
                                                 // dialog type taken from isAllKill and isWin.
                                                 if (!result) return load();
                                                 component::createResultSettleMentView(
                                                     root, *result, guard([this, result] {
                                                         callAction(&Action::goEnter,
                                                                    dialogTypeOf(result->isAllKill, result->isWin));
                                                     }));
                                             }));
    }
    if (const auto oneKey = settlements.oneKeySettlement) {
        component::createOnekeySettleMentView(
            root, *oneKey,
            guard([this, oneKey] { callAction(&Action::goEnter, dialogTypeOf(oneKey->isAllKill, oneKey->isWin)); }));
    }
}

}
