// The attributes of the empire. The military one goes to the server, so its terms, their order and the places where
// the running sum is rounded must stay as they are, even where they differ from what the minister screens show.
#include <algorithm>
#include <cmath>

#include "lib/func/ministerBooks.hpp"
#include "lib/func/ministerValues.hpp"
#include "modules/minister/beastMod.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/groups.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/minister/talents.hpp"
#include "modules/minister/terms.hpp"
#include "modules/minister/treasures.hpp"
#include "store/court.hpp"
#include "store/honors.hpp"
#include "store/items.hpp"
#include "store/prince.hpp"
#include "store/settings/minister.hpp"
#include "store/settings/treasure.hpp"
#include "store/strength.hpp"

namespace globalFunction {
namespace {

using std::floor;

// Caps only the level used in the formula, so a guest at level 130 counts like one at 100. The
// stored level is untouched.
constexpr int highestWorldMinisterLv = 100;

/// Whether the minister counts towards the empire.
bool judgeBanishMinister(const MinisterRecord& record) {
    // A locked minister never counts. A banished one counts only while `isStrengthAdjusted` holds.
    return !record.isLock && (terms::isStrengthAdjusted() || !record.isBanish);
}

double baseOf(const MinisterRecord& record, Attribute attribute) {
    const int id = record.ministerIndex;
    // A stored `totalLv` is taken as it is. Only the fallback to `lv` is limited, to one more than
    // the length of the upgrade table.
    const int level = record.totalLv.value_or(std::min(record.lv, gSetting::upgrade().length() + 1));
    // The beasts' share is worked out from the plain `talent`, although the sum itself starts from
    // the trained one. Passing the trained value would change the rounding and the result.
    const double talent = record.trainedTalent(attribute) + record.talentGreyWolf[attribute] +
                          ministerMod::getRebornTalentPercentAdd(id, attribute) +
                          beastMod::getBeastAddQualification({id, attribute, record.talent[attribute]});
    return getMinisterAttribute(level, talent);
}

/// The base with the additions whose rounding the caller chooses.
double raisedBase(const MinisterRecord& record, Attribute attribute, double base, Rounding rounding) {
    const int id = record.ministerIndex;
    const double building = base * getBuildPercent(attribute) / 100;
    const terms::GroupAdds groups = terms::groupAdds(id, base);
    const double mingYu = ministerMod::checkIsMingYu(id) ? base * func::calcMingYuSkillAdd(id) : 0;
    const double skin = gConfigure::skinAttribute() * base;
    const double star = floor(terms::starAttribute(record));
    const double gift = terms::upgradedGiftAdd(id, base);

    // Here only the building and three group terms share one floor, and the other fractions
    // survive until `addMinisters` rounds the running sum. A building part of 10.6 and a qingdi
    // part of 5.6 give 16 here, but 10 + 5 = 15 in the other mode.
    if (rounding == Rounding::eachMinister) {
        return base + floor(building + groups.qingdi + groups.qiangu + groups.qianguSkill) + star + skin +
               groups.xiaguSkill + groups.xiagu + groups.zongHeng + groups.qianQiu + mingYu + gift;
    }
    return base + floor(building) + floor(groups.qingdi) + floor(groups.qiangu) + floor(groups.qianguSkill) + star +
           floor(skin) + floor(groups.xiaguSkill) + floor(groups.xiagu) + floor(groups.zongHeng) +
           floor(groups.qianQiu) + floor(mingYu) + floor(gift);
}

// Adds to the caller's running sum and rounds that sum, not each minister's share. What is left as
// a fraction after one minister therefore carries into the next one's first floor: 100.6 followed
// by 50.5 becomes 151, not 150.
void addMinisters(double& sum, Attribute attribute, Rounding rounding) {
    const double territory = attribute == Attribute::military ? getNewTerritoryOnHookMilitary() : 0;
    const double beauties = getBeautySkillAdd(attribute) + getBeautyRebornSkillAdd(numberOf(attribute));

    for (const MinisterRecord* record : ministerMod::getRoster()) {
        if (!judgeBanishMinister(*record)) continue;
        const int id = record->ministerIndex;
        const double base = baseOf(*record, attribute);
        const terms::OwnSkillAdds ownSkills = terms::ownSkillAdds(id, attribute, base);

        sum = floor(sum + raisedBase(*record, attribute, base, rounding));
        sum = floor(sum + record->officeAttr[attribute]);
        // This and the beauties' share are worked out once before the loop, but are added for each
        // minister who counts. `territory` is 0 for all attributes except the military one.
        sum += territory;
        sum += beauties;
        sum += ministerMod::getMinisterTreasureAddByTalentIdx({id, base, attribute});
        sum += ownSkills.luBan + ownSkills.yudalong + ownSkills.liangHongYu;
        sum += terms::beastAdd(id, attribute, base);
        sum += floor(terms::combinationSkillAdd(id, base));
        sum += floor(terms::conditionHaloAdd(id, base));
    }
}

void addBooks(double& sum, Attribute attribute) {
    // Integer division keeps only the stars that have a book for each attribute: 22 ids over four
    // attributes give 5.
    const auto completeStars = std::ranges::distance(gSetting::bookIds()) / std::ssize(allAttributes);
    for (int star = 1; star <= completeStars; ++star) {
        const auto item = func::getBookId({.star = star, .type = attribute});
        if (!item) continue;
        const auto held = static_cast<double>(valueOr(gConfigure::treasure(), *item).number);
        // The raises are added to each other before they multiply, so 0.1 and 0.05 make 1.15, not
        // 1.155.
        const double raise = 1 + getFactor(skillKind::books) + getBeautyRebornSkillAdd(skillKind::books) +
                             getYxdAddFactor(*item) + getKingsTalentTreasureAddPercent();
        sum = floor(sum + held * gSetting::treasure().get(*item).factor * raise);
    }
}

void addMedals(double& sum) {
    for (const gConfigure::Medal& medal : gConfigure::ahkMedal()) {
        sum = floor(sum + static_cast<double>(medal.num) * medal.addition);
    }
}

void addWorldMinisters(double& sum, Attribute attribute) {
    for (const auto& [position, guest] : gConfigure::worldMinister()) {
        // A guest below level 1 adds nothing; the formula would otherwise still give points for
        // the talent.
        if (guest.lv < 1) continue;
        sum = floor(sum + getMinisterAttribute(std::min(guest.lv, highestWorldMinisterLv), guest.talent[attribute]));
    }
}

}

// The steps floor the sum they inherit, so swapping two of them can change the result by a point.
double getMinister(Attribute attribute, Rounding rounding) {
    double sum = 0;
    addMinisters(sum, attribute, rounding);
    addBooks(sum, attribute);
    sum = floor(sum + terms::haremUpgradeAdd(skillKind::strength(attribute)));
    // Has no floor of its own. Its fraction stays in the result unless a medal or a world minister
    // follows.
    sum += gConfigure::prince().princeAndPartnerAttributeInfo.sum();
    addMedals(sum);
    addWorldMinisters(sum, attribute);
    return sum;
}

double getMinisterOnly(Attribute attribute) {
    double sum = 0;
    for (const MinisterRecord* record : ministerMod::getRoster()) {
        // Banished ministers are included here, unlike in `addMinisters`, which can leave them
        // out. `baseOf` already returns whole numbers.
        if (!record->isLock) sum += baseOf(*record, attribute);
    }
    return sum;
}

double getMilitaryValue() {
    constexpr Attribute military = Attribute::military;
    constexpr int kind = skillKind::strength(military);
    const gConfigure::ResourcePair& own = gConfigure::strength().military;
    const PrinceAttr prince = getCrownPrinceAttr(military);
    const Bonus reiki = readReikiEffect(gConfigure::reikiTreasureCfg().reikiTreasureUserEffect).attributes.military;

    // The crown prince's own attribute is taken out of `own.delta`, and he then joins through
    // `prince.total`, less his books. The factors below raise the whole sum, flat reiki included.
    const double sum = gConfigure::kingsTalent().strengthAdd.constant.military + own.base +
                       getReducePrince(own.delta, military) + getMinister(military, Rounding::eachMinister) +
                       prince.total - prince.book + gConfigure::territory().provinceStrength.military + reiki.flat;
    const double value = sum * (1 + getFactor(kind) + getBeautyRebornSkillAdd(kind) + reiki.ratio);
    // Reading the value also writes it, so a call is not free of side effects. The stored figure
    // is not rounded.
    gConfigure::subStrength().military = value;
    return value;
}

double getReducePrince(double value, Attribute attribute) {
    const CrownPrince* prince = getCrownPrince();
    return prince ? value - prince->attribute[attribute] : value;
}

}
