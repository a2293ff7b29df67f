// The gift-pack hall.
#include "modules/player/roleRtUtils.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

constexpr int usualAwardCount = 4;

Json noviceDay(int day) {
    return {{"id", day}, {"awardList", ministerAwardsThenItems(usualAwardCount)}, {"getState", between(1, 3)}};
}

Reply enterNovicePack() { return ok({{"isBuy", coinToss()}, {"threeDayGift", rows(3, noviceDay)}}); }

Reply drawNovicePack() { return ok({{"awardList", ministerAwardsThenItems(usualAwardCount)}}); }

// Takes no row number, so the packs of a step differ only in their awards; payId, name and limits
// are the same in each.
Json levelPack() {
    return {{"awardList", ministerAwardsThenItems(between(4, 10))},
            {"name", "temp"},
            {"payId", 14},
            {"limitCount", 2},
            {"buyCount", 0},
            {"productId", "???"},
            {"state", 0}};
}

Json levelStep(int step) {
    // Drawn once and used twice, for the total field and for the number of packs, so the two
    // agree.
    const int total = between(1, 10);
    const Json progressGift = {
        {"id", 1}, {"awardList", ministerAwardsThenItems(between(10, 15))}, {"state", between(0, 1)}};
    // The ten steps ask for levels 10, 20 and so on up to 100.
    return {{"needLV", 10 * step},
            {"total", total},
            {"gifts", rows(total, levelPack)},
            {"sum", 0},
            {"progressGift", progressGift}};
}

Reply enterLevelGifts() { return ok({{"levelGiftsList", rows(10, levelStep)}}); }

// Serves both the mystery box and the flash sale. Each box costs one diamond: with 500 diamonds
// and a buyCount of 3, remainProNum is 497. The role's count is only read here, not lowered, and
// the difference is not held at zero, so a buyCount above the count gives a negative number.
Reply buyBox(const Json& request) {
    const double diamondsLeft = static_cast<double>(roleRtUtils::getDiamondNum()) - request["buyCount"].number();
    return ok({{"rewards", sample("Package", "#threeContents")}, {"remainProNum", diamondsLeft}}).after(200);
}

const Module package("Package", {{"Package.NovicePackEnter", enterNovicePack},
                                 {"Package.DrawNovicePack", drawNovicePack},
                                 {"Package.LevelGiftEnter", enterLevelGifts},
                                 {"Package.MysteryBoxBuy", buyBox},
                                 {"Package.FlashBuy", buyBox}});

}
}
