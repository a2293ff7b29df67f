// The fairyland's scene: it enters, runs the end-of-draw timer and the notice poll, and serves the views' actions.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "old_scenes/fairyland/mainView.hpp"
#include "scenes/frame/polls.hpp"

namespace fairyland {

// Views talk to the scene through Action: they read state with the getters and ask for changes
// with the other overrides, so they need no access to the model.
class FairylandScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    // A reference to the live data. ShopView works on its own copy and reads getShopData again
    // after an exchange.
    const GameData& getGameData() override { return model->gameData; }
    const ShopData& getShopData() override { return model->shopData; }
    ActiveState getActiveState() override { return model->activeState; }
    bool checkIsFiveStarRewards(const AwardTuple& award) override { return model->checkIsFiveStarRewards(award); }
    // Written by ShopView::updateRes, which reads it back through getGameData on its next run.
    void setShopRedDot(ShopRedDot shopRedDot) override { model->gameData.shopRedDot = shopRedDot; }

    void lottery(int isTen, Fn<void(const Awards& reward)> funcCallBack) override;
    void getAchieveAward(Count lotteryTimes, Fn<void(const Awards& reward)> listener) override;
    void getMall(Fn<void()> funcCallBack) override;
    void checkBuy(const Pack& pack, Fn<void()> onSuccess) override;
    void diamondBuy(const Pack& pack, Count hasBuy, Fn<void(const Json& body)> onSuccess) override;
    void goldBuy(const std::string& productId, Count buyNum, Count totalCost, Fn<void()> funcCallBack) override;
    void awardPackage(const std::string& productId, Fn<void()> funcCallBack) override;
    void exchange(const Json& exchangeId, Count num, Fn<void(const Awards& reward)> funcCallBack) override;
    void awardPool() override;
    void awardRecord() override;
    void notice() override;
    void loadingMoreNotice(bool isMore, Fn<void(const NoticePage& page)> funcCallBack) override;

private:
    void enter();
    // Needs a loaded mainView, since it may enter the award stage before it returns.
    void startEndTimer();
    /// One poll; the next follows 2000 ms after it ends, unless the server refused it.
    void lastNotice();
    void showRewards(const Awards& reward, Group parent = {});

    // Shared because the completion handler in diamondBuy holds the model too and may outlive the
    // scene.
    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<MainView> mainView;
    // Parent of the reward dialogs, the shop and the record views; set in create.
    Group gMain;
    static constexpr Millis pollPause = 2000;
    Poll noticePoll{Pace::afterReply, pollPause};
};

}
