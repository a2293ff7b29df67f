// The two-player treasure appraisal. The player's team, its stand-in teammates and applicants, friends and
// invitations are kept per player; the activity's days, the chapters and the shop are in
// "data/server/doubleAppraisal.json".
//
// Each of its themes has a file of its own here; this is what they share.
#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/dataModules.hpp"
#include "engine/core/storedReplies.hpp"
#include "engine/core/text.hpp"
#include "server/chatRooms.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"
#include "server/teams.hpp"

namespace server::appraisal {

inline constexpr int keyItem = 303;

inline constexpr int unopened = 2, onSale = 1;

inline constexpr int teamChannel = 23, unionChannel = 2;

const Json& design();

/// What he holds of the round that holds now: each round begins him afresh, with no team, score or claim of the last.
Json& game(Call& call);

/// The lucky pool opens at the same minute of every day of the servers' zone.
Count luckPoolBeginsOn(Call&);

/// The VIP card that his team found today, {`at`, `pos`}: it admits the team to this day's lucky pool only, and a
/// reveal finds one only before the card's daily time. Null when the team holds none of today.
const Json& vipCardOfToday(Call& call);
bool holdsVipCard(Call& call);
/// Whether a reveal at this moment may find the VIP card: before its daily time, in minutes after midnight.
bool isVipCardTime(Call& call);

bool inRewardPeriod(Call& call);

Json self(Call& call, bool isCaptain);

Json standIn(const Json& row, bool isCaptain);

Json& team(Call& call);

bool hasTeam(Call& call);

/// The team's members, the player's own entry with the boxes that he has revealed on the board.
Json membersOf(Call& call);

Json teamFields(Call& call);

Json merged(Json body, const Json& more);

/// A lone captain who opened his team to all is joined at once by one of the others.
void letTeammateIn(Call& call);

/// Who his team holds, as every team of the world is asked about: its captain, when a player leads it, and its
/// members. A team that the others lead has no captain of the world's players.
teams::Roster rosterOf(const Json& team);
/// What a change to his team's settings is told when he does not lead it; none for its captain.
std::optional<std::string_view> notHisToChange(Call& call);

void makeTeam(Call& call, std::string name, bool isCaptain, const Json& captain, const Json& teamId);

Json applicantsOf(Call& call);

bool isApplied(Call& call);

const Json* openTeam(const Json& id);

void joinOpenTeam(Call& call, const Json& row);

Count myRankOf(Call& call);

/// The whole sets of a suit's gems, which are items, that the player holds: what its achievements count.
Count setsOf(Call& call, const Json& suit);

/// His rank reward waits, or an achievement of a suit that he has reached and not claimed.
bool hasRewardWaiting(Call& call);

/// A box that he bought waits to be opened, or his partner's shared keys to be taken.
bool hasGiftWaiting(Call& call);

}
