// Store sections: the princes and their marriages (the crown prince is kept with the ministers).
#pragma once

#include <map>

#include "lib/timelib/stamps.hpp"
#include "store/attributes.hpp"
#include "store/award.hpp"
#include "store/section.hpp"

namespace gConfigure {

struct MarriagePartner {
    int princeIndex = 0;
    std::string userID;
    std::string uid;
    int sex = 1;
    int talentType = 4;
    int talentLv = 3;
    int imageNum = 1;
    Quadruple attribute;
    std::string name;
    int starLv = 4;
    int nobilityLv = 2;
    std::string agreeTime;
    int condition = 1;
};

enum class MarriageState { single = 1, proposed = 2, announced = 3, refused = 5, accepted = 6 };

struct Marriage {
    struct AllianceInfo {
        int tindex = 0;
        Stamp2010 updateTime;  ///< When the running refresh period began.
        Json marriageList;
    };
    MarriageState status = MarriageState::single;
    Count appointID = 0;
    Count marriageID = 0;
    Stamp2010 time1;  ///< When the running cooling period began.
    MarriagePartner partner;
    AllianceInfo allianceInfo;
};

struct Prince {
    std::string name;    ///< Empty until he is named.
    int talentType = 1;  ///< The attribute that he is best at, from 1.
    Quadruple talent;
    Marriage marriage;
};

struct Princes {
    struct MarriageStatus {
        Json failedList, successList, noticeList;
    };
    struct SurnameInfo {
        bool isDownloadInfo = false;
        int isOpenSurname = 0;
        std::string surname;
    };
    int limitNum = 0;
    int princeNoNobility = 10;
    bool hasDownload = false;
    std::map<int, Prince> study;  ///< By slot.
    int crownPrinceIndex = 0;
    Count totalMember = 0;
    Count knightedTotalMember = 0;
    double totalAttribute = 0;
    double maxAttribute = 0;
    Json allAttribute;
    Quadruple princeAndPartnerAttributeInfo;
    MarriageStatus marriageStatus;
    SurnameInfo surnameInfo;
};
inline Princes& prince() { return section<Princes>(); }

struct EastPalace {
    std::optional<int> isOpen = 0;
    std::map<int, Count> crownPrinceExp;  ///< By level.
};
inline EastPalace& eastPalace() { return section<EastPalace>(); }

struct PrinceFight {
    std::map<int, Count> info;  ///< By position; the fifth is the cap of sorties.
    Awards awardT;              ///< The card pool of a winning streak.
    int isDouble = 0;           ///< 1: the pool's draw shows its award doubled
    Count remainTimes = 0;
};
inline PrinceFight& princeFight() { return section<PrinceFight>(); }

}  // namespace gConfigure
