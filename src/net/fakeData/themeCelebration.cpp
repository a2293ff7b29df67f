// The theme celebration: tasks and gifts by day, and the steps of its progress.
#include "lib/timelib/timelib.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Builds a celebration around the current stamp: it ends ten seconds after entry, while its prices
// run for nine days. Entry nests its data, with days holding tasks and gifts, and these in turn
// holding awards. One awards builder feeds tasks, gifts, progress steps and the award claim. The
// day list of entry and the red dots are made separately and share no state.
constexpr Count runSeconds = 10, saleSeconds = 9 * 24 * 3600;
// Kept as a double so that the division into steps keeps its fraction: with three steps the first
// needs 33.33, where whole numbers would give 33 and end at 99.
constexpr double fullProgress = 100;

/// Always begins with the same two awards, even when only one is asked for.
Json awards(int count) {
    // The count is a target to fill up to, not a cap: 5 adds three random items, while 1 or 2 adds
    // none.
    Json list = {award(4, 95, 13, 1), award(3, 142, 1, 1)};
    while (std::ssize(list.items()) < count) list.push(randomItem());
    return list;
}

Json tasks(int count) {
    return rows(count, [count](int id) -> Json {
        // Drawn before the row is built, because curNum uses it as its upper bound.
        const int needNum = between(1, count);
        return {{"id", id},
                {"sceneId", between(1, 100)},
                {"needNum", needNum},
                {"curNum", between(0, needNum)},
                {"title", cat("testTitle", id)},
                {"isGet", between(-1, 1)},
                {"awards", awards(between(1, 5))},
                {"detail", cat("testDetail", id)}};
    });
}

// Returns one of two shapes, marked by isGold: a price in gold, or the ids for a payment. The gift
// merges whichever it gets into its own fields.
Json giftPrice() {
    if (coinToss()) return {{"isGold", 1}, {"price", between(100, 150)}};
    return {{"isGold", 0}, {"payId", 1}, {"productId", "TCLB"}};
}

Json gift(int id) {
    const int limitNum = between(1, 100);
    const Json offer = {{"id", id},
                        {"limitNum", limitNum},
                        {"curNum", between(1, limitNum)},
                        {"isGet", 0},
                        {"awards", awards(between(1, 5))},
                        {"name", cat("礼包", id)}};
    return with(offer, giftPrice());
}

Json eventDay(int day) {
    // About half of the days have no gifts and send an empty list.
    return {{"day", day}, {"task", tasks(between(3, 5))}, {"gift", rows(coinToss() ? between(3, 5) : 0, gift)}};
}

Json progress() {
    // Fixed before the steps are built, so that their number and their thresholds agree: four
    // steps need 25, 50, 75 and 100.
    const int stepCount = between(3, 5);
    const auto step = [stepCount](int id) -> Json {
        return {
            {"id", id}, {"awards", awards(between(3, 5))}, {"isGet", 0}, {"needNum", fullProgress / stepCount * id}};
    };
    return {{"totalNum", fullProgress}, {"curNum", award(1, 68, 0, 1)}, {"progress", rows(stepCount, step)}};
}

Reply enter() {
    // Read once, so the three times in the reply are measured from the same second.
    const Count start = timelib::getCurrentStamp().seconds;
    return ok({{"beginTime", start},
               {"endTime", start + runSeconds},
               {"priceEndTime", start + saleSeconds},
               {"timeStr", ""},
               {"loginDay", between(5, 6)},
               {"progressData", progress()},
               {"eventData", rows(between(6, 7), eventDay)}});
}

Json redDotOfDay(int day) { return {{"day", day}, {"redot", between(0, 1)}}; }

Reply redDots() { return ok({{"redots", rows(5, redDotOfDay)}}); }

Reply getAward() { return ok({{"awards", awards(10)}}); }

const Module themeCelebration("ThemeCelebration", {
                                                      {"ThemeCelebration.Enter", enter},
                                                      {"ThemeCelebration.RedDot", redDots},
                                                      {"ThemeCelebration.GetAward", getAward},
                                                  });

}
}
