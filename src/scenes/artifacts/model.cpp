/*
 * Sends the draw's commands and reads their replies into the plain structs that the scene and
 * views take. The entrance and the wager use the form of request whose callback gets the body; the
 * others give a callback that picks "Body" out of the whole reply and holds the model alive until
 * it has run. The state kept between calls is noticeId, the marker of the newest notice seen,
 * which request_lastNotice updates and hands back.
 */
#include "scenes/artifacts/model.hpp"

#include "lib/common/characters.hpp"

namespace artifacts {
namespace {

using namespace artifactsComponent;

Artifact readArtifact(const Json& row) { return {.id = row["id"].integer(), .name = row["name"].string()}; }

}

void Model::request_enter(Outcome<EnterData> outcome) {
    request(roleCommand("Artifact.Enter"), outcome, [outcome](const Json& body) {
        EnterData data{.score = body["score"].count(),
                       .times = body["times"].count(),
                       .isFull = body["isFull"].boolean(),
                       .artifactsList = body["artifactsList"].list(readArtifact)};
        // Thresholds are taken only as a pair; with any other number the list stays empty and the
        // draw screen counts both as 0.
        if (body["scoreList"].size() == 2) data.scoreList = body["scoreList"].counts();
        func::tryCall(outcome.onSuccess, data);
    });
}

void Model::request_wager(const Json& year, Outcome<WagerResult> outcome) {
    // An absent year goes out as the number 0, so the field is present in each wager.
    request(roleCommand("Artifact.Wager", {{"year", year.exists() ? year : Json(0)}}), outcome,
            [outcome](const Json& body) {
                func::tryCall(outcome.onSuccess, WagerResult{.id = body["id"].integer(),
                                                             .name = body["name"].string(),
                                                             .starLv = body["starLv"].integer()});
            });
}

void Model::request_preview(Outcome<std::vector<PreviewItem>> outcome) {
    // The callback owns a reference to the model, so the model outlives the request even if its
    // scene lets go of it first.
    const auto onReply = [keptAlive = shared_from_this(), outcome](const Json& reply) {
        func::tryCall(outcome.onSuccess, reply["Body"].list([](const Json& row) {
            return PreviewItem{.id = row["id"].integer(),
                               .name = row["name"].string(),
                               .remain = row["remain"].count(),
                               .unlockState = row["unlockState"].integer(),
                               .detail = row["detail"].string(),
                               .probability = row["probability"].string()};
        }));
    };
    request({.data = roleCommand("Artifact.Preview"), .funcCallBack = onReply}, outcome);
}

void Model::request_getHistory(Outcome<std::vector<HistoryItem>> outcome) {
    const auto onReply = [keptAlive = shared_from_this(), outcome](const Json& reply) {
        func::tryCall(outcome.onSuccess, reply["Body"]["artifactsList"].list([](const Json& row) {
            return HistoryItem{.id = row["id"].integer(), .time = row["time"].string(), .name = row["name"].string()};
        }));
    };
    request({.data = roleCommand("Artifact.GetHistory"), .funcCallBack = onReply}, outcome);
}

// Hands the reply's body on unread; the caller picks its own fields.
void Model::request_getSpecific(int id, Outcome<Json> outcome) {
    const auto onReply = [keptAlive = shared_from_this(), outcome](const Json& reply) {
        func::tryCall(outcome.onSuccess, reply["Body"]);
    };
    request({.data = roleCommand("Artifact.GetSpecific", {{"id", id}}), .funcCallBack = onReply}, outcome);
}

void Model::request_synthesis(int id, Outcome<Json> outcome) {
    const auto onReply = [keptAlive = shared_from_this(), outcome](const Json& reply) {
        func::tryCall(outcome.onSuccess, reply["Body"]);
    };
    request({.data = roleCommand("Artifact.Synthesis", {{"id", id}}), .funcCallBack = onReply}, outcome);
}

// Asks for the notices after the marker and answers with the marker for the next time. An absent
// marker leaves the field out of the command, as on the draw screen's first question.
void Model::request_lastNotice(const Json& marker, Outcome<NoticeReply> outcome) {
    Json fields = Json::object();
    if (marker.exists()) fields.set("noticeId", marker);
    // Besides the outcome this callback writes the member noticeId, so it needs the model itself
    // alive and not just what it captured by value.
    const auto onReply = [this, keptAlive = shared_from_this(), onSuccess = outcome.onSuccess](const Json& reply) {
        const std::vector<Notice> list = reply["Body"]["messageList"].list([](const Json& row) {
            // The ticker keeps what waits behind its line, poll after poll.
            return Notice{.noticeId = row["noticeId"],
                          .name = common::clipped(row["name"].string(), common::longestRowText),
                          .artifactName = common::clipped(row["artifactName"].string(), common::longestRowText)};
        });
        // The first row's marker stands for the whole batch: rows 9, 8, 7 leave 9. An empty batch
        // changes nothing, so the answer repeats 9 and the next poll asks from the same place.
        if (!list.empty()) noticeId = list.front().noticeId;
        func::tryCall(onSuccess, NoticeReply{.noticeId = noticeId, .newList = list});
    };
    // The ticker sends this every few seconds, so it shows neither a loading sign nor an error; a
    // failed poll passes unseen and the next one asks again.
    request({.data = roleCommand("Artifact.NewNotice", fields),
             .noLoading = true,
             .noShowErr = true,
             .funcCallBack = onReply},
            outcome);
}

// Without a page the field is left out, and the server picks the page; the reply's "current" then
// tells which it was, 1 if it does not say. The list counts down from that number.
void Model::request_notice(std::optional<int> page, Outcome<NoticePage> outcome) {
    Json fields = Json::object();
    if (page) fields.set("page", *page);
    const auto onReply = [keptAlive = shared_from_this(), outcome](const Json& reply) {
        const Json& body = reply["Body"];
        func::tryCall(
            outcome.onSuccess,
            NoticePage{.list = body["rows"].list([](const Json& row) {
                           // The list's pages pile up as the player reads back.
                           return ListNotice{
                               .name = common::clipped(row["name"].string(), common::longestRowText),
                               .areaId = row["areaId"].integer(1001),
                               .artifactName = common::clipped(row["artifactName"].string(), common::longestRowText),
                               .time = common::clipped(row["time"].string(), common::longestRowText)};
                       }),
                       .currentPage = body["current"].integer(1)});
    };
    request({.data = roleCommand("Artifact.Notice", fields), .funcCallBack = onReply}, outcome);
}

}
