// Store sections: what the server has turned on and off, and the red dots. Screens read them through logicMod.
#pragma once

#include <map>
#include <string>

#include "engine/core/json.hpp"
#include "store/section.hpp"

namespace gConfigure {

using Switches = std::map<std::string, int, std::less<>>;

/// The feature switches; empty until the server has sent them.
inline Switches& activityKg() { return field<Switches, activityKg>(); }
inline Switches& versionKg() { return field<Switches, versionKg>(); }

/// Set when the server reports a faulty configuration.
inline int& isUpCfgOpen() { return field<int, isUpCfgOpen>(); }

struct HaremSwitches {
    std::string funBeauty = "-2";  ///< The photo kind that stands for a beauty's private photo.
    bool twinsEffect = false;
};
inline HaremSwitches& switch_() { return section<HaremSwitches>(); }

struct BtnStatus {
    bool showUrl = false;
};
inline BtnStatus& btnStatus() { return section<BtnStatus>(); }

inline int& noticeStatus() { return field<int, noticeStatus>(1); }
inline int& hashStatus() { return field<int, hashStatus>(1); }

/// An object by red-dot key while the switch "gift" is on, else a list of [kind, value].
inline Json& mainRedDot() { return field<Json, mainRedDot>(); }
inline Json& throneRedDot() { return field<Json, throneRedDot>(); }

}  // namespace gConfigure
