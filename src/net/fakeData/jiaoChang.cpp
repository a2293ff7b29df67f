// The drill ground of one server.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Only `strong` varies between hunters; combat and blood are the same for all ten.
Json hunter(int id) {
    return {{"id", id}, {"combat", 2222}, {"currentBlood", 111}, {"strong", between(1, 100)}, {"state", 0}};
}

Reply wantedPlayers() {
    return ok({{"isFight", 0}, {"list", sample("jiaoChang", "#wantedPlayers")}, {"ministerList", rows(10, hunter)}});
}

Json notice(int number) {
    return {
        {"noticeType", between(1, 2)}, {"firstId", number},      {"firstName", "慕容景"},      {"firstTitle", 1},
        {"ministerId", number},        {"secondName", "顾清辞"}, {"fightNum", between(1, 10)}, {"strTime", "三分钟前"}};
}

Reply notices() {
    return ok({{"currentPage", 1},
               {"totalPage", 10},
               {"beforeId", 1},
               {"beforeName", "沈万山"},
               {"notices", rows(10, notice)}});
}

Json rewardBand(int number) {
    // Both the number of awards and the second argument of `item` grow with the band: band 3 gets
    // six awards, from `item(1, 3)` to `item(6, 3)`.
    const Json awards = rows(2 * number, [number](int id) { return item(id, number); });
    return {{"gradeId", 1}, {"firstRank", number}, {"lastRank", number + 10}, {"award", awards}};
}

Reply rankRewards() {
    // The last of the ten bands ends at rank 20, so a player at rank 100 falls into none of them.
    return ok({{"myScore", 1}, {"myRank", 100}, {"myGradeId", 1}, {"awardList", rows(10, rewardBand)}});
}

// Uses the same bands as `rankRewards`, but names the player's area in place of score and grade.
Reply areaRewards() { return ok({{"myRank", 100}, {"myAreaId", 10101}, {"awardList", rows(10, rewardBand)}}); }

// `Module` puts the module's name into lower case for its key but keeps each command as written,
// so the capitals in a command have to match the request.
const Module jiaoChang("jiaoChang", {{"jiaochang.playerWanted", wantedPlayers},
                                     {"jiaochang.notices", notices},
                                     {"jiaochang.rank1", rankRewards},
                                     {"jiaochang.rankreward", rankRewards},
                                     {"jiaochang.areaReward", areaRewards}});

}
}
