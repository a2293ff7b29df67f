// The results of the offline recharge events.
#include "modules/system/timeMod.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

std::string pastDateRange() {
    const UnixStamp start(rng::countBetween(1, now()));
    // Drawn from the start onwards, so the range cannot run backwards, and up to now, so it cannot
    // end in the future. The start therefore has to be drawn first.
    const UnixStamp end(rng::countBetween(start.seconds, now()));
    return cat(timeMod::getDateStr(start, timeMod::Format::dotted), "-",
               timeMod::getDateStr(end, timeMod::Format::dotted));
}

Json tier(int number) { return {{"title", cat("第", number, "档奖励")}, {"awardList", randomItems(between(1, 20))}}; }

Json event(std::string_view name, std::string_view content) {
    return {{"name", name}, {"content", content}, {"time", pastDateRange()}, {"awardCfg", rows(between(1, 5), tier)}};
}

Json winner() {
    return {
        {"areaId", between(10000, 60000)}, {"userId", between(1000, 9999)}, {"userName", randomName("江南烟雨楼主")}};
}

Json topRecharges() {
    // Here the rank is the row number, counted from 1. The winners in `limitedRecharges` carry no
    // rank.
    const Json rankList = rows(between(1, 10), [](int rank) { return winner().set("rank", rank); });
    return event("充值风云", "活动期间，单平台（国际、安卓、App）充值金额最高的前十名玩家获奖。")
        .set("result", Json::array({{{"rankList", rankList}}}));
}

Json limitedRecharges() {
    Json groups;
    for (const char* title : {"第一档", "第二档", "第三档", "第四档", "第五档"}) {
        // The winners per group are drawn at random, between 1 and 10, and do not follow the
        // numbers in the text below.
        groups.push({{"title", title}, {"rankList", rows(between(1, 10), winner)}});
    }
    return event("限量充值",
                 "单平台累计充值最先达到30000的前3名、10000的前10名、3000的前15名、1000的前30名、328的前60名玩家获奖。"
                 "同时满足多档只得最高一档，高档剩余的名额顺延至下一档。")
        .set("result", groups);
}

Reply enter() {
    // This event has no `result`, unlike the other two, so both forms occur in one reply.
    const Json skins = event("皮肤豪礼", "活动期间激活1款、2款或3款新皮肤的玩家获奖。");
    // The body is a list of events rather than an object, and the response time is 2000 ms.
    return ok({topRecharges(), limitedRecharges(), skins}).after(2000);
}

const Module offlineRun("OfflineRun", {{"OfflineRun.Enter", enter}});

}
}
