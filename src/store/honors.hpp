// Store sections: titles, medals, badges and trophies.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/section.hpp"

namespace gConfigure {

/// The title that the player wears, as the throne room sent it.
inline Json& userTitle() { return field<Json, userTitle>(); }

/// Who holds each of the server's titles, as sent.
inline std::map<int, Json>& titleUsers() { return field<std::map<int, Json>, titleUsers>(); }
inline Json& customTitleUsers() { return field<Json, customTitleUsers>(); }

/// When the player obtained each title.
inline std::map<int, Stamp2010>& haveTitleS() { return field<std::map<int, Stamp2010>, haveTitleS>(); }
inline std::set<int>& permanentTitle() { return field<std::set<int>, permanentTitle>(); }

struct Medal {
    int id = 0;
    Count num = 0;
    Count userId = 0;
    double addition = 0;
    int lv = 0;
};
inline std::vector<Medal>& ahkMedal() { return field<std::vector<Medal>, ahkMedal>(); }

/// Medal id -> its position in `ahkMedal`, from 1.
inline std::map<int, int>& ahkMedalList() { return field<std::map<int, int>, ahkMedalList>(); }
inline Json& godMedals() { return field<Json, godMedals>(); }

struct HonorTrophy {
    struct Level {
        int level = 0;
        std::string unlockDate;
        std::string condition;
        std::optional<Count> curValue, aimValue;
    };
    int id = 1;
    int isCross = 0;
    std::string name;
    std::vector<Level> detail;
};
inline std::vector<HonorTrophy>& honorTrophy() { return field<std::vector<HonorTrophy>, honorTrophy>(); }
inline Json& rebornHonorTrophy() { return field<Json, rebornHonorTrophy>(); }

struct PastHonors {
    Json title;
    Json honorTrophy;
};
inline PastHonors& pastHonors() { return section<PastHonors>(); }

/// The badges of the annual ranking, by "year_seasonIndex".
inline std::map<std::string, Json>& badgeInfos() { return field<std::map<std::string, Json>, badgeInfos>(); }

}  // namespace gConfigure
