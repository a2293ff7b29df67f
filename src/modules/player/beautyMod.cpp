/*
 * Answers questions about beauties by joining the player's records with the fixed settings under
 * the same id. getBeautyData gives the live record, through which other code can change the store.
 * The two power formulas take optional values that stand in for those of the record, so a caller
 * can work out the effect of a change without making it. Grades count downwards: a lower lv means
 * a higher standing and so a larger factor in both powers.
 */
#include "modules/player/beautyMod.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/navigation/logicMod.hpp"

namespace beautyMod {
namespace {

namespace skillKind = globalFunction::skillKind;

constexpr double mostIntimacyCounted = 2000;
constexpr double baseDefence = 500;
constexpr double forceThreshold = 100000;
constexpr double cultureThreshold = 10000;
constexpr double sachetFactor = 18;
constexpr Count forceMilestone = 1000;

const gSetting::BeautyGrade& gradeOf(int lv) { return gSetting::haremAdvance().beauty.grade.get(lv); }

/// 9 for the highest grade, 1 for the lowest.
double standingOf(int lv) { return 10.0 - lv; }

// Only the part above the threshold is counted at the second factor, so the result does not jump
// there: 150000 gives 100000 times defFactorSmall plus 50000 times defFactorBig.
double forceDefence(double force) {
    const auto& factors = gConfigure::visitWorld().cfg;
    if (force < forceThreshold) return force * factors.defFactorSmall;
    return forceThreshold * factors.defFactorSmall + (force - forceThreshold) * factors.defFactorBig;
}

double cultureDefence(double culture, double visits) {
    // Culture up to the threshold adds nothing, and max keeps it from lowering the defence; 12500
    // adds 25.
    return gConfigure::visitWorld().cfg.defVisitTimesFactor * visits + std::max(culture - cultureThreshold, 0.0) * 0.01;
}

double sachetDefence(double sachets, int lv) {
    // Zero has to leave here, since the formula below would divide 0 by 0.
    if (sachets <= 0) return 0;
    // Dividing by the cube root makes each further sachet count for less. At lv 1, 8 sachets give
    // 9 * 9 * 8 * 18 / 2 = 5832.
    return standingOf(lv) * standingOf(lv) * sachets * sachetFactor / std::pow(sachets, 1.0 / 3);
}

bool isStrengthSkill(int kind) {
    const bool countsFlatSkills = logicMod::isKgOn("beautySkill_1k");
    return kind == skillKind::books || std::ranges::any_of(allAttributes, [&](Attribute attribute) {
               return kind == skillKind::strength(attribute) ||
                      (countsFlatSkills && kind == skillKind::flatAttribute(attribute));
           });
}

}

gConfigure::Beauty* getBeautyData(int id) { return lookUp(gConfigure::beauty(), id); }

const gSetting::Beauty* getBeautyCfg(int id) { return gSetting::harem().find(id); }

std::string getBeautyName(int id) { return gSetting::harem().get(id).name; }

std::string getBeautyLvName(int id, std::optional<int> lv) {
    const gConfigure::Beauty* beauty = getBeautyData(id);
    return gradeOf(lv.value_or(beauty ? beauty->lv : 0)).title;
}

std::string getBeautyDesc(int id) { return text::join(gSetting::harem().get(id).detail, ""); }

int getBeautyChildrenCount(int id) { return valueOr(gConfigure::beauty(), id).childrenNum; }

int getUnlockBeautyNum() {
    return std::ranges::count_if(gConfigure::beauty(), [](const auto& entry) { return entry.second.isLock == 0; });
}

bool judegeBeautyInVisit(int id) {
    const auto& journey = gConfigure::visitWorld().tInVisit;
    // The end time is tested too, so a list left from a finished journey does not count.
    return timelib::getServer2010Stamp() <= journey.endTime && journey.tBeautyList.contains(id);
}

Count getAttPower(int id, const AttackValues& values) {
    const gConfigure::Beauty* beauty = getBeautyData(id);
    if (!beauty) return 0;
    // Uses the grade of the record even when `values.lv` is given, so a caller trying another
    // grade must pass the matching charm as well.
    const double ownCharm = gSetting::harem().get(id).charm + beauty->charm + gradeOf(beauty->lv).addCharm;
    double power = std::min(values.intimacy.value_or(beauty->intimacy), mostIntimacyCounted) * 0.1;
    // The share of charm falls from 1.0 at lv 1 to 0.2 at lv 9. With intimacy 2500, charm 300 and
    // lv 1, power is 200 + 300 = 500, and a skill factor of 0.25 raises it to 625.
    power += values.charm.value_or(ownCharm) * (standingOf(values.lv.value_or(beauty->lv)) * 0.1 + 0.1);
    power += globalFunction::getFactor(skillKind::beautyPower) * power;
    return toCount(std::floor(power));
}

Count getDefPower(const DefenceValues& values) {
    const gConfigure::Beauty beauty = valueOr(gConfigure::beauty(), values.id);
    const double force = forceDefence(values.force.value_or(beauty.force));
    const double culture =
        cultureDefence(values.nCulture.value_or(beauty.nCulture), values.nVisitTimes.value_or(beauty.nVisitTimes));
    const double sachets = sachetDefence(values.nSachet.value_or(beauty.nSachet), values.beautyLv.value_or(beauty.lv));
    return toCount(std::floor(baseDefence + force + culture + sachets));
}

double getBaseDefPower() { return gSetting::haremAdvance().baseDefPower; }

int beautySkillWork(int id, double oldIntimacy, double newIntimacy) {
    for (const gSetting::BeautySkill& skill : gSetting::harem().get(id).skill) {
        const bool worked = oldIntimacy >= skill.factor.intimacy;
        const bool works = newIntimacy >= skill.factor.intimacy;
        // Reaching the threshold exactly counts. At a threshold of 100, going from 90 to 100 gives
        // 1, from 100 to 90 gives -1, and from 100 to 120 moves on to the next skill. The first
        // strength skill that switches decides the result.
        if (worked != works && isStrengthSkill(skill.index)) return works ? 1 : -1;
    }
    return 0;
}

std::vector<int> getBeautyCustomCheck(bool isAuto) {
    std::vector<int> ids;
    for (auto& [id, beauty] : gConfigure::beauty()) {
        // Lists a beauty who logged in with 900 force and now has 1000, but not one who already
        // had 1000 at login.
        if (beauty.customCheck != false || beauty.loginForce >= forceMilestone || beauty.force < forceMilestone)
            continue;
        ids.push_back(id);
        // Without this mark the next call lists her again.
        if (isAuto) beauty.customCheck = true;
    }
    return ids;
}

void setBeautyCustomCheck(int id, bool isShown) { setBeautyAtt(id, &gConfigure::Beauty::customCheck, isShown); }

gConfigure::Ladies getBeautyLadies(int id) { return valueOr(gConfigure::beauty(), id).ladiesList; }

double getLadyUpper(int lv) { return gradeOf(lv).ladiesLimit + globalFunction::getFactor(skillKind::ladiesInWaiting); }

double getLadyAbilities(const gConfigure::Ladies& ladies) {
    const auto [perBai, perQian, perWan] = gSetting::jiaotaiPalace().dutyAward;
    return ladies.bai * perBai + ladies.qian * perQian + ladies.wan * perWan;
}

double getLadyAbilitiesById(int id) { return getLadyAbilities(getBeautyLadies(id)); }

}
