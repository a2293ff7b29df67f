// The lamps of the lotus lamp activity.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

Json lamp(Count index) {
    return {{"lampIndex", index},
            {"lampType", between(1, 3)},
            {"award", item(1)},
            {"name", cat("name", index)},
            {"area", "开发1区"}};
}

Reply enter() {
    // `light` sends its `map` with the same two keys, but with a single lamp in the pool instead
    // of ten.
    const Json map = {{"totalLightTimes", 11}, {"lampPool", rows(10, lamp)}};
    return ok(with(sample("LotusLampGift", "#enter"), {{"map", map}}));
}

Reply light(const Json& request) {
    // The request names the last lamp, and the reply holds the one after it: a `lampIndex` of 4
    // returns lamp 5, marked as the player's by `isMe`.
    const Count lastIndex = request["lampIndex"].integer();
    const Json myLamp = with(lamp(lastIndex + 1), {{"isMe", 1}});
    return ok({{"reward", Json::array({item(1)})},
               {"candleNum", 15},
               {"rewardRedPoint", 1},
               {"map", {{"totalLightTimes", 3}, {"lampPool", Json::array({myLamp})}}}});
}

const Module lotusLampGift("LotusLampGift", {{"LotusLampGift.Enter", enter}, {"LotusLampGift.LightLotusLamp", light}});

}
}
