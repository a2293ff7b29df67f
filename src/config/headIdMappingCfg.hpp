// Which beauty, or which minister in which skin, a head id shows.
#pragma once

#include "store/idTable.hpp"

namespace headIdMappingCfg {

struct MinisterLook {
    int ministerId = 0;
    int skinId = 0;

    bool operator==(const MinisterLook&) const = default;
};

/// Head id to beauty id.
const IdTable<int>& beauty();
/// By head id, the looks that have a head of their own.
const IdTable<MinisterLook>& minister();
/// The remaining head ids.
const std::vector<int>& other();

/// 0 for a beauty without a head.
int beautyIdtranslateHeadId(int beautyId);
/// Skin 0 is the skin that the minister owns from the start, if any. A look without a head gives the minister id.
int ministerIdAndSkinIdTranHeadId(int ministerId, int skinId = 0);
/// The skin's decorations carry over to the head mark; a bare skin id has four zeros.
std::string ministerIdAndSkinMarkTranHeadMark(int ministerId, std::string_view skinMark);
std::string ministerIdAndSkinMarkTranHeadMark(int ministerId, int skinId);

}
