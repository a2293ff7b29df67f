// The panels in front of the tripod: the start panel with the occupy button, the occupying panel with the charge,
// the seven stars and the protection mirror, the settlement, and the two notices.
#include <fmt/format.h>

#include "config/headIdMappingCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/pvp/view.hpp"

namespace championChinaNew1::pvp {
namespace {

// Builds what updateOccupy puts before the player in each state and keeps it moving between two
// polls. createOccuping takes one snapshot of the occupy info and starts two timers from it, one
// for the charge and its stars, one for the protection, and both work out their figures from the
// clock. The protection timer also drives the mirror button through protectLeft and the closing
// animation through cleanProtect. The settlement reads the result record instead and has no timer.
constexpr int starCount = 7;
// The protection ticks twice a second, so a change of the shown second comes at most about half a
// second late; the last value caps the wait for the closing animation.
constexpr Millis chargeTick = 1000, protectTick = 500, protectEndLongest = 1500;
constexpr Count mirrorShownBelow = 30;
constexpr Size chargeBar{300, 28};
constexpr Size settleBox{520, 250};
constexpr double settleBoxY = 190;

// A function and not a constant, as the position comes from the screen's measures at run time.
Point tripodAt() { return {screenMW(), dividingLineY() - 560}; }

/// The seven stars, from the tripod's centre: an arc over it, clear of the expanded charge ranking at the left.
constexpr Point starPoints[starCount] = {{-100, -25}, {-88, -75}, {-52, -110}, {0, -122},
                                         {52, -110},  {88, -75},  {100, -25}};

}

// ---- Start panel

Group PvpView::createOccupyBtn() {
    startPanel = display::newGroup(occupyPanel).at(tripodAt().x, tripodAt().y + 150);
    btnOccupy =
        myWidget::newButton(startPanel, {.defaultFile = "assets/unpack/button/btn_occupy.png", .onRelease = [this] {
                                             // The count-down is read at the press and not when
                                             // the button is built, so the button starts to work
                                             // at zero without a rebuild.
                                             if (callAction(&Action::getStartPvpCd) > 0) {
                                                 func::prompt("夺鼎阶段尚未开启");
                                                 return;
                                             }
                                             callAction(&Action::request_occupy);
                                         }});
    startCdBox = display::newGroup(startPanel).at(0, 135);
    uiMod::createFadeBox(startCdBox, {.normal = 15, .width = 320, .height = 84});
    uiMod::newText(startCdBox, {"夺鼎开启倒计时：", 24, "newColor2"}).at(0, -18);
    startCdText = uiMod::newText(startCdBox, {"", 24, "newColor1"}).at(0, 18);
    // Fills the empty count-down text and sets the button's grey at once, without waiting for the
    // next refresh.
    updateStartPvpCd();
    return startPanel;
}

void PvpView::updateStartPvpCd() {
    // startPanel is empty in the other states, since updateOccupy drops the handle when it clears
    // the panel.
    if (!root || !startPanel) return;
    const Count left = callAction(&Action::getStartPvpCd);
    startCdText.setText(timelib::formatTime(left));
    startCdBox.setVisible(left > 0);
    // Grey, it still answers with the toast.
    btnOccupy->setIsGray(left > 0, true);
}

// ---- Occupying panel

Group PvpView::createOccuping() {
    const OccupyInfo info = callAction(&Action::getOccupyInfo);
    const Group panel = display::newGroup(occupyPanel);
    const Point tripod = tripodAt();
    const Group head = display::newGroup(panel).at(tripod.x, tripod.y - 200);
    uiMod::createFadeBox(head, {.normal = 15, .width = 340, .height = 40});
    occupierName = uiMod::newText(head, {info.name, 24, "newColor2"}).at(0, 0);
    sideIcon = display::newGroup(head).at(-200, 0);
    occupierBar = createChargeBar(head, chargeBar, "green");
    occupierBar.at(0, 40);
    // A negative charge is drawn as an empty bar. This value stands until the first tick, one
    // second later.
    setCharge(occupierBar, std::max<Count>(0, info.replenishEnergyTime));

    protectG = display::newGroup(panel).at(tripod.x, tripod.y + 100);
    protectTitle = display::newGroup(protectG).at(-40, 0);
    uiMod::createFadeBox(protectTitle, {.normal = 15, .width = 200, .height = 44});
    uiMod::newText(protectTitle, {"保护期", 24, "newColor2"}).anchor(1, 0.5).at(-10, 0);
    protectNum = display::newGroup(protectG).at(10, 0);
    occupingText = uiMod::newText(protectG, {"占领中...", 26, "newColor2"}).at(-40, 0);
    btnMirror = myWidget::newButton(
        protectG, {.defaultFile = "assets/unpack/button/btn_mirror.png", .onRelease = [this] { pressMirror(); }});
    btnMirror.at(150, -20);
    // Everything that depends on the protection starts hidden; the code further down and the
    // protection timer show what applies.
    for (const Object& hidden : {Object(protectTitle), Object(protectNum), Object(occupingText)})
        hidden.setVisible(false);
    btnMirror.setVisible(false);
    // Has to be set before selectShowIcon, which returns early without it.
    occupingG = panel;
    selectShowIcon();

    // The charge is worked out from this moment and the starting charge, not added up tick by
    // tick, so late or skipped ticks lose nothing: from 100, a tick 25 seconds later gives 125,
    // however many ran in between.
    const UnixStamp builtAt = timeMod::getTime();
    const Count startCharge = info.replenishEnergyTime;
    const auto chargeStep = [this, builtAt, startCharge] {
        if (!root || !occupierBar) return;
        const Count most = chargeMax();
        const Count charge = std::min(startCharge + (timeMod::getTime() - builtAt), most);
        // Rounds down to full sevenths of the maximum: with a maximum of 700, a charge of 250
        // gives 2 stars and 700 gives 7. A maximum of zero gives no star and avoids the division.
        const int stars = most > 0 ? std::min(starCount, static_cast<int>(charge * starCount / most)) : 0;
        setCharge(occupierBar, charge);
        const EnterData data = callAction(&Action::getEnterData);
        // The player's union bar follows the running charge just while the player defends;
        // otherwise it shows the charge from the enter record, or 0 when that is absent.
        if (myUnionProgress)
            setCharge(myUnionProgress, data.myState == DEFENDER ? charge : data.myReplenishEnergyTime.value_or(0));
        // The bar in the ranking moves along only while the model judges the player's own rank to
        // be the occupying one.
        if (rankOccupingUnionProgress && callAction(&Action::judgeIsMyRankIsOccuping))
            setCharge(rankOccupingUnionProgress, charge);
        // At the maximum nothing is left to count. The stars still come after it, so the tick that
        // fills the bar also shows the seventh.
        if (charge >= most) cancelTmr("tmrReplenishEnergy");
        showStartAni(stars);
    };
    startTmr("tmrReplenishEnergy", timer::every(occupierBar->root, chargeTick, chargeStep));

    const bool isUseItem = info.isUseBaguaMirror != 0;
    if (info.protectCd > 0) {
        // The kind picks the set of animations: 2 when the mirror was used on this protection, 1
        // otherwise.
        showProtectAni(info.isUseBaguaMirror == 1 ? 2 : 1);
        // Chooses what stands until the first protection tick: 45 seconds left show the occupying
        // text, 20 show the title and the number.
        if (info.protectCd > mirrorShownBelow) {
            occupingText.setVisible(true);
        } else {
            protectTitle.setVisible(true);
            protectNum.setVisible(true);
            // The seconds stand from the start; the first tick redraws them.
            uiMod::createNumImage(protectNum, {.str = text::cat(info.protectCd), .color = "red1", .gAnchorX = 0});
        }
    }
    // Comes before isShowMirror, which reads the protectLeft set here. Without protection it hides
    // protectG, and the mirror button with it as its child.
    updateProtectCd(isUseItem, info.protectCd);
    isShowMirror(isUseItem);
    return panel;
}

void PvpView::selectShowIcon() {
    if (!root || !occupingG) return;
    sideIcon.removeChildren();
    // Everyone but an attacker gets my_circle3, a player without a side included.
    imgMod::newImage(sideIcon, callAction(&Action::getEnterData).myState == ATTACKER
                                   ? "assets/unpack/other_new/eny_circle2.png"
                                   : "assets/unpack/other_new/my_circle3.png");
}

void PvpView::showStartAni(int stars) {
    if (!root || !starAniG) return;
    const Point tripod = tripodAt();
    // Starts just the stars not yet shown: with oldStars at 2 and stars at 4 it creates the third
    // and fourth. The array counts from 0, hence star - 1.
    for (int star = oldStars + 1; star <= stars && star <= starCount; ++star) {
        const Point at{tripod.x + starPoints[star - 1].x, tripod.y + starPoints[star - 1].y};
        // The completion callback keeps its own handle on the group, and so does not need the view
        // when the start sprite ends.
        const Group starG = starAniG;
        spriteMod::createSprite(starAniG, {.sprName = "champion_china_sevenstar_start",
                                           .loopCount = 1,
                                           .autoRemove = true,
                                           .onComplete =
                                               [starG, at] {
                                                   spriteMod::createSprite(
                                                       starG,
                                                       {.sprName = "champion_china_sevenstar_loop", .loopCount = 0})
                                                       .setBlend(Blend::add)
                                                       .at(at)
                                                       .play();
                                               }})
            .setBlend(Blend::add)
            .at(at)
            .play();
    }
    // Does not go down when a lower count comes in, so a star already drawn isn't drawn twice;
    // updateOccupy sets it to 0 for a new occupier.
    oldStars = std::max(oldStars, stars);
}

// ---- Protection

void PvpView::updateProtectCd(bool isUseItem, Count seconds) {
    // Starts the count-down of the protection, or ends it at once for zero or less. createOccuping
    // calls it with the polled seconds, pressMirror with the extended ones.
    if (!root || !protectG) return;
    if (seconds <= 0) {
        isUseBaGuaItem = false;
        protectG.setVisible(false);
        cancelTmr("tmrProtect");
        return;
    }
    // A fixed end time keeps the figure right when ticks come late.
    const UnixStamp end = timeMod::getTime() + seconds;
    // Shared, because the value has to last from one tick to the next and the callback cannot
    // change what it captured by value.
    const auto remaining = std::make_shared<Count>(seconds);
    protectLeft = seconds;
    startTmr("tmrProtect", timer::every(protectG, protectTick, [this, isUseItem, end, remaining] {
                 isShowMirror(isUseItem);
                 cleanProtectAni(*remaining);
                 // Tests the figure of the previous tick, before the new one is taken. So a zero
                 // is drawn once and stays for half a second; the next tick starts the closing
                 // animation, stops the timer and hides the group.
                 if (*remaining <= 0) {
                     isUseBaGuaItem = false;
                     cancelTmr("tmrProtect");
                     protectG.setVisible(false);
                     return;
                 }
                 *remaining = end - timeMod::getTime();
                 protectLeft = *remaining;
                 // An ordinary protection counts visibly from 30 seconds down, one extended by the
                 // mirror over its whole length: at 120 seconds the first shows the occupying
                 // text, the second the number.
                 const bool isCounting = *remaining <= mirrorShownBelow || isUseItem;
                 occupingText.setVisible(!isCounting);
                 protectTitle.setVisible(isCounting);
                 protectNum.setVisible(isCounting);
                 protectNum.removeChildren();
                 // A tick may fall after the end, so a negative rest is drawn as 0.
                 uiMod::createNumImage(
                     protectNum, {.str = text::cat(std::max<Count>(0, *remaining)), .color = "red1", .gAnchorX = 0});
                 // Brings the group back when an extension arrives after the old count-down had
                 // already hidden it.
                 protectG.setVisible(true);
             }));
}

void PvpView::isShowMirror(bool isUseItem) {
    if (!root || !btnMirror) return;
    // Read anew at each tick, so a change of side shows or hides the button without a rebuild. At
    // 31 seconds it is still hidden for a defender, at 30 it appears.
    const EnterData data = callAction(&Action::getEnterData);
    const bool isDefending = data.occupyState == OCCUPYING && data.myState == DEFENDER;
    // The mirror shows in the last half minute, or throughout once this protection was extended by it.
    btnMirror.setVisible(isDefending && (isUseItem || protectLeft <= mirrorShownBelow));
}

void PvpView::pressMirror() {
    // A missing count is treated as none, and the player gets the notice instead of the question.
    if (propMod::getPropNumber(baGuaJingItemId).value_or(0) <= 0) {
        func::prompt("道具不足！");
        return;
    }
    popupMod::createPromptBox(
        {.parent = root,
         .style = 4,
         .label = {"玄天镜"},
         .container = {.text = "在保护期使用，可延长3分钟保护期，是否确认使用？", .size = 24, .width = 520},
         .buttonType = popupMod::Buttons::confirmAndCancel,
         .okListener = guard([this] {
             // Passing true switches the restarted count-down to the mirror's rules: number and
             // button stay up for the whole extension, not just the last 30 seconds.
             callAction(&Action::request_useBaGuaMirror, guard([this](std::optional<Count> protectCd) {
                 // Without a new figure the running count-down goes on as it was.
                 if (protectCd) updateProtectCd(true, *protectCd);
                 updateBaGuaJing();
             }));
         })});
}

// Plays the protection in three phases, named by the kind's digit and a suffix: kind 2 opens with
// 2kaishi, goes on with 2xunhuan and closes with 2siwang. The opening hands over to the loop when
// it completes; the closing waits in cleanProtect until the count-down calls it.
void PvpView::showProtectAni(int kind) {
    if (!root || !protectAniG) return;
    protectAniG.removeChildren();
    const Point at = tripodAt();
    const std::string digit = text::cat(kind);
    // Built in advance but hidden and not playing, so that the opening's callback has just to
    // reveal and start it.
    const Skeleton loop =
        spineMod::create(protectAniG,
                         {.spineName = "champion_china_protect", .animationName = digit + "xunhuan", .isLoop = true})
            .at(at)
            .setVisible(false);
    // The callback must remove the very skeleton it is passed to, which does not exist yet when
    // the callback is written; the shared holder is filled right after.
    const auto start = std::make_shared<Skeleton>();
    *start = spineMod::create(protectAniG, {.spineName = "champion_china_protect",
                                            .animationName = digit + "kaishi",
                                            .onComplete =
                                                [start, loop] {
                                                    start->remove();
                                                    loop.setVisible(true).play();
                                                }})
                 .at(at)
                 .play();
    cleanProtect = [this, start, loop, digit, at](Count seconds) {
        // Called at each protection tick, it does nothing while time is left.
        if (!root || seconds > 0) return;
        // Both go, since the protection can end while the opening still plays and the loop is
        // hidden.
        start->remove();
        loop.remove();
        const Group layer = protectAniG;
        const auto end = [layer] { layer.removeChildren(); };
        const Skeleton ending = spineMod::create(protectAniG, {.spineName = "champion_china_protect",
                                                               .animationName = digit + "siwang",
                                                               .onComplete = end})
                                    .at(at)
                                    .play();
        // The layer is emptied by the animation's completion or after 1.5 seconds, so the closing
        // phase cannot stay on screen if the completion fails to come.
        timer::after(ending, protectEndLongest, end);
        // Makes the closing run once per showProtectAni. It discards the closure being run
        // together with its captures, so it has to stay the last statement.
        cleanProtect = {};
    };
}

void PvpView::cleanProtectAni(Count seconds) {
    if (cleanProtect && protectAniG.numChildren() > 0) cleanProtect(seconds);
}

void PvpView::useMirrorFlyWords() {
    // The flag set at the end keeps the strip from being created again while it stands.
    if (!root || isShowMirrorFlyWord) return;
    const std::string name = callAction(&Action::getOccupyInfo).name;
    const double y = EX_T() + 220;
    const Group strip = display::newGroup(root).at(screenMW(), y).setAlpha(0);
    ui::newSprite9Image(
        {.group = strip, .path = "assets/unpack/box_bar/fly_words_bar.png", .width = screenW(), .height = 56});
    uiMod::richText(strip,
                    {{.content = name, .color = "newColor2"},
                     {.content = " 使用了玄天镜，保护期延长"},
                     {.content = "3分钟", .color = "newColor2"},
                     {.content = "！"}},
                    {.size = 24});
    // The strip fades in over half a second, rises 100 until 1.2 seconds, rests until 2, then
    // rises 30 more while fading out and is removed at 2.7 seconds.
    tween::to(strip, {.time = 500, .alpha = 1});
    tween::to(strip, {.time = 700, .delay = 500, .y = y - 100});
    tween::to(strip, {.time = 700, .delay = 2000, .y = y - 130, .alpha = 0, .onComplete = [strip] { strip.remove(); }});
    isShowMirrorFlyWord = true;
}

// ---- Settlement and the new occupier

Group PvpView::createSettlementInfo() {
    musicMod::playMusic("catastrophe", "fix");
    const ResultInfo result = callAction(&Action::getResultInfo);
    // Hangs on root and not on occupyPanel, so clearing the occupy panel does not take it away.
    const Group panel = display::newGroup(root).at(screenMW(), screenMH());
    // It dims the screen but takes no touch: the close and ranking buttons still answer under it.
    display::newRect(panel, screenW(), screenH()).setFillColor(Color::black()).setAlpha(0.6);
    const component::TripodRow* row = component::tripodRow(tripodId);
    const std::string titleImage = row ? row->imgText : std::string();
    // All six fields must be present, because the code after the early return reads them without a
    // further test. The skin mark and king name are not required and fall back to "0" and an empty
    // text.
    const bool hasWinner = result.areaId && result.ministerId && result.headId && result.headWearId &&
                           result.nobilityLv && result.huaLingLv;
    // With a winner the box moves 190 below the centre to leave room for the minister's figure;
    // otherwise it is centred and 50 lower in height.
    const Group box = display::newGroup(panel).at(0, hasWinner ? settleBoxY : 0);
    ui::newSprite9Image({.group = box,
                         .path = "assets/unpack/box_new/champion_china_settle_box.png",
                         .width = settleBox.width,
                         .height = hasWinner ? settleBox.height : 200});
    const Group titles = display::newGroup(box).at(0, hasWinner ? -90 : -50);
    // The two titles meet at the box's middle, one ending 4 left of it and one starting 4 right. A
    // tripod without a row or image shows the second alone.
    if (!titleImage.empty()) imgMod::newImage(titles, titleImage).anchor(1, 0.5).at(-4, 0);
    imgMod::newImage(titles, "assets/unpack/text/text_champion.png").anchor(0, 0.5).at(4, 0);
    if (!hasWinner) {
        uiMod::newText(box, {"无战事发生", 26, "newColor1"}).at(0, 10);
        uiMod::newText(box, {"本轮州鼎轮空", 26, "newColor1"}).at(0, 50);
        return panel;
    }
    const std::string headMark =
        headIdMappingCfg::ministerIdAndSkinMarkTranHeadMark(*result.ministerId, result.skinMark.value_or("0"));
    // The figure and its name plate belong to the panel, so their positions count from the
    // screen's centre, not from the lowered box.
    headMod::createRoleWholeBody_role_half(panel, {.headMark = headMark, .style = 3, .scale = 0.5}).at(0, -250);
    headMod::ministerNameWithBgNew(panel, {.ministerId = *result.ministerId,
                                           .changeMinister = *result.huaLingLv,
                                           .nobility = *result.nobilityLv,
                                           .kingName = result.kingName.value_or(""),
                                           .strongTimes = result.strongTimes})
        .at(0, 10);
    uiMod::newText(box, {"【" + func::createAreaTxt(*result.areaId) + "】", 24, "newColor2"}).at(0, -44);
    headMod::createRoleHeadWithBox(box, {.headId = *result.headId, .headWearId = *result.headWearId})
        .setScale(0.6)
        .at(-170, 40);
    uiMod::newText(box, {result.name, 24, "newColor1"}).anchor(0, 0.5).at(-100, 20);
    uiMod::newText(box, {"夺鼎大臣：" + ministerMod::getMinisterName({.id = *result.ministerId}), 24, "newColor4"})
        .anchor(0, 0.5)
        .at(-100, 64);
    return panel;
}

void PvpView::createExchangeInfoFly() {
    const std::string name = callAction(&Action::getOccupyInfo).name;
    // Needs both sides of the change: the model already gives the new occupier, while oldName must
    // still hold the beaten one at this call. With either empty, as when nobody held the tripod
    // before, no notice appears.
    if (oldName.empty() || name.empty()) return;
    gameUiMod::showPrompt({.style = 4,
                           .label = {""},
                           .rich = {{.content = name, .color = "newColor2"},
                                    {.content = "攻破"},
                                    {.content = oldName, .color = "newColor2"},
                                    {.content = "的防守"},
                                    {.content = "成功占领神台", .yPadding = 6}}});
}

}
