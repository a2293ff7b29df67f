// Makes minister records, and maps the reply blocks of the crown prince, of skins and of item limits.
#pragma once

class Json;

namespace gSetting {
struct MinisterSkin;
}

namespace func {

/// Makes the locked record of a minister of the static roster. An existing record is kept, except that its books
/// and its starting skills begin anew.
void initMinisterConfig(int id);

/// Each replaces its whole section.
void mapCrownPrinceInfo(const Json& block);
void mapMinisterDressInfo(const Json& list);
void mappingTreasureLimit(const Json& list);

/// The record of a skin, or that of the default look.
gSetting::MinisterSkin getSettingDressInfo(int ministerId, int skinId);

}  // namespace func
