// The parties held by imperial edict.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

Json unionParty(int partyType) {
    // The end is set relative to the clock, so the party is still running whenever the reply is
    // built.
    return {{"isUnionMember", true},   {"partyType", partyType}, {"partyId", "1"}, {"headId", 1001},
            {"userId", sampleGuid()},  {"name", "慕容景"},       {"attendNum", 3}, {"inviteAttendNum", 2},
            {"endStamp", now() + 100}, {"isJoin", false}};
}

Reply enterMain() {
    // The one party in the list that the player has joined. It takes the rest from
    // `unionParty(1)`, but ends after 20 instead of 100, and so runs out before the other two.
    const Json joined = with(
        unionParty(1), {{"isUnionMember", false}, {"endStamp", now() + 20}, {"inviteAttendNum", 0}, {"isJoin", true}});
    // The player's own party ends first, after 5, so the ends in one reply are staggered: 5, 20
    // and 100 from now.
    return ok({{"parties", {{"unionList", {joined, unionParty(2), unionParty(3)}}}},
               {"myPartyInfo", {{"endStamp", now() + 5}}},
               {"invitedRedPoint", true}});
}

Json partyInfo() {
    return {{"partyType", 11},
            {"partyId", "1"},
            {"headMark", 6146},
            {"name", "慕容景"},
            {"endStamp", now() + 10},
            {"inviteAttendNum", 1},
            {"attendNum", 1},
            {"isJoin", false},
            {"talkContent", "奉旨设宴，恭候诸位。"},
            {"privateType", 1},
            {"inviteNames", Json::array({"顾清辞"})}};
}

// Answers opening a party, joining one and accepting an invitation alike: all three return the
// same party with one reward. `visit` returns that party without rewards and with `isInvited`
// instead.
Reply attend() { return ok({{"partyInfo", partyInfo()}, {"rewards", Json::array({item(1)})}}); }

Reply visit() { return ok({{"partyInfo", partyInfo()}, {"isInvited", false}}); }

const Module imperialEdict("ImperialEdict", {{"ImperialEdict.EnterMain", enterMain},
                                             {"ImperialEdict.OpenParty", attend},
                                             {"ImperialEdict.GoParty", visit},
                                             {"ImperialEdict.JoinParty", attend},
                                             {"ImperialEdict.AcceptInvite", attend}});

}
}
