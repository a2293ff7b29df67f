/*
 * Shows the feast hall and lets the player take a seat in it. load() draws the hall at reduced
 * scale, waits briefly under a touch-blocking cover, then plays a transition whose zoom ends in
 * afterAnimation(), where the countdown, speech bubble and chat bar are added. The view works on
 * its own copy of the party record: handlers fetch it from the Action, change it and store it
 * back, so a change that is not stored is lost at the next fetch. A seat request redraws the seat
 * and counter groups from the reply, while a vanished or finished feast ends in a dialog that
 * removes the view and enters the scene again.
 */
#include "old_scenes/playerFeast/views/feastView.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "lib/animations/focus.hpp"
#include "lib/animations/stamps.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/func/itemDetails.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/system/timeMod.hpp"
#include "store/union.hpp"

namespace playerFeast {
namespace {

const std::string art = "assets/scene/player_feast/player_feast_1/";
// The constructor and the zoom in load() focus on the same point, 1104 above the bottom, so the
// scale grows from 0.6 to 1 around one fixed spot.
constexpr double outsideScale = 0.6, hallFocusAboveBottom = 1104;
constexpr Millis zoom = 1600, revealPause = 500, countdownTick = 500;
// The AboveBottom values are subtracted from screenH(), while countdownY and awardsY are added to
// EX_T().
constexpr double countdownY = 150, seatAboveBottom = 300, counterAboveBottom = 390, awardsY = 330;
constexpr double awardPitch = 150;
/// The chat bar's own lift, measured from above a home bar.
constexpr double chatBarAboveBottom = 55;
// Doubles as a key: leaveFor() compares its message with this text to choose the dialog's form, so
// the end of a feast must be reported with this constant.
constexpr auto ended = "当前宴会已结束！";

}

// Shortens from 10000 upwards: 9999 stays "9999", 20000 becomes "2w".
std::string awardCountDigits(Count count) { return count >= 10000 ? text::cat(count / 10000, "w") : text::cat(count); }

// Puts the root at the outside scale almost at once, with a time of 1 against the zoom's 1600, so
// that the later zoom has its starting position.
FeastView::FeastView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    animations::focusToPosition({.target = root,
                                 .xStart = screenMW(),
                                 .yStart = screenH() - hallFocusAboveBottom,
                                 .scale = outsideScale,
                                 .time = 1});
}

// Removes the previous hall before building a new one, so it can run again on the same view. The
// feast type must be set before addHall(), which reads its awards and seat count.
void FeastView::load() {
    info = callAction(&Action::getPartyInfo);
    type = feastType(info.pType);
    info.endTime = info.createTime + type.times;
    // The computed end time has to be stored too: takeSeat() later replaces info with the stored
    // record, and the countdown reads info.endTime on each tick.
    callAction(&Action::setPartyInfo, info);
    hall.remove();
    hall = display::newGroup(root);
    addHall();
    const auto transition = callAction(&Action::transition);
    // Registering does not start the zoom; that happens when playTransition() runs after the pause
    // below.
    transition->addTransition(guard([this, weak = std::weak_ptr(transition)] {
        const auto transition = weak.lock();  // it holds its starters: they hold it weakly
        if (!transition) return;
        animations::focusToPosition({.target = root,
                                     .xStart = screenMW(),
                                     .yStart = screenH() - hallFocusAboveBottom,
                                     .scale = 1,
                                     .time = transition->getTransitionTime(zoom),
                                     .transitionEasing = Transition::getTransitionEasing(),
                                     .transTag = Transition::getTransTag(),
                                     .listener = guard([this] { afterAnimation(); })});
    }));
    // Nearly invisible at an alpha of 0.01, it is there to swallow touches during the 500 ms pause
    // before the zoom.
    const Object cover = display::newRect(mainPopupGroup(), screenW(), screenH())
                             .setFillColor(Color::black(0.01))
                             .anchor(0, 0)
                             .swallowTouches();
    // The cover lies outside the screen, so it times itself, and goes even when the screen has gone.
    timer::after(cover, revealPause, [cover, transition, alive = Owner(root)] {
        cover.remove();
        // The closure's own shared pointer carries the transition across the pause, so the
        // starter's weak lock can still succeed when it plays.
        if (alive.isAlive()) transition->playTransition();
    });
}

// The order of creation is the drawing order: the host stands before the background and behind the
// table, and the food lies on the table. The counter and seat have their own groups so that each
// can be cleared and redrawn without touching the rest.
void FeastView::addHall() {
    imgMod::newImageRect(hall, "assets/unpack/bg/feast_indoor_bg.jpg", screenW(), screenH()).anchor(0, 0);
    addAwards(type);
    headMod::createRoleHalfBody_role_half(hall,
                                          {.headMark = info.headMark, .headId = info.headId, .style = 3, .scale = 0.7})
        .at(screenMW(), screenH() - 560);
    imgMod::newImage(hall, "assets/unpack/other_new/feast_table.png").at(screenMW(), screenH() - 470);
    imgMod::newImage(hall, "assets/unpack/other_new/feast_food.png").at(screenMW(), screenH() - 500);
    counter = display::newGroup(hall).at(screenMW(), screenH() - counterAboveBottom);
    showCounter();
    seat = display::newGroup(hall).at(screenMW(), screenH() - seatAboveBottom);
    refreshSeat();
}

void FeastView::addAwards(const gConfigure::PlayerFeast::Banquet& shown) {
    // Centres the row: three awards start at -150 from the middle and two at -75. The cast to
    // double keeps the half step for even counts, and stops an empty list from wrapping the
    // unsigned size below zero.
    const double first = screenMW() - (static_cast<double>(shown.award.size()) - 1) / 2 * awardPitch;
    for (int index = 0; const AwardTuple& award : shown.award) {
        const Group box = display::newGroup(hall).at(first + index++ * awardPitch, EX_T() + awardsY);
        imgMod::newImage(box, art + "reward_box.png");
        uiMod::newText(box, {"宴会奖励", 20, "newColor2"}).at(0, -62);
        const Object icon = goodsAwardMod::loadImg(box, award, {.width = 80});
        // Awards of other kinds show their icon without a detail view.
        if (award.bigType == AwardKind::item) {
            // The award is captured by copy, since the loop's reference would not outlast this
            // call.
            uiMod::touchDelegate(icon, [award] {
                func::createTreasureDetailView(award.smallType, {},
                                               award.smallType >= 10000 ? std::optional(award) : std::nullopt);
            });
        }
        uiMod::createNumImage(box, {.str = awardCountDigits(award.count()), .color = "green1"}).at(0, 52);
    }
}

void FeastView::showCounter() {
    counter.removeChildren();
    uiMod::createFadeBox(counter, {.normal = 15, .width = 320, .height = 44});
    // Full is tested by equality here and in refreshSeat(), so both depend on attendNum being
    // exactly type.num for a full table.
    const bool isFull = info.attendNum == type.num;
    uiMod::richText(
        counter,
        {{.content = "席位数量 : "},
         {.content = text::cat(info.attendNum, "/", type.num), .color = isFull ? "newColor11" : "newColor7"}},
        {.size = 24})
        .anchor(0.5, 0.5);
}

/// The seated stamp, the full table, or the button to take a seat, in that order.
void FeastView::refreshSeat() {
    seat.removeChildren();
    // An unset isJoin counts as not seated.
    if (info.isJoin.value_or(false)) {
        imgMod::newImage(seat, "assets/unpack/stamp/feast_geted_in.png");
        return;
    }
    if (info.attendNum == type.num) {
        uiMod::newText(seat, {"席位已满", 30, "color8"});
        return;
    }
    const auto button =
        myWidget::newSingleBtn(seat, {.normal = 21, .onRelease = [this] { takeSeat(); }}, "enter_feast");
    button->setIsGray(isGreyForUnion(), true);
}

// A feast without a union greys the button for nobody. For a feast of union "A", a player in "A"
// gets the normal button, while a player in "B" or in no union gets the grey one.
bool FeastView::isGreyForUnion() const {
    if (info.unionName.empty()) return false;
    const std::string& mine = gConfigure::union_().info.name;
    return mine.empty() || mine != info.unionName;
}

void FeastView::takeSeat() {
    // Copied before the request, so the reward window shows the awards of the feast that was
    // joined even if type changes before the reply.
    const Awards awards = type.award;
    callAction(&Action::joinFeast, guard([this, awards](const JoinResult& result) {
        // Starts from the stored record, then takes the attendance from the reply. Branches that
        // break share the store and counter redraw after the switch; an unknown status does
        // nothing beyond those.
        info = callAction(&Action::getPartyInfo);
        info.attendNum = result.attendNum;
        switch (static_cast<JoinStatus>(result.status)) {
            case JoinStatus::gone:
                // Stored here because the early return skips the shared store below.
                callAction(&Action::setPartyInfo, info);
                leaveFor("宴会不存在！");
                return;
            case JoinStatus::full:
                // Sets the count to the exact limit, so the equality tests in refreshSeat() and
                // showCounter() both see a full table whatever number the reply carried.
                info.attendNum = type.num;
                refreshSeat();
                func::prompt("很遗憾，席位已满");
                break;
            case JoinStatus::seated: {
                seat.removeChildren();
                const Image stamp = imgMod::newImage(seat, "assets/unpack/stamp/feast_geted_in.png");
                // Blocks touches from the stamp animation until the reward window calls its
                // maskListener, which removes the block.
                const Object block = display::newRect(root, screenW(), screenH())
                                         .setFillColor(Color::black(0.01))
                                         .anchor(0, 0)
                                         .swallowTouches();
                animations::apply13({.target = stamp,
                                     .parent = seat,
                                     .listener = guard([this, awards, block] {
                                         gameUiMod::createCongratulationView(
                                             {.style = 3, .tAward = awards, .maskListener = guard([this, block] {
                                                                                // Fetched again because this runs well after the
                                                                                // reply, and the store after the switch has happened
                                                                                // meanwhile. isJoin is recorded only now; the stamp
                                                                                // is already drawn, so the seat needs no refresh.
                                                                                info =
                                                                                    callAction(&Action::getPartyInfo);
                                                                                info.isJoin = true;
                                                                                callAction(&Action::setPartyInfo, info);
                                                                                block.remove();
                                                                            })});
                                     })});
                break;
            }
            case JoinStatus::claimed:
                func::prompt("奖励已领取");
                // Must precede refreshSeat(), which then draws the stamp instead of the button.
                info.isJoin = true;
                refreshSeat();
                break;
            default: break;
        }
        callAction(&Action::setPartyInfo, info);
        showCounter();
    }));
}

/// The view goes, and the screen is built again from a fresh enter.
void FeastView::leaveFor(const std::string& message) {
    // The ended message gets style 5 without a close button, leaving confirm as the offered way
    // on; other messages get style 4 and keep the close button.
    popupMod::createPromptBox({.style = message == ended ? 5 : 4,
                               .label = {"提  示"},
                               .container = {.text = message},
                               .buttonType = popupMod::Buttons::confirm,
                               .hideClose = message == ended,
                               .okListener = guard([this] {
                                   // The delegate is copied to a local because removing the root
                                   // may destroy this view; after that line no member may be used.
                                   const Delegate<Action> scene = delegate;
                                   root.remove();
                                   scene.callAction(&Action::enter);
                               })});
}

// Runs as the zoom's listener, so these parts appear once the hall is at full scale.
void FeastView::afterAnimation() {
    imgMod::newImageRect(hall, "assets/unpack/other_new/board_curtain.png", screenW(), 120)
        .anchor(0.5, 0)
        .at(screenMW(), EX_T() + 80)
        .setScale(1.1);
    const std::string words = info.introduction.empty() ? defaultTxt : info.introduction;
    gameUiMod::createBubbleBox(hall, {.label = {text::cat(info.uname, ":\n", words), 22}, .width = 300})
        .at(screenMW() + 180, screenH() - 760);
    addCountdown();
    if (logicMod::getKgState("playerFeastOptimize") == 1) {
        const Group banner = display::newGroup(hall).at(screenMW(), EX_T() + countdownY + 46);
        uiMod::createFadeBox(banner, {.normal = 2, .width = 320, .height = 40});
        uiMod::newText(banner, {text::cat("联盟：", info.unionName, "宴会"), 22, "newColor2"});
        // With the switch on, the banner is built even for a feast without a union, but stays
        // hidden.
        banner.setVisible(!info.unionName.empty());
    }
    commonLayer::createChatBar(hall, {.style = 3,
                                      .schemeType = 5,
                                      .channelId = gEnum::Chat::Channel::CHANNEL_CROSS_WHOLE_RUN,
                                      .t_folder = {"圣 旨"},
                                      .crossWholeRunId = info.partyID,
                                      .y = screenH() - EX_B() - chatBarAboveBottom});
}

void FeastView::addCountdown() {
    countdown = display::newGroup(hall).at(screenMW(), EX_T() + countdownY);
    createCdFadeBox(countdown);
    countdownLabel = uiMod::newText(countdown, {"宴会结束倒计时 : ", 24, "newColor1"}).anchor(0, 0.5);
    countdownTime = uiMod::newText(countdown, {"", 24, "newColor7"}).anchor(0, 0.5);
    // Returns false once the feast has ended, with zero seconds left counting as ended; the caller
    // then stops ticking, so the end dialog is not opened on every tick.
    const auto draw = [this] {
        const Count left = info.endTime - timeMod::getTime();
        if (left <= 0) {
            showEnded();
            return false;
        }
        countdownTime.setText(common::formatTime(left));
        // Centres label and time as one line, again on each tick because the time's width can
        // change. A label of 200 and a time of 100 put them at -150 and 50.
        const double width = countdownLabel.width() + countdownTime.width();
        countdownLabel.setX(-width / 2);
        countdownTime.setX(-width / 2 + countdownLabel.width());
        return true;
    };
    // A feast already over on arrival shows its end at once and starts no timer.
    if (!draw()) return;
    countdownTimer = timer::every(countdown, countdownTick, [this, draw] {
        if (!draw()) countdownTimer.cancel();
    });
}

void FeastView::showEnded() {
    countdownLabel.setText("活动结束");
    uiMod::setFontColor(countdownLabel, "newColor11");
    // The label now stands alone, so it is centred on its own new width.
    countdownLabel.setX(-countdownLabel.width() / 2);
    countdownTime.setVisible(false);
    // Hides the group instead of clearing it, so a join reply that arrives late redraws into a
    // hidden seat.
    seat.setVisible(false);
    leaveFor(ended);
}

}
