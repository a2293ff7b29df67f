/*
 * Turns a specialty's number or display text into the enum value, and breaks a value down into the
 * single attributes it covers. The text table also decides which values exist: both lookups and
 * the breakdown turn away whatever it does not list, so a new enumerator needs a row there.
 */
#include "config/gEnum/specialty.hpp"

#include "engine/core/search.hpp"

namespace gEnum {
namespace {

using enum MinisterSpecialtyEnum;

// The order gives the attribute numbers, 1 for the first to 4 for the last, so it must not change.
constexpr MinisterSpecialtyEnum singleSpecialties[] = {BUSINESS, AGRICULTURE, POLITICS, MILITARY};

struct Named {
    MinisterSpecialtyEnum specialty;
    std::string_view text;
};
constexpr Named specialties[] = {
    {BUSINESS, "商业"},
    {AGRICULTURE, "农业"},
    {POLITICS, "政治"},
    {MILITARY, "军事"},
    {BUSINESS_AGRICULTURE, "商、农"},
    {BUSINESS_POLITICS, "商、政"},
    {BUSINESS_MILITARY, "商、军"},
    {AGRICULTURE_POLITICS, "农、政"},
    {AGRICULTURE_MILITARY, "农、军"},
    {POLITICS_MILITARY, "政、军"},
    {BALANCED, "平衡"},
    {PEERLESS, "无双"},
};

std::string_view displayText(MinisterSpecialtyEnum specialty) {
    const Named* named = findBy(specialties, &Named::specialty, specialty);
    return named ? named->text : "";
}

bool covers(MinisterSpecialtyEnum specialty, MinisterSpecialtyEnum single) {
    return (static_cast<int>(specialty) & static_cast<int>(single)) != 0;
}

}  // namespace

std::optional<MinisterSpecialtyEnum> specialtyOfCode(int code) {
    const auto specialty = static_cast<MinisterSpecialtyEnum>(code);
    if (displayText(specialty).empty()) return std::nullopt;
    return specialty;
}

std::optional<MinisterSpecialtyEnum> specialtyOfText(std::string_view text) {
    const Named* named = findBy(specialties, &Named::text, text);
    return named ? std::optional{named->specialty} : std::nullopt;
}

SpecialtyInfo MinisterSpecialtyInfo(MinisterSpecialtyEnum specialty) {
    SpecialtyInfo info;
    info.str = displayText(specialty);
    if (info.str.empty()) return info;

    int attribute = 0;
    // Bit tests pick the parts: 21 is 16 + 4 + 1, so BUSINESS_POLITICS gives attributes 1 and 3,
    // and the 16 matches no single specialty.
    for (const MinisterSpecialtyEnum single : singleSpecialties) {
        ++attribute;
        if (!covers(specialty, single)) continue;
        info.combination.push_back(attribute);
        info.baseElement.push_back(single);
    }
    return info;
}

}  // namespace gEnum
