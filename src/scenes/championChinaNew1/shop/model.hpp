// The contest's gift packs, for the time the server keeps the shop open.
#pragma once

#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace championChinaNew1::shop {

/// The shop holds a dozen packs or so; of a longer list, no more than these are kept and shown.
inline constexpr std::size_t mostGiftsKept = 1000;

struct Gift {
    Json id;  ///< The product id, sent as it came.
    std::string name;
    int reuseId = 1;  ///< The price tier; in diamonds, the price.
    Count buysCur = 0;
    Count buysLimit = 0;  ///< 0 is no limit.
    std::string text;     ///< The label of the limit line.
    Awards award;

    bool isLimitReached() const { return buysLimit > 0 && buysCur >= buysLimit; }
};

struct EnterData {
    std::vector<Gift> giftList;
};

struct GotItem {
    Awards award;
    std::optional<Count> buysCur;
};

class Model : public ActivityModel {
public:
    void request_enter(Outcome<EnterData> outcome);
    /// Any success, with or without a body, lets the purchase go on.
    void request_checkBuyState(const Json& productId, Outcome<> outcome);
    void request_getItem(const Json& productId, Outcome<GotItem> outcome);
    Count getCdTime() const { return cdTime; }

private:
    EnterData enterData;
    Count cdTime = 0;
};

}
