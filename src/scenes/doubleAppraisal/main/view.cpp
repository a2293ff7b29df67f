/*
 * Draws the activity's hub: a frame with an animated door, a phase strip, and one of four screens
 * chosen from the state and the model. The model is held by pointer and read again at every
 * redraw, so it must be up to date before a redraw or an update runs. load stores the model and
 * calls changeView, which removes the old screen and builds the new one; the update methods then
 * change single widgets in place, most of them checking first that their screen or widget exists.
 * User actions leave through the delegate. Entering the board plays the door effect, with a mask
 * layer up until the opening animation completes.
 */
#include "scenes/doubleAppraisal/main/view.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "launch/screen.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/doubleAppraisal/component/vipCard.hpp"
#include "scenes/doubleAppraisal/main/dialogs.hpp"
#include "store/settings/activities.hpp"

namespace doubleAppraisal {
namespace {

const std::string art = "assets/scene/double_appraisal/";
constexpr int ruleBook = 115;
// These are values of state, which picks the screen. The timeState given to phaseLabel is a
// separate number that only picks the countdown's caption.
constexpr int rewardPeriod = 3, forming = 1, appraising = 2;
constexpr int freeJoin = 1;
// Both are in milliseconds. The door's follow-up runs on a timer of doorOpenedAfter, not on the
// end of the animation, so a change to the animation's length does not move it.
constexpr Millis fadeTime = 200, doorOpenedAfter = 1000;
constexpr double slotPitch = 360, figureScale = 0.7;
constexpr double phaseStripY = 150, infoY = 230, centreY = 640;
constexpr double buttonsAboveBottom = 230;
constexpr double todayChapterY = 126;
constexpr char doorSkeleton[] = "doubleappraisal_bg";

// A stamp already past is shown as zero, never as a negative time: an end of 100 at time 130 gives
// max(0, -30) = 0.
std::string countdownText(UnixStamp endStamp) {
    return timelib::formatTime(std::max<Count>(0, endStamp - timeMod::getTime()));
}

std::string phaseLabel(int timeState) {
    switch (timeState) {
        case 1: return "活动开始倒计时：";
        case 2: return "活动结束倒计时：";
        case 3: return "领奖期倒计时：";
        default: return "";
    }
}

// True only if the player's own entry is the captain's. A captain who is somebody else does not
// count, and an empty team gives false.
bool isCaptainIn(const Team& team) {
    return std::ranges::any_of(team, [](const Member& member) { return member.isMy && member.isCaptain; });
}

}

HubView::HubView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    gView = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                  .sTitle = "双人鉴宝",
                                                  .titleImage = "double_appraisal",
                                                  .bgPath = "assets/unpack/bg/doubleappraisal_bg.jpg",
                                                  .ruleIndex = ruleBook,
                                                  .rankListener = action(&Action::enterRank),
                                                  .closeListener = action(&Action::goBack)});
    gPanelBg = gView->content;
    // The door clips must exist before doorEffect runs, since it calls show on them at once. The
    // masks and the content group are added after the door so that they lie over it.
    createSpineBg();
    doorEffect(false, false);
    imgMod::newImage(gPanelBg, art + "top_mask.png").anchor(0.5, 0).at(screenMW(), EX_T());
    imgMod::newImage(gPanelBg, art + "bottom_mask.png").anchor(0.5, 1).at(screenMW(), screenH());
    gContent = display::newGroup(gPanelBg);
    addPhaseStrip();
    // Made hidden and almost transparent. The door effect raises it, and the end of the opening
    // animation takes it down again.
    maskLayer = uiMod::createMaskLayer(gView, {.alpha = 0.01}).setVisible(false);
}

// The strip hangs on the panel and not on gContent's screens, so it survives a change of screen.
// Both texts start empty; updateCdTime fills them and lays them out side by side.
void HubView::addPhaseStrip() {
    const Group strip = display::newGroup(gPanelBg).at(screenMW(), EX_T() + phaseStripY);
    uiMod::createFadeBox(strip, {.width = 560, .height = 44, .alpha = 0.6, .color = "black"});
    phaseLine = display::newGroup(strip);
    txtTimeState = uiMod::newText(phaseLine, {"", 24, "newColor7"}).setAnchorX(0);
    txtTime = uiMod::newText(phaseLine, {"", 24, "newColor3"}).setAnchorX(0);
}

// ---- Loading

void HubView::load(const Model& given) {
    // Only the address of the model is kept, so the model must outlive its use here. Without a
    // frame nothing is stored, and the later calls find no model.
    if (!gView) return;
    model = &given;
    state = given.state;
    changeView();
    // load can run again with a newer model. The flag keeps a second call from stacking another
    // button on the first, as the button sits on gView and changeView does not remove it.
    if (!hasRankScoreBtn) {
        hasRankScoreBtn = true;
        gameUiMod::createRankScoreBtn(gView, {.style = 2, .activityType = 3, .id = 85})
            .at(70, EX_T() + phaseStripY + 90);
    }
}

// The order of the tests matters: the reward period wins even over an empty team, and
// appraisalState is looked at only when there is a team. At 0 it gives the team list, at any other
// value the main screen.
void HubView::changeView() {
    for (Group* view : {&gRewardView, &gNoTeamView, &gTeamListView, &gMainView}) view->remove();
    // Dropped along with the main screen, so updateState does nothing until createLuckPoolButton
    // sets it again.
    gLuckPoolButton = {};
    if (!model) return;
    if (state == rewardPeriod)
        createRewardView();
    else if (model->teamList.empty())
        createNoTeamView();
    else if (model->appraisalState == 0)
        createTeamListView();
    else
        createMainView();
    // Made once, the first time there is a team, and kept through later changes of screen because
    // it belongs to gView.
    if (!chatBar && !model->teamList.empty()) {
        chatBar = commonLayer::createChatBar(
            gView, {.style = 4, .schemeType = 20, .pubChatId = callAction(&Action::getChatId)});
    }
}

void HubView::updateCdTime(int given, int timeState, UnixStamp endStamp, const Team& teamList) {
    // A teammate follows the captain onto the board.
    if (!isCaptainIn(teamList) && !teamList.empty() && state == forming && given == appraising)
        callAction(&Action::enterGame);
    // The old state is overwritten only after the test above, which needs both values to see the
    // step from 1 to 2. Assigned earlier, the two would be equal and enterGame would never be
    // called here.
    state = given;
    txtTimeState.setText(phaseLabel(timeState));
    txtTime.setText(countdownText(endStamp));
    // Laid out again each time, as the width of both texts changes with the caption and the time
    // left.
    uiMod::layout({txtTimeState, txtTime}, {.align = "center"});
    if (gLuckPoolView) drawLuckPoolCountdown();
    // Time alone can open the pool, so the button's grey state is worked out again on each tick
    // rather than only when the screen is built.
    if (gLuckPoolButton) updateState();
}

// The line is built in the same way in createMainView. Change both together, or the caption will
// jump at the first score update.
void HubView::updateScore(Count score, int) {
    if (!gMainView || !scoreText) return;
    const std::string title = logicMod::getKgState("xuanyuanArea") == 1 ? gSetting::commonRunTitle() : "个人积分";
    scoreText.setText(title + "：" + text::cat(score));
}

void HubView::updateRedPoint(bool rewardRedPoint, bool shopRedPoint) {
    if (rewardButton) rewardButton->setRoundNum(rewardRedPoint);
    if (shopButton) shopButton->setRoundNum(shopRedPoint);
}

// The team passed in is not used. updateTeam reads model->teamList, so the model must already hold
// the new team. On the main screen only the name is refreshed.
void HubView::updateTeamList(const std::string& teamName, const Team&, bool applyInfoRedPoint) {
    if (gTeamListView) {
        updateTeameName(teamName);
        updateTeam();
        if (applyButton) applyButton->setRoundNum(applyInfoRedPoint);
    } else if (gMainView) {
        updateTeameName(teamName);
    }
}

void HubView::updateTeamRedPoint(bool applyInfoRedPoint) {
    if (gMainView && teamButton) teamButton->setRoundNum(applyInfoRedPoint);
}

// ---- The contents

Group HubView::addFigure(Group parent, const Member& member, double x, const std::string& back,
                         const std::string& front, const std::string& otherColor) {
    const Group slot = display::newGroup(parent).at(x, 0);
    imgMod::newImage(slot, back);
    headMod::createRoleHalfBody_role_half(slot, {.headMark = member.headMark, .scale = figureScale}).at(0, 20);
    imgMod::newImage(slot, front);
    uiMod::newText(slot, {member.name, 24, member.isMy ? "newColor7" : otherColor}).at(0, 200);
    return slot;
}

void HubView::addTeamNameLine(Group parent, double y) {
    teamNameText = uiMod::newText(parent, {"", 28, "newColor7"}).at(screenMW(), y);
    editButton = myWidget::newButton(parent, {.defaultFile = "assets/unpack/other_new/edit1.png",
                                              .onRelease = action(&Action::showModifyTeamNameView)});
    editButton.setVisible(model->getIsCaptain());
    updateTeameName(model->teamName);
}

void HubView::updateTeameName(const std::string& name) {
    teamNameText.setText(name);
    // The button follows the right end of the centred name, so the text must be set first. A name
    // 200 wide puts it 100 + 30 = 130 to the right of the name's centre.
    editButton.at(teamNameText.x() + teamNameText.width() / 2 + 30, teamNameText.y());
}

void HubView::addRewardShopButtons(Group parent) {
    const double y = screenH() - buttonsAboveBottom;
    rewardButton = myWidget::newButton(parent, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                                .onRelease = action(&Action::enterReward, 1)});
    rewardButton.at(90, y);
    shopButton =
        myWidget::newButton(parent, {.defaultFile = art + "btn_shop.png", .onRelease = action(&Action::enterShop, 1)});
    shopButton.at(220, y);
    // Both buttons must exist by now, so that the marks held by the model show at once and not
    // only at the next update.
    updateRedPoint(model->rewardRedPoint, model->shopRedPoint);
}

void HubView::createMainView() {
    gMainView = display::newGroup(gContent);
    const Group view = gMainView;
    imgMod::newImage(view, "assets/unpack/box_new/top_info_box1.png").at(screenMW(), EX_T() + infoY + 30);
    addTeamNameLine(view, EX_T() + infoY);
    const std::string title = logicMod::getKgState("xuanyuanArea") == 1 ? gSetting::commonRunTitle() : "个人积分";
    scoreText = uiMod::newText(view, {title + "：" + text::cat(model->myScore), 24, "newColor1"})
                    .at(screenMW(), EX_T() + infoY + 40);
    // A rank of zero or less means that the player is not on the board.
    const std::string rank = model->myRank > 0 ? text::cat(model->myRank) : "未上榜";
    uiMod::newText(view, {"排名：" + rank, 24, "newColor1"}).at(screenMW(), EX_T() + infoY + 76);

    // Clears the handle left by an earlier build, since the button is made only for a captain
    // whose team has at most one entry. The checks on teamButton then tell whether this screen has
    // it.
    teamButton = {};
    if (model->getIsCaptain() && model->teamList.size() <= 1) {
        teamButton = myWidget::newButton(view, {.defaultFile = "assets/unpack/button/btn_team_info.png"});
        teamButton.at(screenW() - 80, EX_T() + infoY + 40);
        teamButton->setRoundNum(model->applyInfoRedPoint);
        teamButton->setOnRelease([this] {
            // Polling rests while the team dialog's request is under way. The callback sets the
            // mark from the model and starts polling again, but only if the button is still there.
            teamPoll.stop();
            callAction(&Action::formTeamInfo, 1, guard([this] {
                if (!teamButton) return;
                teamButton->setRoundNum(model->applyInfoRedPoint);
                startTeamPoll();
            }));
        });
        startTeamPoll();
    }

    gEnter = display::newGroup(view).at(screenMW(), centreY);
    myWidget::newButton(gEnter, {.defaultFile = art + "btn_appraisal.png", .onRelease = action(&Action::enterGame)});
    // Below the button's own caption, which its lower edge carries.
    uiMod::createFadeBox(gEnter, {.width = 260, .height = 40}).setY(todayChapterY);
    uiMod::newText(gEnter, {"今日关卡：" + text::cat(model->todayChapter), 24, "newColor7"}).setY(todayChapterY);

    addRewardShopButtons(view);
    createLuckPoolButton(view);
}

void HubView::startTeamPoll() {
    // The copy ties the poll to the button it was started for. When that button is gone the poll
    // stops itself, even if teamButton has since been given another one.
    const Widget<myWidget::Button> button = teamButton;
    teamPoll.start(gMainView, [this, button] {
        if (!button) return teamPoll.stop();
        callAction(&Action::queryTeamList, 2);
    });
}

void HubView::createTeamListView() {
    gTeamListView = display::newGroup(gContent);
    const Group view = gTeamListView;
    uiMod::createFadeBox(view, {.width = 420, .height = 50}).at(screenMW(), EX_T() + infoY);
    addTeamNameLine(view, EX_T() + infoY);
    rosterSlots = display::newGroup(view).at(screenMW(), centreY - 150);
    captainTip = display::newGroup(view).at(screenMW(), centreY + 150);
    uiMod::createFadeBox(captainTip, {.width = 520, .height = 40});
    uiMod::newText(captainTip, {"*队伍创建后即可鉴宝，队友可之后加入", 22, "newColor3"});
    myWidget::newButton(view, {.normal = 17, .label = {"开始鉴宝"}, .onRelease = action(&Action::enterGame)})
        .at(screenMW(), centreY + 230);
    applyButton = myWidget::newButton(view, {.defaultFile = "assets/unpack/button/btn_apply.png",
                                             .onRelease = action(&Action::formTeamInfo, 2, Fn<void()>{})});
    applyButton.at(screenW() - 80, EX_T() + infoY + 60);
    applyButton->setRoundNum(model->applyInfoRedPoint);
    freeJoinGroup = display::newGroup(view).at(screenMW(), centreY + 320);
    uiMod::newText(freeJoinGroup, {"自由入队", 24, "newColor1"}).setAnchorX(1).at(-10, 0);
    freeJoinBox = gameUiMod::createCheckBox(freeJoinGroup, {.onRelease = [this] {
                                                // Asks for the opposite of what the box shows: 0 if
                                                // it is ticked, 1 if not. The tick itself is set in
                                                // the callback from the model, so the box shows the
                                                // stored state and not the wish.
                                                const int wanted = freeJoinBox->isSelected() ? 0 : freeJoin;
                                                callAction(&Action::changeFreeJoin, wanted, guard([this] {
                                                    if (freeJoinBox && model)
                                                        freeJoinBox->setSelected(model->freeJoinState == freeJoin);
                                                }));
                                            }});
    freeJoinBox.at(30, 0);
    // Comes last because it touches the roster, the tip, the edit and apply buttons and the check
    // box, all of which must have been made.
    updateTeam();
}

// Rebuilds both slots from nothing, so it can run any number of times. It is used for the first
// drawing and for every later change of the team.
void HubView::updateTeam() {
    rosterSlots.removeChildren();
    for (int place = 1; place <= 2; ++place) {
        // Places count from 1 and lie on either side of the centre: -0.5 * 360 = -180 for the
        // first, 180 for the second.
        const double x = (place == 1 ? -0.5 : 0.5) * slotPitch;
        const Member* member = nth(model->teamList, place);
        // An entry with an empty name is drawn as a vacant slot with an invite button, just like a
        // missing one. Whether the team is full goes by the number of entries alone.
        if (member && !member->name.empty()) {
            addFigure(rosterSlots, *member, x, art + "team_bg1.png", art + "team_bg2.png", "newColor2");
            continue;
        }
        const Group empty = display::newGroup(rosterSlots).at(x, 0);
        imgMod::newImage(empty, art + "team_bg1.png");
        uiMod::verticalText(empty, {"暂无队友", 28, "newColor1"}).setAlpha(0.6).at(-60, 0);
        myWidget::newButton(empty, {.defaultFile = "assets/unpack/button/btn_addfriend.png",
                                    .onRelease = action(&Action::formTeamInfo, 1, Fn<void()>{})})
            .at(30, 0);
    }
    const bool isCaptain = model->getIsCaptain(), isFull = model->teamList.size() >= 2;
    editButton.setVisible(isCaptain);
    captainTip.setVisible(isCaptain);
    applyButton.setVisible(!isFull);
    applyButton->setRoundNum(model->applyInfoRedPoint);
    freeJoinGroup.setVisible(!isFull);
    freeJoinBox->setSelected(model->freeJoinState == freeJoin);
}

void HubView::createNoTeamView() {
    gNoTeamView = display::newGroup(gContent);
    const std::string texts = "assets/unpack/text/dragon_boat/";
    // Copied when the screen is built, so the button's handler does not read the model later.
    const bool isPool = model->isPool;
    myWidget::newSingleBtn(
        gNoTeamView,
        {.normal = 21,
         .onRelease = [this,
                       isPool] { createTeamView(root.parent(), delegate, isPool, guard([this] { changeView(); })); }},
        "create_team", texts)
        .at(screenMW(), centreY - 80);
    myWidget::newSingleBtn(gNoTeamView, {.normal = 21, .onRelease = action(&Action::getTeamList)}, "join_team", texts)
        .at(screenMW(), centreY + 80);
}

void HubView::createRewardView() {
    gRewardView = display::newGroup(gContent);
    const Group view = gRewardView;
    const Group banner = display::newGroup(view).at(screenMW(), EX_T() + infoY + 40);
    imgMod::newImage(banner, "assets/unpack/box_draw/champion_bg.png");
    const Image tip = imgMod::newImage(banner, art + "champion_tip.png").at(-60, 0);
    uiMod::newText(banner, {model->teamName, 28, "newColor7"}).setAnchorX(0).at(tip.x() + tip.width() / 2 + 12, 0);
    const Group figures = display::newGroup(view).at(screenMW(), centreY - 60);
    // Kept as a double so that the halving below is not cut to a whole number.
    const double count = static_cast<double>(model->teamList.size());
    for (double index = 0; const Member& member : model->teamList) {
        // Centres the row for any team size. Two members give (0 - 0.5) * 360 = -180 and 180; a
        // single one stands at 0. A member with an empty name is hidden but still takes up a slot.
        const Group slot = addFigure(figures, member, (index - (count - 1) / 2) * slotPitch,
                                     art + "champoin_team_bg1.png", art + "champoin_team_bg2.png", "newColor1");
        slot.setVisible(!member.name.empty());
        ++index;
    }
    addRewardShopButtons(view);
}

// ---- The lucky pool

void HubView::createLuckPoolButton(Group parent) {
    const Group entry = display::newGroup(parent).at(screenW() - 150, screenH() - buttonsAboveBottom - 40);
    gLuckPoolButton = myWidget::newButton(
        entry, {.defaultFile = art + "btn_luckpool.png", .onRelease = action(&Action::enterLuckPool)});
    uiMod::createFadeBox(entry, {.width = 260, .height = 70}).setY(110);
    uiMod::newText(entry, {openingClock(model->luckPoolDailyBeginedOn) + " 开启", 20, "newColor7"}).setY(94);
    const Text owned =
        uiMod::newText(entry, {model->vipCard ? "已拥有贵宾卡：" : "未拥有贵宾卡：", 20, "newColor7"}).at(-24, 124);
    auto icon = myWidget::newButton(
        entry, {.defaultFile = art + "vipcard.png", .height = 30, .isGray = !model->vipCard, .onRelease = [this] {
                    createVipCardInfo(root);
                }});
    if (!model->vipCard) icon->setIsGray(true, true);
    icon.at(owned.x() + owned.width() / 2 + 26, 124);
    updateState();
}

void HubView::updateState() {
    if (!gLuckPoolButton || !model) return;
    const UnixStamp now = timeMod::getTime();
    // luckPoolDailyBeginedOn is in minutes and the clock in seconds, hence the 60. A value of 1200
    // keeps the button grey until 72000 seconds after the day's zero time, which is 20:00.
    gLuckPoolButton->setIsGray(now - timeMod::getZeroTime(now) < model->luckPoolDailyBeginedOn * 60, true);
}

void HubView::createLuckPoolView(const LuckPoolInfo& info) {
    // Stored first, because drawLuckPoolCountdown reads the member and not the argument, both here
    // and at each later tick.
    luckPoolInfo = info;
    gLuckPoolView = popupMod::createPromptBox({.parent = root, .style = 4, .label = {"幸运奖池"}, .height = 886});
    const Group content = gLuckPoolView->content;
    const std::string clock = openingClock(info.luckPoolDailyBeginedOn);
    uiMod::newText(content, {"抽中贵宾卡，" + clock + "角逐幸运奖池！", 26, "newColor4"}).at(0, -340);
    luckPoolCountdown = uiMod::newText(content, {"", 24, "newColor3"}).at(0, -300);
    drawLuckPoolCountdown();
    uiMod::newText(content, {"本期大奖", 26, "newColor4"}).at(0, -240);
    goodsAwardMod::loadImg(content, info.finalBigReward, {.width = 100}).at(0, -160);
    imgMod::newImage(content, "assets/unpack/box_draw/common_box_xi1.png").setSize({540, 460}).at(0, 140);
    uiMod::newText(content, {"贵宾榜", 26, "newColor4"}).at(0, -60);
    if (info.vipList.empty()) {
        uiMod::newText(content, {"今日尚无队伍获得贵宾卡", 24, "newColor1"}).at(0, 100);
    } else {
        // The rows are captured by value, as the list may ask for a row after info has gone. Its
        // index counts from 1, so row 1 is rows[0].
        const auto addRow = [rows = info.vipList](int index) -> Object {
            const LuckPoolInfo::VipRow& row = rows[static_cast<std::size_t>(index - 1)];
            Group line = display::newGroup();
            uiMod::newText(line, {row.teamName + " 获得贵宾卡*1", 22, "newColor1"}).setAnchorX(0).at(0, 20);
            uiMod::newText(line, {row.timeStr, 22, "newColor2"}).setAnchorX(1).at(500, 20);
            return line;
        };
        ui::drawScrollList({.parent = content,
                            .x = 0,
                            .top = -20,
                            .width = 500,
                            .height = 380,
                            .totalMember = static_cast<int>(info.vipList.size()),
                            .rowHeight = 44,
                            .drawViewG = addRow});
    }
    uiMod::newText(content, {"*贵宾榜每日清空", 20, "newColor3"}).at(0, 390);
}

void HubView::drawLuckPoolCountdown() {
    const Count left = luckPoolInfo.endStamp - timeMod::getTime();
    // State 1 is the wait before the start. It keeps its countdown, at zero if need be, while in
    // any other state a stamp that is reached or past means the pool is over.
    if (left <= 0 && luckPoolInfo.state != 1) return luckPoolCountdown.setText("今日奖池已结束"), void();
    const std::string time = countdownText(luckPoolInfo.endStamp);
    luckPoolCountdown.setText(luckPoolInfo.state == 1 ? "(开始倒计时：" + time + ")" : "(结束倒计时" + time + ")");
}

// ---- The door

void HubView::createSpineBg() {
    // Four clips of one skeleton share this group: the door itself, its glow, the one-off opening
    // and the backdrop. Only the opening is made without a loop, since its completion drives the
    // next step.
    gSpineBg = display::newGroup(gPanelBg).at(screenMW(), centreY - 80);
    door = spineMod::create(gSpineBg, {.spineName = doorSkeleton, .animationName = "door-close", .isLoop = true});
    doorGlow =
        spineMod::create(gSpineBg, {.spineName = doorSkeleton, .animationName = "door-open-before", .isLoop = true});
    doorOpening = spineMod::create(gSpineBg, {.spineName = doorSkeleton, .animationName = "door-open-after"});
    // The backdrop loops, as its design has it, so the hub never rests; the rest check knows.
    doorBackdrop = spineMod::create(gSpineBg, {.spineName = doorSkeleton, .animationName = "bg", .isLoop = true});
    doorBackdrop.play();
    doorGlow.play();
    doorOpening.setVisible(false);
    // The end of the opening swaps in the looping open door, hides the clip that has finished and
    // takes the mask down. If this did not run, the mask would stay up.
    doorOpening.onComplete([this](const SkeletonClip& clip) {
        if (clip.animationName != "door-open-after") return;
        door.show({.animationName = "door-open", .isLoop = true}).play().setVisible(true);
        doorOpening.setVisible(false);
        maskLayer.setVisible(false);
    });
}

// Closing applies at once and ignores isEffect. Opening acts only with the effect; without it the
// clips stay as they are.
void HubView::doorEffect(bool isOpen, bool isEffect) {
    if (!isOpen) {
        door.show({.animationName = "door-close", .isLoop = true}).play().setVisible(true);
        doorGlow.setVisible(true);
        return;
    }
    if (!isEffect) return;
    maskLayer.setVisible(true);
    // The door is hidden while the opening clip plays in its place. The completion handler shows
    // it again with the open animation.
    door.show({.animationName = "door-close", .isLoop = true}).setVisible(false);
    doorGlow.setVisible(false);
    doorOpening.show({.animationName = "door-open-after"}).play().setVisible(true);
}

// Fades the entry button, opens the door and calls back 1000 ms after the opening starts. With no
// door group the callback runs at once.
void HubView::playEnterGameEffect(Fn<void()> onDoorOpenComplete) {
    if (gEnter) tween::to(gEnter, {.time = fadeTime, .alpha = 0.01});
    if (!gSpineBg) return func::tryCall(onDoorOpenComplete);
    const auto open = [this, onDoorOpenComplete] {
        doorEffect(true, true);
        timer::after(root, doorOpenedAfter, onDoorOpenComplete);
    };
    if (!gTeamListView) return open();
    // Raised here already, as doorEffect would do so only after the fade. From the team list the
    // callback therefore comes about 200 + 1000 = 1200 ms after the call.
    maskLayer.setVisible(true);
    tween::to(gTeamListView, {.time = fadeTime, .alpha = 0.01, .onComplete = open});
}

}
