// The battle pass's scene: it joins the model to the main view, the roulette and its pop-ups, and the pack shop.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/battlePass/action.hpp"

namespace battlePass {

class EnterView;
class LotteryView;

class BattlePassScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void complete(const Json& taskId, Fn<void(const CompleteReply&)> funcCallBack) override;
    void buy(int num, Count cost, Fn<void(const BuyReply&)> funcCallBack) override;
    void exchange(int level, bool isPay, Fn<void(const ExchangeReply&)> funcCallBack) override;
    void diamondBuyGift(const DiamondGift& gift, Fn<void(const PurchaseReply&)> funcCallBack) override;
    void purchase(const std::string& productId, Count price, Fn<void(const PurchaseReply&)> funcCallBack) override;
    void enterLottery() override;
    void lottery(int spinType, Fn<void(const SpinResult&)> funcCallBack, Fn<void()> onFail) override;
    void getLastNotice(const Json& noticeId, Fn<void(const battlePassComponent::NoticeReply&)> funcCallBack) override;
    void notice(Fn<void(const battlePassComponent::NoticePage&)> funcCallBack) override;
    void loadingMoreNotice(int page, Fn<void(const battlePassComponent::NoticePage&)> funcCallBack) override;
    void getMall() override;
    void awardRecord() override;
    void awardPool() override;
    void overview(Fn<void(const std::vector<Pool>&)> funcCallBack) override;
    void preview(const Json& taskId, Fn<void(const std::vector<PreviewEntry>&)> funcCallBack) override;
    void goTask(int sceneId, const Json& param) override;
    void setData(const std::string& key, const Json& value) override;
    Json getData(const std::string& key) override;

private:
    void enter();
    /// Shows and pays a purchase's awards, tells the buyer, and raises the roulette's tickets.
    Fn<void(const PurchaseReply&)> settlePurchase(Fn<void(const PurchaseReply&)> funcCallBack);

    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<EnterView> enterView;
    /// The roulette opened last in this visit.
    Ref<LotteryView> lotteryView;
};

}
