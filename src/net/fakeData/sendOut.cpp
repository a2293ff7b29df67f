// The data of the limited-time award and of the office feast.
#include "lib/timelib/timelib.hpp"
#include "net/fakeData/vocabulary.hpp"
#include "store/settings/activities.hpp"

namespace fakeData {
namespace {

// Answers activity requests by their type: LimitAward gets a freshly built award, OfficeFeast an
// empty legacy reply, and other types a null one. The award closes 600 seconds after the server
// stamp. Since that stamp is read anew on each request, the deadline moves along with the clock
// and is stored nowhere.
constexpr Count secondsLeft = 600;

Json limitAward() {
    // Read once and captured by value below, so the icon and its items close at the same second.
    const Count end = timelib::getServer2010Stamp().seconds + secondsLeft;
    const auto entry = [end](int id) -> Json {
        return {{"id", id},
                {"actBeginTime", 0},
                {"actEndTime", end},
                {"timeDownText", "04月26日00时-04月28日23时"},
                {"redDot", between(0, 1)}};
    };
    return {{"curTime", timelib::getCurrentStamp().seconds},
            {"icoBeginTime", 0},
            {"icoEndTime", end},
            {"delayGetTime", 1},
            {"actItemInfo", rows(gSetting::limitAward().length(), entry)}};
}

Reply activityData(const Json& request) {
    const std::string type = request["ActivityType"].string();
    if (type == "LimitAward") return ok(limitAward());
    if (type == "OfficeFeast") return okLegacy({});
    return reply(nullptr);  // which the pipeline reports as malformed data
}

const Module sendOut("SendOut", {{"SendOut.GetActivityData", activityData}});

}
}
