/*
 * Draws one tripod and turns taps on it and on its reward box into actions. The constructor builds
 * each part once from the row it is given; `updateState` then switches the parts between their
 * looks, at first and after every refresh of the map. The group keeps its own copy of state,
 * sign-up and award state for its taps, but asks the scene each time for the right to watch, the
 * master and the occupier, so the model must already hold the tripod when a group is built.
 */
#include "scenes/championChinaNew1/map/tripodGroup.hpp"

#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/prompt.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/championChinaNew1/component.hpp"

namespace championChinaNew1::map {
namespace {

// Places are measured from the tripod's button at the group's origin, with y growing downwards:
// the flame lies above it, the sign-up plate, name and day below.
constexpr Point fireAt{0, -40};
constexpr Point signupAt{0, 62};
constexpr Point namePlateAt{0, 104};
constexpr Point dateAt{0, 140};
constexpr Point awardBoxAt{-118, 104};
constexpr Point rolePlateAt{150, -10};
constexpr double boxScale = 0.45;
constexpr Size masterBox{177, 64}, occupierBox{187, 64};

}

TripodGroup::TripodGroup(Group parent, Delegate<Action> delegate, const Tripod& tripod)
    : ActivityView(parent, delegate),
      tripodId(tripod.tripodId),
      state(tripod.state),
      isSignup(tripod.isSignup),
      awardState(tripod.awardState) {
    rolePlate = display::newGroup(root).at(rolePlateAt);
    btnTripod = myWidget::newButton(
        root, {.defaultFile = "assets/scene/champion_china/ding.png", .onRelease = [this] { onTap(); }});
    fire = spriteMod::createSprite(root, {.sprName = "ding_fire"}).play().at(fireAt);
    signupPlate = display::newGroup(root).at(signupAt);
    imgMod::newImage(signupPlate, "assets/scene/champion_china_new/signup_bg.png");
    signupText = uiMod::newText(signupPlate, {"", 18});
    addNamePlate(tripod);
    addAwardBox();
    // The two updates come last because they switch parts made above: the boxes here, then the
    // flame, button, sign-up plate and role plate.
    updateAwardState(awardState);
    updateState(isSignup, state);
}

void TripodGroup::addNamePlate(const Tripod& tripod) {
    const Group plate = display::newGroup(root).at(namePlateAt);
    imgMod::newImage(plate, "assets/unpack/box_new/champion_china_zhou_bg.png");
    // An id without a row in the component's table gets a bare plate; a day of 0 gets no date.
    if (const component::TripodRow* row = component::tripodRow(tripodId)) imgMod::newImage(plate, row->imgText);
    if (tripod.openDate > 0) {
        uiMod::strokeText(root,
                          {timeMod::getDateStr(UnixStamp(tripod.openDate), timeMod::Format::chinese), 20, "newColor1"},
                          "newColor10")
            .at(dateAt);
    }
}

void TripodGroup::addAwardBox() {
    awardBox = display::newGroup(root).at(awardBoxAt);
    closedBox = imgMod::newImage(awardBox, "assets/scene/guardymy/box/box3.png").setScale(boxScale);
    openBox = imgMod::newImage(awardBox, "assets/scene/guardymy/box/box3_open.png").setScale(boxScale);
    // Only the closed box shakes, and it is shown only while a reward is claimable, so the
    // movement marks a reward that is waiting.
    animations::shakeTarget({.target = closedBox, .num = -1, .spaceTime = 1000, .shakeTime = 2});
    awardBox.onTap([this] { onAwardTap(); });
}

// No value and `nothingToShow` hide the whole box. `claimable` shows it closed; the other values
// show it open, so both -1 and 3 look the same here and differ only in the prompt that a tap
// gives.
void TripodGroup::updateAwardState(std::optional<int> shown) {
    awardState = shown;
    const bool isHidden = !shown || *shown == nothingToShow;
    awardBox.setVisible(!isHidden);
    closedBox.setVisible(shown == claimable);
    openBox.setVisible(!isHidden && shown != claimable);
}

void TripodGroup::onAwardTap() {
    if (awardState == notEligible) {
        func::prompt("无领取资格");
    } else if (awardState == claimed) {
        func::prompt("已领取");
    } else if (awardState == claimable) {
        // The box is turned from here on success, because `updateState` does not touch it; a
        // second tap then meets `claimed` and only prompts.
        callAction(&Action::request_getAward, tripodId, guard([this] { updateAwardState(claimed); }));
    }
}

void TripodGroup::onTap() {
    // Watching is tested first, so a watcher is never sent to sign up. What falls through to the
    // last branch is a running tripod with sign-up or an ended one; the scene picks the
    // destination for both.
    if (callAction(&Action::getIsCanWatch, tripodId) == 1) {
        callAction(&Action::checkEnterType, tripodId);
    } else if (state == notStarted) {
        func::prompt("当前州鼎未开始");
    } else if (state == running && !isSignup) {
        callAction(&Action::enterSignup, tripodId);
    } else {
        callAction(&Action::checkEnterType, tripodId);
    }
}

void TripodGroup::updateState(bool signedUp, int shownState) {
    if (!root) return;
    // Kept for `onTap`, which branches on these copies and not on the model.
    isSignup = signedUp;
    state = shownState;
    fire.setVisible(state == running);
    signupPlate.setVisible(state > notStarted);
    btnTripod->setIsGray(state == notStarted, true);
    updateSignupState(isSignup, state);
    updateRole(tripodId);
}

// Later tests override earlier ones. A running tripod without sign-up starts as "未报名" and becomes
// "观战" if it may be watched. An ended one changes only its words and keeps the colour of its
// sign-up.
void TripodGroup::updateSignupState(bool signedUp, int shownState) {
    std::string caption = signedUp ? "已报名" : "未报名";
    std::string color = signedUp ? "newColor2" : "newColor19";
    if (shownState == ended) caption = "已结束";
    if (shownState == running && callAction(&Action::getIsCanWatch, tripodId) == 1) {
        caption = "观战";
        color = "newColor2";
    }
    signupText.setText(caption);
    uiMod::setFontColor(signupText, color);
}

void TripodGroup::updateRole(int id) {
    if (!root || !rolePlate) return;
    // The plate is rebuilt on each call, so an occupier who has left does not linger; clearing
    // before the lookup also empties it for an unknown id.
    rolePlate.removeChildren();
    const Tripod* info = callAction(&Action::getTripodInfo, id);
    if (!info) return;
    // An ended tripod shows its master, and without a `headId` shows nothing. From the box width
    // of 177, the head stands at -88.5 + 10 = -78.5 and both lines of text begin at -32.5.
    if (info->state == ended && info->headId) {
        uiMod::createFadeBox(rolePlate, {.normal = 6, .width = masterBox.width, .height = masterBox.height});
        headMod::createRoleHeadWithBox(rolePlate, {.headId = *info->headId, .headWearId = 0})
            .setScale(0.6)
            .at(-masterBox.width / 2 + 10, 0);
        if (info->areaId) {
            uiMod::newText(rolePlate, {"【" + func::createAreaTxt(*info->areaId) + "】", 18, "newColor11"})
                .anchor(0, 0.5)
                .at(-masterBox.width / 2 + 56, -14);
        }
        if (info->name)
            uiMod::newText(rolePlate, {*info->name, 18, "newColor1"}).anchor(0, 0.5).at(-masterBox.width / 2 + 56, 14);
        return;
    }
    const std::string occupier = callAction(&Action::getTripodOccupyInfo, id);
    if (info->state == running && !occupier.empty()) {
        uiMod::createFadeBox(rolePlate, {.normal = 15, .width = occupierBox.width, .height = occupierBox.height});
        uiMod::newText(rolePlate, {occupier, 20, "newColor1"}).at(0, -14);
        uiMod::newText(rolePlate, {"占领中...", 20, "newColor2"}).at(0, 14);
    }
}

}
