// The contest board of the cross-server union expedition.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Answers three contest commands, each carrying the same block of game data, whose recovery time
// is counted from the moment of the call. Entering adds the stored board and leaders.
constexpr Count recoveryOnEntry = 360, recoveryAfterAction = 10;

// `vitalityRecoverCd` is a point in time and not a duration: entering puts it 360 seconds ahead,
// the other two commands 10. Without a `rankList` the block carries an empty list.
Reply withGameUpdate(Json body, Count secondsToRecovery, const Json& rankList = Json::array()) {
    return ok(body.set("gameUpdateData", {{"rankList", rankList},
                                          {"todayRankLimit", 10},
                                          {"vitality", 30},
                                          {"vitalityRecoverCd", now() + secondsToRecovery},
                                          {"todayAutoRecoveryNum", 2}}));
}

Reply enterGame() {
    return withGameUpdate(sample("CrossAnabasis", "#board"), recoveryOnEntry, sample("CrossAnabasis", "#leaders"));
}

Reply attack() { return withGameUpdate(sample("CrossAnabasis", "#attack"), recoveryAfterAction); }

// The reply has no fields of its own, only the game data.
Reply useVitalityItem() { return withGameUpdate(Json::object(), recoveryAfterAction); }

const Module crossAnabasis("CrossAnabasis", {{"CrossAnabasis.EnterGame", enterGame},
                                             {"CrossAnabasis.Attack", attack},
                                             {"CrossAnabasis.UseVitalityItem", useVitalityItem}});

}
}
