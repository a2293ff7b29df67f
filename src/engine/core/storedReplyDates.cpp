// Moving the dates of a stored reply to the day on which it is served.
#include <algorithm>
#include <chrono>
#include <tuple>

#include "engine/core/storedReplies.hpp"
#include "engine/core/text.hpp"

namespace storedReplies {
namespace {

namespace chrono = std::chrono;

constexpr Count secondsPerDay = 24 * 60 * 60;
/// Dates written as text are the servers' own, in UTC+8.
constexpr Count serversZone = 8 * 60 * 60;
/// Numbers in these ranges, under a key that names a moment, are Unix times in seconds or milliseconds.
constexpr Count firstSeconds = 1'500'000'000, lastSeconds = 2'147'483'647;
constexpr Count firstMillis = firstSeconds * 1000, lastMillis = 2'200'000'000'000;

/// What a date stands for in its reply, which tells when the reply was written: after every record and the first
/// beginning, before the first end.
enum class Role { point, begin, end };

struct Dates {
    std::vector<Count> points, begins, ends;

    void add(Role role, Count moment) {
        (role == Role::begin ? begins : role == Role::end ? ends : points).push_back(moment);
    }
};

/// "activityEndedOn" reads as "activity", "ended", "on".
std::vector<std::string> wordsOf(std::string_view key) {
    std::vector<std::string> words{""};
    for (const char letter : key) {
        if (letter == '_') {
            words.emplace_back();
            continue;
        }
        if (std::isupper(static_cast<unsigned char>(letter)) && !words.back().empty()) words.emplace_back();
        words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return words;
}

Role roleOf(std::string_view key) {
    static const std::vector<std::string_view> endings{"end",  "ended", "dead",   "down", "cd",
                                                       "hide", "final", "expire", "close"};
    static const std::vector<std::string_view> beginnings{"start", "begin", "show", "open"};
    const std::vector<std::string> words = wordsOf(key);
    const auto says = [&](const auto& list) {
        return std::ranges::any_of(words, [&](const std::string& word) { return std::ranges::count(list, word) > 0; });
    };
    return says(endings) ? Role::end : says(beginnings) ? Role::begin : Role::point;
}

/// A number is a moment only under a key that names one: a figure of silver may fall in the same range.
bool namesAMoment(std::string_view key) {
    const std::string name = text::lower(key);
    return text::contains(name, "time") || text::contains(name, "date") || text::contains(name, "stamp") ||
           name.ends_with("endedon");
}

/// A moment's Unix seconds, when the number is one.
std::optional<Count> secondsOf(const Json& number) {
    const Count value = number.count();
    if (value >= firstSeconds && value < lastSeconds) return value;
    if (value >= firstMillis && value < lastMillis) return value / 1000;
    return std::nullopt;
}

/// A date that a text writes: "2023.9.11 0:00", "2022-07-27 14:41:57", "2020-3-16 12：00：00", "2025年1月22日".
struct Found {
    /// Where the year begins, and where the date ends with the time of day that may follow it.
    std::size_t begin = 0, end = 0;
    std::string_view year, firstMark, month, secondMark, day;
    Count timeOfDay = 0;  // in seconds
    /// A date of the calendar, written with one kind of mark.
    bool whole = false;
};

/// How many digits stand in a row from `at`.
std::size_t digitsAt(std::string_view words, std::size_t at) {
    std::size_t end = at;
    while (end < words.size() && text::isDigit(words[end])) ++end;
    return end - at;
}

/// The mark of `marks` that stands at `at`, or the empty text.
std::string_view markAt(std::string_view words, std::size_t at, std::initializer_list<std::string_view> marks) {
    for (const std::string_view mark : marks) {
        if (words.substr(at).starts_with(mark)) return mark;
    }
    return {};
}

std::string_view colonAt(std::string_view words, std::size_t at) { return markAt(words, at, {":", "："}); }

/// The seconds of "0:00", "14:41:57" or "12：00：00" after the blanks at `at`, and where they end.
std::optional<std::pair<Count, std::size_t>> timeOfDayAt(std::string_view words, std::size_t at) {
    while (at < words.size() && text::isBlank(words[at])) ++at;
    const std::size_t hours = digitsAt(words, at);
    if (hours == 0 || hours > 2) return std::nullopt;
    const std::string_view firstColon = colonAt(words, at + hours);
    const std::size_t minutesAt = at + hours + firstColon.size();
    if (firstColon.empty() || digitsAt(words, minutesAt) < 2) return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t digits) {
        return *text::toWhole(words.substr(from, digits));
    };
    Count seconds = number(at, hours) * 3600 + number(minutesAt, 2) * 60;
    std::size_t end = minutesAt + 2;
    if (const std::string_view colon = colonAt(words, end);
        !colon.empty() && digitsAt(words, end + colon.size()) >= 2) {
        seconds += number(end + colon.size(), 2);
        end += colon.size() + 2;
    }
    return std::pair(seconds, end);
}

/// The date whose year begins at `at`: a year of this century, a month and a day of one or two digits, not a piece of
/// a longer number.
std::optional<Found> dateAt(std::string_view words, std::size_t at) {
    if ((at > 0 && text::isDigit(words[at - 1])) || !words.substr(at).starts_with("20") || digitsAt(words, at) != 4) {
        return std::nullopt;
    }
    Found found{.begin = at, .year = words.substr(at, 4)};
    found.firstMark = markAt(words, at + 4, {"-", ".", "/", "年"});
    const std::size_t monthAt = at + 4 + found.firstMark.size();
    const std::size_t monthDigits = digitsAt(words, monthAt);
    if (found.firstMark.empty() || monthDigits == 0 || monthDigits > 2) return std::nullopt;
    found.month = words.substr(monthAt, monthDigits);
    found.secondMark = markAt(words, monthAt + monthDigits, {"-", ".", "/", "月"});
    const std::size_t dayAt = monthAt + monthDigits + found.secondMark.size();
    const std::size_t dayDigits = digitsAt(words, dayAt);
    if (found.secondMark.empty() || dayDigits == 0 || dayDigits > 2) return std::nullopt;
    found.day = words.substr(dayAt, dayDigits);
    found.end = dayAt + dayDigits;
    if (const auto time = timeOfDayAt(words, found.end)) std::tie(found.timeOfDay, found.end) = *time;
    return found;
}

chrono::year_month_day civilDate(const Found& found) {
    return {chrono::year{static_cast<int>(*text::toWhole(found.year))},
            chrono::month(static_cast<unsigned>(*text::toWhole(found.month))),
            chrono::day(static_cast<unsigned>(*text::toWhole(found.day)))};
}

bool isWhole(const Found& found) {
    const bool inWords = found.firstMark == "年";
    const bool marksAgree = inWords ? found.secondMark == "月" : found.secondMark == found.firstMark;
    return marksAgree && civilDate(found).ok();
}

/// "2023.9.11 0:00 - 2023.9.13 12:00", "2021.05.21-2021.05.30": two dates that make one period.
bool joinsASpan(std::string_view between) {
    const std::string_view mark = text::trim(between);
    return mark == "-" || mark == "~" || mark == "～" || mark == "至";
}

/// The moment that a date in a text names, in the servers' zone.
Count momentOf(const Found& found) {
    const Count day = chrono::sys_days(civilDate(found)).time_since_epoch().count();
    return day * secondsPerDay + found.timeOfDay - serversZone;
}

/// The whole dates of a text in turn, which they read from where it lies. A span moves whole or not at all: a date
/// beside one that is none stays. One pass over the text, however long.
std::vector<Found> datesOf(std::string_view words) {
    std::vector<Found> dates;
    if (!text::contains(words, "20")) return dates;
    for (std::size_t at = 0; at < words.size();) {
        std::optional<Found> found = dateAt(words, at);
        if (!found) {
            ++at;
            continue;
        }
        found->whole = isWhole(*found);
        if (!dates.empty() && joinsASpan(words.substr(dates.back().end, found->begin - dates.back().end))) {
            const bool both = dates.back().whole && found->whole;
            dates.back().whole = found->whole = both;
        }
        at = found->end;
        dates.push_back(*found);
    }
    std::erase_if(dates, [](const Found& found) { return !found.whole; });
    return dates;
}

void collect(const Json& value, std::string_view key, const Moments& fixed, Dates& dates) {
    if (value.isString()) {
        const std::string words = value.string();
        std::vector<Count> moments;
        for (const Found& found : datesOf(words)) moments.push_back(momentOf(found));
        if (moments.size() == 2) {
            dates.add(Role::begin, moments.front());
            dates.add(Role::end, moments.back());
        } else {
            for (const Count moment : moments) dates.add(roleOf(key), moment);
        }
    } else if (value.isNumber() && !value.isBool()) {
        if (const auto moment = secondsOf(value); moment && namesAMoment(key)) dates.add(roleOf(key), *moment);
    } else if (value.isArray()) {
        for (const Json& item : value.items()) collect(item, key, fixed, dates);
    } else if (value.isObject()) {
        for (const auto& [name, member] : value.members()) {
            if (!fixed.contains(name)) collect(member, name, fixed, dates);
        }
    }
}

/// "2022-07-27" and "2024.12.12" write months and days with two digits, "2020-3-16" as they come.
bool hasTwoDigits(const Found& found) {
    return (found.month.size() == 2 && found.day.size() == 2) || found.month.starts_with('0') ||
           found.day.starts_with('0');
}

std::string movedText(const std::string& words, Count days) {
    std::string result;
    std::size_t copiedUpTo = 0;
    for (const Found& found : datesOf(words)) {
        const chrono::year_month_day moved{chrono::sys_days(civilDate(found)) + chrono::days(days)};
        result.append(words, copiedUpTo, found.begin - copiedUpTo);
        const unsigned month = static_cast<unsigned>(moved.month()), dayOfMonth = static_cast<unsigned>(moved.day());
        const bool padded = hasTwoDigits(found);
        result += text::cat(static_cast<int>(moved.year()), found.firstMark,
                            padded ? text::format("{:02}", month) : text::cat(month), found.secondMark,
                            padded ? text::format("{:02}", dayOfMonth) : text::cat(dayOfMonth));
        copiedUpTo = static_cast<std::size_t>(found.day.data() + found.day.size() - words.data());
    }
    result.append(words, copiedUpTo);
    return result;
}

void move(Json& value, std::string_view key, const Moments& fixed, Count days) {
    if (value.isString()) {
        value = movedText(value.string(), days);
    } else if (value.isNumber() && !value.isBool()) {
        if (!secondsOf(value) || !namesAMoment(key)) return;
        const Count moment = value.count();
        value = moment + days * secondsPerDay * (moment >= firstMillis ? 1000 : 1);
    } else if (value.isArray()) {
        for (Json& item : value.editItems()) move(item, key, fixed, days);
    } else if (value.isObject()) {
        for (auto& [name, member] : value.editMembers()) {
            if (!fixed.contains(name)) move(member, name, fixed, days);
        }
    }
}

Count floorDays(Count seconds) {
    return seconds >= 0 ? seconds / secondsPerDay : -((-seconds - 1) / secondsPerDay) - 1;
}

}

std::optional<Count> writtenAt(const Json& reply, const Moments& fixed) {
    Dates dates;
    collect(reply, "", fixed, dates);
    const auto first = [](const std::vector<Count>& moments) { return std::ranges::min(moments); };
    // Records were written before the reply; a period that has begun is running.
    if (!dates.points.empty()) {
        const Count lastRecord = std::ranges::max(dates.points);
        return dates.begins.empty() ? lastRecord : std::max(lastRecord, first(dates.begins));
    }
    if (!dates.begins.empty() && (dates.ends.empty() || first(dates.begins) <= first(dates.ends))) {
        return first(dates.begins);
    }
    // A reply that counts down before anything begins was written within the day before its first end.
    if (!dates.ends.empty()) return first(dates.ends) - secondsPerDay;
    return std::nullopt;
}

Json dated(Json reply, Count now, const Moments& fixed) {
    const std::optional<Count> written = writtenAt(reply, fixed);
    if (!written) return reply;
    // By whole days, which keeps the hours that periods name: the moment of writing falls within the day up to now.
    if (const Count days = floorDays(now - *written)) move(reply, "", fixed, days);
    return reply;
}

}
