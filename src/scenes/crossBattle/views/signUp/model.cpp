/*
 * Sends the enter command and turns its reply into a SignUpRecord for the view. Times that other
 * screens also use go into the shared activity store, the chat id stays on the model, and the rest
 * travels in the record. All of this is stored before the success callback runs, because the view
 * reads the store and the chat id while it draws.
 */
#include "scenes/crossBattle/views/signUp/model.hpp"

#include "lib/timelib/timelib.hpp"
#include "scenes/crossBattle/component.hpp"
#include "store/contests.hpp"

namespace crossBattle::signUp {

void Model::request_enter(bool noShowErr, Outcome<SignUpRecord> outcome) {
    request({.data = roleCommand("Anabasis.Enter"),
             .noShowErr = noShowErr,
             .funcCallBack = onBody([this, onSuccess = outcome.onSuccess](const Json& body) {
                 // Unlike the hub's, this enter never clears `isEnter`.
                 component::applyCountdowns(body);
                 auto& activity = gConfigure::crossBattle().activity;
                 // Start and end are taken separately, and a time missing from the reply leaves
                 // the stored one as it was.
                 if (const auto start = body["startTime"].optCount())
                     activity.startTime = timelib::UTCToServer(UnixStamp(*start));
                 if (const auto end = body["endTime"].optCount())
                     activity.endTime = timelib::UTCToServer(UnixStamp(*end));
                 chatId = body["chatId"];
                 // A missing state becomes -1, which the view treats as not running. The optional
                 // fields keep absent apart from 0, a difference the view relies on for isJoin and
                 // isWin.
                 const SignUpRecord record{.activityState = body["activityState"].integer(-1),
                                           .limitNum = body["limitNum"].count(),
                                           .currentRank = body["currentRank"].count(),
                                           .isJoin = body["isJoin"].optInteger(),
                                           .isWin = body["isWin"].optInteger(),
                                           .timeTip = body["timeTip"].string(),
                                           .lastWeekActivePoints = body["lastWeekActivePoints"].optCount(),
                                           .weekActivePointsRequired = body["weekActivePointsRequired"].optCount(),
                                           .enemyAreaId = body["enemyAreaId"].optInteger()};
                 func::tryCall(onSuccess, record);
             })},
            outcome);
}

}
