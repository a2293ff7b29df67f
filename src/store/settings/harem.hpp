// Design data of the harem: the beauties, their grades and the palaces.
#pragma once

#include "store/idTable.hpp"

#include <array>

namespace gSetting {

struct BeautySkill {
    int index = 0;  ///< The kind: what the skill adds to.
    struct Factor {
        double intimacy = 0;  ///< The skill works from this intimacy on.
        double value = 0;
    } factor;
};

struct Beauty {
    std::string name;
    std::vector<std::string> detail;  ///< The description, line by line.
    double charm = 0;
    std::vector<BeautySkill> skill;
    bool isPrivate = false;
};

struct BeautyGrade {
    std::string title;
    double addCharm = 0;
    int ladiesLimit = 0;
};

struct HaremAdvance {
    struct Expandable {
        int initialValue = 0;
    };
    struct ProtocolOfficer {
        Expandable expand;
        Count coolingTime = 0;  ///< Seconds.
    } protocolOfficer;

    struct BeautyRules {
        Expandable coolPalace;
        IdTable<BeautyGrade> grade;  ///< 1 is the highest grade, 9 the lowest.
    } beauty;

    double baseDefPower = 0;
};

struct HaremUpgrade {
    int index = 0;      ///< The kind of bonus that the palace feeds.
    double factor = 0;  ///< The bonus per level.
};

struct JiaotaiPalace {
    Json struggleAward;                 ///< Replaced by the harem reply.
    std::array<double, 3> dutyAward{};  ///< The yield of one lady-in-waiting of each rank: bai, qian, wan.
};

const IdTable<Beauty>& harem();
const HaremAdvance& haremAdvance();
/// By palace; aligned with the levels of the store's section of the same name.
const IdTable<HaremUpgrade>& haremUpgrade();
JiaotaiPalace& jiaotaiPalace();

}  // namespace gSetting
