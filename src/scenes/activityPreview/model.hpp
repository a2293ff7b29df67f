// The activity calendar's model: the week that the server sends, joined with the activity descriptions of the server
// configuration, and packed into the calendar's rows. It belongs to no scene.
#pragma once

#include <map>

#include "net/netParams.hpp"
#include "store/activities.hpp"

namespace activityPreviewModel {

struct CalendarDay {
    int weekDay = 0;  ///< 1 Monday ... 7 Sunday
    int day = 0;
    int month = 0;
};

struct ScheduleEntry {
    int activityId = 0;
    std::optional<int> startWeekDay;  ///< 1 to 7, both ends included
    std::optional<int> endWeekDay;
    std::string strDate;
    int isEffective = 0;  ///< 1: it runs, and can be entered, this week
    bool isReachScoreLimit = false;
};

/// One bar of the calendar.
struct CalendarEntry {
    std::optional<int> startWeekDay;
    std::optional<int> endWeekDay;
    int activityId = 0;
    std::string strDate;
    std::string name;
    int colorType = 0;
    std::optional<int> activityType;
    int sortIndex = 0;
    std::optional<int> smallIconId;
    /// False for an activity that the configuration does not describe: it has no picture, icon, name or introduction.
    bool hasDescription = false;
};
using CalendarRow = std::vector<CalendarEntry>;

struct EnterOptions {
    std::optional<int> tripodId;
    std::optional<int> getType;
};

void request_enter(const EnterOptions& options, Outcome<> outcome);

int today();
const std::map<int, CalendarDay>& calendar();

/// An empty record when no description has that id.
gConfigure::ActivityPreview getActivityInfo(int activityId);
/// The value of `key` (a field of the configuration, such as "posterPath") in the first description of that activity
/// in which it is present and not false; absent when none has it.
std::optional<Json> getActivityInfoOnKey(int activityId, std::string_view key);
/// The descriptions of a tab that are to be shown, in the order of the configuration.
std::vector<gConfigure::ActivityPreview> getActivityCfgOnTabType(int tabType);
/// The last entry of the week for that activity, or an empty one.
ScheduleEntry getScheduleInfo(int activityId);
bool jgdgeActivityIsOpen(int activityId);
bool judgeTwoActivityTypeIsSame(std::optional<int> first, std::optional<int> second);
/// Whether two ranges of week days, both ends included, share a day; false when an end is missing.
bool judgeTwoActivityIsOverlap(std::optional<int> startA, std::optional<int> endA, std::optional<int> startB,
                               std::optional<int> endB);
/// The week in rows: an entry joins the last row when it is of the type of all its members and shares no day with
/// any; otherwise it opens a new row. Earlier rows are never looked at again.
void getScheduleData(const Fn<void(const std::vector<CalendarRow>&)>& callback);

}
