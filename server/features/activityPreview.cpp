// The activity calendar's week: the days of the current week on the servers' clock, and a schedule over them.
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "server/feature.hpp"
#include "server/periods.hpp"

namespace server {
namespace {

using calendar::day;

/// How the schedule marks an activity whose ranking has reached its ceiling: sent as `true`, sent as 0 (which the
/// client also reads as reached), or left out.
enum class Limit { absent, asTrue, asZero };

struct Scheduled {
    int activityId, startWeekDay, endWeekDay;
    bool isEffective;
    Limit isReachScoreLimit = Limit::absent;
};

/// A week that fills the calendar with both kinds of bar, overlapping and not; 10022 is the cross-server expedition
/// and 13 opens the welfare overlay. Every activity of it is described in the configuration, so every bar is a door.
constexpr Scheduled schedule[] = {
    {1, 1, 3, true},  {2, 4, 7, true, Limit::asTrue},  {6, 1, 7, true},  {9, 2, 4, true},     {8, 5, 6, false},
    {11, 1, 2, true}, {12, 3, 7, true, Limit::asZero}, {5, 5, 7, false}, {10022, 1, 2, true}, {13, 1, 2, true},
    {10, 1, 7, true}};

struct Date {
    int month, day;
};

/// The civil date of a day counted from 1970-01-01.
Date dateOf(Count days) {
    days += 719468;
    const Count era = (days >= 0 ? days : days - 146096) / 146097;
    const Count ofEra = days - era * 146097;
    const Count yearOfEra = (ofEra - ofEra / 1460 + ofEra / 36524 - ofEra / 146096) / 365;
    const Count ofYear = ofEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const Count shifted = (5 * ofYear + 2) / 153;
    const int dayOfMonth = static_cast<int>(ofYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    return {month, dayOfMonth};
}

std::string text(const Date& date) { return fmt::format("{}.{:02}", date.month, date.day); }

/// The activities of the world's calendar are shown on the days that their own screens count.
std::optional<Period> ownPeriod(Call& call, int activityId) {
    constexpr int nationRace = 1, intimacyRace = 2, tripods = 5, appraisal = 6, dragonBoat = 8, wordCollecting = 9,
                  banquets = 10, desertTreasure = 11, havoc = 12, welfarePacks = 13, expedition = 10022;
    // The races of national strength and of intimacy, by the kinds under which the races list them.
    constexpr int nationKind = 1, intimacyKind = 3;
    const Count now = call.world.now();
    switch (activityId) {
        case nationRace: return racePeriod(call, nationKind);
        case intimacyRace: return racePeriod(call, intimacyKind);
        case appraisal: return appraisalPeriod(call);
        case expedition: return expeditionPeriod(call);
        case wordCollecting: return calendar::roundOf(calendar::wordCollecting, now);
        case dragonBoat: return calendar::roundOf(calendar::dragonBoat, now);
        case banquets: return calendar::roundOf(calendar::banquetSprint, now);
        case tripods:
        case desertTreasure:
        case welfarePacks:
        case havoc: return calendar::roundOf(calendar::ordinaryWeek, now);
        default: return std::nullopt;
    }
}

using calendar::dayOf;

const Feature activityPreview([] {
    on("ActivityPreview.Preview", [](Call& call) {
        const Count today = dayOf(call.world.now());
        const int weekDay = static_cast<int>((today + 3) % 7) + 1;  // 1970-01-01 was a Thursday
        const Count monday = today - (weekDay - 1);
        Json calendar = Json::array();
        for (int offset = 0; offset < 7; ++offset) {
            const Date date = dateOf(monday + offset);
            calendar.push({{"weekDay", offset + 1}, {"day", date.day}, {"month", date.month}});
        }
        Json rows = Json::array();
        for (const Scheduled& entry : schedule) {
            // The bar covers the days of this week on which it runs; its dates are those of its whole run.
            Count first = monday + entry.startWeekDay - 1, last = monday + entry.endWeekDay - 1;
            Count shownFirst = first, shownLast = last;
            if (const std::optional<Period> period = ownPeriod(call, entry.activityId)) {
                first = dayOf(period->begin);
                last = dayOf(period->end - 1);
                shownFirst = std::max(first, monday);
                shownLast = std::min(last, monday + 6);
                if (shownFirst > shownLast) continue;
            }
            Json row = {{"activityId", entry.activityId},
                        {"startWeekDay", shownFirst - monday + 1},
                        {"endWeekDay", shownLast - monday + 1},
                        {"strDate", text(dateOf(first)) + "-" + text(dateOf(last))},
                        {"isEffective", entry.isEffective ? 1 : 0}};
            if (entry.isReachScoreLimit == Limit::asTrue) row.set("isReachScoreLimit", true);
            if (entry.isReachScoreLimit == Limit::asZero) row.set("isReachScoreLimit", 0);
            rows.push(std::move(row));
        }
        return ok({{"today", weekDay}, {"calendar", calendar}, {"schedule", rows}});
    });
});

}
}
