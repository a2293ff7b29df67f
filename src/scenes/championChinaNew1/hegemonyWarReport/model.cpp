/*
 * Fetches the war report and keeps its rounds in one growing list. request_enter() replaces the
 * list with the first reply, and request_addNotice() appends each further page to it. Both store
 * the rows before they call onSuccess, so a caller can draw from getEnterData() inside the
 * callback.
 */
#include "scenes/championChinaNew1/hegemonyWarReport/model.hpp"

#include "lib/common/characters.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace championChinaNew1::hegemonyWarReport {
namespace {

/// The pages pile up as the player reads back.
std::string shown(const Json& text) { return common::clipped(text.string(), common::longestRowText); }

// Fields read with optInteger() can stay empty, and an empty one equals neither 0 nor 1 when the
// view compares it.
Notice readNotice(const Json& row) {
    Notice notice{.name = shown(row["name"]),
                  .isMe = row["isMe"].optInteger(),
                  .isDisaster = row["isDisaster"].optInteger(),
                  .skillStyle = row["skillStyle"].optInteger(),
                  .targetType = row["targetType"].optInteger(),
                  .targetValue = row["targetValue"].integer(),
                  .skillName = shown(row["skillName"])};
    for (const Json& hit : row["requence"])
        notice.requence.push_back({.defender = shown(hit["defender"]),
                                   .damage = hit["damage"].number(),
                                   .isDie = hit["isDie"].integer() == 1});
    return notice;
}

Round readRound(const Json& row) {
    return {.round = row["round"].integer(),
            .strDate = shown(row["strDate"]),
            .noticeList = row["noticeList"].list(readNotice)};
}

}

void Model::request_enter(Outcome<> outcome) {
    request({.data = {{"cmd", "Throne.Notices"}, {"UserGuid", roleRtUtils::getRoleGuid()}},
             .funcCallBack = onBody([this, outcome](const Json& body) {
                 enterData = {.current = body["current"].optInteger(), .rows = body["rows"].list(readRound)};
                 // The first round of the first reply is sent as roundIndex with every later page;
                 // with rounds 9, 8 and 7 that is 9. Appended pages do not change it, and an empty
                 // reply leaves the earlier value.
                 if (!enterData.rows.empty()) rowIndex = enterData.rows.front().round;
                 func::tryCall(outcome.onSuccess);
             }),
             .uiTypeCallBack = [onFail = outcome.onFail](const Json&) { func::tryCall(onFail); }},
            outcome);
}

void Model::request_addNotice(int page, Outcome<int> outcome) {
    request({.data = {{"cmd", "Throne.Notices"},
                      {"UserGuid", roleRtUtils::getRoleGuid()},
                      {"page", page},
                      {"roundIndex", rowIndex}},
             .funcCallBack = onBody([this, outcome](const Json& body) {
                 // The page number is replaced only when both the reply and the stored data have
                 // one, so a reply without it cannot erase it.
                 if (const auto current = body["current"].optInteger(); current && enterData.current)
                     enterData.current = current;
                 const std::vector<Round> rows = body["rows"].list(readRound);
                 enterData.rows.insert(enterData.rows.end(), rows.begin(), rows.end());
                 // The count covers this page alone, not the whole list, because the view adds
                 // just that many cards.
                 func::tryCall(outcome.onSuccess, static_cast<int>(rows.size()));
             }),
             .uiTypeCallBack = [onFail = outcome.onFail](const Json&) { func::tryCall(onFail); }},
            outcome);
}

std::string Model::getDisasterInfo(int round) const {
    const Round* found = nullptr;
    // There is no early exit, so if two pages bring the same round, the one appended last is used.
    for (const Round& each : enterData.rows)
        if (each.round == round) found = &each;
    if (!found) return {};
    for (const Notice& notice : found->noticeList) {
        if (notice.isDisaster != 1) continue;
        std::string victim;
        // With several deaths in the disaster the last one is returned; with none the name is
        // empty, and later disasters of the round are not looked at.
        for (const Hit& hit : notice.requence)
            if (hit.isDie) victim = hit.defender;
        return victim;
    }
    return {};
}

}
