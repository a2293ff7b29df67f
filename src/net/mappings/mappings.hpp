// Copies the replies of particular commands into the data store. The pipeline runs these on success, after the
// shared blocks and before the caller's callback. What a reply lacks is left out; the rest is still mapped.
#pragma once

#include "engine/core/json.hpp"

namespace mappings {

// ---- Logging in

/// What the login and a purchase tell of the player's recharges: the tiers whose first purchase is made (`debut`),
/// the total recharged (`rechargeValue`) and the VIP level (`curVipLv`). Each one that is missing stays as it was.
void mapRechargeStanding(const Json& body);

/// "Old.BeforeEnter": the clock and the role. Adds `roleHeadID` to the body, for the caller to see.
void mappingTable_UserInfoNew(Json& body);
/// "Old.BeforeEnter": the short list of beauties.
void mappingTable_harem(const Json& body);
/// "Old.BeforeEnter" and "Treasure.Enter": items, titles, medals and fragments.
void mappingTable_treasure(const Json& body);
/// "Old.BeforeEnter".
void mappingTable_Bless(const Json& blessList);
/// "Old.GetSwitch".
void mappintTable_kg(const Json& body);
/// "Old.Enter": activity windows, progress and the state of many features.
void mappingTable_newServerEnter(const Json& reply);
/// "SendOut.Enter": the shared configuration.
void mappingTable_configure(const Json& reply);

// ---- Entering a screen

/// "HouGong.EnterRespone".
void mappingTable_haremFunAndRite(const Json& body);
/// "ThroneRoom.Enter".
void mappingTable_throne(const Json& body);
/// "RedDot.NewRedDotEnter": the scrolling notices.
void updateMarquee(const Json& reply);
/// "Old.GetUserPower".
void updateServerStrength(const Json& reply);

// ---- The numeric commands, whose fields stand beside `Stat`

/// "4003".
void mappingTable_lookFor(const Json& reply);
/// "4007".
void mappingTable_map_newWar(const Json& reply);
/// "4008".
void mappingTable_foreignOffice(const Json& reply);
/// "4010".
void mappingTable_activity(const Json& reply);
/// "4109_New".
void mappingTable_giftPackege(const Json& reply);
/// "4200".
void mappingTable_marriage(const Json& reply);

}  // namespace mappings
