// The contest's hub: which tripods are fought today, the contest's winner, the matched servers and the reissued gift.
#include "engine/core/text.hpp"
#include "server/chatRooms.hpp"
#include "server/features/throne/contest.hpp"

namespace server::throne {
namespace {

/// The contest's chat room, on its channel.
constexpr int contestChannel = 20;
constexpr const char* contestRoom = "throne_public";

const Feature throneEntrance([] {
    // The contest's room, which every emperor of the contest reads.
    activityRoom(contestChannel, [](Call&, const std::string& id) { return id == contestRoom; });
    // The hub tells the player what is his: the red dots of what waits for him, and the contest's winner once the
    // week's final is fought, after every tripod of the week has its master. It reissues nothing, for the contest owes
    // nobody what its own claims would not pay.
    on("Throne.Enter", [](Call& call) {
        const Period week = contestWeek(call);
        Json body = {{"activityState", 1},
                     {"strActivityDate", text::cat(inServersZone(week.begin, "%Y.%m.%d"), "-",
                                                   inServersZone(week.end - 1, "%Y.%m.%d"), "(00:00-24:00)")},
                     {"groupingArea", Json::array()},
                     {"isShowPoint", hasRewardWaiting(call) ? 1 : 0},
                     {"isShowAreaRank", true},
                     {"achievementPoint", achievementFlags(call)},
                     {"curFightTripodIdList", fightingToday(call)},
                     {"chatId", contestRoom}};
        for (const int area : matchedAreas) body.edit("groupingArea").push(area);
        if (const std::optional<Json> winner = contestWinner(call)) body.set("resultInfo", *winner);
        return ok(body);
    });
});

}
}
