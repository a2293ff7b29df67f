/*
 * Asks the server for the list of challengers, plain or as a paid refresh, and turns the reply
 * into a `ChallengeData`. What the refresh cost is booked before the caller hears of success,
 * because the view then draws the gold held.
 */
#include "scenes/crossBattle/views/challenge/model.hpp"

#include <cstdlib>

#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/logicMod.hpp"

namespace crossBattle::challenge {

void Model::request_challengeEnter(bool isUpdate, Outcome<ChallengeData> outcome) {
    Json fields = Json::object();
    if (isUpdate) fields.set("isUpdate", 1);
    const auto onReply = [this, onSuccess = outcome.onSuccess](const Json& body) {
        if (const Json& consume = body["consume"]; consume.size() >= 4) {
            AwardTuple cost = readAward(consume);
            // The sign is forced, so a cost sent as 20 or as -20 is booked as -20 either way.
            cost.num = -std::abs(cost.num);
            goodsAwardMod::Award({cost});
        }
        const bool hasScores = logicMod::getKgState("optimize6_4") == 1;
        ChallengeData data{.updateGold = body["updateGold"].count(2),
                           .challengeBookNum = body["challengeBookNum"].count()};
        for (const Json& row : body["fightList"]) {
            data.fightList.push_back({.id = row["id"],
                                      .headId = row["headId"].optInteger(),
                                      .name = row["name"].string(),
                                      .gradeId = row["gradeId"].optInteger(),
                                      .grade = row["grade"].string(),
                                      .score = hasScores ? row["score"].count() : 0});
        }
        // Replaced as a whole, so no challenger of an earlier list remains.
        challengeData = data;
        func::tryCall(onSuccess, challengeData);
    };
    request(roleCommand("Anabasis.GetChallenges", fields), outcome, onReply);
}

}
