// The legacy achievements: their counters and tier states as "4011" sends them, judged here, and sorted for the list.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/json.hpp"
#include "net/netParams.hpp"

namespace achievement {

/// The captions of the award kinds 1 to 9.
inline constexpr std::array<std::string_view, 9> awardIndex{
    "新名臣解锁：", "获得美女卡：", "获得珍宝：", "获得 ", "银两 +", "粮食 +", "军备 +", "藏宝图 +", "资质果 +"};

struct Scope {
    int claimable = 0;  ///< tiers holding a state, less the claimed ones
    int held = 0;       ///< tiers holding a state
};

struct FilteredTable {
    struct GetedTable {
        std::vector<int> index;  ///< with a claimable tier, ascending
        std::vector<Scope> scope;
    };
    struct NonGetedTable {
        std::vector<int> index;    ///< the others, ascending
        std::vector<int> openNum;  ///< their claimed tiers
    };
    GetedTable getedTable;
    NonGetedTable nonGetedTable;
};

/// Sends "4011", maps its counters and tier states, judges them, and then calls `onSuccess`. The strength screen
/// passes nothing else: a failure shows the pipeline's pop-up alone.
void doAction4011(Outcome<> outcome);
/// For the reply of "4011", whose fields stand beside `Stat`.
void mappingTable_achieve(const Json& reply);
FilteredTable getFilteredAchieveTable();

}
