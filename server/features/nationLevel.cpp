// The nation level of the main task screen: a nation task that raises it, and a daily reward that grows with it. The
// level is his record's `countryLv` of "Old.Enter"; what he has done of both comes back in his tutorial record there,
// which his client writes as it likes, so that its buttons show what this record holds.
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int firstLevel = 1;

Json& progress(Call& call) { return call.state("progress"); }
int levelOf(Call& call) { return progress(call)["countryLv"].integer(firstLevel); }

Json& nation(Call& call) { return call.state("nationLevel", {{"taskDone", false}, {"daily", Json::object()}}); }
Json& dailyOfToday(Call& call) { return countsOfDay(nation(call).edit("daily"), call.world.now()); }
bool isDailyClaimed(Call& call) { return dailyOfToday(call)["claimed"].boolean(); }

/// The task is to pacify the border: the first point of the campaign taken.
bool isBorderTaken(Call& call) { return call.player()["campaign"]["currentfight"].integer(firstLevel) > 1; }

Json finishTask(Call& call) {
    if (nation(call)["taskDone"].boolean()) return refuse("国家任务已完成");
    if (!isBorderTaken(call)) return refuse("请先出征平定边关");
    nation(call).set("taskDone", true);
    progress(call).set("countryLv", levelOf(call) + 1);
    return ok({{"awards", grant(call, {gold(200), silver(5'000)})}, {"countryLv", levelOf(call)}});
}

Json claimDaily(Call& call) {
    if (isDailyClaimed(call)) return refuse("今日奖励已领取");
    dailyOfToday(call).set("claimed", true);
    const Count level = levelOf(call);
    return ok({{"awards", grant(call, {gold(50 * level), silver(1'000 * level)})}, {"countryLv", level}});
}

/// A tutorial record of no guides (0) has no buttons to tell.
void tellWhatIsDone(Call& call, Json& body) {
    if (!body["NoviceGuide"].isObject()) return;
    Json& record = body.edit("NoviceGuide");
    record.set("isFinishTask", nation(call)["taskDone"].boolean());
    record.set("isGetDaily", isDailyClaimed(call));
}

const Feature nationLevel([] {
    on("NationLevel.FinishTask", finishTask);
    on("NationLevel.GetDaily", claimDaily);
    extend("Old.Enter", tellWhatIsDone);
});

}
}
