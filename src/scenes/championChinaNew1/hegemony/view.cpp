/*
 * Builds the final battle's screen and redraws it to match the record that the delegate hands out.
 * The constructor stacks the layers, load() fills them once a record exists, and update() then
 * follows one of three branches by readyState: before the rounds, during them, or after them. The
 * record is not stored here but fetched through record() where it is needed, and it can be null.
 * load() has to come before update(), because the seats, the own panel and the labels that it
 * makes are what the other methods show, hide and replace.
 */
#include "scenes/championChinaNew1/hegemony/view.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "lib/func/calls.hpp"
#include "lib/numlib/numlib.hpp"
#include "store/contests.hpp"

namespace championChinaNew1::hegemony {
namespace {

constexpr Size fieldSize{750, 1624};
constexpr double chatBarHeight = 84;
constexpr double cornerX = 56, closeY = 60, rulesY = 150;
constexpr double audienceAbovePanel = 170, unitBelowAudience = 56;
const std::string fieldPath = "assets/unpack/bg/champion_china_nine_tripod_bg.jpg";
const std::string audiencePath = "assets/scene/champion_china_new/hegemony/audience.png";

}

HegemonyView::HegemonyView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    // A nearly invisible sheet with an empty touch handler, made first so that it lies below every
    // layer and takes the touches that nothing above it handles.
    const Shape swallow = display::newRect(root, screenW(), screenH()).setFillColor(Color::black()).setAlpha(0.01);
    swallow.anchor(0, 0);
    uiMod::touchDelegate(swallow, [] {});
    gMap = display::newGroup(root);
    // The picture hangs from its bottom centre on the bottom of the screen, so a lower screen
    // loses the top of the field and never the bottom: at a height of 1334, 1624 - 1334 = 290
    // units lie above the upper edge.
    imgMod::newImageRect(gMap, fieldPath, fieldSize.width, fieldSize.height).anchor(0.5, 1).at(screenMW(), screenH());
    gCityList = display::newGroup(gMap);
    contentG = display::newGroup(root);
    gBottom = display::newGroup(root).at(screenMW(), screenH() - EX_B() - chatBarHeight);
    gCdTime = display::newGroup(root);
    gSkillTip = display::newGroup(root);
    gAnimation = display::newGroup(root);
    // Made after gAnimation but before gResult, gDie and course, so those three cover the close
    // button while the layers made earlier stay below it.
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = action(&Action::goBack)})
        .at(screenW() - cornerX, EX_T() + closeY);
    gResult = display::newGroup(root);
    gDie = display::newGroup(root);
    course = display::newGroup(root);
}

void HegemonyView::load() {
    const EnterData* data = record();
    if (!root || !data) return;
    createDingList();
    // showPlayer() and showAudience() do nothing unless gRole, txtOb and unitBloodOb all exist, so
    // the three are made before the choice between them.
    gRole = createMyInfo();
    createRoundDisaster();
    const double panelTop = screenH() - EX_B() - chatBarHeight;
    txtOb = imgMod::newImage(contentG, audiencePath).at(screenMW(), panelTop - audienceAbovePanel);
    txtOb.setVisible(false);
    const Count unit = data->unitBlood.value_or(0);
    unitBloodOb = uiMod::newText(
        contentG, {text::cat("*血条单位： ", numlib::formatYiWanNZNew(static_cast<double>(unit))), 22, "newColor4"});
    unitBloodOb.at(screenMW(), panelTop - audienceAbovePanel + unitBelowAudience);
    unitBloodOb.setVisible(false);
    // A record without isAudience does not equal 0 and is shown as audience. showAudience() turns
    // the unit label on, so the check for a unit of 0 has to follow it to hide the label again.
    if (data->isAudience == 0) {
        showPlayer();
    } else {
        showAudience();
        unitBloodOb.setVisible(unit != 0);
    }
    btnCourse = myWidget::newButton(
        contentG, {.defaultFile = "assets/unpack/button/btn_guide_new.png", .onRelease = [this] { createCourse(); }});
    btnCourse.at(screenW() - cornerX, EX_T() + rulesY);
    if (data->isTip == 1) createCourse();
    addChatBar();
    btnWarReport = myWidget::newButton(contentG, {.defaultFile = "assets/unpack/button/btn_war_report.png",
                                                  .onRelease = action(&Action::goWarReport)});
    btnWarReport.at(cornerX + 20, EX_T() + rulesY);
    // Has to stand before update(), which shows the button again once the rounds have begun; the
    // other way round it would stay hidden until the next update.
    hideWarReport();
    if (data->readyState == ENDED) createWinRoleInfo();
    update();
}

void HegemonyView::addChatBar() {
    commonLayer::createChatBar(contentG, {.style = 4,
                                          .schemeType = 17,
                                          .channelId = gEnum::Chat::CHANNEL_CHAMPION_CHINA_NEW,
                                          .pubChatId = gConfigure::championChinaNew().chatId});
}

// Brings the blood up to date on the widgets that stand. Empty seats are skipped, and a role
// without an isDie value does not count as dead.
void HegemonyView::redrawField() const {
    if (gRole) gRole->updateBlood();
    for (const auto& [tripodId, seat] : tDingList) {
        if (!seat) continue;
        seat->updateAuraAndBlood();
        if (callAction(&Action::getRoleInfo, tripodId).isDie == true) seat->showDie();
    }
}

void HegemonyView::hideAllSelect() const {
    for (const auto& [tripodId, seat] : tDingList)
        if (seat) seat->hideSelectRole();
}

void HegemonyView::update() {
    const EnterData* data = record();
    if (!root || !data) return;
    const bool isPlayer = data->isAudience == 0;
    const int readyState = data->readyState.value_or(0);
    const std::optional<RoleInfo> me = callAction(&Action::getMyInfo);
    if (isPlayer && gRole) {
        gRole->updateAura();
        gRole->isShowAuraContinue();
        gRole->refreBloodNum();
        if (gAura) refreshAuraBox();
    }
    updateCountDown();
    // In the ended state this would give away the final blood and deaths before the last playback;
    // that branch redraws the seats itself when nothing is played.
    if (!data->isRelease() && readyState != ENDED) redrawField();
    if (gCure) func::tryCall(judgeCanCure);

    if (readyState == COUNT_DOWN || readyState == PREPARATION) {
        for (const auto& [tripodId, seat] : tDingList) {
            if (!seat) continue;
            seat->updateRole();
            if (readyState == PREPARATION && callAction(&Action::getRoleIsCure, tripodId) == 1) seat->showAnimateCure();
        }
        if (!isPlayer) return;
        // The own panel is built anew on each update before the rounds, so gRole is checked again
        // afterwards and the buttons are set on the new panel.
        refrehsRole();
        if (!gRole) return;
        if (readyState == COUNT_DOWN) {
            hideSkill();
            gRole->showAuraGrowth();
        } else {
            showBanSkill();
            gRole->hideAuraGrowth();
            gRole->moveBtnAura();
            gRole->showBtnCure();
        }
        return;
    }

    if (readyState == ROUNDS) {
        showWarReport();
        if (gRound) {
            if (callAction(&Action::isHideDisasterTip)) {
                gRound->hide();
            } else {
                gRound->show();
            }
            gRound->update();
        }
        if (isPlayer && gRole) {
            gRole->moveBtnAura();
            gRole->hideAuraGrowth();
            for (const auto& [style, skill] : tSkill)
                if (skill) skill->updateSkillCd();
        }
        if (data->stageState == DECISION) {
            for (const auto& [tripodId, seat] : tDingList)
                if (seat && callAction(&Action::getRoleIsCure, tripodId) == 1) seat->showAnimateCure();
            // Arms the ended branch, which plays the last round's result only while this shared
            // flag is 0.
            gConfigure::championChinaNew().isPlayAni = 0;
            if (isPlayer && gRole && me) {
                gRole->refreBloodNum();
                gRole->updateBlood();
                if (me->curSkillStyle.value_or(0) == 0) {
                    initSkillTip();
                } else {
                    const std::vector<int> appointed = me->appointTripodIds.value_or(std::vector<int>{});
                    // The tip names a target only when there is exactly one: {4} gives the name of
                    // tripod 4, while {4, 7} gives no name and just marks both seats.
                    selectSkillTip(appointed.size() == 1 ? callAction(&Action::getOtherMapInfoName, appointed.front())
                                                         : std::string());
                    for (const int tripodId : appointed)
                        if (const auto seat = tDingList.find(tripodId); seat != tDingList.end() && seat->second)
                            seat->second->showSelectRole();
                }
                gRole->showBtnCure();
                // Follows showBtnCure() so that the button is already up when it is grayed. A
                // missing cdTime counts as 0 and grays it too.
                if (data->cdTime.value_or(0) <= 2) gRole->grayBtnCure(true);
                showSelectSkill();
                // The flag lets the aura fly once per decision stage, however many updates arrive;
                // the other stage clears it. It starts as true, so a player who enters in the
                // middle of a decision sees no flight.
                if (me->isContinueAura == 1 && !isFlyAddAura) {
                    gRole->flyAddAura();
                    isFlyAddAura = true;
                }
            } else if (!isPlayer) {
                hideReleaseSkillTip();
                hideAllSelect();
            }
        } else {
            if (isPlayer && gRole) {
                cleanBuyAuraOrCureBox();
                showBanSkill();
                gRole->hideBtnCure();
                isFlyAddAura = false;
            }
            releaseSkillTip();
            if (data->curRoundResult) createCurRoundResultAinimation();
            hideAllSelect();
        }
        return;
    }

    showWarReport();
    if (isPlayer) showBanSkill();
    if (gRound) gRound->hide();
    // The condition itself starts the playback, and only when its first two parts hold. If the
    // flag is not 0, there is no result, or the call reports that nothing is played, the end state
    // is drawn at once: blood, deaths and then the winner.
    if (!(gConfigure::championChinaNew().isPlayAni == 0 && data->curRoundResult && createCurRoundResultAinimation())) {
        if (gRole) gRole->updateBlood();
        const int winner = callAction(&Action::getWinRoleTripodId);
        for (const auto& [tripodId, seat] : tDingList) {
            if (!seat) continue;
            seat->updateAuraAndBlood();
            // The winner's seat is never marked dead here, even if its record says so.
            if (callAction(&Action::getRoleInfo, tripodId).isDie == true && tripodId != winner) seat->showDie();
        }
        createWinRoleInfo();
    }
    hideAllSelect();
    gSkillTip.removeChildren();
    isInit = isSelect = isRelease = false;
}

void HegemonyView::showAudience() const {
    if (!gRole || !txtOb || !unitBloodOb) return;
    gRole.root().setVisible(false);
    txtOb.setVisible(true);
    unitBloodOb.setVisible(true);
}

void HegemonyView::showPlayer() const {
    if (!gRole || !txtOb || !unitBloodOb) return;
    gRole.root().setVisible(true);
    txtOb.setVisible(false);
    unitBloodOb.setVisible(false);
}

void HegemonyView::showFinalResult() const {
    if (gRole) gRole.root().setVisible(false);
    txtOb.setVisible(false);
    unitBloodOb.setVisible(false);
}

// Replaces the panel instead of updating it, and carries its visibility over, since a new panel
// knows nothing of an earlier showPlayer() or showAudience().
void HegemonyView::refrehsRole() {
    if (!gRole) return;
    const bool isShown = gRole.root().isVisible();
    gRole.remove();
    gRole = createMyInfo();
    if (gRole) gRole.root().setVisible(isShown);
}

void HegemonyView::updateCountDown() {
    const EnterData* data = record();
    gCdTime.removeChildren();
    // Both callbacks are dropped together with the texts of the old count-down, so none from an
    // earlier state is run below. Without a record the method ends with an empty layer.
    updateCd = {};
    updateTotalCd = {};
    if (!data) return;
    const int readyState = data->readyState.value_or(0);
    // Relies on the order of the state values: everything up to ROUNDS shows the layer, and so
    // does a missing state, which reads as 0.
    gCdTime.setVisible(readyState <= ROUNDS);
    if (readyState == COUNT_DOWN || readyState == PREPARATION) {
        createNoStartCountDown();
    } else if (readyState == ROUNDS) {
        createStartCountDown();
        createTotalCountDown();
    }
    func::tryCall(updateCd);
    func::tryCall(updateTotalCd);
}

}
