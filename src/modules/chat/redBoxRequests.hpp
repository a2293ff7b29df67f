// The requests of red envelopes. A reply reaches the store before its caller hears of it.
#pragma once

#include "net/netParams.hpp"
#include "store/award.hpp"
#include "store/chatMessage.hpp"

namespace chatModel {

struct SendRedBoxRequest {
    int propId = 0;  ///< The item decides the channel.
    std::string msg = "大吉大利，今晚吃鸡";
    ChatExtra extra{};
};
/// In the skin last chosen. The item is taken before `onSuccess` runs.
void actionSendRedBox(const SendRedBoxRequest& request, Outcome<> outcome);

/// One envelope in one channel.
struct RedBoxKey {
    Json redBoxId{};
    int redBoxPropId = 0;
    gEnum::Chat::Channel chatId{};
};

/// Any other value means expired too.
enum class DrawState { expired = 0, grabbed = 1, noneLeft = 2, unsettled = 3 };

struct DrawData {
    DrawState drawState = DrawState::expired;
    bool isFirstDraw = false;
    Count gold = 0;
};
/// Asks again until the server has dealt the shares out; after half a minute it gives up without a word.
void actionDrawRedBox(const RedBoxKey& envelope, Outcome<DrawData> outcome);

struct DetailData {
    struct Grab {
        std::string name{};
        std::optional<int> logo{};
        Count gold = 0;
        bool isMyself = false;
    };
    Count totalNum = 0;
    Count totalGold = 0;
    Count remainGold = 0;
    std::vector<Grab> list{};
};
void actionRedBoxDetail(const RedBoxKey& envelope, Outcome<DetailData> outcome);

struct VipRedBoxOffer {
    AwardTuple prop{};  ///< Its count is how many the player holds.
    Count todayLeftBuyNum = 0;
    int limitVip = 0;
    Count price = 0;
};
using VipRedBoxOffers = std::vector<VipRedBoxOffer>;
/// A refusal shows the pipeline's pop-up and then `onFail`.
void actionGetVipRedboxInfo(Outcome<VipRedBoxOffers> outcome);
/// Takes the gold, but adds no item: the next list of offers tells what the player holds.
void actionBuyVipRedBox(int propId, Count price, Outcome<> outcome);

}
