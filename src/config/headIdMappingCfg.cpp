/*
 * Holds tables keyed by head id and translates the other way, from a beauty or a minister's look
 * to the head. Each translation walks through a table and takes the first head whose row equals
 * the wanted one. The mark functions build on this: they split a skin mark, translate its id and
 * put the decorations back.
 */
#include "config/headIdMappingCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "lib/common/debugLog.hpp"
#include "store/settings/minister.hpp"

namespace headIdMappingCfg {
namespace {

MinisterLook readLook(const Json& pair) { return {pair.nth(1).integer(), pair.nth(2).integer()}; }

std::vector<int> readKeys(const Json& rows) {
    std::vector<int> keys;
    for (const auto& [key, row] : rows.byId()) keys.push_back(key);
    return keys;
}

template <class Row>
std::optional<int> headIdOf(const IdTable<Row>& heads, const Row& wanted) {
    for (const auto& [headId, row] : heads)
        if (row == wanted) return headId;
    return std::nullopt;
}

struct Tables {
    const Json& data = dataModule("config/headIdMappingCfg");
    IdTable<int> beauty = readIntegerTable(data["beauty"]);
    IdTable<MinisterLook> minister = readIdTable(data["minister"], readLook);
    std::vector<int> other = readKeys(data["other"]);
};
ModuleState<Tables> state{"config.headIdMappingCfg", Until::restart};

}

const IdTable<int>& beauty() { return state->beauty; }
const IdTable<MinisterLook>& minister() { return state->minister; }
const std::vector<int>& other() { return state->other; }

int beautyIdtranslateHeadId(int beautyId) {
    if (beautyId > 0) return headIdOf(beauty(), beautyId).value_or(0);
    DLog("未找到妃子id");
    return 0;
}

int ministerIdAndSkinIdTranHeadId(int ministerId, int skinId) {
    // The default has to replace 0 before the search, because the look is compared as a whole,
    // minister and skin together.
    if (skinId == 0) skinId = gSetting::defaultOwnSpineSkinMinisterCfg().get(ministerId);
    return headIdOf(minister(), {ministerId, skinId}).value_or(ministerId);
}

std::string ministerIdAndSkinMarkTranHeadMark(int ministerId, std::string_view skinMark) {
    // A bare "12" becomes "12_0_0_0_0", which splits into skin id 12 and decorations "0_0_0_0". A
    // mark such as "12_3_0_0_0" is used as it is.
    const std::string mark = text::cat(skinMark, text::toNumber(skinMark) ? "_0_0_0_0" : "");
    const std::size_t idEnd = mark.find('_');
    const int skinId = Json(mark.substr(0, idEnd)).integer();
    // Text that is not a number and has no underscore leaves no decorations, and the result then
    // ends in an underscore.
    const std::string decorations = idEnd == std::string::npos ? "" : mark.substr(idEnd + 1);
    return text::cat(ministerIdAndSkinIdTranHeadId(ministerId, skinId), "_", decorations);
}

std::string ministerIdAndSkinMarkTranHeadMark(int ministerId, int skinId) {
    return ministerIdAndSkinMarkTranHeadMark(ministerId, text::cat(skinId));
}

}
