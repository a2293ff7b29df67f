// Store sections: the palaces of the harem.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/section.hpp"

namespace gConfigure {

struct PalaceLevel {
    int lv = 0;
};
// init creates palaces 1 to 13 at level 0, so finding a key here does not mean that the palace has
// been upgraded.
inline std::map<int, PalaceLevel>& haremUpgrade() { return field<std::map<int, PalaceLevel>, haremUpgrade>(); }

struct HaremFun {
    Count vimValue = 0;
    Stamp2010 time1;  ///< When the running vim cooling period began.
    Count integral = 0;
    int openPalace = 0;
    bool hasDownload = false;
};
inline HaremFun& haremFun() { return section<HaremFun>(); }

struct HaremAdvance {
    struct Official {
        Count value = 1;
        Stamp2010 time1;  ///< When his running cooling period began.
    };
    int protocolExpandValue = 0;
    int coolPalaceExpandValue = 0;
    // increaseBeautyNumber takes an empty map as its sign to build the section. Clearing only this
    // map makes its next call overwrite the expand values, levels and experience as well.
    std::map<int, Official> official;  ///< Empty until the store has been initialised.
    // Indexed by 0 and 1, while the keys of `official` are 1 and 2.
    std::array<int, 2> officialLv{};
    std::array<Count, 2> officialExp{};
};
inline HaremAdvance& haremAdvance() { return section<HaremAdvance>(); }

struct DraftPalace {
    struct Lady {
        int id = 0;
        int beautyId = 0;
        int type = 0;
        Count coolTime = 0;
    };
    int ladiesLimt = 0;
    int draftSpace = 0;
    int draftTimes = 0;
    int ladiesSum = 0;
    int draftFree = 0;
    int addTimes = 0;
    Count addTimesCost = 10;
    std::vector<Lady> ladiesList;
    Json ContentList;
    Json selectList;
    // One stamp serves the whole ladiesList, so moving it means rewriting every lady's coolTime in
    // the same step. In JiaotaiPalace each designation has a stamp of its own.
    Stamp2010 oldTime;  ///< What the cool times count from.
};

struct JiaotaiPalace {
    struct Designation {
        bool isLock = false;
        int limitTimes = 0;
        int beautyId = 0;
        bool isOnDuty = false;
        Count dutyTime = 0;
        Stamp2010 oldTime;  ///< What the duty time counts from.
    };
    struct Struggle {
        int struggleType = 0;
        int beautyId1 = 0;
        int beautyId2 = 0;
        int textId = 0;
    };
    // The first place starts open and the other two locked. The flag is spelled out because a
    // default Designation is unlocked.
    std::array<Designation, 3> designateList{Designation{}, Designation{.isLock = true}, Designation{.isLock = true}};
    std::optional<Struggle> struggle;
};

struct HaremNew {
    Json cfgData;
    DraftPalace draftPalace;
    JiaotaiPalace jiaotaiPalace;
};
inline HaremNew& haremNew() { return section<HaremNew>(); }

struct Garden {
    int gardenLv = 1;
    Count gardenExp = 0;
    std::string gardenName = "御花园";
    Json beautyList;
    Json seedList;
    Count seedTime = 0;
};

// The player's own garden is the base part, read as gardenPalace().gardenLv; the in-laws' garden
// is a separate object, read as gardenPalace().inLaws.info.gardenLv. Code written for a Garden
// reference can take either.
struct GardenPalace : Garden {
    struct InLawsGarden : Garden {
        Count sideUserGuid = 0;
    };
    struct InLaws {
        Stamp2010 oldTime;
        int myHelpTimes = 0;
        Json infoList;
        InLawsGarden info;
    };
    Json seedIndexList;
    std::optional<Stamp2010> seedOldTime;  ///< What the seed time counts from; absent while nothing is sown.
    int seedNum = 2;
    Count totalTime = 0;
    int times = 0;
    int notUnlock = 0;
    bool isMyGarden = true;
    Stamp2010 refleshTime;
    InLaws inLaws;
};
inline GardenPalace& gardenPalace() { return section<GardenPalace>(); }

struct PalaceGarden {
    struct Wish {
        int prince = 0;
        int wishStatus = 0;
        Count time1 = 0;
    };
    Stamp2010 time1;
    int wishNum = 4;
    // The starting time1 values differ and ascend, so ordering by them gives the order of the
    // slots. The array is fixed at four whatever wishNum says, so wishNum must not be used to
    // index past it.
    std::array<Wish, 4> wish{Wish{.time1 = 1}, Wish{.time1 = 2}, Wish{.time1 = 3}, Wish{.time1 = 4}};
};
inline PalaceGarden& palaceGarden() { return section<PalaceGarden>(); }

struct WishingHall {
    // The underscore is needed because switch is a keyword. An absent value is distinct from 0.
    std::optional<int> switch_;
};
inline WishingHall& wish() { return section<WishingHall>(); }

struct TaiHe {
    std::optional<int> switch_;
    // Being a set, it holds a beauty once however often she is inserted.
    std::set<int> onWorkFeizi;  ///< The beauties on banquet duty.
};
inline TaiHe& taiHe() { return section<TaiHe>(); }

/// The items whose rewards are multiplied, and the daily window in which they are.
struct MultipieReward {
    Json treasures = Json::array();
    // Starts as a pair, so both ends can be read before a window has been loaded.
    Json time = Json::array({0, 0});
};
inline MultipieReward& multipieReward() { return section<MultipieReward>(); }

// The player's progress in the office; the beauties on offer are in gSetting::foreignOffice(),
// which offerAllForeignBeauties edits.
struct ForeignOffice {
    Count point = 0;
    int lv = 1;
    Count click = 0;
    Json card;
    Json goldCard = 0;
    Count recoveryTime = 0;
};
inline ForeignOffice& foreignOffice() { return section<ForeignOffice>(); }

}  // namespace gConfigure
