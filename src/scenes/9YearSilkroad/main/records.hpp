// The Silk Road's records as the server sends them, and their readers.
#pragma once

#include <map>

#include "store/award.hpp"

namespace silkRoad {

/// What a cell pays: 1 one award, 2 one drawn out of several, 3 no preview.
inline constexpr int fixedAward = 1, randomAward = 2, noPreview = 3;
/// The activity's state.
inline constexpr int notStarted = 1, running = 2, ended = 3;
/// The kinds of a move.
inline constexpr int randomMove = 1, directionalMove = 2;

struct Cell {
    Count index = 0;
    int propType = fixedAward;
    std::optional<Awards> gridReward{};
};

struct Role {
    Count gridIndex = 0;
    AwardTuple costProp{};
    AwardTuple directionalProp{};
    AwardTuple exchangeProp{};
    AwardTuple integralProp{};
    Count costUnit = 1;
};

struct Achievement {
    Count step = 0;
    Awards rewards{};
    int isGet = 0;
};

struct HeadInfo {
    int headId = 0;
    Count rank = 0;
    std::string name{};
    int area = 0;
    Count step = 0;
};

/// Who or what lies ahead of the player.
inline constexpr int noTarget = 0, playerTarget = 1, achievementTarget = 2;

struct ViewData {
    Count myStep = 0;
    Count myRank = 0;
    std::vector<Cell> newMapData{};
    std::map<Count, std::vector<HeadInfo>> headInfos{};  ///< by step, in reply order
    int preStepType = noTarget;
    Count offsetStep = 0;
    Count preStep = 0;
    Count preRank = 0;
};

struct CostTier {
    Count nums = 0;  ///< the ordinal of the exchange that it prices, from 1
    AwardTuple cost{};
};

struct ExchangeEntry {
    Json id{};
    Count index = 0;
    AwardTuple item{};
    Count limit = 0;
    Count curBuys = 0;
    std::vector<CostTier> costCfg{};
};

/// How a gift pack is paid.
inline constexpr int realMoney = 0, goldPack = 1, diamondPack = 2;
/// A pack of real money or diamonds paid for and not yet collected.
inline constexpr int packNormal = 1, packPaid = 2;

struct GiftPack {
    double price = 0;
    std::string priceLabel{};  ///< of a real-money pack
    int giftType = realMoney;
    Awards giftContent{};
    Count curPurchaseNum = 0;
    Count maxLimits = 0;
    int state = packNormal;
    std::string productId{};
    int reuseId = 1;
    std::string giftName{};
    int limitType = 1;
};

struct Notice {
    Json noticeId{};
    int areaId = 0;
    std::string name{};
    AwardTuple reward{};
    Count time = 0;
};

struct MoveResult {
    std::vector<Count> gridIndexList{};
    Awards rewards{};
    int rewardRedPoint = 0;
};

struct RewardRecord {
    Awards rewards{};
    std::string strDate{};
};

struct LookBack {
    Count pathNums = 0;
    std::vector<RewardRecord> getRewardlist{};
};

struct PreviewEntry {
    AwardTuple item{};
    double weight = 0;  ///< in percent
};

Cell readCell(const Json& cell);
std::vector<Cell> readCells(const Json& cells);
Role readRole(const Json& role);
std::vector<Achievement> readAchievements(const Json& list);
std::vector<ExchangeEntry> readExchangeEntries(const Json& list);
GiftPack readGiftPack(const Json& pack);
Notice readNotice(const Json& notice);

}
