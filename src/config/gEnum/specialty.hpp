// A minister's specialty.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gEnum {

/// Bits 1, 2, 4 and 8 are the attributes covered; 16 marks a pair and 32 the peerless.
enum class MinisterSpecialtyEnum {
    BUSINESS = 1,
    AGRICULTURE = 2,
    POLITICS = 4,
    MILITARY = 8,
    BUSINESS_AGRICULTURE = 19,
    BUSINESS_POLITICS = 21,
    BUSINESS_MILITARY = 25,
    AGRICULTURE_POLITICS = 22,
    AGRICULTURE_MILITARY = 26,
    POLITICS_MILITARY = 28,
    BALANCED = 15,
    PEERLESS = 47,
};

struct SpecialtyInfo {
    std::string str;
    /// The attributes covered, from 1 (business) to 4 (military).
    std::vector<int> combination;
    /// The single specialties that this one is made of.
    std::vector<MinisterSpecialtyEnum> baseElement;
};

/// The specialty that a server's code stands for; none for an unknown code.
std::optional<MinisterSpecialtyEnum> specialtyOfCode(int code);
/// The specialty whose display text is exactly this one, as the static minister table gives it.
std::optional<MinisterSpecialtyEnum> specialtyOfText(std::string_view text);

/// An unknown specialty has an empty text and empty lists.
SpecialtyInfo MinisterSpecialtyInfo(MinisterSpecialtyEnum specialty);

}  // namespace gEnum
