/*
 * Builds the player's own panel once, in the constructor, and afterwards redraws single parts of
 * it on request. A refresh that is given no value reads the record anew through callAction, so the
 * record has to be written before the refresh is called. The number of owned cures is cached
 * instead, and updateItemNum renews it. Without a role of the player's own the constructor stops
 * before it builds anything, which leaves the widgets unset and isEmpty true. Taps buy nothing
 * here: they end in a prompt or in one of the two box callbacks.
 */
#include "scenes/championChinaNew1/hegemony/myInfo.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/championChinaNew1/hegemony/ding.hpp"
#include "scenes/championChinaNew1/hegemony/model.hpp"

namespace championChinaNew1::hegemony {
namespace {

// Positions are relative to root, and the panel's image sits half its height above it, so y runs
// from 0 at the bottom edge to -260 at the top.
constexpr double panelHeight = 260;
constexpr Point headAt{-305, -196};
constexpr double headScale = 0.62;
// The two texts above the bar share its ends: 10 - 422 / 2 = -201 on the left and 10 + 422 / 2 =
// 221 on the right.
constexpr double bloodTextY = -236, bloodBarY = -202, bloodBarX = 10;
constexpr double bloodWidth = 422, bloodHeight = 23;
constexpr Point auraMiddle{0, -96}, auraLeft{-262, -96};
constexpr double auraWidth = 190, auraHeight = 84;
constexpr Point cureAt{306, -206};
constexpr double cureSize = 76;
constexpr double flyRise = 50;
constexpr Millis flyTime = 1000;
const std::string panelPath = "assets/scene/champion_china_new/hegemony/my_info_bg.png";
const std::string auraIconPath = "assets/scene/champion_china_new/hegemony/icon_aura.png";
const std::string curePath = "assets/scene/champion_china_new/hegemony/btn_cure.png";

Count ownedCures() { return propMod::getPropNumber(cureItemId).value_or(0); }

}

// With a unit of 100, blood of 250 gives 2: two full bars lie behind the one drawn with the
// remaining 50. An exact multiple gives one less, because its last full bar is the one being
// drawn: 200 gives 1 and 100 gives 0.
std::optional<Count> bloodBarCount(Count curBlood, Count unitBlood) {
    // No count without a unit to count by.
    if (unitBlood <= 0) return std::nullopt;
    Count bars = curBlood / unitBlood;
    // Blood of 0 also leaves no remainder; the test for bars > 0 keeps its result at 0 instead of
    // -1.
    if (bars > 0 && curBlood % unitBlood == 0) --bars;
    return bars;
}

MyInfo::MyInfo(Group parent, Delegate<Action> delegate, MyInfoBoxes boxes)
    : ActivityView(parent, delegate), boxes(std::move(boxes)) {
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    // hasRole is set only past this test, so a role without a head id leaves the panel empty too.
    if (!me || !me->headId) return;
    hasRole = true;
    imgMod::newImage(root, panelPath).setSize(screenW(), panelHeight).at(0, -panelHeight / 2);
    headMod::createRoleHeadWithBox(root, {.headId = *me->headId}).setScale(headScale).at(headAt);
    addBlood(*me);
    addAuraButton();
    skillRow = display::newGroup(root);
    addCureButton();
    const EnterData* data = callAction(&Action::getEnterData);
    // The cure is on offer during the preparation and in the decision period of a round; a panel
    // built at another moment starts with the button hidden.
    if (data && (data->readyState == PREPARATION || data->isDecision())) {
        showBtnCure();
    } else {
        hideBtnCure();
    }
    // addBlood leaves both texts blank, so without this call the panel would open with no figures.
    refreBloodNum();
}

void MyInfo::addBlood(const RoleInfo& me) {
    bloodNum = uiMod::newText(root, {"", 22, "newColor1"});
    bloodNum.anchor(0, 0.5).at(bloodBarX - bloodWidth / 2, bloodTextY);
    unitLine = uiMod::newText(root, {"", 22, "newColor4"});
    unitLine.anchor(1, 0.5).at(bloodBarX + bloodWidth / 2, bloodTextY);
    blood = createBloodProgress(
        root, delegate,
        {.curBlood = me.curBlood.value_or(0), .width = bloodWidth, .height = bloodHeight, .isShowNum = 0});
    blood.root().at(bloodBarX, bloodBarY);
}

void MyInfo::addAuraButton() {
    btnAura = display::newGroup(root);
    imgMod::newImage(btnAura, "assets/unpack/box_new/aura_box.png").setSize(auraWidth, auraHeight);
    imgMod::newImage(btnAura, auraIconPath).at(-auraWidth / 2 + 30, -12);
    auraNum = uiMod::newText(btnAura, {"0", 26, "newColor1"});
    auraNum.anchor(0, 0.5).at(-auraWidth / 2 + 56, -12);
    uiMod::newText(btnAura, {"+", 32, "newColor7"}).at(auraWidth / 2 - 24, -12);
    const EnterData* data = callAction(&Action::getEnterData);
    const auto figure = [](std::optional<double> value) { return text::number(value.value_or(0)); };
    auraGrowth = uiMod::newText(btnAura, {text::cat("(", figure(data ? data->auraGrowthRate : std::nullopt), "灵气/",
                                                    figure(data ? data->auraGrowthTime : std::nullopt), "分钟)"),
                                          18, "newColor4"});
    auraGrowth.at(0, 24);
    auraArrow = imgMod::newImage(btnAura, "assets/unpack/other_new/arrow_up.png").at(auraWidth / 2 - 12, -20);
    uiMod::btnClickEffect(btnAura, [open = boxes.createBuyAuraBox] { func::tryCall(open); });
    // These calls fill in and place what was built above, so they have to follow the creation of
    // auraNum, auraArrow and btnAura.
    updateAura();
    isShowAuraContinue();
    moveBtnAura();
}

void MyInfo::addCureButton() {
    btnCure = display::newGroup(root).at(cureAt);
    imgMod::newImage(btnCure, curePath).setSize(cureSize, cureSize);
    cureMask = display::newCircle(btnCure, cureSize / 2).setFillColor(Color::black(0.5));
    // The mask covers the icon but lets touches through, so a greyed cure still reaches tapCure,
    // which tells the player why it is refused.
    cureMask.setHitTestable(false);
    const Group badge = display::newGroup(btnCure).at(cureSize / 2 - 10, cureSize / 2 - 10);
    display::newCircle(badge, 16).setFillColor(Color::black(0.8));
    cureNum = uiMod::newText(badge, {"", 20, "newColor1"});
    uiMod::btnClickEffect(btnCure, [this] { tapCure(); });
    updateItemNum();
    updateBtnCure();
}

// The first refusal that applies gives the prompt, and the box opens only when none does. The
// stock is tested against the cached itemNum, so updateItemNum has to run once the owned number
// has changed.
void MyInfo::tapCure() const {
    const EnterData* data = callAction(&Action::getEnterData);
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    const std::string itemName = propMod::getPropCfg(cureItemId, &propMod::PropCfg::title);
    // In whole seconds, 2, 1 and 0 are the three last readings of the countdown. A missing cdTime
    // counts as 0 and is refused as well.
    if (data && data->isDecision() && data->cdTime.value_or(0) <= 2) {
        func::prompt("决策期最后三秒无法使用该道具");
    } else if (me && me->limitCureNums.value_or(0) >= 0 && me->curCureNums == me->limitCureNums) {
        func::prompt("本回合已使用过" + itemName);
    } else if (itemNum <= 0) {
        func::prompt("道具不足");
    } else {
        func::tryCall(boxes.createBuyCureBox);
    }
}

void MyInfo::updateBtnCure() const {
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    const int limit = me ? me->limitCureNums.value_or(0) : 0;
    // A negative limit is no cap, so the mask stays off however many cures were used. With a limit
    // of 1 it comes on once curCureNums is 1.
    cureMask.setVisible(limit >= 0 && me && me->curCureNums.value_or(0) == limit);
}

void MyInfo::refreBloodNum() const {
    const EnterData* data = callAction(&Action::getEnterData);
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    const Count unit = data ? data->unitBlood.value_or(0) : 0;
    // The count comes from the recorded blood, not from what the bar shows, so a new value must
    // reach the record first. With a unit of 0 there is no count, and both texts are hidden.
    const std::optional<Count> bars = bloodBarCount(me ? me->curBlood.value_or(0) : 0, unit);
    bloodNum.setVisible(bars.has_value());
    if (bars) bloodNum.setText(text::cat("血条数：", *bars));
    unitLine.setVisible(unit > 0);
    unitLine.setText(text::cat("(单位血条 = ", numlib::formatYiWanNZNew(static_cast<double>(unit)), ")"));
}

// The button does not follow the stage by itself; this has to be called again when readyState
// changes.
void MyInfo::moveBtnAura() const {
    const EnterData* data = callAction(&Action::getEnterData);
    btnAura.at(data && data->readyState == COUNT_DOWN ? auraMiddle : auraLeft);
}

void MyInfo::showAuraGrowth() const { auraGrowth.setVisible(true); }

void MyInfo::hideAuraGrowth() const { auraGrowth.setVisible(false); }

void MyInfo::isShowAuraContinue() const {
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    auraArrow.setVisible(me && me->isContinueAura == 1);
}

void MyInfo::updateAura() const {
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    auraNum.setText(text::cat(me ? me->aura.value_or(0) : 0));
}

void MyInfo::updateBlood(std::optional<Count> newBlood) const {
    // The bar exists only for a player with a role.
    if (!blood) return;
    if (!newBlood) {
        const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
        newBlood = me ? me->curBlood.value_or(0) : 0;
    }
    blood->updateBloodAndShield(*newBlood);
}

void MyInfo::flyAddAura() const {
    const EnterData* data = callAction(&Action::getEnterData);
    if (!data) return;
    for (const AuraOffer& offer : data->auraCfg) {
        // The first offer that runs on over rounds and has no purchase limit decides alone: it
        // floats one strip, or none if it adds nothing, and later offers are not looked at.
        if (offer.continuedRounds <= 0 || offer.limitBuyNums != -1) continue;
        if (offer.nextAddValue <= 0) return;
        const Group strip = display::newGroup(root).at(btnAura.x(), btnAura.y() - auraHeight / 2 - 20);
        uiMod::createFadeBox(strip, {.width = 160, .height = 36});
        uiMod::newText(strip, {text::cat("+", offer.nextAddValue), 26, "newColor7"});
        // The strip removes itself when the tween ends; otherwise each call would leave a faded
        // group under root.
        tween::to(strip,
                  {.time = flyTime, .y = strip.y() - flyRise, .alpha = 0, .onComplete = [strip] { strip.remove(); }});
        return;
    }
}

void MyInfo::hideBtnCure() const { btnCure.setVisible(false); }

void MyInfo::showBtnCure() const {
    btnCure.setVisible(true);
    // The number of cures used may have changed while the button was hidden, so the mask is worked
    // out again.
    updateBtnCure();
}

// Sets the mask without regard to the cure limit; the next updateBtnCure or showBtnCure decides it
// from the record again.
void MyInfo::grayBtnCure(bool isGray) const { cureMask.setVisible(isGray); }

void MyInfo::updateItemNum() {
    itemNum = ownedCures();
    cureNum.setText(text::cat(itemNum));
}

}
