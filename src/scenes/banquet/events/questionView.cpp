// The question of a feast, and the heat halo.
#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/banquet/edges.hpp"
#include "scenes/banquet/events/eventComp.hpp"
#include "scenes/banquet/events/eventViews.hpp"

namespace banquet {
namespace {

// Both countdowns tick at this pace, and each calls its tick once by hand first, so the time is
// filled in before the first second has passed.
constexpr Millis countdownEvery = 1000;
// The box is placed from the bottom edge up: on a screen 1280 high its bottom is at 1280 - 154 =
// 1126, its top at 1126 - 392 = 734 and its centre at 930.
constexpr double boxHeight = 392, boxAboveBottom = 154, boxWidth = 700;
/// Clear of the answers below it.
constexpr double questionBelowTop = 100;
// Two answers and their gap take 299 + 30 + 299 = 628 of the box's 700, which leaves 36 on either
// side.
constexpr double answerWidth = 299, answerHeight = 70, columnGap = 30, rowGap = 20;
// The reply states that put a mark on the picked answer; any other value marks nothing and closes
// the view.
constexpr int solved = 0, wrong = 1;

// The marks of one answer, hidden until a reply tells which to show. The outline serves both
// results and takes its colour from the result.
struct Answer {
    Group outline;
    Image check;
    Image cross;
};

}

// Sends the tapped answer through the delegate and marks it when the reply comes. The countdown,
// the close button or a reply in another state can remove the view, so the reply callback first
// tests that it still stands.
void createRandomEventView(Group parent, Delegate<Action> delegate, const TimeEvent& data) {
    const Group view = display::newGroup(parent);
    uiMod::createMaskLayer(view, {.alpha = 0.7});
    imgMod::newImage(view, data.imgPath).at(screenMW(), screenMH() - 200);
    const double boxBottom = screenH() - boxAboveBottom;
    const double boxTop = boxBottom - boxHeight;
    const Point boxCentre{screenMW(), boxTop + boxHeight / 2};
    ui::newSprite9Image({.group = view,
                         .path = "assets/unpack/box_new/dialog_box_bg.png",
                         .width = boxWidth,
                         .height = boxHeight,
                         .x = boxCentre.x,
                         .y = boxCentre.y});
    uiMod::newText(view, {data.questionText, 26, "newColor10", 617}).at(screenMW(), boxTop + questionBelowTop);
    const Text time = uiMod::newText(view, {"", 24, "newColor11"}).at(screenMW(), boxTop + 50);

    // Shared by the handlers of all the answers, which run after this function has returned, so it
    // lives on the heap: one reply settles the question for every button.
    const auto isAnswered = std::make_shared<bool>(false);
    // Filled as the loop goes on. A handler looks its entry up by index when the reply comes,
    // since a reference into the vector would not survive its growth.
    const auto answers = std::make_shared<std::vector<Answer>>();
    // The block of answers, two to a row, is centred 70 below the box's centre.
    const int rows = static_cast<int>((data.answerList.size() + 1) / 2);
    // Three answers give two rows, so 2 * 70 + 20 = 160; with no answers the max keeps the height
    // from becoming negative.
    const double blockHeight = rows * answerHeight + std::max(0, rows - 1) * rowGap;
    const double blockTop = boxCentre.y + 70 - blockHeight / 2;
    for (std::size_t index = 0; index < data.answerList.size(); ++index) {
        const int k = static_cast<int>(index) + 1;
        const int row = (k + 1) / 2;
        // Odd answers go left and even ones right, their centres 329 / 2 = 164.5 from the middle;
        // a last odd answer stays in the left column.
        const double x = boxCentre.x + (k % 2 == 1 ? -1 : 1) * (answerWidth + columnGap) / 2;
        // With the box's centre at 930, two rows start at 930 + 70 - 80 = 920 and have their
        // centres at 955 and 1045.
        const double y = blockTop + (row - 1) * (answerHeight + rowGap) + answerHeight / 2;
        const Answer answer{
            .outline = ui::newSprite9Image({.group = view,
                                            .path = "assets/unpack/box_new/banquet_select_outline.png",
                                            .width = answerWidth,
                                            .height = answerHeight,
                                            .x = x,
                                            .y = y}),
            .check = imgMod::newImage(view, "assets/unpack/other_new/new_union_battle_check.png")
                         .at(x - answerWidth / 2 + 60, y),
            .cross =
                imgMod::newImage(view, "assets/unpack/other_new/banquet_mistake.png").at(x - answerWidth / 2 + 46, y)};
        answers->push_back(answer);
        // The handler captures by value, which copies the answer this refers to, and the event
        // too, so a later tap does not depend on the caller's data.
        const TimeEvent::Answer& choice = data.answerList[index];
        myWidget::newButton(view, {.defaultFile = "assets/unpack/button/banquet_answer_bg.png",
                                   .label = {choice.answerText, 24, "newColor10"},
                                   .onRelease =
                                       [=] {
                                           if (*isAnswered) return (void)func::prompt("已处理过该事件");
                                           delegate.callAction(
                                               &Action::timeEventAnswer, data.eventId, choice.answerId,
                                               [=](const EventResult& result) {
                                                   if (!view) return;
                                                   *isAnswered = true;
                                                   const Answer& picked = (*answers)[index];
                                                   if (result.state == solved) {
                                                       picked.outline.setVisible(true);
                                                       uiMod::setFillColor(picked.outline, "newColor17");
                                                       picked.check.setVisible(true);
                                                       createPopularityRewardPop({.parent = view,
                                                                                  .strLabel = "解决了本次随机事件",
                                                                                  .addPopularity = result.addPopularity,
                                                                                  .rewards = result.rewards});
                                                   } else if (result.state == wrong) {
                                                       func::prompt("未成功解决事件");
                                                       picked.outline.setVisible(true);
                                                       uiMod::setFillColor(picked.outline, "newColor11");
                                                       picked.cross.setVisible(true);
                                                   } else {
                                                       func::prompt("当前事件已解决，请等待下个事件刷新");
                                                       view.remove();
                                                   }
                                               });
                                       }})
            .at(x, y);
        for (const Object mark : {Object(answer.outline), Object(answer.check), Object(answer.cross)})
            mark.setVisible(false);
        // The button was added after the marks and would cover them, so they are raised above it,
        // the check and the cross over the outline.
        answer.outline.toFront();
        answer.check.toFront();
        answer.cross.toFront();
    }

    // Read once on opening: the countdown keeps aiming at this stamp even if the feast's data
    // changes later.
    const UnixStamp endOn = delegate.callAction(&Action::getEventInfoData)->timeRefreshEndOn.value_or(UnixStamp());
    const auto tick = [view, time, endOn] {
        const Count left = endOn - timeMod::getTime();
        // Closes with one second still to go, whereas the heat halo's countdown runs down to zero.
        if (left <= 1) return view.remove();
        time.setText("倒计时：" + timelib::formatTime(left));
    };
    tick();
    timer::every(time, countdownEvery, tick);
    myWidget::newButton(view,
                        {.defaultFile = "assets/unpack/button/btn_close20.png", .onRelease = [view] { view.remove(); }})
        .at(57, usableBottom() - 80);
}

// The bonus is read once, but the time left is worked out from the clock at each tick, so late
// ticks do not add up to a drift.
void createActivePop(Group parent, Delegate<Action> delegate) {
    const Group pop = display::newGroup(parent);
    uiMod::createMaskLayer(pop, {.alpha = 0.01, .maskListener = [pop] { pop.remove(); }});
    const Image box = imgMod::newImage(pop, "assets/unpack/box_new/box.png").at(screenMW(), screenMH());
    // Taken after the box has been placed, because the countdown hangs 55 below its upper edge.
    const Rect frame = box.boundsInParent();
    const Text time = uiMod::newText(pop, {"", 24, "newColor11"}).at(screenMW(), frame.top() + 55);
    const UnixStamp endOn = delegate.callAction(&Action::getEventInfoData)->activeEndOn.value_or(UnixStamp());
    const auto tick = [pop, time, endOn] {
        const Count left = endOn - timeMod::getTime();
        if (left <= 0) return pop.remove();
        time.setText("倒计时：" + timelib::formatTime(left));
    };
    tick();
    timer::every(time, countdownEvery, tick);
    uiMod::createLine(pop, {.normal = 10, .width = 534}).setAlpha(0.53).at(screenMW(), screenMH() - 30);
    const Count bonus = delegate.callAction(&Action::getBanquetData).addActiveEvent;
    uiMod::richText(pop,
                    {{.content = "本宴会设宴及入席玩家，", .size = 26},
                     {.yPadding = 5},
                     {.content = text::cat("光环时限内宴会操作热度+", bonus, "%"), .size = 30},
                     {.imgPath = "assets/unpack/other_new/arrow14.png", .width = 24, .height = 30}},
                    {.align = Align::center, .color = "newColor2"})
        .at(screenMW(), screenMH() + 40);
}

}
