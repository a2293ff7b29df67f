// What the server tells about banquets: the configuration of the enter reply, a banquet with its guests and events,
// the list rows and the invitations.
#pragma once

#include <memory>

#include "lib/timelib/stamps.hpp"
#include "store/award.hpp"

namespace banquet {

/// Values of a configuration's `type`. The two cross-server kinds have feast events.
namespace Kind {
inline constexpr int family = 1, night = 2, grand = 3;
}

/// Values of a guest's `seatType`. Seats 1 to 3 are those of the co-hosts.
namespace Seat {
inline constexpr int guest = 0, main = 1, secondLeft = 2, secondRight = 3;
}

/// Values of `inviteNum` of a grand banquet.
namespace Invite {
inline constexpr int couple = 1, mentor = 2;
}

/// A row of `banquetCfgList`. An unknown id reads as this record empty.
struct BanquetCfg {
    int id = 0;
    int type = 0;
    std::string name;
    Awards holdItems;
    Count limitNum = 0;
    Count duration = 0;  ///< minutes
    Count upperLimitPolularity = 0;
    bool isSprint = false;
    int inviteNum = 0;
};

struct GiftCfg {
    int id = 0;
    std::string name;
    AwardTuple cost;
    Count addPopularity = 0;
};

/// A feast event's price (a disturbance's, a support's, a prayer's) is gold when its `smallType` is 4 and diamonds
/// whatever else it names: what is checked, drawn and charged all follow this.
bool isGoldCost(const AwardTuple& cost);

struct DisturbCfg {
    int type = 0;
    std::string eventName;
    std::string strTips;
    std::optional<Count> deductNum;
    std::string handleTxt;
    AwardTuple costItem;
    AwardTuple handleCostItem;
};

struct SupportCfg {
    int type = 0;
    std::string eventName;
    AwardTuple costItem;
    Count needNum = 0;  ///< an animation plays at every multiple; 0 never
};

struct PrayCfg {
    int id = 0;
    std::string prayName;
    Count addPerson = 0;  ///< percent
    Count addUnion = 0;   ///< percent
    AwardTuple costItem;
    Count limitNum = 0;
};

struct GameCfg {
    int type = 0;
    std::string name;
    Count passScore = 0;
    Count passLimitTime = 0;  ///< seconds
};

/// The enter reply.
struct BanquetData {
    bool isSprint = false;
    Count sprintLeftTime = 0;
    std::string timeStr;
    Count chatId = 0;
    Count endNum = 0;
    bool isInvited = false;
    int disturbRed = 0;  ///< of `redPoint`
    std::vector<BanquetCfg> banquetCfgList;
    std::vector<GiftCfg> giftCfgList;
    Count addActiveEvent = 0;  ///< of `eventCfgList`: percent
    std::vector<DisturbCfg> disturbEventCfg;
    std::vector<SupportCfg> supportCfgList;
    std::vector<PrayCfg> unionAddCfg;
    std::vector<GameCfg> gameCfg;
};

/// The holder, a guest or a player of a list.
struct Person {
    std::string userId;
    Count areaId = 0;
    std::string name;
    int headId = 0;
    int headFrameId = 0;
    std::string headMark;
    int seatType = Seat::guest;
    bool isMe = false;
    bool isUnion = false;
};

struct Banquet {
    Count id = 0;
    int banquetCfgId = 0;
    Person holder;
    std::vector<Person> guestList;
    Count curNum = 0;
    Count limitNum = 0;  ///< 0 is no limit
    Count curPopularity = 0;
    Count leftTime = 0;  ///< seconds
    bool isUnion = false;
    int type = 0;  ///< rows of the join list
    /// Rows of the lists: the moment `leftTime` runs out.
    UnixStamp endOn;

    bool isFull() const { return limitNum > 0 && curNum >= limitNum; }
};

struct Disturb {
    Count disturbId = 0;
    int type = 0;
    std::string roleId;
    std::string name;
    std::string headMark;
    UnixStamp disturbEndOn;
};

/// The event state of a banquet: Unix times on the server clock.
struct EventInfo {
    std::optional<UnixStamp> timeRefreshEndOn;
    std::optional<UnixStamp> activeEndOn;
    std::optional<std::vector<Disturb>> disturbEventList;
    std::optional<std::map<int, Count>> supportEventAniNums;
};

struct SupportLog {
    Json id;  ///< none for the player's own, made here
    std::string name;
    std::string roleId;
    int headId = 0;
    int headWearId = 0;
    int type = 0;
    Count num = 0;  ///< the supporter's running count for that type
};

/// The body of a hold, enter or update reply. Its banquet and event state are the model's own records, shared.
struct FeastReply {
    std::shared_ptr<Banquet> banquet = std::make_shared<Banquet>();
    std::shared_ptr<EventInfo> eventInfo = std::make_shared<EventInfo>();
    Json timestamp;
    std::vector<SupportLog> supportEventLogList;
    std::optional<int> gameType;
};

struct MyBanquets {
    std::vector<Banquet> banquetList;
    std::vector<Banquet> joinBanquetList;
};

/// A row of the invite, waiting and accept lists.
struct Invitee {
    std::string userId;
    std::string name;
    int headId = 0;
    int headFrameId = 0;
    int state = 0;  ///< invite list: 0 can be invited, 1 invited, 3 holds a banquet
    int seatType = Seat::guest;
    Count areaId = 0;
    Count banquetId = 0;
    int banquetCfgId = 0;
    bool isUnion = false;
    int freeJoinState = 0;
};

struct InviteLists {
    std::vector<Invitee> friendList;
    std::vector<Invitee> crossFriendList;
    std::vector<Invitee> unionFriendList;
};

struct JoinResult {
    Awards awardList;
    Count addPopularity = 0;
};

struct Notice {
    Json noticeId;
    int noticeType = 1;
    int subId = 1;
    Count count = 0;
    Count popularity = 0;
    std::string name;
    std::string time;
    Count areaId = 1001;
};

struct NewNotices {
    std::vector<Notice> newList;
    Json noticeId;
};

struct NoticePage {
    Count total = 0;
    Count currentPage = 1;
    Count totalPage = 1;
    std::vector<Notice> list;
};

struct MyRecord {
    int banquetCfgId = 0;
    Json time;
    Count curNum = 0;
    Count limitNum = 0;
    Count curPopularity = 0;
};

struct JoinRecord {
    Count areaId = 0;
    std::string name;
    int headId = 0;
    Count joinBanquet = 0;
    Count backBanquet = 0;
};

struct Records {
    std::vector<MyRecord> myBanquetList;
    std::vector<JoinRecord> joinBanquetList;
};

/// The outcome of a question, a handled disturbance, a support or a game.
struct EventResult {
    int state = 0;
    Count addPopularity = 0;
    Awards rewards;
};

struct TimeEvent {
    struct Answer {
        Count answerId = 0;
        std::string answerText;
    };
    Count eventId = 0;
    std::string imgPath;
    std::string questionText;
    std::vector<Answer> answerList;
};

struct PrayData {
    Count addPersonalTotal = 0;
    Count addUnionTotal = 0;
    Count addUnionLimit = 0;
    std::map<int, Count> remainNum;  ///< by kind
    struct Log {
        std::string name;
        int id = 0;
        Count num = 0;
    };
    std::vector<Log> addLogList;
};

/// A banquet announced by the rolling line.
struct ActiveBanquet {
    std::string name;
    Count banquetId = 0;
    int banquetCfgId = 0;
};

struct AwardBlock {
    Count popularity = 0;
    Awards awards;
    bool isObtained = false;  ///< `state` 1
};

struct GamePreview {
    Count passPlayerNum = 0;
    Count addTotalPopularity = 0;
    std::optional<AwardBlock> firstPersonAward;
    std::optional<AwardBlock> firstHostAward;
};

struct GiftRow {
    std::string productId;
    std::string giftName;
    int giftType = 0;   ///< 1 gold, otherwise diamonds
    Count reuseId = 1;  ///< the price of one
    Count curPurchaseNum = 0;
    Count maxLimits = 0;
    int limitType = 1;  ///< 2 daily
    int state = 1;      ///< 2 bought and not collected
    Awards giftContent;
};

struct PriceTier {
    Count from = 0;
    Count to = 0;
    std::optional<Count> consume;
};

struct Product {
    Json id;
    Awards items;
    Json priceId;  ///< of the first price record
    std::vector<PriceTier> dangWei;
    Count hasBuy = 0;
    Count limit = 0;
    int limitType = 1;
    Count preConditionValue = 0;
};

struct ShopData {
    Count exchangeCoin = 0;
    std::vector<std::vector<GiftRow>> shopList;  ///< the holding shop, then the gift shop
    std::vector<Product> products;
};

BanquetData readBanquetData(const Json& body);
ShopData readShopData(const Json& body);
TimeEvent readTimeEvent(const Json& info);
PrayData readPrayData(const Json& body);
Banquet readBanquet(const Json& record);
EventInfo readEventInfo(const Json& record);
/// `banquet` and `eventInfo` are read into the given records, which the reply then shares.
FeastReply readFeastReply(const Json& body);
Invitee readInvitee(const Json& row);
std::vector<Invitee> readInvitees(const Json& rows);
InviteLists readInviteLists(const Json& body);
Notice readNotice(const Json& row);
Records readRecords(const Json& body);
EventResult readEventResult(const Json& body);
/// A single tuple or a list of them.
Awards readRewards(const Json& rewards);

}
