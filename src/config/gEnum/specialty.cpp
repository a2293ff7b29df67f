#include "config/gEnum/specialty.hpp"

#include <string_view>

namespace gEnum {
namespace {

using enum MinisterSpecialtyEnum;

constexpr MinisterSpecialtyEnum singleSpecialties[] = {BUSINESS, AGRICULTURE, POLITICS, MILITARY};

std::string_view displayText(MinisterSpecialtyEnum specialty) {
    switch (specialty) {
        case BUSINESS: return "商业";
        case AGRICULTURE: return "农业";
        case POLITICS: return "政治";
        case MILITARY: return "军事";
        case BUSINESS_AGRICULTURE: return "商、农";
        case BUSINESS_POLITICS: return "商、政";
        case BUSINESS_MILITARY: return "商、军";
        case AGRICULTURE_POLITICS: return "农、政";
        case AGRICULTURE_MILITARY: return "农、军";
        case POLITICS_MILITARY: return "政、军";
        case BALANCED: return "平衡";
        case PEERLESS: return "无双";
    }
    return {};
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

SpecialtyInfo MinisterSpecialtyInfo(MinisterSpecialtyEnum specialty) {
    SpecialtyInfo info;
    info.str = displayText(specialty);
    if (info.str.empty()) return info;

    int attribute = 0;
    for (const MinisterSpecialtyEnum single : singleSpecialties) {
        ++attribute;
        if (!covers(specialty, single)) continue;
        info.combination.push_back(attribute);
        info.baseElement.push_back(single);
    }
    return info;
}

}  // namespace gEnum
