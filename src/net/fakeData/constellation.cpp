// The twelve stars of the constellation privileges. A change shows in its own reply only.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Replies to the star commands with a stored board, changed for the star named in the request.
// Each handler starts from a fresh sample, so no change carries over to the next call. Replies are
// held back by a fixed delay, as a server's would be.
constexpr Millis responseTime = 200;

Json freshBoard() { return sample("Constellation", "#board"); }

Json boardWithMyStar(const Json& starId) { return freshBoard().set("myStarId", starId); }

/// An id that names no star marks nothing.
Json marked(Json board, const Json& starId) {
    // `board` is the function's own copy, so the edits reach only the reply that is being built.
    for (Json& star : board.edit("starPrivileges").editItems()) {
        if (star["starId"] != starId) continue;
        star.edit("stageInfoList").merge({{"opState", 0}, {"headId", 1002}, {"privilege", "测试一下"}});
    }
    return board;
}

Reply boardReply(const Json& board) { return ok({{"starInfo", board}}).after(responseTime); }

Reply choose(const Json& request) { return boardReply(marked(freshBoard(), request["starId"])); }

// Marks the star as `choose` does and also makes it the player's own; `regress` sets the player's
// star without marking it.
Reply updateStar(const Json& request) {
    return boardReply(marked(boardWithMyStar(request["starId"]), request["starId"]));
}

Reply regress(const Json& request) { return boardReply(boardWithMyStar(request["starId"])); }

Reply confirmPrivilege(const Json& request) {
    constexpr int managedStarOnly = 1;
    // An `opType` of 1 picks the sample for the managed star; any other value picks the one for
    // both.
    const auto chosen = request["opType"] == Json(managedStarOnly) ? "#managedStarChosen" : "#bothChosen";
    return replyIn("#live", {{"Body", sample("Constellation", chosen)}}).after(responseTime);
}

const Module constellation("Constellation", {{"Constellation.Choose", choose},
                                             {"Constellation.UpdateStar", updateStar},
                                             {"Constellation.Regress", regress},
                                             {"Constellation.ConfirmPrivilege", confirmPrivilege}});

}
}
