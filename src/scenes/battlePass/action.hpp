// The battle pass: tasks give experience, levels give awards on a standard and a collector track, and a roulette
// spends tickets that the pack shop sells.
#pragma once

#include "scenes/battlePass/model.hpp"

namespace battlePass {

struct DiamondGift {
    std::string giftName;
    std::string productId;
    Count reuseId = 0;  ///< diamonds a piece
    Count hasBuy = 0;
    Count limit = 0;  ///< 0 or less: none
};

/// All that the battle pass's views may ask of their scene. A purchase's callback comes after its awards are shown
/// and paid, and before the roulette's tickets are raised.
struct Action : battlePassComponent::NoticeAction {
    virtual void goBack() = 0;
    virtual void complete(const Json& taskId, Fn<void(const CompleteReply&)> funcCallBack) = 0;
    virtual void buy(int num, Count cost, Fn<void(const BuyReply&)> funcCallBack) = 0;
    virtual void exchange(int level, bool isPay, Fn<void(const ExchangeReply&)> funcCallBack) = 0;
    virtual void diamondBuyGift(const DiamondGift& gift, Fn<void(const PurchaseReply&)> funcCallBack) = 0;
    virtual void purchase(const std::string& productId, Count price, Fn<void(const PurchaseReply&)> funcCallBack) = 0;
    virtual void enterLottery() = 0;
    /// `onFail` follows any outcome but a result.
    virtual void lottery(int spinType, Fn<void(const SpinResult&)> funcCallBack, Fn<void()> onFail) = 0;
    virtual void notice(Fn<void(const battlePassComponent::NoticePage&)> funcCallBack) = 0;
    virtual void loadingMoreNotice(int page, Fn<void(const battlePassComponent::NoticePage&)> funcCallBack) = 0;
    virtual void getMall() = 0;
    virtual void awardRecord() = 0;
    virtual void awardPool() = 0;
    virtual void overview(Fn<void(const std::vector<Pool>&)> funcCallBack) = 0;
    virtual void preview(const Json& taskId, Fn<void(const std::vector<PreviewEntry>&)> funcCallBack) = 0;
    virtual void goTask(int sceneId, const Json& param) = 0;
    virtual void setData(const std::string& key, const Json& value) = 0;
    virtual Json getData(const std::string& key) = 0;
};

}
