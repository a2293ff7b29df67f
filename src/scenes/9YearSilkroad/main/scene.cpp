/*
 * Runs the Silk Road screen: it sends requests through the model and hands each reply to the
 * board, a pop-up or the caller's callback. The model holds the activity's state, and the board is
 * told to redraw once that state has changed. A successful entry loads the board, then starts the
 * notice poll and the countdown. When the countdown runs out the state is requested again, and
 * that reply may start the next countdown.
 */
#include "scenes/9YearSilkroad/main/scene.hpp"

#include "host/kit/gameUi/rewardViews.hpp"
#include "lib/func/prompt.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/9YearSilkroad/views/exchangeShopView.hpp"
#include "scenes/9YearSilkroad/views/historicalRecordsView.hpp"
#include "scenes/9YearSilkroad/views/rankView.hpp"
#include "scenes/9YearSilkroad/views/shopView.hpp"

namespace silkRoad {
namespace {

// In milliseconds. This sets only how often the remaining time is worked out, not how much is
// taken off it.
constexpr Millis countdownTick = 1000;

}

void SilkRoadScene::create() {
    model->isDebug = isDebug;
    // The board must exist before enter() sends its request, because the reply calls board->load()
    // without testing for null.
    board = makeView<MainView>(view(), this);
    enter();
    musicMod::playMusic("silkRoad", "bgm");
}

void SilkRoadScene::destroy() {
    // Both the countdown and the notice poll repeat, so each has to be stopped when the scene
    // goes.
    countdownTimer.cancel();
    noticeTimer.stop();
}

void SilkRoadScene::enter() {
    // Notices and the countdown start only after the board has loaded, as both draw on it. If
    // entry fails, the second callback leaves the scene instead of showing a board without data.
    model->request_enter({guard([this] {
                              board->load();
                              notice();
                              showDailyGain();
                              startCountdown();
                          }),
                          guard([this] { goBack(); })});
}

void SilkRoadScene::startCountdown() {
    // The end is kept as a fixed moment and each tick subtracts the current time from it, so late
    // or missed ticks add no drift. A countDown of 90 at time 1000 gives 1090, and a tick at 1007
    // shows 83 however many ticks came before.
    endTime = timeMod::getTime() + model->countDown;
    // Cancelling comes before the early return, so a state without a countdown also stops the old
    // timer, and repeated calls never leave two running.
    countdownTimer.cancel();
    if (model->countDown <= 0) return;
    countdownTimer = timer::every(*this, countdownTick, [this] {
        model->setCountdown(endTime - timeMod::getTime());
        if (board) board->updateDate();
        if (model->countDown > 0) return;
        // The timer stops before the request goes out, otherwise further ticks would send it again
        // while the reply is pending.
        countdownTimer.cancel();
        updateActivityState({});
    });
}

void SilkRoadScene::updateActivityState(Fn<void()> funcCallBack) {
    // Only a success callback is given, so funcCallBack does not run when the request fails. The
    // countdown passes an empty one, hence the tryCall.
    model->request_updateState({guard([this, funcCallBack] {
        startCountdown();
        updateRollCounts();
        // The bar shows the new state at once, whether or not a countdown runs.
        if (board) board->updateDate();
        showDailyGain();
        func::tryCall(funcCallBack);
    })});
}

void SilkRoadScene::refreshView(Fn<void()> funcCallBack) {
    updateActivityState([this, funcCallBack] {
        if (board) board->refresh();
        func::tryCall(funcCallBack);
    });
}

void SilkRoadScene::notice() {
    noticeTimer.start(
        *this, [this] { askNotice(); }, Poll::First::atOnce);
}

void SilkRoadScene::askNotice() {
    model->request_notice(noticeTimer.turn<>([this] {
        // The notice index counts from 1, so the ticker is called while the index has not passed
        // the list's size. With three notices held, index 3 still has one to show and index 4 has
        // none.
        if (board && model->getNoticeEndIndex() >= model->getNoticeIndex()) board->addNotice();
        return Poll::rest;
    }));
}

void SilkRoadScene::showDailyGain() {
    // The list is read but not cleared here, so the pop-up follows every entry or state reply that
    // leaves dailyGain filled.
    if (model->dailyGain.empty()) return;
    gameUiMod::createCongratulationView({.parent = view(), .label = {"每日获得"}, .tAward = model->dailyGain});
}

void SilkRoadScene::goBack() {
    musicMod::stopMusic(true);
    convertMod::gotoScene(logicMod::getKgState("optimize8_3") == 1 ? Scene::SCENE_WELFARE : Scene::SCENE_MAIN_CITY);
}

std::optional<Notice> SilkRoadScene::getAppointNotice(int i) {
    const Notice* notice = model->getAppointNotice(i);
    // Returns a copy, so the caller holds no pointer into the model's notice list, which later
    // polls can change.
    return notice ? std::optional(*notice) : std::nullopt;
}

// ---- Pop-ups

void SilkRoadScene::goHistoricalProp() {
    model->request_getHistoricalInfo(
        {guard([this](const LookBack& records) { historicalRecordsView::create(view(), records); })});
}

void SilkRoadScene::enterGiftShop() {
    model->request_enterShop(
        {guard([this](const std::vector<GiftPack>& packs) { makeView<ShopView>(view(), this, packs); })});
}

void SilkRoadScene::enterExchangeShop(Fn<void()> closeListener) {
    // This view is kept in a member, unlike the other pop-ups, because exchange() has to refresh
    // it after a purchase.
    exchangeShop = makeView<ExchangeShopView>(view(), this, std::move(closeListener));
}

void SilkRoadScene::rank() {
    model->request_rank({guard([this](const Json& body) { makeView<RankView>(view(), this, body); })});
}

void SilkRoadScene::reward() {
    model->request_reward({guard([this](const Json& body) { makeView<RewardView>(view(), this, body); })});
}

void SilkRoadScene::checkGridRewards(Count index, int propType) {
    // Cells without a preview send no request. For the rest, propType is carried along to the
    // reply, since the box needs it beside the list.
    if (propType == noPreview) return;
    model->request_checkGridRewards(index, {guard([this, propType](const std::vector<PreviewEntry>& list) {
                                        if (board) board->createGridRewardsBox(propType, list);
                                    })});
}

// ---- Claims and red dots

void SilkRoadScene::showAwards(const Awards& awards) {
    if (!awards.empty()) gameUiMod::createCongratulationView({.parent = view(), .tAward = awards});
}

void SilkRoadScene::getRankAward(Fn<void()> listener) {
    model->request_getRankAward({guard([this, listener](const Awards& reward) {
        gameUiMod::createCongratulationView({.parent = view(), .tAward = reward});
        func::tryCall(listener);
    })});
}

void SilkRoadScene::getAchieveAward(Count step, Fn<void()> listener) {
    model->request_getAchieveAward(
        step, {guard([this, listener](const Json& body) {
            gameUiMod::createCongratulationView({.parent = view(), .tAward = readAwards(body["reward"])});
            // The same reply brings the reward and the new red dot value. The dot is updated
            // before the listener runs, so the listener already sees the new value.
            setRewardRedPoint(body["rewardRedPoint"].integer());
            func::tryCall(listener);
        })});
}

void SilkRoadScene::setRewardRedPoint(int value) {
    model->rewardRedPoint = value;
    if (board) board->updateRewardRedPoint();
}

void SilkRoadScene::shopBtnIsShowRedPoint() {
    model->judgeShopRedPoint();
    if (board) board->updateShopRedPoint();
}

void SilkRoadScene::exchange(Count index, Count nums, AwardTuple tCost, AwardTuple item) {
    // The model takes the item before the cost, the reverse of this method's own order. Both are
    // AwardTuple, so the compiler would not notice a swap.
    model->request_exchange(index, nums, item, tCost, {guard([this](const Awards& award) {
                                // An empty award skips the pop-up and the shop's refresh alike.
                                if (award.empty()) return;
                                gameUiMod::createCongratulationView({.parent = view(), .tAward = award});
                                if (exchangeShop) exchangeShop->refreshAfterExchange();
                            })});
}

void SilkRoadScene::updateRollCounts() {
    if (!board) return;
    board->updateMyRes();
    board->updateDirectionalRes();
    board->updatePropNums();
}

void SilkRoadScene::goldBuy(std::string productId, Count buyNum, Count totalCost, Fn<void()> onSuccess) {
    model->request_goldBuy(productId, buyNum, totalCost, {guard([this, onSuccess](const Awards& reward) {
                               showAwards(reward);
                               updateRollCounts();
                               func::tryCall(onSuccess);
                           })});
}

void SilkRoadScene::moneyBuy(std::string productId, int reuseId, std::string giftName, Fn<void()> onSuccess) {
    // This reply carries no awards, so nothing is shown and no counts are redrawn here; getGift()
    // does both when a pack is collected.
    model->request_moneyBuy(productId, reuseId, giftName, {guard([onSuccess] { func::tryCall(onSuccess); })});
}

void SilkRoadScene::diamondBuy(std::string productId, int reuseId, std::string giftName, Count hasBuy, Count limit,
                               Fn<void(const Json& data)> onSuccess) {
    // The reply goes to onSuccess as raw JSON, after the counts are redrawn, and no award pop-up
    // opens here.
    model->request_diamondBuy(productId, reuseId, giftName, hasBuy, limit, {guard([this, onSuccess](const Json& data) {
                                  updateRollCounts();
                                  func::tryCall(onSuccess, data);
                              })});
}

void SilkRoadScene::getGift(std::string productId, Fn<void()> onSuccess) {
    // The counts are redrawn before onSuccess runs, the same order as in goldBuy().
    model->request_awardPackage(productId, {guard([this, onSuccess](const Awards& reward) {
                                    showAwards(reward);
                                    updateRollCounts();
                                    func::tryCall(onSuccess);
                                })});
}

}
