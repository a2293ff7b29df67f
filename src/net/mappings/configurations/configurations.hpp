// What each server configuration writes into the client. One that cannot be read arrives as an empty object, and a
// member that it lacks costs only the writes that need that member.
#pragma once

class Json;

/// One mapping for each local key, under that name.
namespace tFuncMappingCfg {

// unions.cpp
void unionSettingNew(const Json& cfg);
void unionInstanceSettingNew(const Json& cfg);
void UnionDungeonSettingNew(const Json& cfg);
void unionFightSetting(const Json& cfg);
void FamilySetting(const Json& cfg);

// ministers.cpp
void almightMinsiterSetting(const Json& cfg);
void ministerBanishSetting(const Json& cfg);
void ministerOfficeSetting(const Json& cfg);
void kunlunAreaSetting(const Json& cfg);
void swordsmanSetting(const Json& cfg);

// goods.cpp
void productSetting(const Json& cfg);
void medalSetting(const Json& cfg);
void ReikiTreasureSetting(const Json& cfg);
void zombieExchangeSetting(const Json& cfg);
void serritoryCombinationSetting(const Json& cfg);

// court.cpp
void activityPreview(const Json& cfg);
void princeSetting(const Json& cfg);
void crownPrinceFightSetting(const Json& cfg);
void AsgardSetting(const Json& cfg);
void ImperialEdictSetting(const Json& cfg);
void conditionSetting(const Json& cfg);
void visitWorldSetting(const Json& cfg);

// dragon.cpp
void PropsDragonStr(const Json& cfg);

}  // namespace tFuncMappingCfg
