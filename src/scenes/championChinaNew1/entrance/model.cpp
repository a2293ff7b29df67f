/*
 * Turns the reply to the enter request into the record that the hub is drawn from. request_enter
 * sends the player's guid, parses the body into a fresh EnterData and hands out what the reply
 * carries before it tells the caller. The record stays in the model, where the red point query
 * reads it without another request.
 */
#include "scenes/championChinaNew1/entrance/model.hpp"

#include "lib/func/marks.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/contests.hpp"

namespace championChinaNew1::entrance {
namespace {

std::optional<ResultInfo> readResultInfo(const Json& info) {
    // Without an area id there is no winner, so the other fields of the object are not looked at.
    if (!info["areaId"].exists()) return std::nullopt;
    const std::string headMark = info["headMark"].string();
    return ResultInfo{.areaId = info["areaId"].integer(),
                      .unionName = info["unionName"].string(),
                      .name = info["name"].string(),
                      .ministerId = info["ministerId"].integer(),
                      .headMark = headMark,
                      .headId = func::getHeadIdByHeadMark(headMark).id};
}

EnterData readEnterData(const Json& body) {
    EnterData data{.activityState = body["activityState"].integer(1),
                   .strActivityDate = body["strActivityDate"].string(),
                   .groupingArea = body["groupingArea"].integers(),
                   .reissueGift = readAwards(body["reissueGift"]),
                   .isShowPoint = body["isShowPoint"].integer(),
                   .isShowAreaRank = body["isShowAreaRank"].boolean(),
                   .achievementPoint = {.damageAchievement = body["achievementPoint"]["damageAchievement"].integer(),
                                        .costAchievement = body["achievementPoint"]["costAchievement"].integer()},
                   .resultInfo = readResultInfo(body["resultInfo"])};
    // The ids are copied one by one to turn 0 into 1: a reply of 0, 3 is kept as 1, 3.
    for (const int id : body["curFightTripodIdList"].integers()) data.curFightTripodIdList.push_back(id == 0 ? 1 : id);
    return data;
}

}

void Model::request_enter(Outcome<EnterData> outcome) {
    request({.data = {{"cmd", "Throne.Enter"}, {"UserGuid", roleRtUtils::getRoleGuid()}},
             .funcCallBack = onBody([this, outcome](const Json& body) {
                 // Stored before onSuccess runs, since the receiver may ask
                 // achievementIsShowRedPoint, which reads this member and not the argument.
                 enterData = readEnterData(body);
                 gConfigure::championChinaNew().chatId = body["chatId"].string();
                 goodsAwardMod::Award(enterData.reissueGift);
                 func::tryCall(outcome.onSuccess, enterData);
             }),
             .uiTypeCallBack = [onFail = outcome.onFail](const Json&) { func::tryCall(onFail); }},
            outcome);
}

// A value of exactly 1 in either field lights the point; the default 0 does not.
bool Model::achievementIsShowRedPoint() const {
    return enterData.achievementPoint.damageAchievement == 1 || enterData.achievementPoint.costAchievement == 1;
}

}
