// Moving the dates of a stored reply to the day on which it is served.
#include <algorithm>
#include <chrono>
#include <regex>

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

/// "2023.9.11 0:00", "2022-07-27 14:41:57", "2020-3-16 12：00：00", "2025年1月22日": the date's parts, and the time
/// of day that may follow. Not a piece of a longer number.
const std::regex& datePattern() {
    static const std::regex pattern(
        R"((?:^|[^0-9])(20[0-9][0-9])(-|\.|/|年)([0-9]{1,2})(-|\.|/|月)([0-9]{1,2})(?![0-9]))"
        R"((\s*([0-9]{1,2})(?::|：)([0-9]{2})(?:(?::|：)([0-9]{2}))?)?)");
    return pattern;
}

enum Part { yearPart = 1, firstMark, monthPart, secondMark, dayPart, timePart, hourPart, minutePart, secondPart };

bool isDate(const std::smatch& found) {
    const bool inWords = found[firstMark] == "年";
    return inWords ? found[secondMark] == "月" : found[secondMark] == found[firstMark];
}

chrono::year_month_day civilDate(const std::smatch& found) {
    return {chrono::year{std::stoi(found[yearPart])}, chrono::month(std::stoul(found[monthPart])),
            chrono::day(std::stoul(found[dayPart]))};
}

/// The moment that a date in a text names, in the servers' zone.
Count momentOf(const std::smatch& found) {
    const Count day = chrono::sys_days(civilDate(found)).time_since_epoch().count();
    Count seconds = 0;
    if (found[timePart].matched) {
        seconds = std::stoll(found[hourPart]) * 3600 + std::stoll(found[minutePart]) * 60;
        if (found[secondPart].matched) seconds += std::stoll(found[secondPart]);
    }
    return day * secondsPerDay + seconds - serversZone;
}

/// Each date of a text in turn. Of two, the first begins a period and the second ends it.
template <class Visit>
void eachDate(const std::string& words, Visit visit) {
    if (!text::contains(words, "20")) return;
    for (auto found = std::sregex_iterator(words.begin(), words.end(), datePattern()); found != std::sregex_iterator();
         ++found) {
        if (isDate(*found) && civilDate(*found).ok()) visit(*found);
    }
}

void collect(const Json& value, std::string_view key, Dates& dates) {
    if (value.isString()) {
        std::vector<Count> moments;
        eachDate(value.string(), [&](const std::smatch& found) { moments.push_back(momentOf(found)); });
        if (moments.size() == 2) {
            dates.add(Role::begin, moments.front());
            dates.add(Role::end, moments.back());
        } else {
            for (const Count moment : moments) dates.add(roleOf(key), moment);
        }
    } else if (value.isNumber() && !value.isBool()) {
        if (const auto moment = secondsOf(value); moment && namesAMoment(key)) dates.add(roleOf(key), *moment);
    } else if (value.isArray()) {
        for (const Json& item : value.items()) collect(item, key, dates);
    } else if (value.isObject()) {
        for (const auto& [name, member] : value.members()) collect(member, name, dates);
    }
}

/// "2022-07-27" and "2024.12.12" write months and days with two digits, "2020-3-16" as they come.
bool hasTwoDigits(const std::smatch& found) {
    const std::string month = found[monthPart], day = found[dayPart];
    return (month.size() == 2 && day.size() == 2) || month.starts_with('0') || day.starts_with('0');
}

std::string movedText(const std::string& words, Count days) {
    std::string result;
    auto copiedUpTo = words.begin();
    eachDate(words, [&](const std::smatch& found) {
        const chrono::year_month_day moved{chrono::sys_days(civilDate(found)) + chrono::days(days)};
        result.append(copiedUpTo, found[yearPart].first);
        const unsigned month = static_cast<unsigned>(moved.month()), dayOfMonth = static_cast<unsigned>(moved.day());
        const bool padded = hasTwoDigits(found);
        result += text::cat(static_cast<int>(moved.year()), found[firstMark].str(),
                            padded ? text::format("{:02}", month) : text::cat(month), found[secondMark].str(),
                            padded ? text::format("{:02}", dayOfMonth) : text::cat(dayOfMonth));
        copiedUpTo = found[dayPart].second;
    });
    result.append(copiedUpTo, words.end());
    return result;
}

void move(Json& value, std::string_view key, Count days) {
    if (value.isString()) {
        value = movedText(value.string(), days);
    } else if (value.isNumber() && !value.isBool()) {
        if (!secondsOf(value) || !namesAMoment(key)) return;
        const Count moment = value.count();
        value = moment + days * secondsPerDay * (moment >= firstMillis ? 1000 : 1);
    } else if (value.isArray()) {
        for (Json& item : value.editItems()) move(item, key, days);
    } else if (value.isObject()) {
        for (auto& [name, member] : value.editMembers()) move(member, name, days);
    }
}

Count floorDays(Count seconds) {
    return seconds >= 0 ? seconds / secondsPerDay : -((-seconds - 1) / secondsPerDay) - 1;
}

}

std::optional<Count> writtenAt(const Json& reply) {
    Dates dates;
    collect(reply, "", dates);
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

Json dated(Json reply, Count now) {
    const std::optional<Count> written = writtenAt(reply);
    if (!written) return reply;
    // By whole days, which keeps the hours that periods name: the moment of writing falls within the day up to now.
    if (const Count days = floorDays(now - *written)) move(reply, "", days);
    return reply;
}

}
