#include "scenes/banquet/model.hpp"

#include <algorithm>

#include "engine/core/search.hpp"
#include "lib/common/debugLog.hpp"
#include "lib/func/events.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"

namespace banquet {
namespace {

constexpr int refusalsBeforeLeaving = 5;

Json ids(Ids given) { return {{"banquetId", given.banquetId}, {"banquetCfgId", given.banquetCfgId}}; }

/// The list rows count down to an end on the same clock as the lists.
std::vector<Banquet> readListRows(const Json& rows) {
    std::vector<Banquet> list = rows.list(readBanquet);
    const UnixStamp now = timeMod::getTime();
    for (Banquet& row : list) row.endOn = now + row.leftTime;
    return list;
}

std::vector<Notice> readNotices(const Json& rows) { return rows.list(readNotice); }

}

void chargeCost(const Awards& price) {
    Awards costs = price;
    bool isGold = false, isDiamond = false;
    for (AwardTuple& cost : costs) {
        cost.num = -cost.num;
        isGold = isGold || (cost.bigType == AwardKind::resource && cost.smallType == Resource::gold);
        isDiamond = isDiamond || (cost.bigType == AwardKind::resource && cost.smallType == Resource::diamond);
    }
    goodsAwardMod::Award(costs);
    if (isGold) func::dispatchEvent(events::goldNumChange);
    if (isDiamond) func::dispatchEvent(events::diamondNumChange);
}

void Model::send(Json data, Flags flags, BodyHandler onReply, NetParams more) {
    more.data = std::move(data);
    more.isSend = true;
    more.isDebug = isDebug;
    if (flags.isSilent || flags.noLoading) more.noLoading = true;
    if (flags.isSilent || flags.noShowErr) more.noShowErr = true;
    more.isNotPrint = flags.isSilent;
    if (onReply) more.funcCallBack = onBody(std::move(onReply));
    dataNetMod::callNewServer(std::move(more));
}

Json Model::withFeastIds(Json data) const {
    return data.merge(ids({.banquetId = feastData->id, .banquetCfgId = feastData->banquetCfgId}));
}

void Model::storeFeast(const FeastReply& reply) {
    feastData = reply.banquet;
    eventInfoData = reply.eventInfo;
}

// ---- Requests

void Model::request_enter(Outcome<BanquetData> outcome) {
    send(command("Banquet.Enter"), {}, [this, outcome](const Json& body) {
        banquetData = readBanquetData(body);
        func::tryCall(outcome.onSuccess, banquetData);
    }, {.errorAfter = outcome.onFail});
}

void Model::request_mainUpdate(Fn<void()> funcCallBack, Fn<void()> repeatNetErrorFunc) {
    const auto onRefusal = [keptAlive = shared_from_this(), this, repeatNetErrorFunc](const Json&) {
        ++continueErrorCount;
        DLog("连续报错", continueErrorCount, "次");
        if (continueErrorCount >= refusalsBeforeLeaving) func::tryCall(repeatNetErrorFunc);
    };
    NetParams more{.errorCallBack = onRefusal, .uiTypeCallBack = onRefusal};
    send(command("Banquet.MainUpdate"), {.isSilent = true}, [this, funcCallBack](const Json& body) {
        continueErrorCount = 0;
        banquetData.isInvited = body["isInvited"].boolean();
        banquetData.disturbRed = body["redPoint"]["disturbRed"].integer();
        func::tryCall(funcCallBack);
    }, std::move(more));
}

void Model::request_hold(int banquetCfgId, Fn<void(const FeastReply&)> onSuccess) {
    Json userIds = Json::array(), seats = Json::array();
    for (const Invitee& row : invateList) {
        userIds.push(row.userId);
        seats.push(row.seatType);
    }
    const Json data = command("Banquet.Hold", {{"banquetCfgId", banquetCfgId}, {"invateList", userIds}, {"seatList", seats}});
    const BodyHandler onReply = [this, banquetCfgId, onSuccess](const Json& body) {
        const FeastReply reply = readFeastReply(body);
        storeFeast(reply);
        smallGameType = reply.gameType.value_or(1);
        func::tryCall(onSuccess, reply);
        chargeCost(getBanquetCfgById(banquetCfgId).holdItems);
    };
    dataNetMod::callNewServer({.data = data,
                               .isSend = true,
                               .isDebug = isDebug,
                               .funcCallBack = [keptAlive = shared_from_this(), this, onReply](const Json& reply) {
                                   invateList.clear();
                                   if (reply.has("Body")) onReply(reply["Body"]);
                               }});
}

void Model::request_myBanquet(Fn<void(const MyBanquets&)> funcCallBack) {
    send(command("Banquet.MyBanquet"), {}, [this, funcCallBack](const Json& body) {
        const FeastReply reply = readFeastReply(body);
        storeFeast(reply);
        const MyBanquets lists{.banquetList = readListRows(body["banquetList"]),
                               .joinBanquetList = readListRows(body["joinBanquetList"])};
        func::tryCall(funcCallBack, lists);
    });
}

void Model::request_enterBanquet(Ids given, bool isNext, Fn<void(const FeastReply&)> funcCallBack) {
    send(command("Banquet.EnterBanquet", ids(given).set("isNext", isNext)), {}, [this, funcCallBack](const Json& body) {
        const FeastReply reply = readFeastReply(body);
        storeFeast(reply);
        smallGameType = reply.gameType.value_or(1);
        func::tryCall(funcCallBack, reply);
    });
}

void Model::request_update(Ids given, const Json& timestamp, Fn<void(const FeastReply&)> funcCallBack) {
    const Json data = command("Banquet.Update", ids(given).set("timestamp", timestamp));
    send(data, {.isSilent = true}, [this, funcCallBack](const Json& body) {
        const FeastReply reply = readFeastReply(body);
        // A late reply for the banquet shown before a switch must not send the next actions to it.
        if (reply.banquet->id == feastData->id) storeFeast(reply);
        func::tryCall(funcCallBack, reply);
    });
}

void Model::request_inviteList(Ids given, Fn<void(const InviteLists&)> funcCallBack) {
    send(command("Banquet.InviteList", ids(given)), {},
         [funcCallBack](const Json& body) { func::tryCall(funcCallBack, readInviteLists(body)); });
}

void Model::request_handelInvite(Ids given, const std::string& userId, int type, int seatType,
                                 Fn<void(const std::vector<Invitee>&)> listener) {
    const Json data =
        command("Banquet.HandelInvite", ids(given).merge({{"userId", userId}, {"type", type}, {"seatType", seatType}}));
    send(data, {}, [listener](const Json& body) { func::tryCall(listener, readInvitees(body["invitingList"])); });
}

void Model::request_queryInviting(Ids given, Fn<void(const std::vector<Invitee>&)> funcCallBack) {
    send(command("Banquet.QueryInviting", ids(given)), {},
         [funcCallBack](const Json& body) { func::tryCall(funcCallBack, readInvitees(body["invitingList"])); });
}

void Model::request_acceptList(Fn<void(const std::vector<Invitee>&)> funcCallBack) {
    send(command("Banquet.AcceptList"), {},
         [funcCallBack](const Json& body) { func::tryCall(funcCallBack, readInvitees(body["acceptList"])); });
}

void Model::request_handelAccept(Ids given, int type, Fn<void(const std::vector<Invitee>&)> funcCallBack) {
    send(command("Banquet.HandelAccept", ids(given).set("type", type)), {},
         [funcCallBack](const Json& body) { func::tryCall(funcCallBack, readInvitees(body["acceptList"])); });
}

void Model::request_joinList(Fn<void(const std::vector<Banquet>&)> funcCallBack) {
    send(command("Banquet.JoinList"), {},
         [funcCallBack](const Json& body) { func::tryCall(funcCallBack, readListRows(body["banquetList"])); });
}

void Model::request_join(Ids given, const GiftCfg& gift, Fn<void(const JoinResult&)> funcCallBack) {
    send(command("Banquet.Join", ids(given).set("giftId", gift.id)), {}, [gift, funcCallBack](const Json& body) {
        chargeCost({gift.cost});
        const Json& result = body["joinResult"];
        func::tryCall(funcCallBack, JoinResult{.awardList = readRewards(result["awardList"]),
                                               .addPopularity = result["addPopularity"].count()});
    });
}

void Model::request_record(Fn<void(const Records&)> funcCallBack) {
    send(command("Banquet.Record"), {}, [funcCallBack](const Json& body) { func::tryCall(funcCallBack, readRecords(body)); });
}

void Model::request_lastNotice(const Json& lastId, Fn<void(const NewNotices&)> funcCallBack) {
    Json data = withFeastIds(command("Banquet.NewNotice"));
    if (lastId.exists()) data.set("noticeId", lastId);
    dataNetMod::callNewServer({.data = data,
                               .isSend = true,
                               .isDebug = isDebug,
                               .noLoading = true,
                               .noShowErr = true,
                               .funcCallBack = [keptAlive = shared_from_this(), this, funcCallBack](const Json& reply) {
                                   NewNotices notices{.newList = readNotices(reply["Body"]["messageList"])};
                                   if (!reply["Body"]["messageList"].empty())
                                       noticeId = reply["Body"]["messageList"].items().back()["noticeId"];
                                   notices.noticeId = noticeId;
                                   func::tryCall(funcCallBack, notices);
                               }});
}

void Model::request_notice(std::optional<Count> page, Fn<void(const NoticePage&)> funcCallBack) {
    Json data = withFeastIds(command("Banquet.Notice"));
    if (page) data.set("page", *page);
    send(data, {}, [funcCallBack](const Json& body) {
        func::tryCall(funcCallBack, NoticePage{.total = body["total"][0].count(body["total"].count()),
                                               .currentPage = body["current"].count(1),
                                               .totalPage = body["totalPage"].count(1),
                                               .list = readNotices(body["rows"])});
    });
}

// ---- Lookups

std::vector<BanquetCfg> Model::getBanquetCfgListByType(int type) const {
    std::vector<BanquetCfg> rows;
    for (const BanquetCfg& row : banquetData.banquetCfgList)
        if (row.type == type) rows.push_back(row);
    return rows;
}

BanquetCfg Model::getBanquetCfgById(int id) const {
    const BanquetCfg* row = findBy(banquetData.banquetCfgList, &BanquetCfg::id, id);
    return row ? *row : BanquetCfg{};
}

std::optional<GiftCfg> Model::getGiftCfgById(int id) const {
    const GiftCfg* row = findBy(banquetData.giftCfgList, &GiftCfg::id, id);
    return row ? std::optional(*row) : std::nullopt;
}

bool Model::isBanquetMaster() const {
    const std::string me = roleRtUtils::getSoleRoleId();
    if (feastData->holder.userId == me) return true;
    return std::ranges::any_of(feastData->guestList,
                               [&me](const Person& guest) { return guest.userId == me && guest.seatType != Seat::guest; });
}

Count Model::getCurSupportTimes(int type) const {
    if (!eventInfoData->supportEventAniNums) return 0;
    const auto found = eventInfoData->supportEventAniNums->find(type);
    return found == eventInfoData->supportEventAniNums->end() ? 0 : found->second;
}

void Model::setCurSupportTimes(int type, Count num) {
    if (eventInfoData->supportEventAniNums) (*eventInfoData->supportEventAniNums)[type] += num;
}

Count Model::getLastDisturbTimeEndOn() {
    if (!eventInfoData->disturbEventList || eventInfoData->disturbEventList->empty()) return 0;
    std::vector<Disturb>& list = *eventInfoData->disturbEventList;
    std::ranges::stable_sort(list, {}, &Disturb::disturbEndOn);
    return list.front().disturbEndOn.seconds;
}

void Model::deleteHandledDisturbEventData(std::vector<Disturb>& list, Count disturbId) {
    const auto found = std::ranges::find(list, disturbId, &Disturb::disturbId);
    if (found != list.end()) list.erase(found);
}

std::optional<DisturbCfg> Model::getDisturbSingleCfg(int type) const {
    const DisturbCfg* row = findBy(banquetData.disturbEventCfg, &DisturbCfg::type, type);
    return row ? std::optional(*row) : std::nullopt;
}

std::optional<SupportCfg> Model::getSingleSupportCfgByType(int type) const {
    const SupportCfg* row = findBy(banquetData.supportCfgList, &SupportCfg::type, type);
    return row ? std::optional(*row) : std::nullopt;
}

std::optional<AwardTuple> Model::getSupportLastCostItem() const {
    if (banquetData.supportCfgList.empty()) return std::nullopt;
    return banquetData.supportCfgList.back().costItem;
}

std::optional<PrayCfg> Model::getPraySingleCfg(int id) const {
    const PrayCfg* row = findBy(banquetData.unionAddCfg, &PrayCfg::id, id);
    return row ? std::optional(*row) : std::nullopt;
}

GameCfg Model::getSmallGameCfgByType() const {
    const GameCfg* row = findBy(banquetData.gameCfg, &GameCfg::type, smallGameType);
    return row ? *row : GameCfg{};
}

void Model::delInvateList(const std::string& userId) {
    std::erase_if(invateList, [&userId](const Invitee& row) { return row.userId == userId; });
}

}
