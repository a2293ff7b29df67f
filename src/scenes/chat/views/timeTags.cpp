/*
 * Decides which messages of a list get a time above them and draws that time, with both steps
 * rounding the same way so that they agree on the day.
 */
#include "scenes/chat/views/timeTags.hpp"

#include <cmath>

#include "host/kit/gameUi/notes.hpp"
#include "launch/screen.hpp"
#include "lib/timelib/timelib.hpp"

namespace chat {
namespace {

constexpr Count TIME_INTERVAL = 120;

// Fractions go up to the next whole second: 100.2 becomes 101.
ServerStamp roundedUp(ChatTime time) { return ServerStamp(toCount(std::ceil(time))); }

bool isToday(ServerStamp stamp) { return timelib::isSameDay(stamp, timelib::getCurrentStamp()); }

}

bool needShowTimeTag(ChatTime time, std::optional<ChatTime> lastTagged) {
    if (!lastTagged) return true;
    const ServerStamp stamp = roundedUp(time), tagged = roundedUp(*lastTagged);
    // A new day brings a tag at once. Within today, a tag at 1000 is followed by one at 1120 but
    // not at 1119; within an earlier day no second one follows.
    return !timelib::isSameDay(stamp, tagged) || (isToday(stamp) && stamp - tagged >= TIME_INTERVAL);
}

Group createTimeStampItem(Group parent, ChatTime time) {
    const ServerStamp stamp = roundedUp(time);
    const std::string text = isToday(stamp) ? timelib::getTimeFormat(stamp, timelib::TimeFormat::clock)
                                            : timelib::getDateFormat(stamp, timelib::DateFormat::monthDayChinese);
    return gameUiMod::createTitleWithLine(parent, {.style = 4, .label = {text, 24, "newColor2"}}).setX(screenMW());
}

}
