// What the server says about a festival, and how it is read off the wire.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "store/award.hpp"

namespace commonActivityModel {

/// One file of a festival's `downloadList`.
struct ImageEntry {
    std::string id;
    std::string download;  ///< the address
    std::string path;      ///< in the documents directory
};

/// An item of the shop. Those that the player holds make the depot.
struct ShopEntry {
    int index = 0;  ///< its key in the shop
    AwardTuple item;
    std::string name;
    std::string detail;
    Count num = 0;  ///< how many the player holds
    Count hasBuy = 0;
    Count limit = 0;  ///< 0: only found in gift packs
    Count price = 0;
    AwardTuple biZhong;    ///< the currency
    Json costType;         ///< echoed when buying
    UnixStamp date;        ///< when it expires
    Count score = 0;       ///< activity points for each use
    Count accumulate = 0;  ///< server-wide points for each use

    int itemId() const { return item.smallType; }
    Count priceOf(Count count) const { return toCount(static_cast<double>(price) * count); }
    Count scoreOf(Count count) const { return toCount(static_cast<double>(score) * count); }
    Count accumulateOf(Count count) const { return toCount(static_cast<double>(accumulate) * count); }
    bool isSold() const { return limit != 0; }
    bool costs(int resource) const { return biZhong.bigType == AwardKind::resource && biZhong.smallType == resource; }
};

struct ExchangeEntry {
    int index = 0;
    AwardTuple item;
    Count limit = 0;
    Count hasBuy = 0;
    std::vector<Count> priceDangWei;  ///< the price of each successive exchange

    bool isUsedUp() const { return hasBuy >= limit; }
    /// Of the next exchange; the last price once there is none.
    Count price() const;
};

enum class UseEffect { flash = 1, rain = 2 };

struct UseResult {
    ShopEntry useItem;  ///< after the use
    Awards rewards;
    Count score = 0;
    Count accumulate = 0;
    UseEffect useItemEffect = UseEffect::flash;
};

struct Notice {
    std::string name;
    AwardTuple useItem;
    Awards item;
    std::string time;
};

struct ScoreReward {
    Count score = 0;
    Awards award;
    bool isGet = false;
};

struct PersonAwardList {
    Count currentPersonScore = 0;
    std::vector<ScoreReward> scoreList;  ///< by rising score
};

struct RankRow {
    int rank = 0;
    std::string name;
    Count score = 0;
};

/// A rank of 0 is no rank, and an empty `myUnion` no union.
struct Standing {
    int myRank = 0;
    Count myScore = 0;
    std::string myUnion;
    int myUnionRank = 0;
};

struct RankData : Standing {
    Count myUnionScore = 0;
    std::vector<RankRow> personRank;
    std::vector<RankRow> unionRank;
    bool unionSettled = true;
};

enum class RewardStatus { notCollectable = 0, ready = 1, collected = 2 };

struct PersonBand {
    int firstRank = 0;
    int lastRank = 0;
    Awards award;
};

struct UnionBand {
    struct Share {
        std::string position;
        Awards award;
    };

    int firstRank = 0;
    int lastRank = 0;
    std::vector<Share> rewards;
};

struct RankRewardData : Standing {
    std::vector<PersonBand> personRankReward;
    std::vector<UnionBand> unionRankReward;
    RewardStatus personRewardStatus = RewardStatus::notCollectable;
    RewardStatus unionRewardStatus = RewardStatus::notCollectable;
};

ImageEntry readImageEntry(const Json& entry);
ShopEntry readShopEntry(const Json& entry);
ExchangeEntry readExchangeEntry(const Json& entry);
Notice readNotice(const Json& row);
PersonAwardList readPersonAwardList(const Json& block);
RankData readRankData(const Json& body);
RankRewardData readRankRewardData(const Json& body);

}
