/*
 * Holds what the server last said about the map and sends the map's requests. Each
 * "Throne.EnterMap" reply replaces the tripod list, the final and stage states, the sign-up
 * condition and the end stamp together, and the getters answer from that record without a request.
 * A successful sign-up edits its row in place; the sign-up check, region-state and reward requests
 * leave the record alone and hand their result to the caller's `onSuccess`.
 */
#include "scenes/championChinaNew1/map/model.hpp"

#include "lib/common/bounded.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/championChinaNew1/component.hpp"

namespace championChinaNew1::map {
namespace {

// Serves both as the key by which `request_enter` drops repeated rows and as the id that
// `readTripod` stores, so the two cannot disagree.
int tripodOf(const Json& row) { return row["tripodId"].integer(); }

// Name, head, area and award state stay optional because the views draw by their absence: no
// `headId` gives no master's plate, no `awardState` hides the reward box.
Tripod readTripod(const Json& row) {
    return {.tripodId = tripodOf(row),
            .state = row["state"].integer(),
            .name = row["name"].optString(),
            .headId = row["headId"].optInteger(),
            .areaId = row["areaId"].optInteger(),
            .awardState = row["awardState"].optInteger(),
            .openDate = row["openDate"].count(),
            .isSignup = row["isSignup"].boolean(),
            .isCanWatch = row["isCanWatch"].integer(),
            .occupyName = row["occupyInfo"]["name"].string()};
}

// The two sign-up commands pass `hasGuid` as false and go out without `UserGuid`; the region-state
// and reward commands carry it.
Json command(std::string_view cmd, int tripodId, bool hasGuid = true) {
    Json data{{"cmd", cmd}, {"tripodId", tripodId}};
    if (hasGuid) data.set("UserGuid", roleRtUtils::getRoleGuid());
    return data;
}

}

void Model::request_enter(Outcome<> outcome, EnterOptions options) {
    NetParams params{.data = {{"cmd", "Throne.EnterMap"}, {"UserGuid", roleRtUtils::getRoleGuid()}},
                     .funcCallBack = onBody([this, onSuccess = outcome.onSuccess](const Json& body) {
                         // A tripod stands once on the map: of one sent again, the last row stands, as it is
                         // the one drawn on top. Only the rows that stand are read.
                         const Json& rows = body["tripodList"];
                         tripodList.clear();
                         for (const std::size_t index : common::lastOfEach(rows.items(), tripodOf))
                             tripodList.push_back(readTripod(rows.items()[index]));
                         finalState = body["finalState"].integer(1);
                         signUpCondition = body["signUpCondition"].integer();
                         stageState = body["stageState"].integer();
                         // The reply gives the seconds left, the record keeps a moment: a `cdTime`
                         // of 90 received at 1000 is stored as 1090, so the view can count down
                         // between replies. `onSuccess` comes after this, as it reads the finished
                         // record.
                         endStamp = timeMod::getTime() + body["cdTime"].count();
                         func::tryCall(onSuccess);
                     }),
                     .uiTypeCallBack = [onUiType = options.uiTypeCallBack](const Json&) { func::tryCall(onUiType); }};
    if (options.isUpdate) {
        params.noLoading = true;
        params.noShowErr = true;
        params.isNotPrint = true;
    }
    request(std::move(params), outcome);
}

void Model::request_checkSignup(int tripodId, Outcome<SignupCheck> outcome) {
    request(command("Throne.EnterSignup", tripodId, false), outcome, [outcome](const Json& body) {
        func::tryCall(outcome.onSuccess, SignupCheck{.curSignUpTripodId = body["curSignUpTripodId"].integer(),
                                                     .isWinTheThrone = body["isWinTheThrone"].integer()});
    });
}

void Model::request_signup(int tripodId, Outcome<> outcome) {
    request({.data = command("Throne.Signup", tripodId, false),
             .funcCallBack =
                 [this, tripodId, outcome](const Json&) {
                     // The record is changed before `onSuccess`, so the scene can redraw from it
                     // and pass its own sign-up guard without waiting for the next poll.
                     for (Tripod& tripod : tripodList) {
                         if (tripod.tripodId != tripodId) continue;
                         tripod.isSignup = true;
                         tripod.state = running;
                     }
                     func::tryCall(outcome.onSuccess);
                 }},
            outcome);
}

void Model::request_checkEnterType(int tripodId, Outcome<std::optional<int>> outcome) {
    request(command("Throne.GetRegionState", tripodId), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body["state"].optInteger()); });
}

void Model::request_getAward(int tripodId, Outcome<Awards> outcome) {
    request(command("Throne.RegionAward", tripodId), outcome, [outcome](const Json& body) {
        const Awards awards = readAwards(body["award"]);
        // The goods are credited before the caller shows them. The tripod's `awardState` in the
        // record is not changed here; the tapped group turns its own box.
        goodsAwardMod::Award(awards);
        func::tryCall(outcome.onSuccess, awards);
    });
}

// The pointer leads into `tripodList`, which the next "Throne.EnterMap" reply clears and refills:
// use it at once and do not keep it.
const Tripod* Model::getTripodInfo(int tripodId) const {
    for (const Tripod& tripod : tripodList)
        if (tripod.tripodId == tripodId) return &tripod;
    return nullptr;
}

std::string Model::getTripodOccupyInfo(int tripodId) const {
    const Tripod* tripod = getTripodInfo(tripodId);
    return tripod ? tripod->occupyName : std::string();
}

int Model::getIsCanWatch(int tripodId) const {
    const Tripod* tripod = getTripodInfo(tripodId);
    return tripod ? tripod->isCanWatch : 0;
}

std::string Model::getOpenTripodTip(Count openDate) const {
    // Each match overwrites the one before: with tripods 3 and 5 listed in that order, both of
    // this day and signed up, the tip names 5.
    std::string tip = "未报名";
    for (const Tripod& tripod : tripodList)
        if (tripod.openDate == openDate && tripod.isSignup)
            tip = "已报名" + component::tripodName(tripod.tripodId) + "鼎";
    return tip;
}

}
