/*
 * Keeps the last answered week of the activity calendar in one module state and answers the
 * queries about it from there. request_enter sends the command, and readWeek replaces the
 * calendar, the schedule and a copy of the configured descriptions before the caller's onSuccess
 * runs; until then the queries see the earlier week or an empty one. getScheduleData joins each
 * schedule entry with its description by activity id and packs the resulting bars into rows.
 */
#include "scenes/activityPreview/model.hpp"

#include "engine/core/moduleState.hpp"
#include "lib/func/calls.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/frame/activityModel.hpp"

namespace activityPreviewModel {
namespace {

struct State {
    int today = 0;
    std::map<int, CalendarDay> calendar;
    std::vector<ScheduleEntry> schedule;
    std::vector<gConfigure::ActivityPreview> activityList;
};
ModuleState<State> state{"scenes.activityPreview.model", Until::login};

ScheduleEntry readScheduleEntry(const Json& row) {
    return {.activityId = row["activityId"].integer(),
            .startWeekDay = row["startWeekDay"].optInteger(),
            .endWeekDay = row["endWeekDay"].optInteger(),
            .strDate = row["strDate"].string(),
            .isEffective = row["isEffective"].integer(0),
            .isReachScoreLimit = row["isReachScoreLimit"].isTruthy()};
}

// Replaces the week instead of merging into it, so days and entries absent from the new reply do
// not linger. The calendar is keyed by week day: a repeated day overwrites the earlier row, and
// iteration goes from Monday on, whatever order the rows came in.
void readWeek(const Json& body) {
    State& week = *state;
    week.today = body["today"].integer(0);
    week.calendar.clear();
    for (const Json& row : body["calendar"]) {
        const int weekDay = row["weekDay"].integer();
        week.calendar[weekDay] = {.weekDay = weekDay, .day = row["day"].integer(), .month = row["month"].integer()};
    }
    week.schedule.clear();
    for (const Json& row : body["schedule"]) week.schedule.push_back(readScheduleEntry(row));
    week.activityList = gConfigure::activityList();
}

// The first match in configuration order, or null. The pointer aims into state->activityList and
// holds only until readWeek assigns that list again, so callers copy from it at once.
const gConfigure::ActivityPreview* findInfo(int activityId) {
    for (const gConfigure::ActivityPreview& info : state->activityList) {
        if (info.activityId == activityId) return &info;
    }
    return nullptr;
}

/// A description as the configuration wrote it.
Json fieldsOf(const gConfigure::ActivityPreview& info) {
    Json fields = {{"activityId", info.activityId},
                   {"name", info.name},
                   {"activityType", info.activityType},
                   {"colorType", info.colorType},
                   {"tabType", info.tabType},
                   {"posterPath", info.posterPath},
                   {"openCycle", info.openCycle},
                   {"sortIndex", info.sortIndex},
                   {"details", info.details},
                   {"rewards", toJson(info.rewards)},
                   {"serviceScope", info.serviceScope},
                   {"isShow", info.isShow},
                   {"rankScoreList", info.rankScoreList},
                   {"jiuzhoulist", info.jiuzhoulist}};
    // The optional ids are left out when unset, so getActivityInfoOnKey finds no value for them.
    if (info.sceneId) fields.set("sceneId", *info.sceneId);
    if (info.smallIconId) fields.set("smallIconId", *info.smallIconId);
    return fields;
}

CalendarEntry entryOf(const ScheduleEntry& scheduled) {
    CalendarEntry entry{.startWeekDay = scheduled.startWeekDay,
                        .endWeekDay = scheduled.endWeekDay,
                        .activityId = scheduled.activityId,
                        .strDate = scheduled.strDate};
    // Without a description activityType stays unset, and fitsRow then lets the entry share with
    // no other: it gets a row to itself.
    if (const gConfigure::ActivityPreview* info = findInfo(scheduled.activityId)) {
        entry.name = info->name;
        entry.colorType = info->colorType;
        entry.activityType = info->activityType;
        entry.sortIndex = info->sortIndex;
        entry.smallIconId = info->smallIconId;
        entry.hasDescription = true;
    }
    return entry;
}

bool fitsRow(const CalendarRow& row, const CalendarEntry& entry) {
    for (const CalendarEntry& member : row) {
        if (!judgeTwoActivityTypeIsSame(member.activityType, entry.activityType)) return false;
        if (judgeTwoActivityIsOverlap(member.startWeekDay, member.endWeekDay, entry.startWeekDay, entry.endWeekDay)) {
            return false;
        }
    }
    return true;
}

}

void request_enter(const EnterOptions& options, Outcome<> outcome) {
    Json fields = Json::object();
    if (options.tripodId) fields.set("tripodId", *options.tripodId);
    if (options.getType) fields.set("getType", *options.getType);
    NetParams params{.data = roleCommand("ActivityPreview.Preview", std::move(fields)),
                     .isSend = true,
                     .funcCallBack = [onSuccess = outcome.onSuccess](const Json& reply) {
                         // A reply without a Body leaves the earlier week in place, and this
                         // callback ends without running onSuccess.
                         if (!reply.has("Body")) return;
                         readWeek(reply["Body"]);
                         func::tryCall(onSuccess);
                     }};
    endWith(params, outcome);
    dataNetMod::callNewServer(std::move(params));
}

int today() { return state->today; }
const std::map<int, CalendarDay>& calendar() { return state->calendar; }

gConfigure::ActivityPreview getActivityInfo(int activityId) {
    const gConfigure::ActivityPreview* info = findInfo(activityId);
    return info ? *info : gConfigure::ActivityPreview{};
}

std::optional<Json> getActivityInfoOnKey(int activityId, std::string_view key) {
    // Goes on past a matching description whose value is missing, false or an empty list, so the
    // value may come from a later duplicate of the id; getActivityInfo stops at the first match.
    for (const gConfigure::ActivityPreview& info : state->activityList) {
        if (info.activityId != activityId) continue;
        const Json fields = fieldsOf(info);
        // The store keeps an absent list as an empty one.
        const Json& value = fields[key];
        const bool isEmptyList = (value.isArray() || value.isObject()) && value.empty();
        if (value.isTruthy() && !isEmptyList) return value;
    }
    return std::nullopt;
}

std::vector<gConfigure::ActivityPreview> getActivityCfgOnTabType(int tabType) {
    std::vector<gConfigure::ActivityPreview> shown;
    for (const gConfigure::ActivityPreview& info : state->activityList) {
        if (info.tabType == tabType && info.isShow) shown.push_back(info);
    }
    return shown;
}

ScheduleEntry getScheduleInfo(int activityId) {
    ScheduleEntry found;
    for (const ScheduleEntry& entry : state->schedule) {
        // There is no break, so the later of two entries wins. jgdgeActivityIsOpen accepts any of
        // them instead: entries with isEffective 1 and then 0 give a record with 0 here and true
        // there.
        if (entry.activityId == activityId) found = entry;
    }
    return found;
}

bool jgdgeActivityIsOpen(int activityId) {
    for (const ScheduleEntry& entry : state->schedule) {
        if (entry.activityId == activityId && entry.isEffective == 1) return true;
    }
    return false;
}

bool judgeTwoActivityTypeIsSame(std::optional<int> first, std::optional<int> second) {
    // Two unset types do not count as the same.
    return first && second && *first == *second;
}

bool judgeTwoActivityIsOverlap(std::optional<int> startA, std::optional<int> endA, std::optional<int> startB,
                               std::optional<int> endB) {
    if (!startA || !endA || !startB || !endB) return false;
    const auto within = [&](int day) { return *startA <= day && day <= *endA; };
    // B starts inside A, ends inside A, or covers A whole. For A 3-4 and B 1-7 neither 1 nor 7
    // lies within 3-4, so only the last test finds the overlap; 1-3 and 3-5 overlap through day 3.
    return within(*startB) || within(*endB) || (*startB <= *startA && *endA <= *endB);
}

void getScheduleData(const Fn<void(const std::vector<CalendarRow>&)>& callback) {
    std::vector<CalendarRow> rows;
    for (const ScheduleEntry& scheduled : state->schedule) {
        const CalendarEntry entry = entryOf(scheduled);
        // The empty test comes first because rows.back() needs a row. With one type throughout,
        // bars on days 1-2, 3-5 and 5-7 give two rows: the second joins the first, the third
        // shares day 5 and opens a new row.
        if (rows.empty() || !fitsRow(rows.back(), entry)) rows.emplace_back();
        rows.back().push_back(entry);
    }
    // The rows are local to this call, so a callback that needs them later must copy them. An
    // empty schedule still calls back, with no rows.
    func::tryCall(callback, rows);
}

}
