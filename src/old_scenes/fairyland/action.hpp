// All that the fairyland's views may ask of their scene.
#pragma once

#include "old_scenes/fairyland/model.hpp"

namespace fairyland {

// Requests with a result take a callback instead of returning it, so a view must carry on from
// inside that callback.
struct Action {
    virtual void goBack() = 0;

    virtual const GameData& getGameData() = 0;
    virtual const ShopData& getShopData() = 0;
    virtual ActiveState getActiveState() = 0;
    virtual bool checkIsFiveStarRewards(const AwardTuple& award) = 0;
    virtual void setShopRedDot(ShopRedDot shopRedDot) = 0;

    // `isTen` is an int; the record card reads the field of that name as a single draw at 0 and as
    // ten otherwise.
    virtual void lottery(int isTen, Fn<void(const Awards& reward)> funcCallBack) = 0;
    virtual void getAchieveAward(Count lotteryTimes, Fn<void(const Awards& reward)> listener) = 0;
    /// Opens the shop; `funcCallBack` follows its closing.
    virtual void getMall(Fn<void()> funcCallBack) = 0;
    virtual void checkBuy(const Pack& pack, Fn<void()> onSuccess) = 0;
    virtual void diamondBuy(const Pack& pack, Count hasBuy, Fn<void(const Json& body)> onSuccess) = 0;
    virtual void goldBuy(const std::string& productId, Count buyNum, Count totalCost, Fn<void()> funcCallBack) = 0;
    virtual void awardPackage(const std::string& productId, Fn<void()> funcCallBack) = 0;
    virtual void exchange(const Json& exchangeId, Count num, Fn<void(const Awards& reward)> funcCallBack) = 0;

    virtual void awardPool() = 0;
    virtual void awardRecord() = 0;
    virtual void notice() = 0;
    // `NoticeHistory` takes a listener that is given just the page callback, so whoever joins it
    // to this method has to choose `isMore`.
    virtual void loadingMoreNotice(bool isMore, Fn<void(const NoticePage& page)> funcCallBack) = 0;
};

}
