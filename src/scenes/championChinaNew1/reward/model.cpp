/*
 * Keeps the state of the contest's rewards: ranking bands, the player's own results, claim states
 * and red points, for each tripod and for the total. An enter reply replaces all of it. A claim
 * then changes only the claim state it concerns, without asking for the whole again, and red
 * points are cleared locally. Success callbacks run last, so they find the new state in place.
 */
#include "scenes/championChinaNew1/reward/model.hpp"

#include "lib/common/bounded.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/shownAwards.hpp"

namespace championChinaNew1::reward {
namespace {

// Serves both as the key by which `lastOfEach` tells entries apart and as the key under which they
// are stored, so the two cannot differ.
int tripodOf(const Json& entry) { return entry["tripodId"].integer(); }

RankBand readBand(const Json& band) {
    return {.firstRank = band["firstRank"].integer(),
            .lastRank = band["lastRank"].integer(),
            .award = readShownAwards(band["award"])};
}

}

void Model::request_enterReward(Outcome<> outcome) {
    request({{"cmd", "Throne.EnterReward"}, {"UserGuid", roleRtUtils::getRoleGuid()}}, outcome,
            [this, outcome](const Json& body) {
                cdTime = body["cdTime"].count();
                activityState = body["activityState"].integer();
                totalRankRedPoint = body["totalRankRedPoint"].integer();
                damageRedPoint.clear();
                int tripodId = 0;
                // The points carry no id; their position gives it, counted from 1. A list of 1, 0,
                // 1 marks tripods 1 and 3 and leaves 2 unmarked.
                for (const Json& point : body["damageRedPoint"]) {
                    // The list goes by tripod: an entry past the last tripod names none.
                    if (tripodId == component::tripodCount) break;
                    damageRedPoint[++tripodId] = point.integer();
                }
                // Emptied first, so a tripod that the new reply leaves out does not keep its old
                // reward.
                damageReward.clear();
                // Each entry stands under its tripod, a later one in the place of an earlier: only the last of
                // each tripod is read.
                const Json& rewards = body["damageReward"];
                for (const std::size_t index : common::lastOfEach(rewards.items(), tripodOf)) {
                    const Json& entry = rewards.items()[index];
                    const int id = tripodOf(entry);
                    damageReward[id] = {.state = entry["state"].optInteger(),
                                        .tripodId = id,
                                        .list = common::readFirst(entry["list"], mostBandsKept, readBand),
                                        .myRank = entry["myRank"].integer(),
                                        .myOccupyTime = entry["myOccupyTime"].count()};
                }
                const Json& total = body["totalReward"];
                totalReward = {.state = total["state"].optInteger(),
                               .list = common::readFirst(total["list"], mostBandsKept, readBand),
                               .myRank = total["myRank"].integer(),
                               .fightRounds = total["fightRounds"].integer()};
                func::tryCall(outcome.onSuccess);
            });
}

// `tripodId` matters only for the occupation reward and is otherwise neither sent nor used. Both
// parameters are plain integers and `Action::request_getAward` takes them the other way round, so
// a swap would compile unnoticed.
void Model::request_getAward(int tripodId, int getType, Outcome<Awards> outcome) {
    Json data{{"cmd", "Throne.RegionExchange"}, {"UserGuid", roleRtUtils::getRoleGuid()}, {"getType", getType}};
    if (getType == occupation) data.set("tripodId", tripodId);
    request(data, outcome, [this, tripodId, getType, outcome](const Json& body) {
        const Awards awards = readAwards(body["award"]);
        goodsAwardMod::Award(awards);
        if (getType == occupation) {
            // Looked up with `find`, since indexing would add an empty reward for a tripod that
            // the last enter reply did not list.
            if (const auto found = damageReward.find(tripodId); found != damageReward.end())
                found->second.state = claimed;
        } else {
            totalReward.state = claimed;
        }
        func::tryCall(outcome.onSuccess, awards);
    });
}

bool Model::judgeDamageIsShowPoint() const {
    // Only a value of exactly 1 counts, and an empty map gives false. The total reward's point is
    // not part of the answer.
    return std::ranges::any_of(damageRedPoint, [](const auto& entry) { return entry.second == 1; });
}

void Model::clearRedPoint(int tripodId, int getType) {
    if (getType == occupation) {
        // Indexing adds an entry of 0 for an unlisted tripod, which `judgeDamageIsShowPoint` does
        // not count. No request is sent, so the next enter reply sets the point anew.
        damageRedPoint[tripodId] = 0;
    } else {
        totalRankRedPoint = 0;
    }
}

}
