/*
 * Sends the annual hall's four commands and turns each JSON answer into typed data before the
 * caller's onSuccess sees it. Years, season states, portraits and trophy levels that the answer
 * leaves out get a default here, so the views need no checks for them. Entrance answers go through
 * the shared annualYears reader, which is given readSeason for the part that differs in this hall.
 * An exchange has one more step, as its rewards are handed over before the caller hears of
 * success.
 */
#include "old_scenes/annualTop/model.hpp"

#include "engine/core/text.hpp"
#include "lib/func/calls.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace annualTop {
namespace {

Season readSeason(const Json& row) {
    return {.topList = row["topList"].list(annualYears::readPlayer), .isOpen = row["state"].integer(1) != 0};
}

EnterData readEnter(const Json& body) { return annualYears::readEnter(body, readSeason); }

VisitData readVisit(const Json& body) {
    return {.year = body["year"].exists() ? body["year"] : Json(0),
            .name = body["name"].string(),
            .areaId = body["areaId"].integer(),
            .headMark = body["headMark"].string("1001"),
            .score = body["score"].count(),
            .recordList = body["recordList"].list([](const Json& row) {
                return Record{row["activiteName"].string(), row["times"].count()};
            }),
            .honorTrophy = body["honorTrophy"].list([](const Json& row) {
                return Trophy{row["id"].integer(), row["lv"].integer(1)};
            })};
}

}

// A missing year matches nothing, not even another missing one, so a lookup with an absent year
// does not stop at an entry that lacks its year too.
bool isSameYear(const Json& first, const Json& second) {
    return first.exists() && second.exists() && first.number() == second.number();
}

void Model::request_enter(Outcome<EnterData> outcome) {
    request(command("Annual.Enter"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readEnter(body)); });
}

void Model::request_enterNew(Outcome<EnterData> outcome) {
    request(command("Annual.EnterNew"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readEnter(body)); });
}

void Model::request_visit(const Json& year, const Json& userId, Outcome<VisitData> outcome) {
    const Json visit = command(
        "Annual.Visit", {{"year", year.exists() ? year : Json(0)}, {"userId", userId.exists() ? userId : Json("")}});
    request(visit, outcome, [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readVisit(body)); });
}

/// The year goes back as it came.
void Model::request_exchange(const Json& year, Outcome<Awards> outcome) {
    request(command("Annual.Exchange", {{"year", year.exists() ? year : Json(0)}}), outcome,
            [outcome](const Json& body) {
                const Awards rewards = readAwards(body["rewards"]);
                // Comes before onSuccess, so a caller only has to display the rewards and must not
                // award them again.
                goodsAwardMod::Award(rewards);
                func::tryCall(outcome.onSuccess, rewards);
            });
}

}
