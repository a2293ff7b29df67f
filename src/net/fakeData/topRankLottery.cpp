// The top-prize lottery.
#include "engine/core/clocks.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Answers entry from two stored samples: the configuration gets a window of ten minutes either
// side of the device clock, and the polled data a new box list.
constexpr Count halfWindow = 600;

Json box(int id) { return {{"boxId", id}, {"state", between(0, 2)}}; }

Reply enter() {
    const Count deviceTime = clocks::now();
    Json config = sample("TopRankLottery", "#config");
    config.set("activityCfg", {{"startTime", deviceTime - halfWindow}, {"endTime", deviceTime + halfWindow}});

    Json polled = sample("TopRankLottery", "#polled");
    // The length comes from the same configuration that is sent, so the boxes match its
    // boxTotalNum.
    polled.edit("curRoundInfo").set("boxList", rows(config["boxTotalNum"].integer(), box));
    return ok({{"config", config}, {"pollingUpdateData", polled}});
}

const Module topRankLottery("TopRankLottery", {{"TopRankLottery.Enter", enter}});

}
}
