// The early commands of the friends feature and its chat.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

constexpr Millis usualTime = 1000;

struct Range {
    int low = 0;
    int high = 0;
};

// Both ends of a run are included: 8, 36 and 17 portraits, 61 in all.
constexpr Range portraitRuns[] = {{1000, 1007}, {2001, 2036}, {3001, 3017}};
// The entry at level - 1 bounds the points of that level, so a new level needs only a new entry
// here. Level 1 is fixed at 99, and neighbours such as 100-250 and 250-500 share an end, so 250
// points can belong to level 2 or 3.
constexpr Range pointsByIntimacyLv[] = {{99, 99}, {100, 250}, {250, 500}, {500, 1000}, {1000, 5000}};

Json applicant(int number) {
    return {{"headId", 3007},
            {"name", cat("第", number, "个好友")},
            {"id", number},
            {"vipLv", between(1, 12)},
            {"msgNum", between(1, 10)},
            {"isLike", 1},
            {"isLine", 0}};
}

// Starts from an applicant row and lays the friend's own fields over it, so id, vipLv, msgNum and
// isLine come from applicant(). The name is built from the portrait id instead of the row number,
// which shows on screen which portrait a row is testing.
Json friendRow(int number, int headId) {
    // The level is drawn first and the points then come from its range, so the two agree: level 3
    // gives 250 to 500.
    const int intimacyLv = between(1, std::ssize(pointsByIntimacyLv));
    const Range points = pointsByIntimacyLv[intimacyLv - 1];
    return with(applicant(number), {{"headId", headId},
                                    {"name", cat("第", headId, "个好友")},
                                    {"isLike", 0},
                                    {"strength", 1'000'000 * number},
                                    {"intimacyLv", intimacyLv},
                                    {"intimacyNum", between(points.low, points.high)}});
}

Json friendForEveryPortrait() {
    Json friends;
    int number = 0;
    for (const auto [first, last] : portraitRuns) {
        // The number keeps counting across the runs, so ids stay unique: portrait 1007 is friend 8
        // and portrait 2001 is friend 9.
        for (int headId = first; headId <= last; ++headId) friends.push(friendRow(++number, headId));
    }
    return friends;
}

Reply friendList() {
    const Json lastAward = {{"popRank", {{"lastRank", 2}, {"lastGrow", 1200}, {"award", award(7, 15, 1, 1)}}},
                            {"flowerRank", {{"lastRank", 1}, {"lastGrow", 1000}, {"award", award(7, 16, 1, 1)}}}};
    return ok({{"currentNum", 11},
               {"maxNum", 50},
               {"infoPoint", 1},
               {"applyPoin", 1},
               {"friendList", friendForEveryPortrait()},
               {"lastAward", lastAward}})
        .after(usualTime);
}

Reply applyList() { return ok({{"applyList", rows(22, applicant)}}).after(usualTime); }

// Answers with a single applicant whose drawn msgNum is replaced by 5555, a value applicant()
// cannot draw, as it stops at 10.
Reply updateApply() { return ok({{"applyList", Json::array({applicant(1).set("msgNum", 5555)})}}).after(200); }

Json conversation(int number) {
    // Rows 1 and 4 have no unread messages; the others have at least one, so both looks appear in
    // each list.
    const bool isRead = number == 1 || number == 4;
    return {{"id", number},
            {"name", cat("好友", number)},
            {"vipLv", between(1, 12)},
            {"chenghao", between(1, 5)},
            {"msg", cat("最近的消息", number)},
            {"msgNum", isRead ? 0 : between(1, 10)},
            {"strTime", "三天前"},
            {"headId", 2001}};
}

Reply conversations() { return ok({{"msgList", rows(10, conversation)}}).after(100); }

// Extra travels as JSON text inside the message, not as a nested object, hence the dump(). The
// caller's fields are laid on last, over the common ones.
Json playerMessage(int logo, int vip, const Json& fields) {
    const Json extra = {{"logo", logo}, {"isRef", false}, {"title", 0}, {"vip", vip}};
    return with({{"AreaId", 10101}, {"Type", 2}, {"Extra", extra.dump()}}, fields);
}

Json numberedMessage(int number) {
    return playerMessage(3003, 7,
                         {{"Msg", cat("这是第", number, "条信息")},
                          {"Time", 1533517797.02 + number},
                          {"UserId", between(1, 2000)},
                          {"Nick", cat("第", number, "个玩家")}});
}

Json emojiMessage() {
    return playerMessage(
        3006, 5,
        {{"Msg", "<s_3>"}, {"Time", 1533104450.985}, {"UserId", oneOf({9200, 6474, 9200, 1423})}, {"Nick", "顾清辞"}});
}

Reply detailedMessages() { return okLegacy({{"MsgList", rows(10, numberedMessage)}}).after(usualTime); }

Reply friendChat() { return okLegacy({{"MsgList", rows(10, emojiMessage)}}).after(usualTime); }

Json rankRow(int rank) { return {{"name", rank}, {"rank", rank}, {"area", rank}, {"score", between(5000, 10000)}}; }

// The caller chooses the player's own rank, which is not worked into the hundred rows: a rank of
// 40 leaves row 40 an ordinary row.
Json ranking(int myRank) { return {{"myRank", myRank}, {"myGrow", between(500, 1500)}, {"ranks", rows(100, rankRow)}}; }

// The popularity rank is drawn from 100 to 150, so it mostly falls outside the hundred listed
// rows, while the flower rank falls inside them. Only the running rankings carry accountTime.
Reply thisRank() {
    const Json running = {{"accountTime", 60}};
    return ok({{"popRank", with(ranking(between(100, 150)), running)},
               {"flowerRank", with(ranking(between(1, 100)), running)}})
        .after(usualTime);
}

// Both own ranks fall within the hundred rows, and there is no accountTime, unlike in thisRank().
Reply lastRank() {
    return ok({{"popRank", ranking(between(1, 100))}, {"flowerRank", ranking(between(1, 100))}}).after(usualTime);
}

const Module friends("OldServer", {{"YouBang.GetFriendList", friendList},
                                   {"YouBang.GetFriendApplyList", applyList},
                                   {"YouBang.updateApply", updateApply},
                                   {"YouBang.GetMsgList", conversations},
                                   {"YouBang.ThisRank", thisRank},
                                   {"YouBang.LastRank", lastRank},
                                   {"GetDetailesMsg", detailedMessages},
                                   {"ChatGetFriend", friendChat}});

}
}
