// The skin favour event.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Answers the event's entry page, its mall of two gifts and its two notice lists. Favour tiers
// come from their number alone, apart from a random state: tier 1 needs 10 favour and gives item
// 102, tier 10 needs 100 and gives item 111. The refresh and the history share one notice builder,
// which adds a name and a time to the fields its caller passes in.
Json favorTier(int number) {
    return {{"favorDegree", 10 * number}, {"reward", Json::array({item(101 + number)})}, {"state", between(-1, 1)}};
}

Reply enter() { return ok(with(sample("SkinTheme", "#enter"), {{"favorDegreeList", rows(10, favorTier)}})); }

// The id sets the price and the name as well, so gift 2 costs 20.
Json gift(int id, std::string_view productId) {
    return {{"id", id},
            {"price", 10 * id},
            {"giftType", between(1, 2)},
            {"reward", {item(101), item(102)}},
            {"isLimit", 1},
            {"curLimits", 0},
            {"maxLimits", 10},
            {"state", between(-1, 0)},
            {"productId", productId},
            {"giftName", cat("礼包", id)}};
}

Reply mall() { return ok({{"giftList", Json::array({gift(1, "PFHDLB-2"), gift(2, "PFHDLB-5")})}}); }

/// Newest first and a second apart; the first three lie ahead of the clock.
Json notices(int count, const Json& fields) {
    // With the clock at 1000, the 21 rows of the history run from 1003 down to 983.
    return rows(count, [&](int number) {
        return with(fields, {{"name", cat("霓裳羽衣", number)}, {"time", now() + 4 - number}});
    });
}

Reply refreshNotice() { return ok({{"noticeList", notices(3, {{"areaId", 0}, {"itemName", "宠物碎片"}})}}); }

Reply noticeHistory() {
    const Json skinWon = {{"itemName", "皮肤"}, {"strDate", "2020.07.01"}, {"detail", "获得了典藏皮肤"}};
    return ok({{"page", 1}, {"total", Json::array({10})}, {"noticeList", notices(21, skinWon)}});
}

const Module skinTheme("SkinTheme", {
                                        {"SkinTheme.Enter", enter},
                                        {"SkinTheme.GetMall", mall},
                                        {"SkinTheme.RefreshNotice", refreshNotice},
                                        {"SkinTheme.GetNotice", noticeHistory},
                                    });

}
}
