// What a player owns, as far as the stand-in server keeps count: resources, items, beauties, ministers, medals.
// Awards are the wire's lists: [bigType, smallType, attribute, num].
//
// Every feature gives along one road, `grant`, and puts in its reply what that returned, never a list of its own: what
// a reply names as given is then always what the player's record holds after his next login.
#pragma once

#include "server/feature.hpp"

namespace server {

Json gold(Count num);
Json diamonds(Count num);
Json item(int id, Count num);
Json silver(Count num);
/// Levels of an owned minister, whose gains in attributes raise the empire's strength.
Json ministerLevels(int ministerId, Count num);
/// A title as an award among others: drawn as its square icon, not as the plaque that stands beside a name.
Json title(int id);

/// Of a list of rank bands, {firstRank, lastRank, award}, the one that holds the rank; null when none does.
Json bandOf(const Json& bands, Count rank);

/// How many of that award's kind the player has; kinds that are not counted never run out.
Count owned(Call& call, const Json& award);
/// How many of that award's kind the player's record holds, counted or not.
Count held(Call& call, const Json& award);
/// Adds one award or a list of them to the player's record, notes them in `Call::given`, and gives them back as they
/// came, for the reply.
Json grant(Call& call, const Json& awards);
/// Before anything changes his strength: keeps, the first time in a round of the strength race and in a week, the
/// strength with which he began it, from which the races count his rise.
void keepStrengthOfRound(Call& call);
/// Adds a minister at level 1 to the player's own, whose attributes raise the empire's strength, and gives back his
/// record; nothing when he is owned already or unknown.
std::optional<Json> recruitMinister(Call& call, int ministerId);
/// One award or a list of them. False, and nothing is taken, when the player has too little of any.
bool pay(Call& call, const Json& cost);

/// The price of a recharge of diamonds that an order names: one of the prices of the recharge list, whose screen sells
/// the diamonds; nothing for any other, which buys nothing.
std::optional<Count> diamondPrice(const Call& call);

/// The gift packs of a product delivered to the asker and counted against a limit of `limitType`: those of the
/// servers' day for a daily limit (2), else all of them.
Count packsDelivered(Call& call, const std::string& productId, int limitType);

}
