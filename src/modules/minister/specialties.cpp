/*
 * Answers what a minister's specialty covers and what his spirit adds, writes skill effects as
 * text, and works out the empire's percentages. Specialty and spirit lookups start from the
 * minister's record, and the crown prince uses the same path under firstCrownPrinceId. The
 * empire's percentages instead join a progress table with its level rows, once for each kind.
 */
#include "modules/minister/specialties.hpp"

#include <algorithm>

#include "config/gEnum/ministerSkill.hpp"
#include "engine/core/text.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/minister/ministerMod.hpp"
#include "store/union.hpp"

namespace ministerMod {
namespace {

// Indexed by attribute, so the keys must stay in attribute order.
constexpr PerAttribute<std::string_view> spiritKeys{"attributeBusiness", "attributeAgriculture", "attributePolitics",
                                                    "attributeMilitary"};
/// The union's miracles and the king's strengths are numbered like the attributes, and then this one.
constexpr int powerKind = 5;

// An unknown specialty gives an empty description, so the callers below need no check of their
// own.
gEnum::SpecialtyInfo specialtyInfoOf(int id) {
    const auto specialty = getMinisterSpecialtyEnum(id);
    return specialty ? gEnum::MinisterSpecialtyInfo(*specialty) : gEnum::SpecialtyInfo{};
}

// A missing record or key counts as 0. The "spirit" switch is not consulted here; a caller that
// depends on it has to test it.
double spiritBonus(int id, std::string_view key) {
    const MinisterRecord* record = getMinisterData(id);
    return record ? valueOr(record->spiritAdd, key) : 0;
}

/// The level rows begin at level 0.
double percentAtLevel(const auto& progress, const auto& levelRows, int kind) {
    // nth counts from 1, hence the added 1: level 0 reads the first row and level 3 the fourth. A
    // level beyond the rows gives 0.
    const auto* row = nth(levelRows, Count{valueOr(progress, kind).lv} + 1);
    return row ? row->addPercent : 0;
}

double miraclePercent(int kind) {
    return percentAtLevel(gConfigure::miracleBuildData(), gConfigure::unionMiraclesContributeCfg(), kind);
}

double kingStrengthPercent(int kind) {
    return percentAtLevel(gConfigure::kingStrengthData(), gConfigure::kingStrengthCfg(), kind);
}

// Asks for each attribute's number and then for kind 5, the power. The parameter is a plain
// function pointer, so a lambda passed here cannot capture anything.
EmpirePercents forEveryKind(double (*percentOf)(int kind)) {
    return {perAttribute([&](Attribute attribute) { return percentOf(numberOf(attribute)); }), percentOf(powerKind)};
}

}

std::optional<gEnum::MinisterSpecialtyEnum> getMinisterSpecialtyEnum(int id) {
    const auto code = getMinisterData(id, &MinisterRecord::specialty);
    return code ? gEnum::specialtyOfCode(*code) : std::nullopt;
}

std::string getMinisterSpecialtyStr(int id) { return specialtyInfoOf(id).str; }

std::vector<Attribute> getMinisterSpecialtyCombination(int id) {
    std::vector<Attribute> covered;
    // Each number in a combination must belong to an attribute, since value() throws on an empty
    // result.
    for (const int number : specialtyInfoOf(id).combination) covered.push_back(toAttribute(number).value());
    return covered;
}

std::vector<gEnum::MinisterSpecialtyEnum> getMinisterSpecialtyBaseElement(int id) {
    return specialtyInfoOf(id).baseElement;
}

std::optional<gEnum::MinisterSpecialtyEnum> getPrinceSpecialtyEnum() {
    return getMinisterSpecialtyEnum(firstCrownPrinceId);
}

std::string getPrinceSpecialtyStr() { return getMinisterSpecialtyStr(firstCrownPrinceId); }

std::vector<Attribute> getPrinceSpecialtyCombination() { return getMinisterSpecialtyCombination(firstCrownPrinceId); }

double getMinisterSpiritAttributeBonus(int id, Attribute attribute) { return spiritBonus(id, spiritKeys[attribute]); }
double getMinisterSpiritAttackBonus(int id) { return spiritBonus(id, gEnum::SpiritBonus::ATTACK); }
double getMinisterSpiritBloodBonus(int id) { return spiritBonus(id, gEnum::SpiritBonus::BLOOD); }

std::string ministerSkillEffectDetailJoint(const std::vector<SkillEffect>& effects) {
    std::vector<std::string> texts;
    for (const SkillEffect& effect : effects) {
        // Ratios are stored as fractions, so 0.05 is written as 5%; flat amounts go through
        // formatYi.
        texts.push_back(effect.isRatio ? text::cat(effect.effectStr, effect.effectValue * 100, "%")
                                       : effect.effectStr + numlib::formatYi(effect.effectValue));
    }
    return text::join(texts, "，");
}

EmpirePercents getUnionScienceAddPercent() {
    // The two do not add up: a miracle of 12 and a strength of 8 give 12. Each kind is compared
    // separately, so one may come from the miracle and the next from the king.
    return forEveryKind([](int kind) { return std::max(miraclePercent(kind), kingStrengthPercent(kind)); });
}

EmpirePercents getKingStrengthAddPercent() { return forEveryKind(kingStrengthPercent); }

}
