/*
 * Writes a number of seconds as a clock or as a short countdown in words. The countdown walks a
 * table of units, which must stay in falling order and end with a unit of 1.
 */
#include "lib/common/timeTexts.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "lib/timelib/stamps.hpp"

namespace common {
namespace {

struct CountdownUnit {
    Count seconds;
    const char* word;
};

constexpr CountdownUnit countdownUnits[] = {
    {secondsPerDay, "天"}, {secondsPerHour, "小时"}, {secondsPerMinute, "分"}, {1, "秒"}};

std::string write(Count amount, const CountdownUnit& unit) {
    return amount > 0 ? std::to_string(amount) + unit.word : "";
}

}  // namespace

std::string formatTime(Count sec) {
    const Count left = std::max<Count>(sec, 0);
    return text::format("{:02}:{:02}:{:02}", left / secondsPerHour, left % secondsPerHour / secondsPerMinute,
                        left % secondsPerMinute);
}

std::string formatCountdownTime(Count sec) {
    const auto* larger = std::ranges::find_if(countdownUnits, [sec](const auto& unit) { return sec >= unit.seconds; });
    if (larger == std::end(countdownUnits)) return {};

    const std::string first = write(sec / larger->seconds, *larger);
    const Count rest = sec % larger->seconds;
    // Whole seconds always leave here, so the step to the next unit below cannot run off the
    // table.
    if (rest == 0) return first;

    const CountdownUnit& smaller = *std::next(larger);
    // Rounds up: 3661 seconds leave a rest of 61, and (61 + 59) / 60 gives "1小时2分".
    return first + write((rest + smaller.seconds - 1) / smaller.seconds, smaller);
}

}  // namespace common
