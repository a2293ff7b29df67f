/*
 * Opens the event, moves it from the draw stage to the award stage by the clock, and turns the
 * views' actions into model requests. create builds the main view and calls enter, whose reply
 * loads that view and then starts the notice poll and the end timer. Actions such as lottery and
 * goldBuy send a request and hand its result to a view or a callback. They share one model, whose
 * game and shop data the views read back through the scene, and gMain, the group that the scene's
 * dialogs are built under.
 */
#include "old_scenes/fairyland/scene.hpp"

#include "host/kit/gameUi/rewardViews.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/purchase.hpp"
#include "modules/system/timeMod.hpp"
#include "old_scenes/fairyland/awardPoolView.hpp"
#include "old_scenes/fairyland/awardRecord.hpp"
#include "old_scenes/fairyland/shopView.hpp"

namespace fairyland {
namespace {

// Spacing of the end-time checks; the award stage can start about one such step after the end.
constexpr Millis endTick = 1000;

}

void FairylandScene::create() {
    const int themeId = hostFields(params())["id"].integer(1);
    musicMod::playMusic("harem", "jiaotaiBg");
    // gMain and mainView are both set before enter, because its reply handler uses them.
    gMain = view();
    mainView = makeView<MainView>(view(), this, themeId);
    enter();
}

void FairylandScene::enter() {
    model->request_enter({guard([this](const EnterData& data) {
                              mainView->load();
                              noticePoll.start(view(), [this] { lastNotice(); });
                              if (!data.enterAward.empty())
                                  gameUiMod::createCongratulationView(
                                      {.parent = gMain, .label = {"每日获得"}, .tAward = data.enterAward});
                              // Comes after load, because a draw that is already over moves
                              // mainView to the award stage inside this call.
                              startEndTimer();
                          }),
                          {}});
}

/// The award stage comes once a visit, and stays.
void FairylandScene::startEndTimer() {
    model->activeState = ActiveState::drawing;
    // Copied, so the timer compares against the end time as it stood on entry, whatever happens to
    // gameData later.
    const UnixStamp end = model->gameData.activityEndedOn;
    const auto enterAwardStage = [this] {
        // The state goes first, so a view that asks getActiveState while it switches already reads
        // awarding.
        model->activeState = ActiveState::awarding;
        mainView->enterAwardStage();
    };
    // Already over on entry: switch at once and make no timer. Both tests treat the end itself as
    // over: with end at 5000, 4999 still waits and 5000 switches.
    if (timeMod::getTime() >= end) return enterAwardStage();
    // The timer gets a group of its own, so it can be removed without touching the rest of the
    // view.
    const Group endOwner = display::newGroup(view());
    timer::every(endOwner, endTick, [endOwner, end, enterAwardStage] {
        if (end > timeMod::getTime()) return;
        endOwner.remove();
        enterAwardStage();
    });
}

void FairylandScene::goBack() {
    // Pairs with playMusic in create; the music is stopped before the scene changes.
    musicMod::stopMusic(true);
    convertMod::gotoScene(Scene::SCENE_WELFARE);
}

void FairylandScene::lottery(int isTen, Fn<void(const Awards& reward)> funcCallBack) {
    // The callback is passed on without guard, here and in exchange, so the caller wraps its own,
    // as ShopView::confirmExchange does.
    model->request_lottery(isTen, {funcCallBack, {}});
}

void FairylandScene::getAchieveAward(Count lotteryTimes, Fn<void(const Awards& reward)> listener) {
    model->request_getAchieveAward(lotteryTimes, {guard([this, listener](const Awards& reward) {
                                                      showRewards(reward);
                                                      // A stage may pay in tickets.
                                                      mainView->refreshCounters();
                                                      // Runs last, once the reward dialog is up and the
                                                      // counters are fresh; an unset listener is allowed.
                                                      func::tryCall(listener, reward);
                                                  }),
                                                  {}});
}

void FairylandScene::getMall(Fn<void()> funcCallBack) {
    // The shop is built in the reply, because its constructor takes its copy of shopData.
    // funcCallBack is kept by the shop and runs when it is closed.
    model->request_getMall({guard([this, funcCallBack] { makeView<ShopView>(gMain, this, funcCallBack); }), {}});
}

void FairylandScene::checkBuy(const Pack& pack, Fn<void()> onSuccess) {
    // The purchase opens after the model's check. The handler holds copies of the pack, the
    // callback and the debug flag, so it needs neither the scene nor the model by then.
    model->request_checkBuy(pack.productId, {[pack, onSuccess, isDebug = model->isDebug] {
                                                 logicMod::buyAppPurchase({.reuseId = pack.reuseId,
                                                                           .productId = pack.productId,
                                                                           .productName = pack.giftName,
                                                                           .onComplete = onSuccess,
                                                                           .isDebugBuy = isDebug});
                                             },
                                             {}});
}

void FairylandScene::diamondBuy(const Pack& pack, Count hasBuy, Fn<void(const Json& body)> onSuccess) {
    // One price tier covers purchases 1 to maxLimits. For a diamond pack reuseId is the price of
    // one, the same number the shop prints on its button.
    const DiamondPurchase::Price price{.biZhong = {1, 125},
                                       .dangWei = {{.from = 1, .to = pack.maxLimits, .consume = pack.reuseId}}};
    logicMod::unityPayment(
        {.cmd = "Fairyland.BuyPackage",
         .product = {.id = pack.productId, .hasBuy = hasBuy, .limit = pack.maxLimits, .prices = {price}},
         .productName = pack.giftName,
         .onComplete = [model = model, onSuccess](const Json& body) {
             // The handler holds the model itself, not the scene, so tickets are counted even if
             // the scene has gone. They are counted before onSuccess, which may read them.
             model->takeTicketCount(body, readAwards(body["contents"]));
             func::tryCall(onSuccess, body);
         }});
}

void FairylandScene::goldBuy(const std::string& productId, Count buyNum, Count totalCost, Fn<void()> funcCallBack) {
    model->request_goldBuy(productId, buyNum, totalCost,
                           {guard([this, funcCallBack](const Awards& reward) {
                                // A reply without rewards opens no dialog, but the callback still
                                // runs so the shop can update its row; awardPackage does the same.
                                if (!reward.empty()) showRewards(reward);
                                func::tryCall(funcCallBack);
                            }),
                            {}});
}

void FairylandScene::awardPackage(const std::string& productId, Fn<void()> funcCallBack) {
    model->request_awardPackage(productId, {guard([this, funcCallBack](const Awards& reward) {
                                                if (!reward.empty()) showRewards(reward);
                                                func::tryCall(funcCallBack);
                                            }),
                                            {}});
}

void FairylandScene::exchange(const Json& exchangeId, Count num, Fn<void(const Awards& reward)> funcCallBack) {
    model->request_exchange(exchangeId, num, {funcCallBack, {}});
}

void FairylandScene::awardPool() {
    model->request_awardPool(
        {guard([this](const std::vector<Pool>& pools) { makeView<AwardPoolView>(gMain, pools); }), {}});
}

void FairylandScene::awardRecord() {
    model->request_awardRecord(
        {guard([this](const History& history) { makeView<AwardRecordView>(gMain, history); }), {}});
}

void FairylandScene::lastNotice() {
    // A lost reply asks again, and so does a reply without `Body`; a refusal ends the poll for the visit.
    model->request_lastNotice(mainView->noticeRoom(),
                              noticePoll.turn<std::vector<Notice>>(
                                  [this](const std::vector<Notice>& rows) {
                                      mainView->addNoticeData(rows);
                                      return Poll::again;
                                  },
                                  [] { return Poll::again; }),
                              guard([this] { noticePoll.stop(); }));
}

void FairylandScene::notice() {
    // Opens the notice view on the page fetched with false; further pages go through
    // loadingMoreNotice, which leaves the choice to its caller.
    model->request_notice(false,
                          {guard([this](const NoticePage& page) { mainView->createLotteryNoticeView(page); }), {}});
}

void FairylandScene::loadingMoreNotice(bool isMore, Fn<void(const NoticePage& page)> funcCallBack) {
    model->request_notice(isMore, {funcCallBack, {}});
}

void FairylandScene::showRewards(const Awards& reward, Group parent) {
    // An empty parent, the default, falls back to gMain.
    gameUiMod::createCongratulationView({.parent = display::parentOr(parent, gMain), .tAward = reward});
}

}
