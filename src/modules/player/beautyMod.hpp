// The player's beauties: their records, their powers, their ladies-in-waiting and their destiny skills.
#pragma once

#include <type_traits>

#include "store/beauty.hpp"
#include "store/settings/harem.hpp"

namespace beautyMod {

// ---- Records. An id outside the harem gives null, an empty text or 0, and the setters ignore it.

gConfigure::Beauty* getBeautyData(int id);
const gSetting::Beauty* getBeautyCfg(int id);
std::string getBeautyName(int id);
/// The title of that grade, or else of her own.
std::string getBeautyLvName(int id, std::optional<int> lv = {});
std::string getBeautyDesc(int id);
int getBeautyChildrenCount(int id);
int getUnlockBeautyNum();
/// Whether she is away on the present journey.
bool judegeBeautyInVisit(int id);

/// `addBeautyAtt(id, &gConfigure::Beauty::charm, 5)`.
template <class T>
void addBeautyAtt(int id, T gConfigure::Beauty::*field, std::type_identity_t<T> amount) {
    if (gConfigure::Beauty* beauty = getBeautyData(id)) beauty->*field += amount;
}

template <class T>
void setBeautyAtt(int id, T gConfigure::Beauty::*field, std::type_identity_t<T> value) {
    if (gConfigure::Beauty* beauty = getBeautyData(id)) beauty->*field = std::move(value);
}

// ---- Powers. What is left out is taken from her record.

struct AttackValues {
    std::optional<double> intimacy{};
    std::optional<double> charm{};  ///< All of it: born, earned and of her grade.
    std::optional<int> lv{};
};
Count getAttPower(int id, const AttackValues& values = {});

struct DefenceValues {
    int id = 0;
    std::optional<double> force{};
    std::optional<double> nCulture{};
    std::optional<double> nVisitTimes{};
    std::optional<int> beautyLv{};
    std::optional<double> nSachet{};
};
Count getDefPower(const DefenceValues& values);
double getBaseDefPower();

/// 1 when the change of intimacy switches one of her strength skills on, -1 when it switches one off, else 0.
int beautySkillWork(int id, double oldIntimacy, double newIntimacy);

/// The beauties whose force has reached the milestone since login. `isAuto` marks them as shown.
std::vector<int> getBeautyCustomCheck(bool isAuto = false);
void setBeautyCustomCheck(int id, bool isShown = false);

// ---- Ladies-in-waiting

gConfigure::Ladies getBeautyLadies(int id);
/// How many a beauty of that grade may have.
double getLadyUpper(int lv);
/// What they yield.
double getLadyAbilities(const gConfigure::Ladies& ladies);
double getLadyAbilitiesById(int id);

// ---- Destiny skills

/// The destiny skill that a level of her treasure has unlocked, or null.
const gConfigure::DestinySkill* getBeautyReBronSkillInfo(int beautyId, int treasureLv);
bool getBeautyIsUnlockDestinySkill(int beautyId, int treasureLv);
gConfigure::DestinyState getBeautyIsCanConfirmDestinySkill(int beautyId, int treasureLv);
/// After a change of intimacy: makes her newest destiny skill confirmable once she is close enough.
void setBeautyCanConfirmDestinySkill(int beautyId);

/// Writes one field of a destiny skill, which is made if need be.
template <class T>
void setBeautyReBronSkillInfo(int beautyId, int treasureLv, T gConfigure::DestinySkill::*key,
                              std::type_identity_t<T> value) {
    if (gConfigure::Beauty* beauty = getBeautyData(beautyId)) {
        beauty->reBornSkillInfo[treasureLv].*key = std::move(value);
    }
}

}
