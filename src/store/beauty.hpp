// Store sections: the beauties and their journeys.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "lib/timelib/stamps.hpp"
#include "store/section.hpp"

namespace gConfigure {

enum class DestinyState { notYet = -1, confirmable = 0, confirmed = 1 };

struct DestinySkill {
    int beautyId = 0;
    DestinyState confirmState = DestinyState::notYet;
    int skillType = 0;
    double addValue = 0;
    std::string detail;
    std::string skillName;
};

/// A picture that the player uploaded for a beauty.
struct BeautyPhoto {
    /// The login names a photo without its address: it may not be downloaded.
    static constexpr const char* addressUnknown = "ND";
    /// The photo that the player uploaded in this login: it exists, and the next login brings its address. Nothing
    /// reads the mark itself, only that the address is no longer empty.
    static constexpr const char* addressToFollow = "uploaded";

    std::string url;  ///< Empty when there is none.
    int version = 0;
};

/// A beauty's ladies-in-waiting, by rank.
struct Ladies {
    Count bai = 0;
    Count qian = 0;
    Count wan = 0;

    Count total() const { return bai + qian + wan; }
};

struct Beauty {
    int isLock = 1;  ///< 0 when the player has her.
    Count intimacy = 0;
    std::optional<Count> riteValue;  ///< Absent until the record has been completed.
    bool isCodePalace = false;
    int lv = 9;  ///< Her grade; 1 is the highest.
    Count charm = 0;
    Count force = 0;
    Ladies ladiesList;
    std::string title;
    BeautyPhoto privatePhoto;  ///< Photo kind "-1".
    BeautyPhoto lifePhoto;     ///< Photo kind "-2".
    Count nSachet = 0;
    Count nCulture = 0;
    Count nVisitTimes = 0;
    int childrenNum = 0;
    bool isTreasureLock = true;
    int treasureLv = 0;
    int designateTimes = 0;
    int isProtect = 0;
    int hasProfile = 0;
    std::string profile;
    std::optional<bool> customCheck;              ///< False while a force milestone is still to be shown.
    Count loginForce = 0;                         ///< Her force when the harem was first entered after login.
    std::map<int, DestinySkill> reBornSkillInfo;  ///< By treasure level.
};
inline std::map<int, Beauty>& beauty() { return field<std::map<int, Beauty>, beauty>(); }

/// The intimacy that a beauty needs before her destiny skill can be confirmed.
inline Count& beautyDestinySkillIntimacy() { return field<Count, beautyDestinySkillIntimacy>(); }
inline int& isCoolPalaceReturn() { return field<int, isCoolPalaceReturn>(); }
inline std::optional<int>& lastBeautyToCool() { return field<std::optional<int>, lastBeautyToCool>(); }

struct VisitWorld {
    struct Skill {
        int level = 0;
        Count experience = 0;
    };
    struct Journey {
        Stamp2010 endTime;
        std::set<int> tBeautyList;
    };
    struct Config {
        int nDailyMaxTimes = 0;
        int nMinMaid = 0;
        double defFactorSmall = 0;
        double defFactorBig = 0;
        double defVisitTimesFactor = 0;
        Count nResetGold = 0;
        std::vector<std::array<std::string, 2>> tOpenHour;
    };
    Journey tInVisit;
    std::map<int, std::map<int, Skill>> tSkill;  ///< By big type, then small type.
    Config cfg;
};
inline VisitWorld& visitWorld() { return section<VisitWorld>(); }

}  // namespace gConfigure
