/*
 * Reads wall-clock texts into dates and stamps, and writes stamps as text. Reading rests on
 * `readFields`, which matches digits against a string of separators; its numbers go into a
 * `DateTable` and from there through calendar.cpp to a stamp. Writing goes the other way:
 * `getServerDate` splits the stamp, and the range and combined formats are put together from
 * `getDateFormat` and `getTimeFormat`. Texts that cannot be read give an empty optional or string,
 * or 0 from `toSecond`.
 */
#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/logging.hpp"
#include "engine/core/text.hpp"
#include "lib/timelib/timelib.hpp"

namespace timelib {
namespace {

/// Reads runs of digits with the given separators between them, from the first place in the text where that works.
/// Empty when there is no such place.
std::vector<int> readFields(std::string_view text, std::string_view separators) {
    const char* const end = text.data() + text.size();
    // Checked before each number, since `from_chars` would also accept a minus sign and read the
    // second dash of "2024--3" as part of -3.
    const auto isDigit = [end](const char* at) { return at != end && *at >= '0' && *at <= '9'; };

    for (const char* start = text.data(); start != end; ++start) {
        std::vector<int> fields;
        for (const char* at = start; isDigit(at); ++at) {
            const auto [next, error] = std::from_chars(at, end, fields.emplace_back());
            // A number too large for int ends the whole search, not just this starting place.
            if (error != std::errc{}) return {};
            // Two separators ask for three fields. Whatever follows the last one is ignored, such
            // as the ".250" of a time with milliseconds.
            if (fields.size() > separators.size()) return fields;
            if (next == end || *next != separators[fields.size() - 1]) break;
            // `next` is at the separator, and the loop's own step moves past it to the following
            // digit.
            at = next;
        }
    }
    return {};
}

std::optional<DateTable> readDate(std::string_view text, std::string_view separators) {
    std::vector<int> fields = readFields(text, separators);
    if (fields.empty()) return std::nullopt;
    // Five fields become six this way. Where the text had seconds, this is a seventh that nothing
    // reads.
    fields.push_back(0);  // the seconds, where the text has none
    return DateTable{
        .year = fields[0], .month = fields[1], .day = fields[2], .hour = fields[3], .min = fields[4], .sec = fields[5]};
}

std::string asRange(const std::string& start, const std::string& end) { return start + " - " + end; }

std::string daysAgo(Count days) { return std::to_string(days) + "天前"; }

}  // namespace

Count toSecond(std::string_view beijingTime) {
    // "12:30:05" is 43200 + 1800 + 5 = 45005. A text without three such fields gives 0, the same
    // as midnight.
    const std::vector<int> fields = readFields(beijingTime, "::");
    return fields.empty() ? 0 : fields[0] * secondsPerHour + fields[1] * secondsPerMinute + fields[2];
}

std::optional<DateTable> dateToTable(std::string_view date) {
    const std::string dateSeparators = date.find('-') != date.npos ? "--" : "//";
    // The longer pattern must come first: the one without seconds also fits a text that has them,
    // and would drop them.
    if (const auto withSeconds = readDate(date, dateSeparators + " ::")) return withSeconds;
    return readDate(text::replaceAll(date, "  ", " "), dateSeparators + " :");
}

std::optional<Stamp2010> dateToSec(std::string_view date) {
    const auto table = dateToTable(date);
    if (!table) return std::nullopt;
    logging::print(text::format("dateToSec: {}-{}-{} {}:{}:{}", table->year, table->month, table->day, table->hour,
                                table->min, table->sec));
    // Fields are not checked against the calendar; `toWallCount` carries them over, so a 13th
    // month lands in the next year.
    return serverToServer2010(getServerStamp(*table));
}

std::optional<UnixStamp> formatE8Time(std::string_view timeString) {
    // Stricter than `dateToTable`: dashes only, and the seconds must be there.
    const auto table = readDate(timeString, "-- ::");
    if (!table) return std::nullopt;
    // The device's standard offset is taken off in one call and put back in the other, so the
    // result does not depend on it: 12:30:05 becomes 04:30:05 UTC on any device.
    return serverToUTC(getServerStamp(*table));
}

std::optional<Count> getTimestamp(std::string_view timeString) {
    const auto moment = formatE8Time(timeString);
    if (!moment) return std::nullopt;
    // Negative when the text names a moment still to come.
    return getUTCStamp() - *moment;
}

std::string getDateFormat(ServerStamp stamp, DateFormat format) {
    const DateTable date = getServerDate(stamp);
    switch (format) {
        case DateFormat::dotted: return text::format("{}.{:02}.{:02}", date.year, date.month, date.day);
        case DateFormat::chinese: return text::format("{}年{:02}月{:02}日", date.year, date.month, date.day);
        case DateFormat::dashed: return text::format("{}-{:02}-{:02}", date.year, date.month, date.day);
        case DateFormat::monthDayDotted: return text::format("{:02}.{:02}", date.month, date.day);
        case DateFormat::monthDayChinese: return text::format("{:02}月{:02}日", date.month, date.day);
        case DateFormat::monthDayDashed: return text::format("{:02}-{:02}", date.month, date.day);
        // `getDateTimeFormat` calls back into this function with a date-only format, so the
        // recursion ends after one round. A format with a time must not be passed on here.
        case DateFormat::dashedWithTime: return getDateTimeFormat(stamp, DateFormat::dashed);
        case DateFormat::dottedWithTime: return getDateTimeFormat(stamp, DateFormat::dotted);
        // Joined directly, because this format has no space between date and time.
        case DateFormat::chineseWithTime: return getDateFormat(stamp, DateFormat::chinese) + getTimeFormat(stamp);
        case DateFormat::hourMinute: return getTimeFormat(stamp, TimeFormat::hourMinute);
        case DateFormat::dottedWithHour:
            return text::format("{}.{:02}.{:02} {:02}点", date.year, date.month, date.day, date.hour);
    }
    // Reached by a number cast to `DateFormat` that has no enumerator, such as 7.
    return {};
}

std::string getTimeFormat(ServerStamp stamp, TimeFormat format) {
    const DateTable time = getServerDate(stamp);
    switch (format) {
        case TimeFormat::clock: return text::format("{:02}:{:02}:{:02}", time.hour, time.min, time.sec);
        case TimeFormat::chinese: return text::format("{:02}时{:02}分{:02}秒", time.hour, time.min, time.sec);
        case TimeFormat::hourMinute: return text::format("{:02}:{:02}", time.hour, time.min);
        case TimeFormat::hourChinese: return text::format("{:02}时", time.hour);
        case TimeFormat::hourMinuteChinese: return text::format("{:02}时{:02}分", time.hour, time.min);
    }
    return {};
}

std::string getDateTimeFormat(ServerStamp stamp, DateFormat date, TimeFormat time) {
    return getDateFormat(stamp, date) + " " + getTimeFormat(stamp, time);
}

std::string getDateRangeFormat(ServerStamp start, ServerStamp end, DateFormat format) {
    return asRange(getDateFormat(start, format), getDateFormat(end, format));
}

std::string getTimeRangeFormat(ServerStamp start, ServerStamp end, TimeFormat format) {
    return asRange(getTimeFormat(start, format), getTimeFormat(end, format));
}

std::string getDateTimeRangeFormat(ServerStamp start, ServerStamp end, DateFormat date, TimeFormat time) {
    return asRange(getDateTimeFormat(start, date, time), getDateTimeFormat(end, date, time));
}

std::string formatToData(Stamp2010 moment, DateFormat format) {
    return getDateFormat(server2010ToServer(moment), format);
}

std::string formatToData(UnixStamp moment, DateFormat format) {
    // Only the type changes, not the count. On a device whose standard time is UTC, Unix 0 is
    // written as 00:00:00, while `UTCToServer` would make it 08:00:00.
    return getDateFormat(ServerStamp(moment.seconds), format);
}

std::string formatTimeToStr() { return formatToData(getServer2010Stamp()); }

std::string changeTime(Stamp2010 startTime, Stamp2010 endTime) {
    const DateTable start = getServerDate(server2010ToServer(startTime));
    const DateTable end = getServerDate(server2010ToServer(endTime));
    // From 30 December 2024 to 2 January 2025 gives "2024年12月30日-2025年1月2日"; within one year the
    // second year is left out.
    const std::string endYear = end.year == start.year ? "" : text::format("{}年", end.year);
    return text::format("{}年{}月{}日-{}{}月{}日", start.year, start.month, start.day, endYear, end.month, end.day);
}

std::string getHourFormatByNumber(int hour) { return text::format("{:02}:00", hour); }

std::string getHourRangeFormatByNumber(int startHour, int endHour) {
    return getHourFormatByNumber(startHour) + "-" + getHourFormatByNumber(endHour);
}

std::string getDayOfWeek(int day) {
    constexpr const char* names[] = {"一", "二", "三", "四", "五", "六", "日"};
    // `DateTable::wday` counts from Sunday, so it cannot be passed here as it is.
    return day >= 1 && day <= std::ssize(names) ? names[day - 1] : "";
}

std::string duringTime(ServerStamp past) {
    const Count elapsed = getCurrentStamp() - past;
    // Both sides count back from now: at 10:00, 36000 seconds or less is today. A moment in the
    // future has a negative `elapsed` and counts as today too.
    if (elapsed <= getNowTime()) return "今天";
    // Rounded up, so the number is at least 1: at 10:00, 23:00 of the evening before is 39600
    // seconds ago and gives "1天前".
    return daysAgo((elapsed + secondsPerDay - 1) / secondsPerDay);
}

std::string chatTimeFormat(std::string_view timeString) {
    const auto moment = formatE8Time(timeString);
    if (!moment) return {};

    // "2024-03-09 " takes 11 characters. The fixed place relies on the text starting with its date
    // and on two-digit months and days.
    constexpr std::size_t hourAt = 11;
    constexpr std::size_t hourMinuteLength = 5;
    // Full spans of 24 hours, not calendar days as in `duringTime`: a message from late yesterday
    // still shows its time.
    const Count days = (getUTCStamp() - *moment) / secondsPerDay;
    if (days < 1) return std::string(timeString.substr(std::min(hourAt, timeString.size()), hourMinuteLength));
    // Anything from seven days on reads "1周前", however old.
    return days < daysPerWeek ? daysAgo(days) : "1周前";
}

}  // namespace timelib
