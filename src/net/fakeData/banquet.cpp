// The banquet: its feast, whose events end by the clock, and its notices.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Serves the banquet by taking a stored body for the feast and laying fresh event times over it,
// each half an hour from the call. Holding, updating and joining share that path and differ in the
// stored body and the list of disturbances. The notice handlers take their pages from shared
// helpers and add a second set of keys.
Count eventEnd() { return now() + 1800; }

// The number gives both type and id, and the head mark as text: 2 becomes "1002".
Json disturbance(int number) {
    return {{"type", number},
            {"disturbId", number},
            {"roleId", 1},
            {"headMark", cat(1000 + number)},
            {"disturbEndOn", eventEnd()}};
}

Json twoNamedDisturbances() { return {disturbance(1).set("name", "苏慕白"), disturbance(2).set("name", "陆长风")}; }

// `eventInfo` is set on the sample at each call because end times stored in the sample would run
// out.
Reply feast(std::string_view storedBody, const Json& disturbances) {
    const Json eventInfo = {
        {"timeRefreshEndOn", eventEnd()}, {"activeEndOn", eventEnd()}, {"disturbEventList", disturbances}};
    return okWithSession(sample("Banquet", storedBody).set("eventInfo", eventInfo));
}

Reply hold() { return feast("#held", twoNamedDisturbances()); }

Reply update() { return feast("#updated", twoNamedDisturbances()); }

// One disturbance, and without the `name` that the other two feasts add.
Reply join() { return feast("#joined", rows(1, disturbance)); }

Reply disturb() { return ok({{"disturbEndOn", eventEnd()}, {"activeDownNum", 300}}); }

Json notice() {
    return {{"noticeId", "6666666666666"},
            {"noticeType", between(1, 6)},
            {"name", randomName()},
            {"time", randomDateText()},
            {"popularity", between(10, 600)},
            {"banquetCfgId", 1},
            {"giftId", 1}};
}

// The notice pair also answers under the names that the banquet model reads.

Reply noticeHistory(const Json& request) {
    // The page is built once and then copied under the second names; a second call would draw
    // other rows, and the two lists would differ.
    const Json page = noticePage(request, notice);
    return ok(with(page, {{"current", page["currentPage"]}, {"rows", page["list"]}}));
}

Reply latestNotices(const Json& request) {
    const Json latest = newNotices(request, notice);
    return ok(with(latest, {{"messageList", latest["newList"]}}));
}

// Entering and joining are two commands with one handler.
const Module banquet("Banquet", {{"Banquet.Hold", hold},
                                 {"Banquet.Update", update},
                                 {"Banquet.EnterBanquet", join},
                                 {"Banquet.Join", join},
                                 {"Banquet.ChoiceDisturbEvent", disturb},
                                 {"Banquet.Notice", noticeHistory},
                                 {"Banquet.NewNotice", latestNotices}});

}
}
