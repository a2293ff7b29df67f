// The banquet scene: the only road from the banquet's views to its model. It builds the views that follow a
// request, charges the price of holding, and starts the purchase of gift packs.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/banquet/action.hpp"

namespace banquet {

class EnterView;
class FeastView;

class BanquetScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void enter() override;
    const BanquetData& getBanquetData() override { return model->getBanquetData(); }
    std::vector<BanquetCfg> getBanquetCfgListByType(int type) override { return model->getBanquetCfgListByType(type); }
    BanquetCfg getBanquetCfgById(int id) override { return model->getBanquetCfgById(id); }
    std::optional<GiftCfg> getGiftCfgById(int id) override { return model->getGiftCfgById(id); }
    std::optional<DisturbCfg> getDisturbSingleCfg(int type) override { return model->getDisturbSingleCfg(type); }
    std::optional<SupportCfg> getSingleSupportCfgByType(int type) override {
        return model->getSingleSupportCfgByType(type);
    }
    bool isCrossBanquetById(int id) override { return model->isCrossBanquetById(id); }
    bool isBanquetMaster() override { return model->isBanquetMaster(); }

    const std::vector<Invitee>& getInvateList() override { return model->getInvateList(); }
    void addInvateList(const Invitee& row) override { model->addInvateList(row); }
    void delInvateList(const std::string& userId) override { model->delInvateList(userId); }
    void celarInvateList() override { model->celarInvateList(); }

    void mainUpdate(Fn<void()> funcCallBack, Fn<void()> repeatNetErrorFunc) override {
        model->request_mainUpdate(funcCallBack, repeatNetErrorFunc);
    }
    void hold(int banquetCfgId) override;
    void myBanquet(Fn<void(const MyBanquets&)> funcCallBack) override { model->request_myBanquet(funcCallBack); }
    void joinList(Fn<void(const std::vector<Banquet>&)> funcCallBack) override {
        model->request_joinList(funcCallBack);
    }
    void enterBanquet(Ids ids, bool isNext) override;
    void enterNextBanquet(Ids ids, bool isNext, Fn<void(const FeastReply&)> funcCallBack) override {
        model->request_enterBanquet(ids, isNext, funcCallBack);
    }
    void update(Ids ids, const Json& timestamp, Fn<void(const FeastReply&)> funcCallBack) override {
        model->request_update(ids, timestamp, funcCallBack);
    }
    void inviteList(Ids ids, int seatType, Group group, Fn<void(const std::vector<Invitee>&)> listener) override;
    void handelInvite(Ids ids, const std::string& userId, int type, int seatType,
                      Fn<void(const std::vector<Invitee>&)> listener) override {
        model->request_handelInvite(ids, userId, type, seatType, listener);
    }
    void queryInviting(Ids ids, Fn<void(const std::vector<Invitee>&)> funcCallBack) override {
        model->request_queryInviting(ids, funcCallBack);
    }
    void acceptList() override;
    void handelAccept(Ids ids, int type, Fn<void(const std::vector<Invitee>&)> funcCallBack) override {
        model->request_handelAccept(ids, type, funcCallBack);
    }
    void join(Ids ids, const GiftCfg& gift, Fn<void(const JoinResult&)> funcCallBack) override {
        model->request_join(ids, gift, funcCallBack);
    }
    void record() override;
    void getMall() override;
    void enterUnionAddView() override;
    void getLastNotice(const Json& noticeId, Fn<void(const NewNotices&)> funcCallBack) override {
        model->request_lastNotice(noticeId, funcCallBack);
    }
    void notice(Fn<void(const NoticePage&)> funcCallBack) override { model->request_notice({}, funcCallBack); }
    void loadingMoreNotice(Count page, Fn<void(const NoticePage&)> funcCallBack) override {
        model->request_notice(page, funcCallBack);
    }

    const std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    void showFeast(const FeastReply& reply);

    Ref<EnterView> enterView;
    Ref<FeastView> feastView;
};

}
