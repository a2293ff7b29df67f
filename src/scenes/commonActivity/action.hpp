// The festival: items are bought, used on the central figure for points and rewards, and the points are exchanged,
// ranked and paid in chests.
#pragma once

#include "modules/festival/commonActivityModel.hpp"

namespace commonActivity {

using commonActivityModel::ExchangeEntry;
using commonActivityModel::Notice;
using commonActivityModel::ShopEntry;
using commonActivityModel::UseResult;

/// All that a view may ask of its scene. The views read the festival model's state themselves; every request, every
/// change of that state and every way out of the screen goes through here. A callback follows a success only, and a
/// refusal is told to the player by the model.
struct Action {
    /// The close button: back to the welfare hall.
    virtual void goBack() = 0;
    /// A shop row of an item that only gift packs bring leads to the game's mall.
    virtual void goToMall() = 0;

    virtual void actionShopEnter(Fn<void()> onSuccess) = 0;
    virtual void actionShopBuy(const ShopEntry& data, Count num, Fn<void()> onSuccess) = 0;
    virtual void actionSelectItem(const ShopEntry& data, Fn<void()> onSuccess) = 0;
    virtual void actionUseItem(const ShopEntry& data, Count num, Fn<void(const UseResult&)> onSuccess) = 0;

    virtual void actionGetDayScoreReward(Fn<void(const Awards& reward)> onSuccess) = 0;
    virtual void actionGetPersonScoreReward(Count score, Fn<void(const Awards& reward)> onSuccess) = 0;

    virtual void actionExchangeEnter(Fn<void()> onSuccess) = 0;
    virtual void actionExchange(const ExchangeEntry& item, Fn<void()> onSuccess) = 0;

    virtual void actionRankEnter(Fn<void()> onSuccess) = 0;
    virtual void actionRewardEnter(Fn<void()> onSuccess) = 0;
    virtual void actionGetPersonReward(Fn<void(const Awards& reward)> onSuccess) = 0;
    virtual void actionGetUnionReward(Fn<void(const Awards& reward)> onSuccess) = 0;
    /// The reward button's red dot, as the reward view leaves it when it closes.
    virtual void setRewardRedDot(bool isShown) = 0;

    /// Page 0 is the newest; `onSuccess` gets the page's rows.
    virtual void actionGetNotices(int pageIndex, Fn<void(const std::vector<Notice>& rows)> onSuccess) = 0;
};

}
