// The fairyland: a ticket lottery with draw-count stages, a pack shop, an exchange and a ticker of everyone's draws.
// The model keeps the replies of one visit and pays what they grant; it draws nothing.
#pragma once

#include <map>

#include "lib/timelib/stamps.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace fairyland {

enum class ActiveState { drawing = 1, awarding = 2 };
/// The lottery types of `costTicket`.
inline constexpr int singleDraw = 1, tenDraws = 2;
inline constexpr int claimedState = 2;
/// The prizes of the preview that stand on the screen, each in a ball.
inline constexpr std::size_t previewBalls = 2;

struct Stage {
    Count maxProgress = 0;
    Awards rewards;
    int state = 0;
};

struct Preview {
    AwardTuple item;
    std::string name;
};

struct ShopRedDot {
    int lotteryRedDot = 0;
    int exchangeRedDot = 0;
};

/// The lottery state: replaced at each enter, merged by the draws.
struct GameData {
    std::string dateTime;
    UnixStamp activityEndedOn;
    Count ticketCount = 0;
    Count lotteryTimes = 0;
    Count currentProgress = 0;
    std::vector<Stage> achievement;
    std::vector<Preview> rewardPreview;  ///< the first `previewBalls` of the reply's
    AwardTuple itemTicket;
    std::map<int, Count> costTicket;
    ShopRedDot shopRedDot;
    Awards fiveStarPoolList;
};

enum class GiftType { money = 0, gold = 1, diamonds = 2 };
inline constexpr int dailyLimit = 2;

struct Pack {
    std::string productId;
    GiftType giftType = GiftType::money;
    Count price = 0;  ///< of a gold pack
    int reuseId = 1;  ///< the recharge entry of a money pack; the diamond price of a diamond pack
    Count curPurchaseNum = 0;
    Count maxLimits = 0;
    int limitType = 1;
    int state = 1;  ///< 2: bought and not yet claimed
    std::string giftName;
    Awards giftContent;
};

struct Product {
    Json id;
    AwardTuple award;
    Count hasBuy = 0;
    Count limit = 0;
    Json prices;
};

struct ExchangeStage {
    Count progress = 0;  ///< the spending that unlocks it
    std::string title;
    std::vector<Product> products;
};

struct ShopData {
    AwardTuple itemExchangeCurrency;
    Count exchangeCurrencyCount = 0;
    std::vector<Pack> lotteryList;
    Count totalCostValue = 0;
    std::vector<ExchangeStage> exchangeList;
};

struct Notice {
    Json noticeId;
    int areaId = 0;
    std::string name;
    int isTen = 0;
    Awards award;
    std::string time;
};

/// A page of the notice history.
struct NoticePage {
    std::vector<Notice> rows;
    Count current = 0;
};

struct Pool {
    std::string poolName;
    std::string probability;
    std::vector<std::pair<AwardTuple, std::string>> awardList;
};

struct Record {
    int isTen = 0;
    Awards awardList;
    std::string time;
};

struct History {
    Count lotteryTimes = 0;
    std::vector<Record> recordList;
};

struct EnterData {
    Awards enterAward;
};

/// The cost of an exchange after `hasBuy` earlier ones: the next tier, or the first when there is none.
Count getExchangeCostValue(const Json& prices, Count hasBuy);
/// "单抽" or "十连".
std::string lotteryWord(int isTen);
/// Each goods name, "*" and the amount, joined by ",".
std::string prizeText(const Awards& award);

class Model : public ActivityModel {
public:
    GameData gameData;
    ShopData shopData;
    ActiveState activeState = ActiveState::drawing;

    bool checkIsFiveStarRewards(const AwardTuple& award) const;
    const Stage* stage(int index) const;

    void request_enter(Outcome<EnterData> outcome);
    void request_lottery(int isTen, Outcome<Awards> outcome);
    void request_getAchieveAward(Count lotteryTimes, Outcome<Awards> outcome);
    void request_awardPool(Outcome<std::vector<Pool>> outcome);
    void request_getMall(Outcome<> outcome);
    void request_checkBuy(const std::string& productId, Outcome<> outcome);
    void request_goldBuy(const std::string& productId, Count buyNum, Count totalCost, Outcome<Awards> outcome);
    void request_awardPackage(const std::string& productId, Outcome<Awards> outcome);
    void request_exchange(const Json& exchangeId, Count num, Outcome<Awards> outcome);
    void request_awardRecord(Outcome<History> outcome);
    /// In the background: the newest `most` notices, the last of the reply's list. A transport failure calls
    /// `onFail`, and a refusal, a quiet one too, `onRefused`, each at once; `onEnd` runs after any outcome.
    void request_lastNotice(std::size_t most, Outcome<std::vector<Notice>> outcome, Fn<void()> onRefused);
    /// From the newest page down. A further page below page 1 is refused with a toast, and nothing is sent.
    void request_notice(bool isMore, Outcome<NoticePage> outcome);
    /// The tickets held after a reply that granted `granted`: the count that it tells, or, when it tells none, the
    /// tickets among what it granted added to those held. Also after the diamond payment has bought a pack.
    void takeTicketCount(const Json& body, const Awards& granted);

private:
    void mergeGameData(const Json& body);
    /// Applies the reply's reward and counts its tickets.
    Awards payReward(const Json& body);
    void holdTickets() const;

    Json lastNoticeId = "";
    struct {
        Json total;
        Json totalPage;
        std::optional<Count> current;  ///< none: ask for the newest page
    } noticeData;
};

}
