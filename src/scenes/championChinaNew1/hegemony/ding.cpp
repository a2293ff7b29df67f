/*
 * Draws one tripod's seat in two layers and plays what happens on it. updateRole rebuilds
 * roleLayer from the record, which is reached through callAction, as either a role or the empty
 * seat; marker, head, blood and failIcon are handles into that layer and last only until the next
 * rebuild. Skill labels, strikes, cures and damage numbers go into animLayer, which cleanAnimation
 * empties without touching the role. Blood can be shown from the record or, for a moment, from a
 * value the caller passes in.
 */
#include "scenes/championChinaNew1/hegemony/ding.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/flyEffects.hpp"
#include "lib/func/layout.hpp"
#include "modules/media/musicMod.hpp"

namespace championChinaNew1::hegemony {
namespace {

constexpr double headScale = 0.8;
constexpr double nameY = 68, nameWidth = 180, nameHeight = 34;
constexpr double bloodY = 98, bloodWidth = 169, bloodHeight = 21;
constexpr double arrowY = -100;
constexpr Millis arrowBob = 800;
constexpr double arrowSpan = 10;
constexpr Millis shockDelay = 200;
constexpr int shockTimes = 6;
constexpr double shockSpan = 5;
constexpr double labelY = -120, labelWidth = 260, labelHeight = 76, labelIconX = -96;
/// How far the cast label rises as it flies, and how far it keeps from the count-downs.
constexpr double labelRise = 10, labelGap = 6;
constexpr double damageX = -50, damageY = -70;
constexpr double strikeY = 20;
const std::string noRolePath = "assets/scene/champion_china_new/hegemony/no_role.png";
const std::string arrowPath = "assets/unpack/other_new/arrow2.png";
const std::string failPath = "assets/unpack/other_new/icon_fail.png";

std::string skillIcon(int skillStyle) {
    return text::cat("assets/scene/champion_china_new/hegemony/skill_", skillStyle, ".png");
}

}

Ref<Ding> createDing(Group parent, Delegate<Action> delegate, int tripodId, Fn<void()> onOwnBlood) {
    return makeView<Ding>(parent, delegate, tripodId, std::move(onOwnBlood));
}

bool checkIsShowUseSkill(const EnterData* data) { return data && data->isDecision(); }

Ding::Ding(Group parent, Delegate<Action> delegate, int tripodId, Fn<void()> onOwnBlood)
    : ActivityView(parent, delegate), tripodId(tripodId), onOwnBlood(std::move(onOwnBlood)) {
    // Both layers must exist before updateRole, which fills roleLayer at once.
    roleLayer = display::newGroup(root);
    animLayer = display::newGroup(root);
    updateRole();
}

void Ding::updateRole() {
    // The handles are reset along with the objects they pointed to. A leftover failIcon would make
    // showDie return early for the next role, and a leftover blood would be updated on an empty
    // seat.
    roleLayer.removeChildren();
    marker = {};
    head = {};
    blood = {};
    failIcon = {};
    if (callAction(&Action::judgeTripodHadRole, tripodId)) {
        addRole(callAction(&Action::getRoleInfo, tripodId));
    } else {
        addEmptySeat();
    }
}

void Ding::addRole(const RoleInfo& role) {
    marker = display::newGroup(roleLayer);
    spriteMod::createSprite(marker, {.sprName = "icon_tips"}).play();
    const Image arrow = imgMod::newImage(marker, arrowPath).at(0, arrowY);
    animations::apply19({.target = arrow, .time = arrowBob, .ySpan = arrowSpan});
    head = headMod::createRoleHeadWithBox(roleLayer, {.headId = role.headId.value_or(0), .headWearId = 0})
               .setScale(headScale);
    const Group plate = display::newGroup(roleLayer).at(0, nameY);
    uiMod::createFadeBox(plate, {.width = nameWidth, .height = nameHeight});
    uiMod::newText(plate, {role.name.value_or(""), 22, role.isMe == 1 ? "newColor7" : "newColor1"});
    blood = createBloodProgress(roleLayer, delegate,
                                {.curBlood = role.curBlood.value_or(0), .width = bloodWidth, .height = bloodHeight});
    blood.root().at(0, bloodY);
    marker.setVisible(false);
    // Zero blood marks a role dead unless it holds the winner's tripod. Missing blood does not
    // compare equal to 0, so it leaves the head in colour. The check comes last because showDie
    // needs head.
    const int winner = callAction(&Action::getWinRoleTripodId);
    if (role.curBlood == 0 && winner != tripodId) showDie();
}

void Ding::addEmptySeat() {
    imgMod::newImage(roleLayer, noRolePath);
    uiMod::verticalText(roleLayer, {"虚位以待", 26, "newColor4"});
}

void Ding::showSelectRole() const { marker.setVisible(true); }

void Ding::hideSelectRole() const { marker.setVisible(false); }

void Ding::updateAuraAndBlood() const {
    using CountField = std::optional<Count> RoleInfo::*;
    using IntField = std::optional<int> RoleInfo::*;
    // getTripodInfoAppoint is overloaded on the field's type, so the cast has to pick the overload
    // before callAction can take its address.
    const std::optional<Count> value =
        callAction(static_cast<std::optional<Count> (Action::*)(int, CountField)>(&Action::getTripodInfoAppoint),
                   tripodId, &RoleInfo::curBlood);
    const std::optional<int> isMe =
        callAction(static_cast<std::optional<int> (Action::*)(int, IntField)>(&Action::getTripodInfoAppoint), tripodId,
                   &RoleInfo::isMe);
    // With no blood on record, both the bar and the own panel stay as they are.
    if (!value) return;
    if (blood) blood->updateBloodAndShield(*value);
    if (isMe == 1) func::tryCall(onOwnBlood);
}

// Changes the bar only, not the record: the next updateAuraAndBlood puts the recorded blood back.
void Ding::updateTemporaryBlood(Count value) const {
    if (blood) blood->updateBloodAndShield(value);
}

void Ding::showDie() {
    // An empty seat has no head to grey, and an existing failIcon means the death is already
    // shown, so repeated calls add nothing.
    if (!head || failIcon) return;
    failIcon = imgMod::newImage(roleLayer, failPath);
    func::setGray(head);
    func::setGray(failIcon);
}

// Shakes roleLayer alone, so labels and numbers in animLayer hold still. The listener puts the
// layer back at its origin, so that no shake leaves the seat displaced.
void Ding::headShock() const {
    timer::after(roleLayer, shockDelay, [layer = roleLayer] {
        animations::apply21(
            {.target = layer, .times = shockTimes, .span = shockSpan, .listener = [layer] { layer.at(0, 0); }});
    });
}

void Ding::showAnimateCure() const {
    spriteMod::createSprite(animLayer, {.sprName = "loulan_floor3_free_heal", .loopCount = 1, .autoRemove = true})
        .setBlend(Blend::add)
        .play();
    musicMod::playMusic("common", "upgrade");
}

Object Ding::createSingleSkillInfo(int skillStyle, const std::string& defender) const {
    if (!root) return {};
    // Kept on the screen over a seat near its edge, and below the count-downs over a seat near the top, all the
    // way up that it flies.
    const double seatX = root.x();
    // The result is an offset from the seat. On a screen 750 wide, a seat at x 100 is clamped to
    // 130, half the label's width, which gives 30; a seat at 375 gives 0.
    const double x = std::clamp(seatX, labelWidth / 2, screenW() - labelWidth / 2) - seatX;
    const double seatY = animLayer.localToContent().y;
    // The highest centre the label may start from, in content coordinates: its half height and its
    // rise are added so that its top edge still clears the bars at the end of the flight.
    const double highest = EX_T() + topBarsBottom + labelGap + labelRise + labelHeight / 2;
    // With highest at 300, a seat at y 500 keeps the usual -120, while one at 380 gets -80 and so
    // sits lower.
    const Group label = display::newGroup(animLayer).at(x, std::max(labelY, highest - seatY));
    uiMod::createFadeBox(label, {.width = labelWidth, .height = labelHeight});
    imgMod::newImage(label, skillIcon(skillStyle)).setScale(0.5).at(labelIconX, 0);
    const std::string name = callAction(&Action::getSkillDetail, skillStyle).name;
    uiMod::newText(label, {text::cat("对", defender), 22, "newColor1"}).at(20, -16);
    const Text cast = uiMod::newText(label, {"施放", 22, "newColor1"});
    const Text skillName = uiMod::newText(label, {name, 22, "newColor2"});
    // Two texts, since the skill name has its own colour, laid out as one centred line.
    uiMod::layout({cast, skillName}, {.align = "center", .x = 20, .y = 16});
    func::groupFlyEffect({label},
                         {.moveY = 5, .moveTime = 600, .fadeOutY = 5, .fadeOutTime = 600, .isNoPlayMusic = true});
    return label;
}

void Ding::createSingleSkillEffect(std::optional<int> skillStyle) const {
    if (!root || !animLayer || !skillStyle) return;
    // Styles 1 and 2 strike in blue, every other style in purple.
    const bool isBlue = *skillStyle == 1 || *skillStyle == 2;
    spineMod::create(animLayer, {.spineName = "champion_china_skill",
                                 .animationName = isBlue ? "shandian_danti_lanse" : "shandian_danti_zise"})
        .at(0, strikeY)
        .play();
    musicMod::playMusic("championChina", "lightning");
    headShock();
}

void Ding::createDamageFlyWord(std::optional<Count> damage, Fn<void()> onComplete) const {
    // Nothing flies without a damage value, and onComplete is not called in that case.
    if (!root || !damage) return;
    const Group number = uiMod::createNumImage(animLayer, {.str = text::cat("-", *damage), .color = "red4"});
    const double half = number.width() / 2, seatX = root.x();
    // Clamps the number's centre by its real width: 80 wide over a seat at x 60, the wanted 10
    // becomes 40, so the offset is -20 instead of -50.
    number.at(std::clamp(seatX + damageX, half, screenW() - half) - seatX, damageY);
    func::groupFlyEffect({number}, {.afterAllFunc = std::move(onComplete),
                                    .moveY = 20,
                                    .moveTime = 500,
                                    .fadeOutY = 20,
                                    .fadeOutTime = 500,
                                    .isNoPlayMusic = true});
}

void Ding::cleanAnimation() const { animLayer.removeChildren(); }

}
