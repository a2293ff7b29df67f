// A minister's qualifications, and the attributes that grow from them.
#pragma once

#include "store/attributes.hpp"

#include <string>

namespace ministerMod {

/// Four values and their total, which is computed in its own right and may differ from their sum in the last bit.
struct Totals {
    double total = 0;
    Quadruple values;
};

std::optional<Quadruple> getMinisterBornTalents(int id);
Totals getMinisterBornAttributes(int id);

/// The qualifications with every addition. A negative id asks for the minister's avatar.
Totals getMinisterTalent(int id);
double getMinisterTalent(int id, Attribute attribute);
double getRebornTalentPercentAdd(int id, Attribute attribute);
/// What the reinforce skill of minister 42 adds to the members of his combination; not rounded.
Quadruple getWuyiTalentAdd(int id);

bool isGreyWolfEffectTalent(int id);
/// Recomputes `talentGreyWolf` of one minister, or of all: the answer to "onMinisterTalentChange".
void updateGreyWolfTalent(std::optional<int> id);
std::string getTalentGradeName(int talentGrade);

/// Where the points of an attribute come from, as the minister screens list them; every part is a whole number.
struct AttrBreakdown {
    double totalValue = 0, baseAttr = 0, officeAttr = 0, buildAddAttr = 0, bookAdd = 0;
    std::optional<double> buffAdd;  ///< Only the crown prince has it.
    double qingDiAdd = 0, starLvAdd = 0, qianGuAdd = 0, qianguSkillAdd = 0, xiaGuAdd = 0, xiaguSkillAdd = 0;
    double skinAdd = 0, onHookMilitary = 0, ministerTreasureAdd = 0, beautyAdd = 0, luBanSkillAdd = 0;
    double kingsTalentAdd = 0, ordinaryMinisterAdd = 0, yudalongSkillAdd = 0, zongHengSkillAdd = 0;
    double liangHongYuAdd = 0, almightyRareSkillLvAdd = 0, beastAdd = 0, conditionHaloAdd = 0, qianQiuAdd = 0;
};
AttrBreakdown getMinisterAttr(int id, Attribute attribute);
Totals getMnisterAttributes(int id);

}  // namespace ministerMod
