#include "scenes/championChinaNew1/reward/model.hpp"

#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace championChinaNew1::reward {
namespace {

RankBand readBand(const Json& band) {
    return {.firstRank = band["firstRank"].integer(),
            .lastRank = band["lastRank"].integer(),
            .award = readAwards(band["award"])};
}

}

void Model::request_enterReward(Outcome<> outcome) {
    request({{"cmd", "Throne.EnterReward"}, {"UserGuid", roleRtUtils::getRoleGuid()}}, outcome.onFail,
            [this, outcome](const Json& body) {
                cdTime = body["cdTime"].count();
                activityState = body["activityState"].integer();
                totalRankRedPoint = body["totalRankRedPoint"].integer();
                damageRedPoint.clear();
                int tripodId = 0;
                for (const Json& point : body["damageRedPoint"]) damageRedPoint[++tripodId] = point.integer();
                damageReward.clear();
                for (const Json& entry : body["damageReward"]) {
                    const int id = entry["tripodId"].integer();
                    damageReward[id] = {.state = entry["state"].optInteger(),
                                        .tripodId = id,
                                        .list = entry["list"].list(readBand),
                                        .myRank = entry["myRank"].integer(),
                                        .myOccupyTime = entry["myOccupyTime"].count()};
                }
                const Json& total = body["totalReward"];
                totalReward = {.state = total["state"].optInteger(),
                               .list = total["list"].list(readBand),
                               .myRank = total["myRank"].integer(),
                               .fightRounds = total["fightRounds"].integer()};
                func::tryCall(outcome.onSuccess);
            });
}

void Model::request_getAward(int tripodId, int getType, Outcome<Awards> outcome) {
    Json data{{"cmd", "Throne.RegionExchange"}, {"UserGuid", roleRtUtils::getRoleGuid()}, {"getType", getType}};
    if (getType == occupation) data.set("tripodId", tripodId);
    request(data, outcome.onFail, [this, tripodId, getType, outcome](const Json& body) {
        const Awards awards = readAwards(body["award"]);
        goodsAwardMod::Award(awards);
        if (getType == occupation) {
            if (const auto found = damageReward.find(tripodId); found != damageReward.end())
                found->second.state = claimed;
        } else {
            totalReward.state = claimed;
        }
        func::tryCall(outcome.onSuccess, awards);
    });
}

bool Model::judgeDamageIsShowPoint() const {
    return std::ranges::any_of(damageRedPoint, [](const auto& entry) { return entry.second == 1; });
}

void Model::clearRedPoint(int tripodId, int getType) {
    if (getType == occupation) {
        damageRedPoint[tripodId] = 0;
    } else {
        totalRankRedPoint = 0;
    }
}

}
