/*
 * Sends each request through the model and builds the matching view in the reply's callback, so no
 * view here exists before its data, except the enter view, which is made first and loaded later.
 * Holding a banquet and entering one both end in showFeast, which keeps a single feast view at a
 * time. Replies the scene acts on pass through guard, but a gift payment goes through
 * logicMod::unityPayment and reports straight to the model.
 */
#include "scenes/banquet/scene.hpp"

#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/purchase.hpp"
#include "scenes/banquet/events/eventViews.hpp"
#include "scenes/banquet/invitations.hpp"
#include "scenes/banquet/views/enterView.hpp"
#include "scenes/banquet/views/feastView.hpp"
#include "scenes/banquet/views/recordView.hpp"
#include "scenes/banquet/views/shopView.hpp"

namespace banquet {

// The view has to be made before the request, because enter() builds nothing: its reply only loads
// a view that is already there.
void BanquetScene::create() {
    enterView = makeView<EnterView>(view(), this);
    enter();
}

void BanquetScene::goBack() { convertMod::gotoScene(Scene::SCENE_MAIN_CITY); }

void BanquetScene::enter() {
    // The first callback fills the enter view, the second gives up on the scene and returns to the
    // main city.
    model->request_enter({guard([this](const BanquetData&) {
                              if (enterView) enterView->load();
                          }),
                          guard([this] { goBack(); })});
}

void BanquetScene::showFeast(const FeastReply& reply) {
    // The old feast is torn down while its root is still on display, then the root is removed.
    // Assigning the new view alone does neither.
    if (feastView) {
        feastView->destory();
        feastView->root.remove();
    }
    feastView = makeView<FeastView>(view(), this, reply);
}

void BanquetScene::hold(int banquetCfgId) {
    model->request_hold(banquetCfgId, {guard([this](const FeastReply& reply) { showFeast(reply); })});
}

void BanquetScene::enterBanquet(Ids ids, bool isNext) {
    model->request_enterBanquet(ids, isNext, {guard([this](const FeastReply& reply) { showFeast(reply); })});
}

void BanquetScene::inviteList(Ids ids, int seatType, Group group, Fn<void(const std::vector<Invitee>&)> listener) {
    model->request_inviteList(ids, {guard([this, ids, seatType, group, listener](const InviteLists& lists) {
                                  // A banquetId of 0 reaches the view as nullopt, any other as the
                                  // ids themselves; the request above carries the ids unchanged
                                  // either way.
                                  createInviteListView(display::parentOr(group, view()), this, lists,
                                                       ids.banquetId == 0 ? std::nullopt : std::optional(ids), seatType,
                                                       listener);
                              })});
}

void BanquetScene::acceptList() {
    model->request_acceptList(
        {guard([this](const std::vector<Invitee>& rows) { createAcceptListView(view(), this, rows); })});
}

void BanquetScene::record() {
    model->request_record({guard([this](const Records& records) { makeView<RecordView>(view(), this, records); })});
}

}

namespace banquet {

void BanquetScene::enterRandomEvent() {
    model->request_enterRandomEvent(
        {guard([this](const TimeEvent& event) { createRandomEventView(view(), this, event); })});
}

void BanquetScene::enterUnionAddView() {
    model->request_enterUnionPray({guard([this](const PrayData& data) { createUnionPrayView(view(), this, data); })});
}

void BanquetScene::diamondBuyGift(const GiftRow& row, Fn<void(Count buyCount)> onSuccess) {
    // Only giftType 1 pays in gold; every other value falls to diamonds.
    const std::vector<int> currency = row.giftType == 1 ? std::vector<int>{1, 4} : std::vector<int>{1, 125};
    logicMod::unityPayment(
        {.cmd = "Banquet.BuyPackage",
         .product = {.id = row.productId,
                     .hasBuy = row.curPurchaseNum,
                     .limit = row.maxLimits,
                     .prices = {{.biZhong = currency,
                                 .dangWei = {{.from = 1, .to = row.maxLimits, .consume = row.reuseId}}}}},
         .productName = row.giftName,
         .onComplete = [model = model, productId = row.productId, onSuccess](const Json& body) {
             // Capturing the model and not the scene lets the purchase be recorded even if the
             // scene has gone by then. It is recorded before onSuccess runs, so a listener that
             // reads the model finds the new count.
             const Count buyCount = body["reqData"]["buyCount"].count();
             model->addGiftPurchase(productId, buyCount);
             func::tryCall(onSuccess, buyCount);
         }});
}

void BanquetScene::getMall() {
    // This reply carries no argument: the shop data is read back from the model once the reply is
    // in.
    model->request_enterExchangeMall({guard([this] { makeView<ShopView>(view(), this, model->getShopData()); })});
}

}
