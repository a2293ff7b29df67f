// The two puzzles of the steady hand: turning a picture upright, and stopping a pulsing frame.
#include <cmath>

#include "config/emoji.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "layer/verify/frame.hpp"
#include "layer/verify/puzzles.hpp"

namespace globalFunction {
namespace {

using namespace verify;

constexpr int fullTurn = 360, uprightTolerance = 20;
constexpr double pictureSide = 220;

/// A picture that turns like a wheel: down on the right half is clockwise, down on the left half anticlockwise.
class Wheel : public View {
public:
    Wheel(Group parent, Object handle) : View(parent) {
        imgMod::newImageRect(root, rng::pick(emoji::all()).second.path, pictureSide, pictureSide);
        root.setRotation(angle);
        handle.onTouch([this](const Touch& touch) { return follow(touch), true; });
    }

    bool isUpright() const { return angle <= uprightTolerance || angle >= fullTurn - uprightTolerance; }

private:
    void follow(const Touch& touch) {
        if (touch.phase == Touch::Phase::moved && fingerY) {
            const double pulled = touch.y - *fingerY;
            angle += touch.x >= screenMW() ? pulled : -pulled;
            angle -= fullTurn * std::floor(angle / fullTurn);
            root.setRotation(angle);
        }
        fingerY = touch.isOver() ? std::nullopt : std::optional(touch.y);
    }

    double angle = rng::between(0, fullTurn);
    std::optional<double> fingerY;
};

/// A frame that shrinks and grows. Its scale is kept in whole hundredths, so that the limits are met exactly.
class Pulse : public View {
public:
    explicit Pulse(Group parent) : View(parent) {
        imgMod::newImage(root, "assets/unpack/icon/avatar_box/12.png");
        root.setScale(percent / 100.0);
        timer::every(root, interval, [this] { step(); });
    }

    bool fits() const { return std::abs(percent - 100) < tolerance; }

private:
    static constexpr Millis interval = 100;
    static constexpr int smallest = 50, largest = 200, stride = 2, tolerance = 10;

    void step() {
        if (percent < smallest) change = stride;
        if (percent > largest) change = -stride;
        percent += change;
        root.setScale(percent / 100.0);
    }

    int percent = rng::between(16, 20) * 10;
    int change = -stride;
};

}

Group showRotateRotationImgVerify(Group parent, const PuzzleParams& params) {
    const Frame frame(
        parent, {.instruction = {{opening + "请通过上下滑动图像进行旋转，当正面朝上时，点击提交"}}, .roomHeight = 390});
    const Ref<Wheel> wheel = makeView<Wheel>(frame.room, frame.box);
    wheel.root().at(0, 140);
    const Report report{frame.root, "旋转图像", params};
    frame.addButton("提  交", 336, [=] { report.checkVerify(wheel->isUpright()); });
    return frame.root;
}

Group scaleImgVerify(Group parent, const PuzzleParams& params) {
    const Frame frame(
        parent, {.instruction = {{opening + "当头像框缩放至头像位置点击头像方可成功完成验证"}}, .roomHeight = 320});
    const Group stack = display::newGroup(frame.room).at(0, 150);
    imgMod::newImage(stack, "assets/unpack/icon/avatar_box/21.png");
    const Group portrait = headMod::createRoleHead(stack, {.headId = rng::between(1000, 1009)});
    const Ref<Pulse> pulse = makeView<Pulse>(stack);

    // Portrait and pulse end with the puzzle, so after a report that the lock refuses the player can try again.
    portrait.onTouch([pulse, report = Report{frame.root, "图像缩放", params}](const Touch& touch) {
        if (touch.phase == Touch::Phase::began) report.checkVerify(pulse->fits());
        return true;
    });
    return frame.root;
}

}
