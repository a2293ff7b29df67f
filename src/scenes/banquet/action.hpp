// Banquets: players hold banquets of three kinds, attend others' with gifts, and take part in the events of a
// cross-server feast.
#pragma once

#include "engine/display/object.hpp"
#include "scenes/banquet/model.hpp"

namespace banquet {

/// All that a view may ask of its scene.
struct Action {
    virtual ~Action() = default;

    virtual void goBack() = 0;
    /// Sends the enter command again; the entry view reloads from its reply.
    virtual void enter() = 0;
    virtual const BanquetData& getBanquetData() = 0;
    virtual std::vector<BanquetCfg> getBanquetCfgListByType(int type) = 0;
    virtual BanquetCfg getBanquetCfgById(int id) = 0;
    virtual std::optional<GiftCfg> getGiftCfgById(int id) = 0;
    virtual std::optional<DisturbCfg> getDisturbSingleCfg(int type) = 0;
    virtual std::optional<SupportCfg> getSingleSupportCfgByType(int type) = 0;
    virtual bool isCrossBanquetById(int id) = 0;
    virtual bool isBanquetMaster() = 0;

    // The co-hosts picked before holding.
    virtual const std::vector<Invitee>& getInvateList() = 0;
    virtual void addInvateList(const Invitee& row) = 0;
    virtual void delInvateList(const std::string& userId) = 0;
    virtual void celarInvateList() = 0;

    virtual void mainUpdate(Fn<void()> funcCallBack, Fn<void()> repeatNetErrorFunc) = 0;
    /// Opens the feast view of the new banquet, then charges its price.
    virtual void hold(int banquetCfgId) = 0;
    virtual void myBanquet(Fn<void(const MyBanquets&)> funcCallBack) = 0;
    virtual void joinList(Fn<void(const std::vector<Banquet>&)> funcCallBack) = 0;
    /// Opens the feast view of that banquet.
    virtual void enterBanquet(Ids ids, bool isNext) = 0;
    virtual void enterNextBanquet(Ids ids, bool isNext, Fn<void(const FeastReply&)> funcCallBack) = 0;
    /// `onEnd` follows any outcome.
    virtual void update(Ids ids, const Json& timestamp, Fn<void(const FeastReply&)> funcCallBack, Fn<void()> onEnd) = 0;
    /// Opens the invite list in `group`, or in the scene once that has gone.
    virtual void inviteList(Ids ids, int seatType, Group group, Fn<void(const std::vector<Invitee>&)> listener) = 0;
    virtual void handelInvite(Ids ids, const std::string& userId, int type, int seatType,
                              Fn<void(const std::vector<Invitee>&)> listener) = 0;
    virtual void queryInviting(Ids ids, Fn<void(const std::vector<Invitee>&)> funcCallBack) = 0;
    virtual void acceptList() = 0;
    virtual void handelAccept(Ids ids, int type, Fn<void(const std::vector<Invitee>&)> funcCallBack) = 0;
    virtual void join(Ids ids, const GiftCfg& gift, Fn<void(const JoinResult&)> funcCallBack) = 0;
    virtual void record() = 0;
    virtual void getMall() = 0;
    virtual void enterUnionAddView() = 0;
    virtual void getLastNotice(const Json& noticeId, Fn<void(const NewNotices&)> funcCallBack) = 0;
    virtual void notice(Fn<void(const NoticePage&)> funcCallBack) = 0;
    virtual void loadingMoreNotice(Count page, Fn<void(const NoticePage&)> funcCallBack) = 0;

    // The events of a cross-server feast.
    virtual std::shared_ptr<EventInfo> getEventInfoData() = 0;
    virtual Count getCurSupportTimes(int type) = 0;
    virtual void setCurSupportTimes(int type, Count num) = 0;
    virtual Count getLastDisturbTimeEndOn() = 0;
    virtual std::optional<AwardTuple> getSupportLastCostItem() = 0;
    virtual std::optional<PrayCfg> getPraySingleCfg(int id) = 0;
    virtual int getCurSmallGameType() = 0;
    virtual GameCfg getSmallGameCfgByType() = 0;
    virtual bool getCurCheckMark() = 0;
    virtual void setCurCheckMark(bool flag) = 0;
    virtual bool getPrayCheckMark() = 0;
    virtual void setPrayCheckMark(bool flag) = 0;
    /// Opens the question.
    virtual void enterRandomEvent() = 0;
    virtual void timeEventAnswer(Count eventId, Count answerId, Fn<void(const EventResult&)> funcCallBack) = 0;
    virtual void choiceDisturbEvent(int type, const AwardTuple& price, Fn<void(const Json& body)> funcCallBack) = 0;
    virtual void handleDisturbEvent(Count disturbId, const AwardTuple& price,
                                    Fn<void(const EventResult&, std::shared_ptr<PendingCharge>)> funcCallBack) = 0;
    virtual void supportEvent(int type, const AwardTuple& price, Fn<void(const EventResult&)> funcCallBack) = 0;
    virtual void unionPray(int id, const AwardTuple& price, Fn<void(Count personal, Count union_)> funcCallBack) = 0;
    virtual void activeBarrage(Fn<void(const std::vector<ActiveBanquet>&)> funcCallBack) = 0;
    virtual void gameResult(Fn<void(const EventResult&)> funcCallBack, Fn<void()> onEnd) = 0;
    virtual void gameAwardPreview(Fn<void(const GamePreview&)> funcCallBack) = 0;

    // The shops.
    /// Through the purchase view; the shop data keeps the number bought, and then `onSuccess` gets it.
    virtual void diamondBuyGift(const GiftRow& row, Fn<void(Count buyCount)> onSuccess) = 0;
    virtual void exchange(const Json& id, Count buyCount, Count total,
                          Fn<void(const Awards& rewards)> funcCallBack) = 0;
};

}
