// The buffs that the player's guardian beasts grant to ministers.
#pragma once

#include "store/attributes.hpp"

#include <vector>

namespace beastMod {

enum class AdditionType { ATTRIBUTES = 1, QUALIFICATION = 2 };

struct Buff {
    int skillId = 0;
    AdditionType additionType{};
    int additionEnum = 0;   ///< The specialty code of one attribute, or 0 for all four.
    int specialtyType = 0;  ///< The specialty code of the ministers reached, or 0 for all.
    bool isFlat = false;    ///< Otherwise `value` is a ratio of the base.
    double value = 0;
};

const std::vector<Buff>& beastBuff();
/// Replaces the whole list.
void mapBeastAddition(const Json& list);
/// Gives known buffs their new value and appends the others.
void upgradeBeastBuff(const Json& list);

struct AttrQuery {
    int ministerId = 0;
    Attribute attrType = Attribute::business;
    double baseAttr = 0;
};
double getBeastAddAttrValue(const AttrQuery& query);

struct QualificationQuery {
    int ministerId = 0;
    Attribute qualificationType = Attribute::business;
    double baseQualification = 0;
};
/// 0 for a minister who is not owned.
double getBeastAddQualification(const QualificationQuery& query);

}  // namespace beastMod
