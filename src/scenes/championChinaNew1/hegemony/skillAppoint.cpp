/*
 * Draws one skill as a stack of layers over a button and decides what a tap on it opens. The
 * widget keeps its style and first cost from construction, but asks the delegate anew for
 * cool-down, aura and battle state, so its owner has to call the update and show methods after the
 * data changes. The dimming mask is shared: the ban methods switch it, and a running cool-down
 * takes it away again.
 */
#include "scenes/championChinaNew1/hegemony/skillAppoint.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "scenes/championChinaNew1/hegemony/ding.hpp"

namespace championChinaNew1::hegemony {
namespace {

constexpr double iconSize = 96;
constexpr double costY = 62, costWidth = 110, costHeight = 28;
constexpr double banX = 32, banY = 32;
const std::string maskPath = "assets/scene/champion_china_new/hegemony/skill_mask.png";
const std::string banPath = "assets/unpack/other_new/ban.png";
const std::string auraIconPath = "assets/scene/champion_china_new/hegemony/icon_aura.png";

// A skill with no way to cast it costs 0, so the aura test in onTap() lets it through.
Count firstCost(const Skill& skill) {
    return skill.damageMultiple.empty() ? 0 : skill.damageMultiple.front().costValue;
}

}

// The parameter named boxes is moved into the member of the same name. Within this constructor's
// body the name still means the emptied parameter; onTap() uses the member.
SkillAppoint::SkillAppoint(Group parent, Delegate<Action> delegate, const Skill& skill, SkillBoxes boxes)
    : ActivityView(parent, delegate),
      skillStyle(skill.skillStyle),
      costValue(firstCost(skill)),
      boxes(std::move(boxes)) {
    face = myWidget::newSingleSignBtn(
        root, {.defaultFile = text::cat("assets/scene/champion_china_new/hegemony/skill_", skillStyle, ".png"),
               .width = iconSize,
               .height = iconSize,
               .onRelease = [this] { onTap(); }});
    ring = gameUiMod::createCircleProgress(root, {.radius = iconSize / 2 - 4});
    // The ring, and likewise the mask and the ban mark, lie over the button and would take its
    // taps if they could be hit.
    ring.setHitTestable(false);
    cdNumber = uiMod::strokeText(root, {"", 36, "white"});
    mask = imgMod::newImage(root, maskPath).setAlpha(0.55);
    mask.setHitTestable(false);
    const Group cost = display::newGroup(root).at(0, costY);
    uiMod::createFadeBox(cost, {.width = costWidth, .height = costHeight});
    const Image aura = imgMod::newImage(cost, auraIconPath).setScale(0.5);
    const Text price = uiMod::newText(cost, {text::cat(costValue), 20, "newColor1"});
    uiMod::layout({aura, price}, {.align = "center", .padding = 4});
    ban = imgMod::newImage(root, banPath).at(banX, banY);
    ban.setHitTestable(false);
    // Sets the resting look. updateSkillCd() leaves the mask alone when nothing is cooling, so
    // hideBan() is needed as well to clear the freshly made mask and ban mark.
    updateSkillCd();
    hideBan();
}

int SkillAppoint::curCd() const { return callAction(&Action::getSkillDetail, skillStyle).curCd.value_or(0); }

void SkillAppoint::onTap() const {
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    const Count aura = me ? me->aura.value_or(0) : 0;
    // This test comes first, so with too little aura a tap gives the message and opens neither
    // box. Without own role data the aura counts as 0.
    if (aura < costValue) {
        func::prompt("灵气不足");
        return;
    }
    const SkillDetail skill = callAction(&Action::getSkillDetail, skillStyle);
    const int chosen = me ? me->curSkillStyle.value_or(0) : 0;
    // The target box opens when every condition holds: the phase allows casting, the skill is
    // aimed, nothing is chosen yet, no cool-down runs and exactly one target is wanted. A skill
    // with targetValue 2 therefore goes to the detail box.
    if (checkIsShowUseSkill(callAction(&Action::getEnterData)) && skill.isAppoint == 1 && chosen == 0 &&
        skill.curCd.value_or(0) <= 0 && skill.targetValue == 1) {
        func::tryCall(boxes.createSelectReleaseRoleBox, skillStyle);
    } else {
        func::tryCall(boxes.createSkillDetailBox, skillStyle);
    }
}

void SkillAppoint::updateSkillCd() const {
    const SkillDetail skill = callAction(&Action::getSkillDetail, skillStyle);
    const int left = skill.curCd.value_or(0);
    const bool isCooling = left > 0;
    ring.setVisible(isCooling);
    cdNumber.setVisible(isCooling);
    if (!isCooling) return;
    cdNumber.setText(text::cat(left));
    // The mask would cover the number, which lies beneath it. With 2 of 4 rounds left the text
    // reads 2 and the ring stands at 0.5.
    mask.setVisible(false);
    // No share of a ring without a length to take it of.
    if (ring) ring->setPercentage(skill.maxCd > 0 ? static_cast<double>(left) / skill.maxCd : 0);
}

void SkillAppoint::showBan() const {
    const EnterData* data = callAction(&Action::getEnterData);
    const bool isRounds = data && data->readyState == ROUNDS;
    // During ROUNDS a cooling skill stays undimmed, since its ring and number already mark it; in
    // another state the mask lies over it too. Without data the mask shows and the ban mark does
    // not.
    mask.setVisible(!(curCd() > 0 && isRounds));
    ban.setVisible(data && data->isRelease());
}

void SkillAppoint::hideBan() const {
    mask.setVisible(false);
    ban.setVisible(false);
}

void SkillAppoint::showSelectLight() const {
    if (face) face->hover.setVisible(true);
}

void SkillAppoint::hideSelectLight() const {
    if (face) face->hover.setVisible(false);
}

}
