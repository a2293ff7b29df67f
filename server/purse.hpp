// What a player owns, as far as the stand-in server keeps count: gold, diamonds and items.
// Awards are the wire's lists: [bigType, smallType, attribute, num].
#pragma once

#include "server/feature.hpp"

namespace server {

Json gold(Count num);
Json diamonds(Count num);
Json item(int id, Count num);

/// How many of that award's kind the player has; kinds that are not counted never run out.
Count owned(Call& call, const Json& award);
/// Gives the list back, for the reply.
Json grant(Call& call, const Json& awards);
/// One award or a list of them. False, and nothing is taken, when the player has too little of any.
bool pay(Call& call, const Json& cost);

}
