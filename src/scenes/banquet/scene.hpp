// The banquet scene: the only road from the banquet's views to its model. It builds the views that follow a
// request, charges the price of holding, and starts the purchase of gift packs.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/banquet/action.hpp"

namespace banquet {

// Forward declarations are enough for the Ref fields below; scene.cpp includes the full views
// before it makes or calls them.
class EnterView;
class FeastView;

// SceneBase gives the scene its life cycle, and Action is the interface the views call through
// their delegate. Most methods forward straight to the model. Those that take a callback hand the
// reply to the calling view, which draws it itself; requests without one, such as hold, acceptList
// or record, end in a view built by the scene. Callbacks forwarded inline are not wrapped in guard
// here, so a view passing one has to see to its own lifetime.
class BanquetScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void enter() override;
    // A reference and not a copy, so it must not be kept beyond the life of the model.
    const BanquetData& getBanquetData() override { return model->getBanquetData(); }
    std::vector<BanquetCfg> getBanquetCfgListByType(int type) override { return model->getBanquetCfgListByType(type); }
    // An unknown id gives an empty record, with id and type 0, and not an error. The gift,
    // disturbance and support lookups below return an optional instead, which the caller has to
    // test before use.
    BanquetCfg getBanquetCfgById(int id) override { return model->getBanquetCfgById(id); }
    std::optional<GiftCfg> getGiftCfgById(int id) override { return model->getGiftCfgById(id); }
    std::optional<DisturbCfg> getDisturbSingleCfg(int type) override { return model->getDisturbSingleCfg(type); }
    std::optional<SupportCfg> getSingleSupportCfgByType(int type) override {
        return model->getSingleSupportCfgByType(type);
    }
    bool isCrossBanquetById(int id) override { return model->isCrossBanquetById(id); }
    bool isBanquetMaster() override { return model->isBanquetMaster(); }

    // Also a reference: copy the list before looping if the loop adds or removes rows through the
    // methods below, since changing a vector invalidates its iterators.
    const std::vector<Invitee>& getInvateList() override { return model->getInvateList(); }
    void addInvateList(const Invitee& row) override { model->addInvateList(row); }
    void delInvateList(const std::string& userId) override { model->delInvateList(userId); }
    void celarInvateList() override { model->celarInvateList(); }

    // The failure callback is forwarded too, so the caller can tell a failed refresh from one that
    // is still running.
    void mainUpdate(Fn<void()> funcCallBack, Fn<void()> repeatNetErrorFunc) override {
        model->request_mainUpdate({.onSuccess = funcCallBack, .onFail = repeatNetErrorFunc});
    }
    void hold(int banquetCfgId) override;
    void myBanquet(Fn<void(const MyBanquets&)> funcCallBack) override { model->request_myBanquet({funcCallBack}); }
    void joinList(Fn<void(const std::vector<Banquet>&)> funcCallBack) override {
        model->request_joinList({funcCallBack});
    }
    void enterBanquet(Ids ids, bool isNext) override;
    // Sends the same request as enterBanquet but does not go through showFeast: the feast view on
    // display stays, and the caller gets the reply to redraw itself from.
    void enterNextBanquet(Ids ids, bool isNext, Fn<void(const FeastReply&)> funcCallBack) override {
        model->request_enterBanquet(ids, isNext, {funcCallBack});
    }
    // onEnd is passed on apart from the success callback; only this method and gameResult do so.
    // The timestamp stays raw Json, the form in which FeastReply carries it.
    void update(Ids ids, const Json& timestamp, Fn<void(const FeastReply&)> funcCallBack, Fn<void()> onEnd) override {
        model->request_update(ids, timestamp, {.onSuccess = funcCallBack, .onEnd = onEnd});
    }
    void inviteList(Ids ids, int seatType, Group group, Fn<void(const std::vector<Invitee>&)> listener) override;
    void handelInvite(Ids ids, const std::string& userId, int type, int seatType,
                      Fn<void(const std::vector<Invitee>&)> listener) override {
        model->request_handelInvite(ids, userId, type, seatType, {listener});
    }
    void queryInviting(Ids ids, Fn<void(const std::vector<Invitee>&)> funcCallBack) override {
        model->request_queryInviting(ids, {funcCallBack});
    }
    void acceptList() override;
    void handelAccept(Ids ids, int type, Fn<void(const std::vector<Invitee>&)> funcCallBack) override {
        model->request_handelAccept(ids, type, {funcCallBack});
    }
    void join(Ids ids, const GiftCfg& gift, Fn<void(const JoinResult&)> funcCallBack) override {
        model->request_join(ids, gift, {funcCallBack});
    }
    void record() override;
    void getMall() override;
    void enterUnionAddView() override;
    void getLastNotice(const Json& noticeId, Fn<void(const NewNotices&)> funcCallBack) override {
        model->request_lastNotice(noticeId, {funcCallBack});
    }
    // Sends an empty page, while loadingMoreNotice names the page it wants; both replies have the
    // same NoticePage form.
    void notice(Fn<void(const NoticePage&)> funcCallBack) override { model->request_notice({}, {funcCallBack}); }
    void loadingMoreNotice(Count page, Fn<void(const NoticePage&)> funcCallBack) override {
        model->request_notice(page, {funcCallBack});
    }

    // Shares the model's own record, the one a FeastReply points to, so a change made through this
    // pointer is seen by every other holder.
    std::shared_ptr<EventInfo> getEventInfoData() override { return model->getEventInfoData(); }
    Count getCurSupportTimes(int type) override { return model->getCurSupportTimes(type); }
    void setCurSupportTimes(int type, Count num) override { model->setCurSupportTimes(type, num); }
    Count getLastDisturbTimeEndOn() override { return model->getLastDisturbTimeEndOn(); }
    std::optional<AwardTuple> getSupportLastCostItem() override { return model->getSupportLastCostItem(); }
    std::optional<PrayCfg> getPraySingleCfg(int id) override { return model->getPraySingleCfg(id); }
    // The type of the game now set in the model. getSmallGameCfgByType takes no argument and goes
    // by the model as well, so a caller with a type of its own should compare it with the record's
    // type, as gameEntrance does.
    int getCurSmallGameType() override { return model->getCurSmallGameType(); }
    GameCfg getSmallGameCfgByType() override { return model->getSmallGameCfgByType(); }
    // This mark and the prayer's are separate and live in the model, so they outlast the views
    // that show them and end with the scene's model.
    bool getCurCheckMark() override { return model->getCurCheckMark(); }
    void setCurCheckMark(bool flag) override { model->setCurCheckMark(flag); }
    bool getPrayCheckMark() override { return model->getPrayCheckMark(); }
    void setPrayCheckMark(bool flag) override { model->setPrayCheckMark(flag); }
    void enterRandomEvent() override;
    void timeEventAnswer(Count eventId, Count answerId, Fn<void(const EventResult&)> funcCallBack) override {
        model->request_timeEventAnswer(eventId, answerId, {funcCallBack});
    }
    // The reply reaches the caller as raw Json, so the caller reads the fields it needs.
    void choiceDisturbEvent(int type, const AwardTuple& price, Fn<void(const Json& body)> funcCallBack) override {
        model->request_choiceDisturbEvent(type, price, {funcCallBack});
    }
    // The callback also receives a shared PendingCharge, which the callbacks of supportEvent and
    // unionPray do not get.
    void handleDisturbEvent(Count disturbId, const AwardTuple& price,
                            Fn<void(const EventResult&, std::shared_ptr<PendingCharge>)> funcCallBack) override {
        model->request_handleDisturbEvent(disturbId, price, {funcCallBack});
    }
    void supportEvent(int type, const AwardTuple& price, Fn<void(const EventResult&)> funcCallBack) override {
        model->request_supportEvent(type, price, {funcCallBack});
    }
    void unionPray(int id, const AwardTuple& price, Fn<void(Count, Count)> funcCallBack) override {
        model->request_unionPray(id, price, {funcCallBack});
    }
    void activeBarrage(Fn<void(const std::vector<ActiveBanquet>&)> funcCallBack) override {
        model->request_activeBarrage({funcCallBack});
    }
    void gameResult(Fn<void(const EventResult&)> funcCallBack, Fn<void()> onEnd) override {
        model->request_gameResult({.onSuccess = funcCallBack, .onEnd = onEnd});
    }
    void gameAwardPreview(Fn<void(const GamePreview&)> funcCallBack) override {
        model->request_gameAwardPreview({funcCallBack});
    }

    void diamondBuyGift(const GiftRow& row, Fn<void(Count buyCount)> onSuccess) override;
    void exchange(const Json& id, Count buyCount, Count total, Fn<void(const Awards& rewards)> funcCallBack) override {
        model->request_exchange(id, buyCount, total, {funcCallBack});
    }

    // The pointer is fixed for the scene's life but shared, so a callback that may finish late,
    // like the one in diamondBuyGift, can hold the model without holding the scene.
    const std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    // The one place that sets feastView; going around it would leave the old feast standing.
    void showFeast(const FeastReply& reply);

    // Set once in create and tested before use in the enter reply.
    Ref<EnterView> enterView;
    // Empty until the first hold or enter reply, then replaced by each later one.
    Ref<FeastView> feastView;
};

}
