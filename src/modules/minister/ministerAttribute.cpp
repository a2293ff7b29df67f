// One attribute of one minister, as the screens show it. Every term is rounded on its own.
#include <cmath>

#include "config/naturalGiftCfg.hpp"
#include "lib/func/ministerBooks.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/skills.hpp"
#include "modules/minister/talents.hpp"
#include "modules/minister/terms.hpp"
#include "modules/minister/treasures.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/court.hpp"
#include "store/settings/minister.hpp"
#include "store/strength.hpp"

namespace globalFunction {
namespace {

using std::floor;

/// By minister: the rare skill that raises all four of his attributes.
const std::map<int, int> allAttributeSkills{{112, 15}, {113, 15}, {114, 15}, {115, 15}, {116, 16}, {119, 17},
                                            {128, 21}, {129, 21}, {130, 22}, {136, 23}, {137, 24}, {140, 27},
                                            {141, 27}, {142, 28}, {143, 28}, {144, 29}};
/// By minister: the natural gift that raises one of them.
const std::map<int, int> oneAttributeGifts{{112, 10017}, {113, 10018}, {114, 10019}, {115, 10020}};

using naturalGiftCfg::GiftType;
// Listed in the attribute order of PerAttribute, since oneAttributeGiftAdd picks the type by
// attribute.
constexpr PerAttribute<GiftType> giftTypes{GiftType::business, GiftType::agriculture, GiftType::politics,
                                           GiftType::military};
constexpr int drillGroundHealthEffect = 5;

// The share of the base that the minister's all-attribute skill grants, unrounded; 0 for a
// minister outside the table or without a level in that skill.
double allAttributeSkillAdd(int id, double base) {
    const int* skillId = lookUp(allAttributeSkills, id);
    // Stays empty when the table has no skill for the minister, so the return below also guards
    // the later reads through skillId.
    const auto lv = skillId ? ministerMod::getRareSkillLv(id, *skillId) : std::nullopt;
    if (!lv) return 0;
    const ministerSkillCfg::SkillLevel& level = ministerSkillCfg::tSkillInfo().get(*skillId).skillLvInfo.get(*lv);
    return base * level.amount(ministerSkillCfg::ownAttributesEffect);
}

// Only the attribute that matches the gift's type gains. The percentage is used as a plain factor:
// a base of 1000 with 0.1 gives 100. Being in the table is enough here; no star level is asked
// for.
double oneAttributeGiftAdd(int id, Attribute attribute, double base) {
    const int* giftId = lookUp(oneAttributeGifts, id);
    const naturalGiftCfg::Gift* gift = giftId ? naturalGiftCfg::gifts().find(*giftId) : nullptr;
    return gift && gift->type == giftTypes[attribute] ? base * gift->percentValue : 0;
}

double schoolSkillAdd(int id, double base) {
    const int skillId = ministerMod::rareSkill::everVictorious;
    return base * ministerMod::getRareSkillNowEffecetAdd(id, skillId, drillGroundHealthEffect).value_or(0);
}

// Adds up every part that partsOfOwned fills in. A new part has to be added here too, or it would
// show on its own but be absent from the total.
double totalOf(const HanlinAttr& parts) {
    return parts.baseAttr + parts.buildAdd + parts.officeAttr + parts.bookAdd + parts.qingdiAdd + parts.buffAdd +
           parts.skillSchoolAdd + parts.starAttribute + parts.qianguAdd + parts.qianguSkillAdd + parts.xiaguAdd +
           parts.xiaguSkillAdd + parts.luBanSkillAdd + parts.skinAdd + parts.territoryOnHookMilitary +
           parts.ministerTreasureAdd + parts.beautyAdd + parts.kingsTalent + parts.ordinaryMinisterAdd +
           parts.yudalongSkillAdd + parts.zongHengSkillAdd + parts.liangHongYuAdd + parts.almightyRareSkillLvAdd +
           parts.beautyRebronSkillAdd + parts.beastAdd + parts.conditionHaloAdd + parts.qianQiuAdd +
           parts.skinAchieveAdd;
}

// Terms that scale with the base all use the same base, so no bonus compounds on another. Rounding
// before summing matters: two terms of 10.6 contribute 20, whereas rounding their sum would give
// 21. Terms without a rounding call here enter as their functions return them.
HanlinAttr partsOfOwned(const MinisterRecord& record, Attribute attribute, bool isAddBuff) {
    const int id = record.ministerIndex;
    const double base = getMinisterAttribute(record.level(), ministerMod::getMinisterTalent(id, attribute));
    // Both bundles are computed once because several of the parts below read from them.
    const terms::GroupAdds groups = terms::groupAdds(id, base);
    const terms::OwnSkillAdds ownSkills = terms::ownSkillAdds(id, attribute, base);
    const Bonus skinCollection = record.dressCollectEffect[attribute];
    // The initializers must follow the order in which HanlinAttr declares its fields. Without
    // isAddBuff just two parts drop to 0, buffAdd and skillSchoolAdd.
    return {
        .baseAttr = base,
        .officeAttr = floor(record.officeAttr[attribute]),
        .buildAdd = floor(base * getBuildAddition(attribute)),
        .bookAdd = floor(func::getMinisterBookAdd(id, attribute)),
        .qingdiAdd = floor(groups.qingdi),
        .buffAdd = isAddBuff ? floor(terms::schoolBuffAdd(base)) : 0,
        .starAttribute = floor(terms::starAttribute(record)),
        .qianguAdd = floor(groups.qiangu),
        .qianguSkillAdd = floor(groups.qianguSkill),
        .xiaguAdd = floor(groups.xiagu),
        .xiaguSkillAdd = floor(groups.xiaguSkill),
        .skinAdd = floor(gConfigure::skinAttribute() * base),
        .territoryOnHookMilitary = attribute == Attribute::military ? floor(getNewTerritoryOnHookMilitary()) : 0,
        .ministerTreasureAdd = ministerMod::getMinisterTreasureAddByTalentIdx({id, base, attribute}),
        .beautyAdd = logicMod::isKgOn("beautySkill_1k") ? floor(getBeautySkillAdd(attribute)) : 0,
        .luBanSkillAdd = floor(ownSkills.luBan),
        .kingsTalent = record.kingsTalentAdd.attributes[attribute],
        .ordinaryMinisterAdd = floor(terms::combinationSkillAdd(id, base) + oneAttributeGiftAdd(id, attribute, base)),
        .yudalongSkillAdd = floor(ownSkills.yudalong),
        .zongHengSkillAdd = floor(groups.zongHeng),
        .liangHongYuAdd = floor(ownSkills.liangHongYu),
        .almightyRareSkillLvAdd = floor(allAttributeSkillAdd(id, base) + terms::upgradedGiftAdd(id, base)),
        .beautyRebronSkillAdd = floor(getBeautyRebornSkillAdd(numberOf(attribute))),
        .beastAdd = terms::beastAdd(id, attribute, base),
        .conditionHaloAdd = floor(terms::conditionHaloAdd(id, base)),
        .qianQiuAdd = floor(groups.qianQiu),
        .skillSchoolAdd = isAddBuff ? floor(schoolSkillAdd(id, base)) : 0,
        .skinAchieveAdd = skinCollection.flat + std::ceil(base * skinCollection.ratio),
    };
}

// World ministers are numbered after the static ones: with 150 static entries, id 152 looks up key
// 2. An id that finds no guest gives a base of 0, and the other parts keep their defaults.
HanlinAttr partsOfWorldMinister(int id, Attribute attribute) {
    const auto* guest = lookUp(gConfigure::worldMinister(), id - gSetting::minister().length());
    return {.baseAttr = guest ? getMinisterAttribute(guest->lv, guest->talent[attribute]) : 0};
}

}

// A locked record is handled like a missing one and goes to the world minister lookup. The total
// is set last because it reads all the other parts.
HanlinAttr getHanlinAttr(int id, Attribute attribute, bool isAddBuff) {
    const MinisterRecord* record = lookUp(gConfigure::minister(), id);
    const bool isOwned = record && !record->isLock;
    HanlinAttr parts = isOwned ? partsOfOwned(*record, attribute, isAddBuff) : partsOfWorldMinister(id, attribute);
    parts.total = totalOf(parts);
    return parts;
}

// Sums the attribute totals, each of which works out its parts from scratch, so one call costs a
// full calculation per attribute.
double getHanlinTotalAttr(int id, bool isAddBuff) {
    const MinisterRecord* record = lookUp(gConfigure::minister(), id);
    // Has to come before the sum: getHanlinAttr would send a locked minister to the world
    // ministers, while here he answers with the attributes he was born with.
    if (record && record->isLock) return ministerMod::getMinisterBornAttributes(id).total;
    return perAttribute([&](Attribute attribute) { return getHanlinAttr(id, attribute, isAddBuff).total; }).sum();
}

}
