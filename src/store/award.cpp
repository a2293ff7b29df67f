/*
 * Converts awards between positional JSON tuples and AwardTuple, carrying surplus positions along
 * in both directions.
 */
#include "store/award.hpp"

AwardTuple readAward(const Json& tuple) {
    constexpr std::size_t fixedPositions = 4;
    AwardTuple award{tuple.nth(1).integer(), tuple.nth(2).integer(), tuple.nth(3).integer(), tuple.nth(4).number()};
    // A tuple of six leaves its fifth and sixth positions in extra. The size check keeps the start
    // of the range from passing the end of a short tuple.
    if (tuple.items().size() > fixedPositions) award.extra.assign(tuple.begin() + fixedPositions, tuple.end());
    return award;
}

Awards readAwards(const Json& tuples) {
    Awards awards;
    for (const Json& tuple : tuples) {
        if (tuple.nth(1).exists()) awards.push_back(readAward(tuple));
    }
    return awards;
}

Json toJson(const AwardTuple& award) {
    Json tuple = {award.bigType, award.smallType, award.attribute, award.num};
    for (const Json& position : award.extra) tuple.push(position);
    return tuple;
}

Json toJson(const Awards& awards) {
    Json tuples = Json::array();
    for (const AwardTuple& award : awards) tuples.push(toJson(award));
    return tuples;
}
