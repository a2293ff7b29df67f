/*
 * Builds the sign-up poster and animates it open: the constructor lays out title, paper and
 * rollers, and a per-frame step lengthens the clip while the lower roller follows its edge. A tap
 * on the mask speeds the unrolling up or, once it has settled, closes the poster. Signing up goes
 * through the delegate, and a half-second timer runs the countdown and removes the poster once the
 * contest has begun.
 */
#include "scenes/drillGroundCrossServiceUnionNew/enter/signupView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/particleMod.hpp"
#include "launch/screen.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/system/timeMod.hpp"
#include "store/contests.hpp"

namespace drillGround::enter {
namespace {

const std::string cross = "assets/scene/drill_ground_cross/";
// startHeight must match the header's initial shownHeight of 10, or the lower roller starts apart
// from the paper's edge. At speed 10 the remaining 470 take 47 frames, at fastSpeed 8.
constexpr double clipWidth = 650, fullHeight = 480, startHeight = 10, fastSpeed = 60;
constexpr double rollerY = 60;  ///< Below the title, where the paper begins.
constexpr Millis tick = 500, settle = 500;

}

SignupView::SignupView(Group parent, Delegate<SignupAction> delegate, const BaseInfo& baseInfo)
    : ActivityView(parent, delegate) {
    // A tap before isOpened is set only raises the speed, so an impatient tap cannot close a
    // poster that is still unrolling.
    uiMod::createMaskLayer(root, {.alpha = 0.5, .maskListener = [this] {
                                      if (!isOpened)
                                          speed = fastSpeed;
                                      else
                                          root.remove();
                                  }});
    // The unrolled scroll stands in the middle of the screen, its title clear of the hub's phase line.
    const Group scroll = display::newGroup(root).at(screenMW(), screenMH() - (rollerY + fullHeight) / 2);
    const Group title = display::newGroup(scroll);
    imgMod::newImage(title, "assets/unpack/light/light16.png").at(-120, 0);
    imgMod::newImage(title, "assets/unpack/light/light16.png").at(120, 0);
    particleMod::newEmitter(title, "strength_up");
    imgMod::newImage(title, cross + "signup_title.png");
    imgMod::newImage(scroll, "assets/unpack/scroll/zhou_blue_new.png").at(0, rollerY);
    clip = display::newContainer(scroll, clipWidth, startHeight);
    clip.setAnchorChildren(false);
    // The clip hangs from its top edge at the upper roller, so a greater height extends it
    // downwards only.
    clip.anchor(0, 0).at(-clipWidth / 2, rollerY);
    const Group paper = display::newGroup(clip);
    paperHeight = fullHeight;
    imgMod::newImageRect(paper, cross + "signup_paper.jpg", clipWidth, fullHeight).anchor(0.5, 0).at(clipWidth / 2, 0);
    addContent(paper, baseInfo.isSignUp);
    lowerRoller = imgMod::newImage(scroll, "assets/unpack/scroll/zhou_blue_new.png").at(0, rollerY + startHeight);
    lowerRoller.setYScale(-1);
    timer::everyFrame(root, [this] { unroll(); });
}

void SignupView::addContent(Group paper, bool isSignUp) {
    const auto& activity = gConfigure::drillGroundCrossServiceUnion();
    const auto date = [](UnixStamp stamp) {
        return timelib::getDateFormat(timelib::UTCToServer(stamp), timelib::DateFormat::chinese);
    };
    // Inside the paper x counts from the left edge, so 650 / 2 = 325 is the middle.
    const double x = clipWidth / 2;
    uiMod::newText(paper, {"活动日期：", 26, "ink"}).at(x, 60);
    uiMod::newText(paper, {date(activity.picShowTime) + "~" + date(activity.picHideTime), 24, "ink"}).at(x, 100);
    uiMod::newText(paper, {"报名剩余时间：", 26, "ink"}).at(x, 150);
    uiMod::createFadeBox(paper, {.width = 260, .height = 40}).at(x, 192);
    const Text countdown = uiMod::newText(paper, {"00:00:00", 26, "newColor3"}).at(x, 192);
    uiMod::newText(paper, {"       联盟精英热血对抗，参赛联盟全体玩家均可领取丰厚奖励！", 24, "ink", 510})
        .anchor(0.5, 0)
        .at(x, 230);
    // Stamp and button share one spot and exactly one of them is visible: isSignUp picks it at
    // first, and the callback of a successful sign-up swaps them.
    const Image stamp = imgMod::newImage(paper, "assets/unpack/stamp/signup.png").at(x, 360);
    stamp.setVisible(isSignUp);
    const auto button = myWidget::newButton(paper, {.defaultFile = "assets/unpack/button/btn_signup.png"});
    button->root.at(x, 360).setVisible(!isSignUp);
    button->setOnRelease([this, stamp, button = button->root] {
        callAction(&SignupAction::signup, [stamp, button] {
            button.setVisible(false);
            stamp.setVisible(true);
        });
    });
    uiMod::newText(paper, {"*仅限盟主/副盟主报名", 22, "newColor11"}).at(x, 430);
    const UnixStamp beginTime = activity.beginTime;
    // At now equal to beginTime the countdown still shows zero; one second later the poster goes.
    // The return keeps the text of the removed poster from being set.
    timerId = timer::every(root, tick, [this, countdown, beginTime] {
        const UnixStamp now = timeMod::getTime();
        if (now > beginTime) {
            timerId.cancel();
            root.remove();
            return;
        }
        countdown.setText(timelib::formatTime(beginTime - now));
    });
}

// Clip and roller advance by the same speed and stop at matching limits, height 480 and y 540, so
// the roller stays on the paper's edge even when the speed changes midway.
void SignupView::unroll() {
    shownHeight = std::min(shownHeight + speed, paperHeight);
    clip.setHeight(shownHeight);
    const double target = rollerY + paperHeight;
    lowerRoller.setY(std::min(lowerRoller.y() + speed, target));
    // This runs every frame, also after the end is reached; isSettling lets the half-second delay
    // start once. Until it has passed, a tap does not close the poster.
    if (lowerRoller.y() >= target && !isSettling) {
        isSettling = true;
        timer::after(root, settle, [this] { isOpened = true; });
    }
}

}
