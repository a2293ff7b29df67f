// Store sections: the two immortal stars, their blessings and the miracles.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "store/section.hpp"

namespace gConfigure {

struct Immortals {
    struct Star {
        int lv = 0;
        int alreadyBuy = 0;
    };
    std::map<int, Star> stars{{1, {}}, {2, {}}};
    int isOpenNew = 0;
    int alreadySynchronized = 0;  ///< 1 once this login has loaded them.
};
inline Immortals& immortal() { return section<Immortals>(); }

inline constexpr int starNotOwned = -1;

struct XianGongData {
    struct Stars {
        int fuXingLv = starNotOwned;
        int luXingLv = starNotOwned;
        Json skillAddList1;
        Json skillAddList2;
    };
    struct Blessing {
        Count expiredOn = 0;
    };
    struct Miracle {
        Count extraTimes = 0;
    };
    Stars immortal;
    std::map<int, Blessing> blessData;
    std::map<int, Miracle> miracleList;
};
inline XianGongData& xianGongData() { return section<XianGongData>(); }

struct LuXingLevel {
    int lv = 0;
    double talent = 0;
    double growth = 0;
    double breakChance = 0;
    double consume = 0;
};

struct FuXingLevel {
    int lv = 0;
    double talent = 0;
    double extraQinFan = 0;
    double extraWanShou = 0;
    double consume = 0;
};

struct BlessConfig {
    int blessId = 0;
    Count price = 0;
    int days = 0;
    std::string desc;
};

struct MiracleConfig {
    std::string MiracleName;
    std::string MiracleMark;  ///< The body that certifies the miracle.
    int EffectID = 0;
    double EffectValue = 0;
    int dayLimitTimes = 0;
    std::string remark;
    std::string desc;
    // Only a miracle that the client rolls for has these: its first and last server day, and its chance in percent.
    std::optional<Count> StartTime, EndTime;
    std::optional<double> LowerProbability;
    int MiracleID = 0;
};

struct AsgardCfg {
    std::vector<LuXingLevel> luXing;
    std::vector<FuXingLevel> fuXing;
    std::vector<BlessConfig> blessConfig;
    std::map<int, MiracleConfig> miracleConfig;
};
inline AsgardCfg& Asgard() { return section<AsgardCfg>(); }

struct Bless {
    std::map<int, Count> tEndTime;  ///< By blessing id.
};
inline Bless& bless() { return section<Bless>(); }

inline Json& miracle() { return field<Json, miracle>(); }

}  // namespace gConfigure
