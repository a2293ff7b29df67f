/*
 * Fills a dark box with a picture and a caption beside a countdown, and updateState picks all
 * three from the activity's time state, hiding the whole box in the ok state.
 */
#include "scenes/commonActivity/views/stateBox.hpp"

#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"

namespace commonActivity {
namespace {

using model::TimeState;

std::string_view captionOf(TimeState state) {
    switch (state) {
        case TimeState::wait: return "开启倒计时：";
        case TimeState::waitReward: return "等待领奖时间：";
        case TimeState::reward: return "领奖倒计时：";
        default: return "";
    }
}

}

StateBox::StateBox(Group parent) : View(parent) {
    root.at(screenMW(), screenMH());
    uiMod::createFadeBox(root, {.width = 700, .height = 190});
    line = display::newGroup(root).at(0, 44);
    caption = uiMod::newText(line, {.size = 28});
    countdown = uiMod::newText(line, {"00:00:00", 28, "newColor7"}).setAnchorX(0);
}

void StateBox::updateState(TimeState state) {
    root.setVisible(state != TimeState::ok);
    caption.setText(captionOf(state));
    // The caption's width changes with its words, so the pair is centred again after setText.
    uiMod::layout({caption, countdown}, {.align = "center"});
    line.setVisible(state != TimeState::end);

    const char* path = state == TimeState::wait ? "assets/unpack/text/weikaiqi.png" : "assets/unpack/text/yijieshu.png";
    picture.remove();
    // The old picture goes first, or pictures would pile up. It moves up 28 to leave room for the
    // line, and sits at the centre in the end state.
    picture = imgMod::newImage(root, path).at(0, line.isVisible() ? -28 : 0);
}

}
