// What the battle pass's replies hold, as its screens read them.
#pragma once

#include "store/award.hpp"

namespace battlePass {

/// Of a track at one level.
enum class TrackState { locked = 0, claimable = 1, claimed = 2 };

struct Activity {
    int bg = 1;                   ///< the banner's background number
    int title = 1;                ///< the title picture's number
    std::string headId = "31_3";  ///< minister portraits, joined by ","
    Count deadLineCountDown = 0;  ///< seconds left
};

struct MyLevel {
    int level = 0;
    Count curLevelExp = 0;
    Count totalLevelExp = 0;
    int maxLevel = 100;
    /// The diamonds that reaching a level costs, by that level; a missing one costs nothing.
    Json singlePrices;

    Count priceOf(int reachedLevel) const { return singlePrices.nth(reachedLevel).count(); }
};

struct Track {
    Awards rewards;
    TrackState state = TrackState::locked;
};

struct LevelRecord {
    int level = 0;
    Track freeInfo;  ///< the standard track
    Track payInfo;   ///< the collector track
};

struct Task {
    Json taskId = 0;  ///< sent back as it came
    std::string title;
    Count curNum = 0;
    Count needNum = 0;
    Count exp = 0;
    std::optional<AwardTuple> award;
    int state = 1;  ///< 0 open, 1 claimable, 2 claimed
    int sceneId = 0;
    Json param;  ///< the tab that a jump opens
};

/// The collector track's product.
struct ShopInfo {
    std::string productId;
    Count reuseId = 0;  ///< its price in diamonds
    Count limit = 1;
    std::string giftName;
};

struct EnterData {
    Activity activity;
    MyLevel myLevel;
    std::vector<LevelRecord> levelList;
    std::vector<Task> fightTaskList;
    std::vector<int> heightLevels;  ///< milestones, as positions in `levelList` from 1
    ShopInfo shopInfo;
    bool isOwn = false;  ///< the collector track is unlocked
    bool taskRedPoint = false;
    bool awardRedPoint = false;
};

struct CompleteReply {
    MyLevel myLevel;
    std::vector<LevelRecord> levelList;
    std::optional<Task> task;  ///< the claimed task's new record
    bool taskRedPoint = false;
};

struct BuyReply {
    MyLevel myLevel;
    std::vector<LevelRecord> levelList;
    bool awardRedPoint = false;
};

struct ExchangeReply {
    Awards rewards;  ///< already paid
    std::vector<LevelRecord> levelList;
    bool awardRedPoint = false;
};

struct PreviewEntry {
    std::string award;
    Count exp = 0;
};

// ---- The roulette

struct Slot {
    AwardTuple award;
    int layer = 1;  ///< the row, 1 at the top
    int index = 0;  ///< how a spin names it
    int isDeluxe = 0;
    int quality = 0;  ///< its frame type less 4
};

struct Spin {
    Count oneNeedPropNum = 0;
    Count tenNeedPropNum = 0;
    Count curPropNum = 0;
};

struct RouletteData {
    std::vector<Slot> awardList;
    Spin spin;
    Json subList;  ///< the deluxe box's contents, kept
    bool isDeluxeEmpty = false;
};

enum SpinType { single = 1, ten = 2 };

struct DeluxeEntry {
    AwardTuple award;
    int index = 0;
};

struct SpinResult {
    int isDeluxe = 0;
    int index = 1;                          ///< the slot to stop on
    Awards reward;                          ///< already paid
    std::vector<DeluxeEntry> deluxeReward;  ///< shown only
    std::vector<int> deluxeIndex{1};
    bool isDeluxeEmpty = false;
};

/// Values of `poolType`.
enum PoolType { roulettePool = 1, deluxePool = 2 };

struct PoolEntry {
    AwardTuple award;
    std::string ability;  ///< the chance, as it is shown
    int quality = -3;
    int isDeluxe = 0;
    Count remain = 0;
};

struct Pool {
    int poolType = 0;
    std::vector<PoolEntry> awardList;
};

struct WagerRow {
    int spinType = SpinType::single;
    Awards awardList;
    std::string time;
};

struct WagerLog {
    Count lotteryTimes = 0;
    std::vector<WagerRow> rows;
};

// ---- The shop

enum GiftType { forGold = 1, forDiamonds = 2 };
enum LimitType { perPeriod = 1, perDay = 2 };

struct Gift {
    Json id;
    Count price = 0;  ///< in gold
    int giftType = 0;
    Count curPurchaseNum = 0;
    Count maxLimits = 0;  ///< 0: none
    int limitType = 0;
    int state = 0;  ///< 1 on sale
    std::string productId;
    Count reuseId = 0;  ///< in diamonds, a piece
    std::string giftName;
    Awards giftContent;
};

struct GiftTab {
    std::string Tag;
    std::vector<Gift> giftList;
};

/// A purchase's reply, its awards already paid.
struct PurchaseReply {
    Awards rewards;
    Count buyCount = 1;
};

std::vector<LevelRecord> readLevelList(const Json& list);
MyLevel readMyLevel(const Json& block);
Task readTask(const Json& row);
EnterData readEnterData(const Json& body);
RouletteData readRoulette(const Json& body);
std::vector<Pool> readPools(const Json& body);
WagerLog readWagerLog(const Json& body);
std::vector<GiftTab> readGiftTabs(const Json& body);

/// What a spin won, by the rule of its entries: the stop is the first entry's slot, unless a later one is deluxe.
SpinResult readSpinResult(const Json& body);

}
