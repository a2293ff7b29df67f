// The rules for upgrading a minister's skin. Skins are named by their server id.
#pragma once

#include "engine/core/json.hpp"
#include "store/award.hpp"

#include <optional>
#include <string>

namespace ministerSkinUpgradeCfg {

struct ClientSkin {
    int ministerId = 0;
    int cSkinId = 0;
    bool operator==(const ClientSkin&) const = default;
};

struct Addition {
    int type = 0;
    double value = 0;
    std::string name;
    bool operator==(const Addition&) const = default;
};

/// The name of a quality, empty when it has none.
std::string getMinisterSkinType(int quality);
std::optional<ClientSkin> getMinisterIdAndCSkinIdOnSSkinId(int sSkinId);
void setSkinLv(int sSkinId, int newLv);
int getSkinLv(int sSkinId);

/// Loads the first generation of rules, which go by quality.
void initCfg(const Json& data);
/// Loads one skin's rules of the second generation: an entry of `skinCfg` in "MinisterDress.GetMinisterDress".
void initUpgradeCfg(const Json& data);

// The generation that the switch "additionalSkin" chooses.
bool judgeIsCanUpgradeSkinNew(int sSkinId);
bool judgeIsMaxLvNew(int sSkinId);
std::optional<AwardTuple> getUpgradeCostNew(int sSkinId);
Addition getAdditionNew(int sSkinId, int lv);

// The first generation.
bool judgeIsCanUpgradeSkin(int sSkinId);
bool judgeIsMaxLv(int sSkinId);
std::optional<AwardTuple> getUpgradeCost(int sSkinId);
Addition getAddition(int sSkinId, int lv);

}  // namespace ministerSkinUpgradeCfg
