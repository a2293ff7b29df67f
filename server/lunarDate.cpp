#include "server/lunarDate.hpp"
#include "server/periods.hpp"

#include <chrono>
#include <iterator>

namespace server {
namespace {

namespace chrono = std::chrono;

constexpr int firstYear = 2020;
/// 25 January 2020, the first day of the lunar year 2020.
constexpr chrono::sys_days firstDay = chrono::sys_days{chrono::year(2020) / 1 / 25};

/// The months of each lunar year from 2020 on, in the usual packing of the almanacs: the lowest four bits name the
/// leap month (0 for none); bits 15 down to 4 are months 1 to 12, set for a long month of 30 days and clear for a
/// short one of 29; bit 16 is set when the leap month is long. Each month here begins on the day, in the servers'
/// zone, of a new moon, and each year on its new year's day.
constexpr unsigned months[] = {
    0x07954, 0x06aa0, 0x0ad50, 0x05b52, 0x04b60, 0x0a6e6, 0x0a4e0, 0x0d260, 0x0ea65, 0x0d530,  // 2020-2029
    0x05aa0, 0x076a3, 0x096d0, 0x04afb, 0x04ad0, 0x0a4d0, 0x1d0b6, 0x0d250, 0x0d520, 0x0dd45,  // 2030-2039
    0x0b5a0, 0x056d0, 0x055b2, 0x049b0, 0x0a577, 0x0a4b0, 0x0aa50, 0x1b255, 0x06d20, 0x0ada0,  // 2040-2049
};

int lengthOf(unsigned packed, int month) { return packed & (0x10000u >> month) ? 30 : 29; }
int leapLengthOf(unsigned packed) { return packed & 0x10000u ? 30 : 29; }

}

std::optional<LunarDate> lunarDateOf(Count unixSeconds) {
    const auto today = chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(unixSeconds + calendar::zone)));
    Count days = (today - firstDay).count();
    if (days < 0) return std::nullopt;
    for (int index = 0; index < std::ssize(months); ++index) {
        const unsigned packed = months[index];
        const int leap = static_cast<int>(packed & 0xfu);
        for (int month = 1; month <= 12; ++month) {
            for (const bool isLeap : {false, true}) {
                if (isLeap && month != leap) continue;
                const int length = isLeap ? leapLengthOf(packed) : lengthOf(packed, month);
                if (days < length) return LunarDate{firstYear + index, month, isLeap, static_cast<int>(days) + 1};
                days -= length;
            }
        }
    }
    return std::nullopt;
}

}
