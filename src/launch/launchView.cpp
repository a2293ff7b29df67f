#include "launch/launchView.hpp"

#include "engine/core/clocks.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/capture.hpp"
#include "engine/display/display.hpp"
#include "engine/display/inspect.hpp"
#include "engine/motion/tween.hpp"
#include "engine/platform/native.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "lib/common/platform.hpp"

namespace launchView {
namespace {

constexpr int retailWithLongNotice = 12;
constexpr double narrowestBorder = 150;

ModuleState<Group> loadingGroup{"launch.launchView", Until::process};

struct SplashTimes {
    Millis noticeFades;
    Millis ends;
};

SplashTimes splashTimes() {
    if (retailId() == retailWithLongNotice) return {2500, 5000};
    return common::isCHT() ? SplashTimes{1000, 1000} : SplashTimes{800, 3000};
}

Image addSplashPicture(const std::string& path) {
    return display::newImage(*loadingGroup, path, Size{screenW(), MAX_H()}).anchor(0.5, 1).at(screenMW(), screenH());
}

Image addBorder(std::string_view side, Size size) {
    return display::newImage({}, text::cat("assets/unpack/bg/adaptive/", side, ".jpg"), size).swallowTouches();
}

Text addMonitorLine(Group monitor, std::string text, double y, const char* font) {
    return display::newText(monitor, {.text = std::move(text), .size = 24, .font = font}).anchor(0, 0).at(0, y);
}

double textureMegabytes() { return static_cast<double>(display::textureMemoryUsed()) / 1e6; }

}

void showSplash(Group parent, Fn<void()> onComplete) {
    if (*loadingGroup) return logging::write("launch view : splash is existed, cannot show again!");
    *loadingGroup = display::newGroup(parent);
    display::newRect(*loadingGroup, screenW(), screenH())
        .at(screenMW(), screenMH())
        .setFillColor(Color::black())
        .setAlpha(0.5)
        .swallowTouches();
    addSplashPicture("Default1.png");

    const SplashTimes times = splashTimes();
    tween::to(addSplashPicture("Default2.png"), {.time = 300, .delay = times.noticeFades, .alpha = 0});
    timer::after(*loadingGroup, times.ends, std::move(onComplete));
}

void hideSplash() { loadingGroup->remove(); }

void showAdaptationBorder() {
    const Rect screen = display::screenBounds();
    if (screen.top() < 0) {
        screen::ignoreTopInset();
        const Size bar{SCREEN_W(), std::max(-screen.top(), narrowestBorder)};
        addBorder("top", bar).anchor(0.5, 1).at(HALF_W(), 0);
        addBorder("bottom", bar).anchor(0.5, 0).at(HALF_W(), SCREEN_H());
    }
    if (screen.left() < 0) {
        const Size bar{std::max(-screen.left(), narrowestBorder), SCREEN_H()};
        addBorder("left", bar).anchor(1, 0.5).at(0, HALF_H());
        addBorder("left", bar).anchor(1, 0.5).at(SCREEN_W(), HALF_H()).setXScale(-1);
    }
}

Group createFPSMonitor(Group parent) {
    const Group monitor = display::newGroup(parent);
    const Text rate = addMonitorLine(monitor, "FPS:", 0, display::systemFont);
    timer::everyFrame(monitor, [rate, previous = Millis{0}]() mutable {
        const Millis now = clocks::uptime();
        if (now > previous) rate.setText(text::format("FPS:   {:.0f}", 1000 / (now - previous)));
        previous = now;
    });
    return monitor;
}

Group createMemMonitor(Group parent) {
    const Group monitor = display::newGroup(parent);
    const Text heap = addMonitorLine(monitor, "mem:", 20, display::systemFontBold);
    const Text textures = addMonitorLine(monitor, "text mem:", 40, display::systemFontBold);
    timer::everyFrame(monitor, [heap, textures] {
        heap.setText(text::format("Mem: {:.0f}", native::memoryUsed()));
        textures.setText(text::format("Tex: {:.0f} mb", textureMegabytes()));
    });
    return monitor;
}

Group createMeter(Group parent) {
    const Group meter = display::newGroup(parent);
    const Text line = display::newText(meter, "", 22).setStroke(Color::black(), 2);
    const Timer frames = timer::everyFrame(meter, {});
    timer::every(meter, 1000, [line, frames, counted = 0]() mutable {
        line.setText(text::format("{} fps  {:.1f} mb  {} objects", frames.firedCount() - counted,
                                  native::memoryUsed() / 1024 + textureMegabytes(), display::objectCount()));
        counted = frames.firedCount();
    });
    return meter;
}

}
