/*
 * Reads an area id as a number whose range and decimal digits give the platform, the number shown
 * and the merges. `numToArea` does the decoding, and the zone checks and the built names rest on
 * it or on the same ranges. A name from the route data wins over a built one. Zone checks without
 * an id ask about the current area.
 */
#include "lib/func/areas.hpp"

#include "config/areaCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/display/image.hpp"
#include "launch/rt.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/routeRtUtils.hpp"
#include "store/role.hpp"

namespace func {
namespace {

/// Both ends included.
struct IdRange {
    int first;
    int last;

    constexpr bool holds(int areaId) const { return areaId >= first && areaId <= last; }
};

constexpr IdRange classicIds{1, 1000};
constexpr IdRange xuanyuanIds{1001, 4999};
constexpr IdRange chaosIds{5001, 8999};
/// The block above the chaos zones is not one of them, but is numbered and named like them.
constexpr IdRange chaosNamedIds{5001, 9999};
constexpr IdRange fiveDigitIds{10'000, 99'999};
// Lies inside `fiveDigitIds`, so it has to be tested first.
constexpr IdRange returningIds{70'000, 79'999};
constexpr IdRange mergedIds{100'000, 899'999};
constexpr IdRange rebornIds{900'000, 999'999};
constexpr IdRange sevenDigitIds{1'000'000, 9'999'999};

constexpr int rebornPlatform = 9;
constexpr int highestBadgeGrade = 3;

// Looked up before the ranges, which would read some of these ids differently: by its range 888
// would be platform 9, not 4.
constexpr std::pair<int, Area> irregularAreas[] = {{0, {0, 1}}, {888, {4, 88}}, {5000, {50, 0}}, {8888, {1, 88}}};

/// `count` digits from the `first` on, counted from 1 at the left.
int digitsOf(int areaId, int first, int count = 1) {
    // `digitsOf(123456, 2, 2)` gives 23. The id needs at least `first` digits, or the conversion
    // throws.
    return std::stoi(std::to_string(areaId).substr(first - 1, count));
}

int orCurrent(std::optional<int> areaId) { return areaId ? *areaId : routeRtUtils::getCurAreaId(); }

// A Xuanyuan zone tries its own table of names first and then falls through to the general area
// data. A name there counts only if its entry is marked to be shown.
std::optional<std::string> nameInRoute(int areaId) {
    if (isXuanyuanZone(areaId)) {
        if (const std::string* name = lookUp(routeRtUtils::getRouteAreaNameCfg(), areaId)) return *name;
    }
    if (!routeRtUtils::getRouteIdByAreaType(areaId)) return std::nullopt;
    const Json& entry = routeRtUtils::getAreaDataByAreaType(areaId);
    return entry["isShowName"].isTruthy() ? entry["name"].optString() : std::nullopt;
}

std::string wordOfUnmerged(int areaId, int platformType) {
    if (xuanyuanIds.holds(areaId)) return areaCfg::xuanyuanAreaName();
    if (chaosNamedIds.holds(areaId)) return areaCfg::hundunAreaName();
    if (returningIds.holds(areaId)) return areaCfg::returningAreaName();
    return rt->isHarmony ? "" : areaCfg::tNormalAreaName(platformType);
}

}

Area numToArea(int areaId) {
    for (const auto& [id, area] : irregularAreas) {
        if (id == areaId) return area;
    }
    if (areaId < 0) return {};
    // Taking 1 off before the division keeps 100 on platform 1 and lets 101 begin platform 2.
    if (classicIds.holds(areaId)) return {(areaId - 1) / 100 + 1, areaId % 100};

    const int firstDigit = digitsOf(areaId, 1);
    if (xuanyuanIds.holds(areaId)) return {firstDigit, areaId % 100};
    // First digits 5 to 9 become platforms 1 to 5: 7012 gives {3, 12}.
    if (chaosNamedIds.holds(areaId)) return {firstDigit - 4, areaId % 100};
    // 71,234 gives {7, 34, 2}; the five-digit rule below would make it {7, 1234}.
    if (returningIds.holds(areaId)) return {firstDigit, areaId % 100, digitsOf(areaId, 3)};
    if (fiveDigitIds.holds(areaId)) return {firstDigit, areaId % 10'000};
    // The second and third digits count the merges: 512,034 gives {5, 34, 12}.
    if (mergedIds.holds(areaId)) return {firstDigit, areaId % 1000, digitsOf(areaId, 2, 2)};
    if (rebornIds.holds(areaId)) return {firstDigit, areaId % 1000};
    // 2,003,045 gives {2, 45, 3}. Besides seven-digit ids only longer ones get this far, as the
    // ranges above leave no gap, so a fourth digit is always there. The longer ones get platform
    // 0.
    return {sevenDigitIds.holds(areaId) ? firstDigit : 0, areaId % 1000, digitsOf(areaId, 4)};
}

std::string createAreaTxt(int areaId, AreaText form) {
    // The route's name is returned whole for either form, with no number or "区" added.
    if (auto name = nameInRoute(areaId)) return *name;

    const auto [platformType, number, combineTimes] = numToArea(areaId);
    if (form == AreaText::wordOnly) {
        return combineTimes > 0 ? areaCfg::tNormalAreaName(platformType) : wordOfUnmerged(areaId, platformType);
    }
    const std::string word =
        combineTimes > 0 ? areaCfg::tCombineAreaName(platformType, combineTimes) : wordOfUnmerged(areaId, platformType);
    return text::cat(word, number, "区");
}

bool isXuanyuanZone(std::optional<int> areaId) { return xuanyuanIds.holds(orCurrent(areaId)); }
bool isChaosZone(std::optional<int> areaId) { return chaosIds.holds(orCurrent(areaId)); }
bool isReturningZone(std::optional<int> areaId) { return returningIds.holds(orCurrent(areaId)); }
// Goes by the platform and not by `rebornIds`, so the merged id 9,001,005 counts as well.
bool isRebornZone(std::optional<int> areaId) { return numToArea(orCurrent(areaId)).platformType == rebornPlatform; }
bool isCannotRegisterArea(std::optional<int> areaId) { return isRebornZone(areaId) || isXuanyuanZone(areaId); }

bool isOpenRebornZoneSystem() { return isRebornZone() || gConfigure::isEnteredRebornZone(); }
bool isOpenXuanyuanZoneSystem() { return isXuanyuanZone() || gConfigure::isEnteredXuanyuanZone(); }

// The grade is the second digit of the id: 1203 has grade 2, while 1001 has grade 0, the same as
// an id outside these zones.
int getXuanyuanGrade(int areaId) { return isXuanyuanZone(areaId) ? digitsOf(areaId, 2) : 0; }

bool canCreateXuanyuanAreaIcon(int areaId) { return getXuanyuanGrade(areaId) > 0; }

std::optional<std::string> getXuanyuanAreaIconPath(int grade) {
    // Grades can go up to 9 by their digit, but pictures are named only for 1 to 3.
    if (grade < 1 || grade > highestBadgeGrade || !logicMod::isKgOn("xuanyuanArea9_5")) return std::nullopt;
    return text::cat("assets/unpack/box_new/area_grade_", grade, ".png");
}

Group createXuanyuanAreaIcon(Group parent, int grade) {
    const Group badge = display::newGroup(parent).setAnchorChildren();
    if (const auto path = getXuanyuanAreaIconPath(grade)) display::newImage(badge, *path);
    return badge;
}

std::string getMyCatastropheCombineName(CombineNameOptions options) {
    constexpr const char* namesByPlatform[] = {"洪荒", "大荒", "混沌"};
    const auto* name = nth(namesByPlatform, numToArea(routeRtUtils::getCurAreaId()).platformType);
    return name ? text::cat(*name, options.isShortName ? "" : "区") : "";
}

}
