// Who belongs to a team, in every activity that has teams: one who leads it, those who sit in it and those whom he
// invited, and the one door by which anyone comes in.
//
// A player joins a team by its captain's invitation, by its link where he reads it when a member of the team other
// than he posted it, or, for a team that its captain opened to all, by asking; and only when the team's rules admit
// him: a team of a union takes only its members, one of a server only its players. Its settings are its captain's.
// One who leaves it, or whom its captain sends out, keeps no seat, no room and no invitation of it. Each activity
// keeps its teams as its own screens need them, and asks here who may do what.
#pragma once

#include <optional>

#include "server/feature.hpp"

namespace server::teams {

/// Who a team holds, by their user ids: its captain, none for a team that the others lead and that no player leads;
/// its members, the captain among them; those whom its captain invited; and those whom he sent out, whom no link of
/// the team takes back, only a new invitation of his.
struct Roster {
    std::string captain;
    std::vector<std::string> members;
    std::vector<std::string> invited;
    std::vector<std::string> sentOut;
};

/// Whom a team takes beside those whom it asked: only the members of one union, only the players of one server.
struct Rules {
    std::string unionName;
    std::optional<int> area;
};

/// The way in to a team: its id, the tag of its link in chat and the place of the id among the link's parameters
/// (counted from 1; 0 for a team without a link), whether its captain opened it to all, and its rules.
struct Door {
    std::string teamId;
    std::string_view linkTag;
    std::size_t linkPosition = 0;
    bool isOpen = false;
    Rules rules;
};

/// The calling player's user id, as a roster holds it.
std::string ownId(Call& call);

bool isMember(const Roster& team, std::string_view userId);
/// He leads the team: a team that no player leads has no settings that a player may change.
bool isCaptain(Call& call, const Roster& team);
/// What a change to the team's settings by one who does not lead it is told; none for its captain.
std::optional<std::string_view> notCaptain(Call& call, const Roster& team);

/// The team asked him in: its captain invited him, or one of its members other than he posted its link where he
/// reads. The link of a team that no player leads is the others': one who plays here posts none of it.
bool asksHim(Call& call, const Roster& team, const Door& door);
/// Who posted the team's link that asks him in, as `asksHim` takes it; none where no link does.
std::optional<std::string> linkedBy(Call& call, const Roster& team, const Door& door);
/// What the team's rules tell one whom they do not admit; none for one whom they do.
std::optional<std::string_view> barredBy(Call& call, const Rules& rules);
/// What one who may not come in is told, `notAsked` where the team did not ask him; none for one who may: the rules
/// admit him, and the team is open or asked him.
std::optional<std::string_view> refusalAt(Call& call, const Roster& team, const Door& door, std::string_view notAsked);

/// The roster of a team that keeps it as `captain`, and lists of user ids `members`, `invited` and `sentOut`.
Roster rosterOf(const Json& team);
/// His seat in the team of that room ends, by his leave or, `isSentOut`, by his captain's word: he reads and says
/// nothing more in its room, and its invitation of him, in the team's `invited`, is gone; one sent out is listed in
/// its `sentOut`.
void endSeat(Call& call, Json& team, const std::string& userId, int channel, const std::string& roomId, bool isSentOut);
/// The captain invites him: the team lists him among `invited`, and no more among `sentOut`.
void invite(Json& team, const std::string& userId);

}
