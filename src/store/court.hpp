// Store sections: the court around the ministers (their own records are in minister.hpp).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "store/attributes.hpp"
#include "store/award.hpp"
#include "store/section.hpp"

namespace gConfigure {

// addMinisters seeds a record for each row of its talent table and leaves lv at 0, so test lv, not
// the presence of the key, to learn whether a minister has been recruited.
struct WorldMinister {
    int lv = 0;  ///< 0 until recruited.
    Quadruple talent;
    int noonFightNum = 0;
    int nightFightNum = 0;
    Count contribution = 0;
};
inline std::map<int, WorldMinister>& worldMinister() { return field<std::map<int, WorldMinister>, worldMinister>(); }

// The accessor passes itself as the second template argument, which keeps this field apart from
// others of the same type. Slots run from 0 to 3, and operator[] does not check the index.
inline std::array<int, 4>& ministerTrough() { return field<std::array<int, 4>, ministerTrough>(); }

using TroughTools = std::array<std::array<int, 2>, 4>;
inline TroughTools& troughTools() { return field<TroughTools, troughTools>(); }

// Assigned afresh by resetPassingSections, so nothing stored here outlasts a run of init.
inline Json& ministerPK() { return field<Json, ministerPK>(); }
inline int& ministerPKFire() { return field<int, ministerPKFire>(); }
inline bool& isCanRecruitAchieveMinister() { return field<bool, isCanRecruitAchieveMinister>(); }
// Absent and 0 are different states, so check for a value before reading the limit.
inline std::optional<int>& specialTrainLimit() { return field<std::optional<int>, specialTrainLimit>(); }
inline int& isUnlockBatchBreach() { return field<int, isUnlockBatchBreach>(); }
inline bool& isHanlinGetAllInfoRequest() { return field<bool, isHanlinGetAllInfoRequest>(); }

struct Recruiting {
    struct {
        int ministerId = 0;
        // Reached as recruiting().addTalent.addTalent, because the unnamed struct around it has
        // the same name as this number.
        double addTalent = 0;
    } addTalent;
};
inline Recruiting& recruiting() { return section<Recruiting>(); }

/// Which item recruits which minister.
struct Recruit {
    struct Offer {
        AwardTuple costItem;
        int ministerId = 0;
    };
    std::map<int, Offer> ministerToItem;
    // Both maps hold their offers by value, so a change to an offer must be made in each of them
    // or the two lookups disagree.
    std::map<int, Offer> itemToMinister;
};
inline Recruit& recruit() { return section<Recruit>(); }

struct MinisterBanish {
    int banishDays = 0;
    Count backMoney = 0;
    int minNum = 0;
    std::vector<int> canNoBanishT;
};
inline MinisterBanish& ministerBanish() { return section<MinisterBanish>(); }

struct Governor {
    struct {
        double percent = 0;
        Count orignalMoney = 0;
        Count actualMoney = 0;
    } redution;
    Count zhuoyue = 0;
};
inline Governor& governor() { return section<Governor>(); }

struct PatrolOfficer {
    int patrolSortType = 1;
    int ministerSortType = 0;
    int beautySortType = 0;
};
inline PatrolOfficer& patrolOfficer() { return section<PatrolOfficer>(); }

struct MinisterOffice {
    int index = 0;
    std::string name;
    double businessAdd = 0;
    double agricultureAdd = 0;
    double politicsAdd = 0;
    double militaryAdd = 0;
    Count needNum = 0;  ///< The merit that the office needs.
};

struct DrillGround {
    // Level n is at position n - 1, so level 3 is ministerOffice[2]. Level 0 has no element.
    std::vector<MinisterOffice> ministerOffice;  ///< Office level 1 first.
    struct {
        int ActivationNumber = 21;
        double BloodAddition = 1;
        double AttackAddition = 1;
    } MinisterBuffInfo;
    int AddTimes = 0;
    int jiaoChangStat = 0;  ///< 1 while the weekly drill ground runs.
};
inline DrillGround& drillGround() { return section<DrillGround>(); }

struct KunlunGrades {
    struct Grade {
        std::string grade;
        int talentGrade = 0;
        double needTalent = 0;
    };
    std::vector<Grade> gradeCfg;
};
// The type selects the section, not the accessor's name: another accessor returning
// section<KunlunGrades>() would reach the same object.
inline KunlunGrades& KunlunArea() { return section<KunlunGrades>(); }

struct Beast {
    int isHideExchangeTip = 0;
};
inline Beast& beast() { return section<Beast>(); }

inline Json& nobilityCfg() { return field<Json, nobilityCfg>(); }
inline Json& throneRoom() { return field<Json, throneRoom>(); }
inline Json& spiritList() { return field<Json, spiritList>(); }
inline Json& swordsmanSetting() { return field<Json, swordsmanSetting>(); }

}  // namespace gConfigure
