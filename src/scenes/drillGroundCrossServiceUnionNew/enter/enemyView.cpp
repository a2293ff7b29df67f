/*
 * Reads a match reply into EnemyData and shows it as a dialog: the opponent's figure, name, grade,
 * beasts and greeting, with a button to accept the fight. The constructor builds the parts in
 * drawing order, mask first, and showIn then reveals them in turn. Accepting takes one of three
 * ways in takeUp: an offer to abandon the send, a direct start for a pursuit, or the minister
 * picker. The data is fixed once the dialog is built.
 */
#include "scenes/drillGroundCrossServiceUnionNew/enter/enemyView.hpp"

#include "config/dialogCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/entrances.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/marks.hpp"

namespace drillGround::enter {
namespace {

constexpr double maskAlpha = 0.8, maskStartAlpha = 0.01;
constexpr double closeRight = 50, closeBelowTop = 60;
constexpr double upperAboveMiddle = 120, buttonBelowMiddle = 300;
constexpr Point figurePlace{-120, 0}, namePlace{0, 230}, gradePlace{-260, -160}, greetingPlace{230, -180};
constexpr double gradeScale = 0.6;
constexpr Point firstBeast{-260, 290};
constexpr double beastPitch = 78, beastScale = 0.5;
constexpr int nameSize = 22;
constexpr double slideFrom = 280;
constexpr Millis maskFade = 200, slideTime = 300, buttonDelay = 300, buttonFade = 300;
const std::string npcStandIn = "assets/unpack/avatar/others/0.png";

}

EnemyData readEnemyData(const Json& body, bool isAllsent) {
    const Json& enemy = body["enemy"];
    // Missing fields fall back to values the dialog can draw: head mark 1001, a player as role
    // type and the lowest grade. The ministers come from the reply's "my" part and not from the
    // enemy, and isAllsent is supplied by the caller.
    EnemyData data{.name = enemy["name"].string(),
                   .areaId = enemy["areaId"].integer(),
                   .gradeId = enemy["gradeId"].integer(component::lowestGrade),
                   .maxMinister = enemy["maxMinister"].count(),
                   .headMark = enemy["headMark"].string("1001"),
                   .roleType = enemy["roleType"].integer(1),
                   .strong = enemy["strong"].number(),
                   .ministerList = component::readListMinisters(body["my"]["ministerList"]),
                   .isPursuit = body["isPursuit"].boolean(),
                   .isAllsent = isAllsent};
    for (const Json& beast : enemy["beastList"])
        data.beastList.push_back({beast["beastId"].integer(), beast["starLv"].integer()});
    return data;
}

EnemyView::EnemyView(Group parent, Delegate<Action> delegate, EnemyData shown, Fn<void()> updateContent)
    : ActivityView(parent, delegate), data(std::move(shown)), updateContent(std::move(updateContent)) {
    const Shape mask = uiMod::createMaskLayer(root, {.alpha = maskAlpha});
    mask.setAlpha(maskStartAlpha);
    // The close button captures this handle by value, so its callback needs nothing from the view
    // object itself.
    const Group dialog = root;
    myWidget::newButton(
        root, {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [dialog] { dialog.remove(); }})
        ->root.at(screenW() - closeRight, EX_T() + closeBelowTop);
    const Group upper = display::newGroup(root).at(screenMW(), screenMH() - upperAboveMiddle);
    addFigure(upper);
    addGreeting(upper);
    // The button is made last, so it is drawn above the mask and the figure. Its root is handed on
    // because showIn has to fade it in.
    showIn(mask, upper, addButton());
}

void EnemyView::addFigure(Group upper) const {
    // A head mark that yields no id falls back to the default head, so both branches below have an
    // id to work with.
    const int headId = func::getHeadIdByHeadMark(data.headMark).id.value_or(func::defaultHeadId);
    if (data.roleType == 2) {
        const auto* npc = dialogCfg::npcs().find(headId);
        imgMod::newImage(upper, npc ? npc->path : npcStandIn).at(figurePlace);
    } else {
        // Role type 1 shows the opponent's own head; any type other than 1 and 2 gets the default
        // figure.
        headMod::createRoleHalfBody_role_half(upper, {.headId = data.roleType == 1 ? headId : func::defaultHeadId})
            ->root.at(figurePlace);
    }
    uiMod::newText(upper, {"【" + func::createAreaTxt(data.areaId) + "】  " + data.name +
                               "  总强度:" + component::formatNum(data.strong),
                           nameSize, "newColor3"})
        .at(namePlace);
    component::createGradeView(upper, data.gradeId).setScale(gradeScale).at(gradePlace);
    for (int i = 0; const Beast& beast : data.beastList) {
        // The heads stand in one row, 78 apart: x is -260, then -182, then -104.
        headMod::createBeastHead(upper, beast.beastId, beast.starLv, beastScale)
            .at(firstBeast.x + beastPitch * i++, firstBeast.y);
    }
}

void EnemyView::addGreeting(Group upper) const {
    // An NPC speaks of himself with a plainer pronoun than a ruler does. The pieces with
    // startsColumn false continue the column before them, so pronoun, number and "员大将" read as one
    // sentence with the number highlighted.
    uiMod::verticalColumns(upper, {{.text = "久闻贵国"},
                                   {.text = "实力雄厚将士骁勇"},
                                   {.text = std::string(data.roleType == 2 ? "吾" : "朕") + "麾下有"},
                                   {.text = text::cat(data.maxMinister), .isHighlighted = true, .startsColumn = false},
                                   {.text = "员大将", .startsColumn = false},
                                   {.text = "但求切磋一番"}})
        .at(greetingPlace);
}

Group EnemyView::addButton() {
    const auto button = myWidget::newButton(root, {.normal = 18,
                                                   .label = {"即刻应战"},
                                                   .iconPath = "assets/unpack/icon/prop_small/gold2.png",
                                                   .onRelease = [this] { takeUp(); }});
    button->root.at(screenMW(), screenMH() + buttonBelowMiddle);
    // Starts fully transparent; the last tween of showIn brings it to 1.
    button->root.setAlpha(0);
    return button->root;
}

void EnemyView::takeUp() {
    // Tested before the pursuit flag, so when every minister is out the dialog offers to abandon
    // the send and does not go on to a fight.
    if (data.isAllsent) {
        // The box stands above every scene: what it does goes through the delegate and the dialog's handle.
        const Group dialog = root;
        // Bound before the box opens, so the confirm handler can remove the dialog first and still
        // run the action without reading this view's members.
        const Fn<void()> giveup = action(&Action::giveup, updateContent);
        popupMod::createPromptBox({.label = {"提 示"},
                                   .container = {.rich = {{.content = "无可出使的大臣,是否放弃本次出使？"},
                                                          {.yPadding = 6},
                                                          {.content = "（放弃出使将失去本次出使机会）", .size = 22}}},
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = [dialog, giveup] {
                                       dialog.remove();
                                       giveup();
                                   }});
        return;
    }
    // A pursuit skips the picker and passes 0 in place of a minister's id.
    if (data.isPursuit) return callAction(&Action::chooseMinister, 0);
    // The picker hangs on the dialog's parent, beside the dialog and not inside it, so removing
    // the dialog does not take the picker along. Its callback holds a copy of the delegate for the
    // same reason, and not this.
    component::createMinisterListView(
        root.parent(),
        {.data = data.ministerList,
         .onRelease = [delegate = delegate](int id) { delegate.callAction(&Action::chooseMinister, id); },
         .nFightType = commonModel::FIGHTYPE_SENT,
         .topMaxStrong = data.strong,
         .maxMinister = data.maxMinister});
}

// The mask first; then the upper part slides in and the button follows.
void EnemyView::showIn(Shape mask, Group upper, Group button) const {
    // Hidden until the mask has finished, and its resting place is read before any movement. The
    // mask takes 200 ms; the upper part then slides 280 down into place over 300 ms, while the
    // button waits those 300 ms and fades in over 300 more, so the whole entrance lasts about 800
    // ms. The callbacks capture handles, not this.
    upper.setVisible(false);
    const double upperY = upper.y();
    tween::to(mask,
              {.time = maskFade, .alpha = 1, .onComplete = [upper, upperY, button] {
                   upper.setVisible(true);
                   animations::dialogIn({.target = upper, .from = upperY - slideFrom, .to = upperY, .time = slideTime});
                   tween::to(button, {.time = buttonFade, .delay = buttonDelay, .alpha = 1});
               }});
}

}
