// What an area id tells about a game server: its platform, number, merges and zone kind, and the name shown for it.
#pragma once

#include <optional>
#include <string>

class Group;

namespace func {

struct Area {
    int platformType = 0;
    int showAreaNum = 0;
    /// 0 for a server that was never merged.
    int combineTimes = 0;

    bool operator==(const Area&) const = default;
};

Area numToArea(int areaId);

enum class AreaText { full, wordOnly };

/// "天命5区". A name that the route document gives comes first.
std::string createAreaTxt(int areaId, AreaText form = AreaText::full);

// Without an id these ask about the current area.
bool isXuanyuanZone(std::optional<int> areaId = {});
bool isChaosZone(std::optional<int> areaId = {});
bool isReturningZone(std::optional<int> areaId = {});
bool isRebornZone(std::optional<int> areaId = {});
bool isCannotRegisterArea(std::optional<int> areaId = {});

/// Whether the player is in such a zone or has entered one, which opens its features.
bool isOpenRebornZoneSystem();
bool isOpenXuanyuanZoneSystem();

/// 0 outside the Xuanyuan zones.
int getXuanyuanGrade(int areaId);
bool canCreateXuanyuanAreaIcon(int areaId);
/// The picture of a grade's badge; none when the grade has no badge or badges are switched off.
std::optional<std::string> getXuanyuanAreaIconPath(int grade);
/// The badge, anchored as one; an empty group where there is no picture.
Group createXuanyuanAreaIcon(Group parent, int grade);

struct CombineNameOptions {
    bool isShortName = false;
};

/// The chaos zones that the current area falls into in the catastrophe: "洪荒区". Empty for other platforms.
std::string getMyCatastropheCombineName(CombineNameOptions options = {});

}
