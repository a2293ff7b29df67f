/*
 * Splits a mark at its underscores into an id and a decoration key, with one reader for both heads
 * and skins.
 */
#include "lib/func/marks.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "lib/common/debugLog.hpp"

namespace func {
namespace {

constexpr std::size_t partsOfFullMark = 5;

bool isZero(const std::string& component) { return text::toNumber(component) == 0.0; }

Mark readMark(std::string_view mark) {
    if (mark.empty()) return {};

    const std::vector<std::string> parts = text::split(mark, "_");
    const Mark plain = {.id = Json(parts.front()).optInteger(), .decorationKey = "default"};
    if (parts.size() == 1 && plain.id) return plain;
    // A wrong number of parts still yields the id, if the first part is a number.
    if (parts.size() != partsOfFullMark) {
        DLog("组件数量有误");
        return plain;
    }
    // "1001_0_0_0_0" has no decoration and ends as "default", just like "1001", while
    // "1008_0_2_0_1" keeps "0_2_0_1".
    if (std::all_of(parts.begin() + 1, parts.end(), isZero)) return plain;
    return {.id = plain.id, .decorationKey = std::string(mark.substr(parts.front().size() + 1))};
}

}

Mark getHeadIdByHeadMark(std::string_view headMark) { return readMark(headMark); }

Mark getSkinIdBySkinMark(std::string_view skinMark) { return readMark(skinMark); }

}
