// The roulette of the battle pass, and its notices.
#include "net/fakeData/prizeNotice.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Lays out a ten-slot roulette whose layers are fixed by this table and whose awards and weights
// are random. Entering returns the slots with the spin costs, and the two notice handlers reuse
// the shared prize notices under the keys named here.
const std::vector<int> layerOfSlot = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4};
constexpr int deluxeLayer = 1, bottomLayer = 4;

// `index` counts from 1 and must stay within the table. Quality runs against the layer: slot 5 is
// in layer 3 and gets 4 + 1 - 3 = 2, while the deluxe slot 1 gets 4.
Json slot(int index) {
    const int layer = layerOfSlot[index - 1];
    return {{"index", index},           {"award", randomItem()},
            {"layer", layer},           {"quality", bottomLayer + 1 - layer},
            {"weight", between(1, 10)}, {"isDeluxe", layer == deluxeLayer ? 1 : 0},
            {"ability", "10%"}};
}

Reply enterRoulette() {
    // Drawn once, so that the main and the sub list show the same awards.
    const Json slots = rows(std::ssize(layerOfSlot), slot);
    const Json spin = {{"oneNeedPropNum", 1}, {"tenNeedPropNum", 10}, {"curPropNum", 7}};
    return ok({{"list", {{"mainList", {{"awardList", slots}, {"spin", spin}}}, {"subList", slots}}}});
}

Reply notice(const Json& request) {
    const NoticePage page{
        .listKey = "rows", .pageKey = "current", .total = prizeNoticeTotal, .defaultPage = newestPrizePage};
    return ok(noticePage(request, prizeNotice, page));
}

Reply newNotice(const Json& request) {
    return ok(newNotices(request, prizeNotice, {.listKey = "messageList", .fewest = 1}));
}

const Module boisterous("Boisterous", {
                                          {"Boisterous.EnterRoulette", enterRoulette},
                                          {"Boisterous.Notice", notice},
                                          {"Boisterous.NewNotice", newNotice},
                                      });

}
}
