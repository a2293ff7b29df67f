// The formulas behind every attribute of the court and the strength of the empire. Nothing is cached.
#pragma once

#include "engine/core/basics.hpp"
#include "store/attributes.hpp"

struct CrownPrince;

namespace globalFunction {

/// What a beauty's skill, a destiny skill or a harem upgrade adds to.
namespace skillKind {
constexpr int strength(Attribute attribute) { return 3 + numberOf(attribute); }
constexpr int books = 11;
constexpr int ladiesInWaiting = 14;
constexpr int beautyPower = 16;
constexpr int flatAttribute(Attribute attribute) { return 16 + numberOf(attribute); }
}  // namespace skillKind

/// The attribute that a level and a qualification give.
double getMinisterAttribute(double lv, double talent);
/// The soldiers that a minister or the crown prince of that level can lead.
Count GGetMaxSoldier(int lv);

/// What the harem adds of a `skillKind`: a fraction, or a count of ladies-in-waiting.
double getFactor(int kind);
double getBeautySkillAdd(Attribute attribute);
/// The confirmed destiny skills of a `skillKind`: a fraction, except for ladies-in-waiting and the flat kinds.
double getBeautyRebornSkillAdd(int kind);
/// The union's addition to an attribute, in percent and as a fraction.
double getBuildPercent(Attribute attribute);
double getBuildAddition(Attribute attribute);
double getKingsTalentTreasureAddPercent();
/// The mental hall's addition to a book; 0 for any other item.
double getYxdAddFactor(int itemId);
double getNewTerritoryOnHookMilitary();

/// The strength that the server last reported.
double getTotalStrength();
/// Has no effect: only the server sets the total strength.
void setTotalStrength(double power);
double getBeautyForce();
double getTotalIntimacy();

/// Null while there is none.
CrownPrince* getCrownPrince();

struct PrinceAttr {
    double total = 0, base = 0, office = 0, building = 0, book = 0, buff = 0, beauty = 0;
};
/// An attribute of the crown prince; all zeros without one.
PrinceAttr getPrinceAttribute(Attribute attribute, bool isAddBuff = false);
PrinceAttr getCrownPrinceAttr(Attribute attribute);

/// One attribute of a minister and its parts.
struct HanlinAttr {
    double total = 0, baseAttr = 0, officeAttr = 0, buildAdd = 0, bookAdd = 0, qingdiAdd = 0, buffAdd = 0;
    double starAttribute = 0, qianguAdd = 0, qianguSkillAdd = 0, xiaguAdd = 0, xiaguSkillAdd = 0, skinAdd = 0;
    double territoryOnHookMilitary = 0, ministerTreasureAdd = 0, beautyAdd = 0, luBanSkillAdd = 0, kingsTalent = 0;
    double ordinaryMinisterAdd = 0, yudalongSkillAdd = 0, zongHengSkillAdd = 0, liangHongYuAdd = 0;
    double almightyRareSkillLvAdd = 0, beautyRebronSkillAdd = 0, beastAdd = 0, conditionHaloAdd = 0, qianQiuAdd = 0;
    double skillSchoolAdd = 0, skinAchieveAdd = 0;
};
/// Ids beyond the static roster name world ministers, who have their base alone. A locked minister has zeros.
/// `isAddBuff` counts the additions that hold only on the drill ground.
HanlinAttr getHanlinAttr(int id, Attribute attribute, bool isAddBuff = false);
/// The four attributes together; a locked minister counts as born.
double getHanlinTotalAttr(int id, bool isAddBuff = false);

enum class Rounding { eachTerm, eachMinister };
/// An attribute of the empire. This is not the sum of `getHanlinAttr`: the server checks it against its own formula.
double getMinister(Attribute attribute, Rounding rounding = Rounding::eachTerm);
/// The base attributes of the owned ministers alone.
double getMinisterOnly(Attribute attribute);
/// The empire's military strength, which is also stored to go out with the next command.
double getMilitaryValue();
/// `value` without what the crown prince brought from his studies.
double getReducePrince(double value, Attribute attribute);

}  // namespace globalFunction
