// The legacy commands of the garden, the banquet hall, the recharge card, the mail and the seven-day tasks.
#include "lib/timelib/timelib.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

constexpr Millis usualTime = 1000;

// The page comes from the request and falls back to 1, and row numbers run on across pages: row 1
// of page 2 is (2 - 1) * 10 + 1, so its name ends in 11. The lambda copies the page, and the reply
// echoes the same value as currentPage.
Reply inLaws(const Json& request) {
    constexpr int rowsPerPage = 10;
    const double page = request["pageIndex"].number(1);
    const auto inLaw = [page](int row) {
        const std::string name = cat("御花园", (page - 1) * rowsPerPage + row);
        return Json::array({name, 4, "id", 1, 1, "5f0c3b8e72a94d16b0e4c7a1d9368f25", 58441, 0});
    };
    return okLegacy({{"rows", rows(rowsPerPage, inLaw)}, {"currentPage", page}, {"allPage", 4}});
}

Reply gardenAward() {
    const Json slots = {{2, ""}, {3, ""}, {5, ""}};
    // An absolute time 600 seconds ahead, so each call starts a fresh ten minutes.
    const Count endTime = timelib::getCurrentStamp().seconds + 600;
    return okLegacy(
        {{"award", randomItems(between(1, 20), 44)}, {"MyLT", {endTime, 0, slots, Json::array(), Json::array()}}});
}

Reply banquetHolders() {
    const auto holder = [](int number) { return Json::array({cat("开宴会的人", number), 0, 0, between(1, 100)}); };
    return okLegacy({{"UserBuildOfficeStr", rows(20, holder)}});
}

Reply banquetAboutToEnd() {
    constexpr Count duration = 180, secondsLeft = 6;
    constexpr auto address = "今日略备薄酒，承蒙诸位赏光，愿与君共赏良辰美景，不醉不归矣。";
    // Counts back from the server stamp, 180 - 6 = 174 seconds, so a banquet of 180 seconds has 6
    // left when the reply is built.
    const Count startTime = timelib::getServer2010Stamp().seconds - duration + secondsLeft;
    return okLegacy({{"Building", {1, 1, "一蓑烟雨任平生客", 0, startTime, address, 2, 3021, 1}}});
}

Reply rechargeCard(const Json& request) {
    constexpr int channelWithoutRecharge = 199;
    const Json refused = {{"Stat", 0}, {"Message", "该渠道不支持充值"}};
    const Json card = {{"IsActivation", 1}, {"DaysRemaining", 2}, {"IsReceive", 0}};
    // Only channel 199 gets the refusal; any other value, or none, gets the card. Both bodies go
    // out through the same legacy envelope and the same delay.
    return replyIn("#legacy", request["Channel"] == channelWithoutRecharge ? refused : card).after(usualTime);
}

Json officialMail(int number) {
    return {101420, 1, cat(number), "1", "2021年04月27日", between(0, 1), Json::array(), between(0, 1)};
}

Reply officialMails() {
    return okLegacy({{"STimes", 0}, {"Mails", rows(10, officialMail)}, {"CommonActivityStr", ""}}).after(usualTime);
}

Json sevenDayTask(int number) {
    // Indexed by row number minus one, so it needs an entry for each row that sevenDayTasks() asks
    // for, five at present.
    constexpr int isGetByRow[] = {0, 1, 0, 1, 1};
    return {{"taskId", between(1, 30)},
            {"title", cat("abcd", between(1, 30))},
            {"curNum", 0},
            {"needNum", between(1, 6)},
            {"sceneId", 2},
            {"isGet", isGetByRow[number - 1]},
            {"item", sample("OldServer", number == 1 ? "#ministerItems" : "#boxItems")}};
}

Json sevenDayTasks(int day) { return {{"dayId", day}, {"isComplete", 0}, {"task", rows(5, sevenDayTask)}}; }

// Boxes 1 to 4 have isGet 1 and boxes 5 to 7 have 0. Beside the loginDays of 6 in
// enterSevenDays(), boxes 5 and 6 have their needNum met while still uncollected, and box 7 needs
// one day more.
Json sevenDayBox(int day) {
    constexpr int lastCollectedDay = 4;
    return {{"needNum", day},  {"boxId", between(1, 30)}, {"item", sample("OldServer", "#boxItems")},
            {"oldPrice", 150}, {"newPrice", 1},           {"isGet", day <= lastCollectedDay ? 1 : 0}};
}

Reply enterSevenDays() {
    return ok({{"loginDays", 6}, {"taskData", rows(7, sevenDayTasks)}, {"boxData", rows(7, sevenDayBox)}})
        .after(usualTime);
}

// The friends commands are built as a second module under the same "OldServer" name, so command
// names should stay distinct across the two tables.
const Module oldServer("OldServer", {{"44252_New", inLaws},
                                     {"44015", gardenAward},
                                     {"5129", banquetHolders},
                                     {"5121_New", banquetAboutToEnd},
                                     {"4112", rechargeCard},
                                     {"4520", officialMails},
                                     {"SevenDay.Enter", enterSevenDays}});

}
}
