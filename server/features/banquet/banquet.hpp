// Banquets. Other players hold banquets too, and keep coming to every running one: each update brings guests and
// heat, a co-host invited by the player accepts after a few updates, and disturbances end by the clock. The kinds,
// gifts, events, shops and the other players are in "data/server/banquet.json".
//
// Each of its themes has a file of its own here; this is what they share.
#pragma once

#include <algorithm>

#include "engine/core/dataModules.hpp"
#include "server/chatRooms.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server::banquet {

inline constexpr int familyKind = 1, grandKind = 3;

inline constexpr Count lastMinutesOfSprint = 300, recordDays = 30;

inline constexpr std::size_t noticesInPage = 10, firstNotices = 3, firstLogs = 5;

inline constexpr int otherBanquetsFrom = 101;

/// Outcomes of a question or a disturbance.
inline constexpr int solved = 0, wrong = 1, handled = 0;

inline constexpr int banquetChannel = 27;

inline constexpr std::string_view notSeated = "圣上尚未赴此宴";

const Json& design();

const Json* findIn(const Json& list, std::string_view key, const Json& value);

Json* editIn(Json& list, std::string_view key, const Json& value);

const Json& kindOf(int banquetCfgId);

/// The player as a banquet shows him.
Json guestCard(Call& call);

/// The record of the player of that id who plays here; none for the others, whom no record keeps.
Json* playingRecord(Call& call, const std::string& userId);

std::string myId(Call& call);

/// A guest has taken his seat at a banquet: the holder was visited, and the guest visited him.
void noteSeated(Call& call, const Json& banquet, const Json& guest);

/// The others who dine at the banquets: the world's roster and the cast whom the design names, each in his own area.
Json guests(Call& call);

/// One of the others as the asker's world places him now, among `others`, the guests as `guests` gives them: a
/// banquet keeps whom it seats as the world placed him for the one whose look brought him, and the world's others
/// stand where the asker stands. A player who plays here keeps his own area.
Json placed(const Json& others, Json person);

Json other(Call& call, std::size_t index);

Json& player(Call& call);

Count sprintLeft(Call& call);

/// The co-host seats of a banquet of that configuration: the couple banquet's main seat, the mentor banquet's two
/// secondary seats, and none for the other kinds.
std::vector<Count> coHostSeats(const Json& kind);

/// The seat that a command names, when it is one of the banquet's co-host seats.
std::optional<Count> seatOf(const Json& kind, const Json& asked);

Json newBanquet(Call& call, Count id, int banquetCfgId, const Json& holder, Count minutes);

void addNotice(Json& banquet, Json notice);

/// A royal family banquet belongs to its holder's server: only those of his area see it and sit at it. The other
/// kinds are seen across the servers.
bool isOpenTo(const Json& banquet, const Json& person);

Json& banquets(Call& call);

Json* banquetOf(Call& call, const Json& id);

bool isRunning(Call& call, const Json& banquet);

Json* guestOf(Json& banquet, const std::string& userId);

/// Others keep arriving, and an invited co-host takes his seat after a while.
void liven(Call& call, Json& banquet);

Json banquetFor(Call& call, const Json& banquet);

Json eventInfoFor(const Json& banquet);

Json feast(Call& call, const Json& banquet);

/// Invitations to other players' grand banquets, made the first time they are asked for.
Json& accepts(Call& call);

/// The invitations as they stand, each marked by whether its holder is of his union.
Json acceptRows(Call& call);

/// That id is his own.
bool isMine(Call& call, const Json& userId);

/// The banquet that a command names, where he may see it.
Json* shownBanquet(Call& call);

bool isHolder(Call& call, const Json& banquet);

/// The holder and those at the table: a feast's events are theirs.
bool sitsAt(Call& call, Json& banquet);

/// The holder and the co-hosts of the seats 1 to 3.
bool isMaster(Call& call, Json& banquet);

/// A running banquet whose event the sender may take part in: he holds it or sits at it.
Json* feastOfHis(Call& call, std::string& refusal);

}
