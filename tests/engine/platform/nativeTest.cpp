#include "engine/platform/native.hpp"

#include <gmock/gmock.h>

#include "engine/core/clocks.hpp"
#include "engine/display/display.hpp"
#include "engine/display/input.hpp"
#include "support/phone.hpp"

using testing::ElementsAre;

TEST(Native, AnAlertBlocksWhatIsBelowAndClosesWithTheButtonThatWasTapped) {
    Phone phone;
    int belowTaps = 0;
    display::newRect({}, 750, 1334).anchor(0, 0).onTap([&] { ++belowTaps; });
    std::vector<int> choices;
    native::showAlert("提示", "发现新版本，是否更新？", {"取消", "更新"},
                      [&](int button) { choices.push_back(button); });

    phone.tap(Point{40, 40});
    EXPECT_EQ(belowTaps, 0);
    EXPECT_TRUE(phone.sees("发现新版本"));
    phone.tap("更新");
    EXPECT_THAT(choices, ElementsAre(2));
    EXPECT_FALSE(phone.sees("提示"));
    phone.tap(Point{40, 40});
    EXPECT_EQ(belowTaps, 1);
}

TEST(Native, TheActivityIndicatorTurnsAndTakesEveryTouchUntilItIsHidden) {
    Phone phone;
    int taps = 0;
    display::newRect({}, 750, 1334).anchor(0, 0).onTap([&] { ++taps; });
    native::setActivityIndicator(true);
    native::setActivityIndicator(true);
    phone.tap(Point{375, 667});
    EXPECT_EQ(taps, 0);

    native::setActivityIndicator(false);
    phone.tap(Point{375, 667});
    EXPECT_EQ(taps, 1);
}

TEST(Native, EventsReachTheirLiveListenersAndASuspensionStopsTheClock) {
    Phone phone;
    std::vector<AppEvent> heard;
    Lifetime listener;
    native::onAppEvent(listener, [&](AppEvent event) { heard.push_back(event); });
    const Millis before = clocks::uptime();
    for (const AppEvent event : {AppEvent::suspend, AppEvent::suspend, AppEvent::lowMemory, AppEvent::resume}) {
        native::sendAppEvent(event);
        phone.clock().advance(1000);
    }
    EXPECT_THAT(heard, ElementsAre(AppEvent::suspend, AppEvent::lowMemory, AppEvent::resume));
    EXPECT_NEAR(clocks::uptime() - before, 1000, 1);

    listener.end();
    native::sendAppEvent(AppEvent::exit);
    EXPECT_EQ(heard.size(), 3u);
}
