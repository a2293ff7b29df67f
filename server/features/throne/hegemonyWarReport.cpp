// The war report of the week's final: its settled rounds, two a page, each action told as the asker's own or another's.
#include "server/features/throne/contest.hpp"

namespace server::throne {
namespace {

constexpr int roundsPerPage = 2;

/// The war report of the rounds settled so far, newest page first; an earlier page is asked by number.
Json notices(Call& call) {
    if (!hasMaster(call)) return ok({{"current", 0}, {"rows", Json::array()}});
    Json& battle = finalBattle(call);
    advance(call, battle);
    const Json& told = battle["report"];
    const int settled = static_cast<int>(told.size());
    const int pages = (settled + roundsPerPage - 1) / roundsPerPage;
    // A page beyond the rounds is empty.
    const int page = static_cast<int>(wholeWithinOr(call["page"], pages, 1, pages).value_or(0));
    const int seat = mySeat(call, battle);
    Json rows = Json::array();
    for (int round = std::min(page * roundsPerPage, settled); page >= 1 && round > (page - 1) * roundsPerPage;
         --round) {
        const Count settledAt = roundsStart(battle) + (round - 1) * roundSeconds + decisionSeconds;
        // Each action is told as the asker's own or another's.
        Json list = Json::array();
        for (Json action : told[round - 1].items()) {
            if (action.has("tripodId")) action.set("isMe", action["tripodId"] == seat ? 1 : 0).erase("tripodId");
            list.push(std::move(action));
        }
        rows.push({{"round", round}, {"strDate", inServersZone(settledAt, "%Y-%m-%d %H:%M:%S")}, {"noticeList", list}});
    }
    return ok({{"current", page}, {"rows", rows}});
}

const Feature throneWarReport([] { on("Throne.Notices", notices); });

}
}
