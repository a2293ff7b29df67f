/*
 * Plays the feast screens through a simulated client and its server, checking what the player
 * sees, what is sent and what is paid. A fresh client finds a feast it can enter, so tests of
 * hosting call noFeast before the screen opens. Guests then go through intoTheHall and take a
 * seat, while hosts choose a row of the hosting list and write an invitation. Scripted or held
 * replies are set up before the tap that sends the command. Payments are checked as differences
 * from an amount read beforehand.
 */
#include <gmock/gmock.h>

#include "lib/common/characters.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "old_scenes/playerFeast/model.hpp"
#include "old_scenes/playerFeast/views/feastView.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/podium.hpp"

namespace {

using namespace playerFeast;

constexpr auto enterButton = "进入宴会";
constexpr auto hostButton = "举办宴会";
constexpr auto seatButton = "入  席";
constexpr auto useButton = "使  用";
// The picture of the button whose words are useButton. The layout test measures the picture, which
// gives the button's own edge.
constexpr auto useFace = "button/17";
// Shown in the invitation field while it is empty, so a tap on it reaches the field only before
// anything is typed.
constexpr auto invitationHolder = "( 最多30个字 )";
constexpr auto confirm = "确  定";
// Longer than the slowest opening checked below, which shows its text by 500 + 1000 + 700 + 100 =
// 2300 ms.
constexpr Millis doorsOpen = 2600;

/// No feast runs on the server: the last one, the day's midday feast among them, is over. The hosting list has no
/// option row.
void noFeast(Client& game) {
    server::World& world = game.server().world();
    // The whole record is replaced by one that holds only a creation time, the server's present
    // time. This must happen before the screen opens.
    world.shared.set("playerFeast", {{"createTime", world.now()}});
    game.setSwitch("playerFeastOptimize", 0);
}

// Needs a feast that can be entered. It returns once the doors have had time to open, so the
// caller can look for the seat at once, and it can be called again after the screen is closed.
void intoTheHall(Client& game) {
    game.open(Scene::SCENE_PLAYERFEAST);
    game.tap(enterButton);
    game.wait(doorsOpen);
}

// Starts from the open hosting list and ends with the confirmation. It does not choose a row, so
// tests that depend on the kind of feast use tapNear with the row's name.
void writeInvitation(Client& game, std::string_view words) {
    game.tap(useButton);
    game.tap(invitationHolder);
    game.type(words);
    game.tap(confirm);
}

}

TEST(PlayerFeast, AGuestOpensTheDoorsTakesASeatAndIsPaidOnce) {
    Client game = Client::inMainCity();
    intoTheHall(game);
    EXPECT_EQ(game.server().lastSent("ImperialEdict.GoFeast")["BanquetID"], "1");
    game.expect("朕设此宴，与诸君同乐。");
    game.expect("0/10");
    // Read before the seat is taken, so that the check is on the 10 gold gained and not on what
    // the player started with.
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap(seatButton);
    dismissRewards(game, congratulation);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 10);
    game.expect("1/10");
    EXPECT_TRUE(game.sees("已入席"));

    game.tap("kit/close");
    intoTheHall(game);
    EXPECT_TRUE(game.sees("已入席")) << "the seat is the player's for the rest of the feast";
}

TEST(PlayerFeast, TheDoorsOpenInTheirTimeOrFasterAfterATap) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_PLAYERFEAST);
    game.tap(enterButton);
    // At 1500 ms the invitation must still be hidden. The 700 ms that follow bring the time to
    // 2200 ms, when it is due.
    game.wait(500 + 1000);
    EXPECT_FALSE(game.sees("朕设此宴，与诸君同乐。")) << "the zoom is not over";
    game.wait(700);
    game.expect("朕设此宴，与诸君同乐。", 100);

    Client hurried = Client::inMainCity();
    hurried.open(Scene::SCENE_PLAYERFEAST);
    hurried.tap(enterButton);
    hurried.wait(500 + 100);
    // The tap comes 600 ms after entering, and the invitation is due 350 ms later. That is 950 ms
    // in all, well before the 1500 ms at which the untouched doors still show nothing.
    hurried.tap(Point{375, 700});
    hurried.wait(350);
    hurried.expect("朕设此宴，与诸君同乐。", 100);
}

TEST(PlayerFeast, JoinStatusesEachHaveTheirOwnOutcome) {
    // Statuses 2 and 4 leave the guest at the table with a new text on the seat. Status 1 has no
    // seat text, and the null sends the case down the path that rebuilds the screen.
    const struct {
        int status;
        const char* told;
        const char* seatShows;
    } cases[] = {{2, "很遗憾，席位已满", "席位已满"}, {4, "奖励已领取", "已入席"}, {1, "宴会不存在！", nullptr}};
    for (const auto& [status, told, seatShows] : cases) {
        Client game = Client::inMainCity();
        intoTheHall(game);
        // Set once the hall is open and before the seat is tapped, so it answers this join. Its
        // attendNum is what the counter shows afterwards, 10/10.
        game.server().replyNext("ImperialEdict.JoinFeast", {{"status", status}, {"attendNum", 10}});
        game.tap(seatButton);
        game.expect(told);
        if (seatShows) {
            game.expect(seatShows);
            game.expect("10/10");
            continue;
        }
        // Opening the screen has already sent Enter, so the check is for one more and not for a
        // fixed number.
        const auto entersBefore = game.server().sent("ImperialEdict.Enter").size();
        game.tap(confirm);
        EXPECT_EQ(game.server().sent("ImperialEdict.Enter").size(), entersBefore + 1) << "the screen is rebuilt";
        game.expect(enterButton);
    }
}

TEST(PlayerFeast, ASeatAnsweredAfterTheGuestHasLeftStillPays) {
    Client game = Client::inMainCity();
    intoTheHall(game);
    game.expect("0/10");
    const Count goldBefore = roleRtUtils::getGoldNum();
    // Held before the tap, or the server would answer at once and the guest could not leave in
    // between.
    const auto seat = game.server().hold("ImperialEdict.JoinFeast");
    game.tap(seatButton);
    // Unless the request is waiting here, the steps below would not test a late answer.
    ASSERT_TRUE(seat.isWaiting());
    game.open(Scene::SCENE_MAIN_CITY);
    seat.release();
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 10);
}

TEST(PlayerFeast, AHostSpendsAPropOpensTheDoorsAndGainsTheTitle) {
    Client game = Client::inMainCity();
    noFeast(game);
    game.open(Scene::SCENE_PLAYERFEAST);
    game.expect("诸位圣上可宴请全服君主，");
    // No entry counts as 0, so the difference also holds when the feast uses up the last prop.
    const Count propsBefore = propMod::getPropNumber(104).value_or(0);
    game.tap(hostButton);
    game.expect("举办宴席");
    // Each kind of feast has its own use button with the same words, so the one beside this name
    // is chosen.
    game.tapNear(useButton, "小宴食材");
    game.tap(invitationHolder);
    game.type("   ");
    game.tap(confirm);
    const Json sent = game.server().lastSent("ImperialEdict.OpenFeast");
    EXPECT_EQ(sent["TalkContent"], defaultTxt) << "blank words are the default invitation";
    EXPECT_FALSE(sent.has("PriviteType")) << "no option row, no target";
    EXPECT_EQ(propMod::getPropNumber(104).value_or(0), propsBefore - 1);
    // A host sees the doors open as a guest does, and the title and the table are looked for after
    // that.
    game.wait(doorsOpen);
    game.expect("获得称号：");
    game.expect("诚邀诸位圣上前来赴宴，");
    // Hosting takes no seat: the count starts at 0.
    game.expect("0/10");
}

TEST(PlayerFeast, TheHostingListWrapsEachDescriptionBeforeItsButton) {
    Client game = Client::inMainCity();
    noFeast(game);
    game.open(Scene::SCENE_PLAYERFEAST);
    game.tap(hostButton);
    const auto buttons = game.placesOf(useFace);
    // The smallest left edge of all the buttons. Each description has to end before it, which is
    // stricter than comparing each row with its own button.
    const double buttonsLeft = std::ranges::min(buttons, {}, &Rect::left).left();
    for (const Rect& words : game.placesOf("说明 : ")) EXPECT_LT(words.right(), buttonsLeft);
}

TEST(PlayerFeast, TheInvitationIsCheckedForWidthThenForCharacters) {
    // The first text is too long and stops at the width check. The other two are short, pass it
    // and fail on a character, which the message names: for a@b/c that is the slash, although the
    // @ comes first.
    const struct {
        std::string words;
        const char* told;
    } cases[] = {
        {"宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴宴", "敬词超过限定字符！"},
        {"a@b/c", "敬词包含特殊字符(/)！"},
        {"同乐\u3000", "敬词包含特殊字符(\u3000)！"},
    };
    // A new client for each text, so no case inherits an open editor or a sent command.
    for (const auto& [words, told] : cases) {
        Client game = Client::inMainCity();
        noFeast(game);
        game.open(Scene::SCENE_PLAYERFEAST);
        game.tap(hostButton);
        game.tapNear(useButton, "小宴食材");
        game.tap(invitationHolder);
        game.type(words);
        game.tap(confirm);
        game.expect(told);
        EXPECT_TRUE(game.server().sent("ImperialEdict.OpenFeast").empty()) << words;
        EXPECT_TRUE(game.sees("敬词")) << "the editor stays open";
    }
    // Plain Latin letters count one each, so 30 * 3 of them measure 90.
    EXPECT_EQ(common::wlen(std::string(30 * 3, 'x')), 90);
}

TEST(PlayerFeast, AQuickerHostIsToldAndTheEntranceReloads) {
    Client game = Client::inMainCity();
    noFeast(game);
    game.open(Scene::SCENE_PLAYERFEAST);
    game.tap(hostButton);
    game.server().replyNext("ImperialEdict.OpenFeast", {{"isOpenSuccess", false}});
    game.tapNear(useButton, "小宴食材");
    game.tap(invitationHolder);
    game.type("同乐");
    game.tap(confirm);
    game.expect("已有玩家举办宴会！");
    game.tap(confirm);
    // One Enter when the screen opened and one after the refusal was confirmed.
    EXPECT_EQ(game.server().sent("ImperialEdict.Enter").size(), 2u);
}

TEST(PlayerFeast, TheOptionRowChoosesForTheUnionOrForAll) {
    Client game = Client::inMainCity();
    noFeast(game);
    // Must follow noFeast, which turns the switch off, and come before the screen opens.
    game.setSwitch("playerFeastOptimize", 1);
    game.open(Scene::SCENE_PLAYERFEAST);
    game.tap(hostButton);
    // Choosing the option for all is what puts 2 in PriviteType. Without the option row the field
    // is not sent at all.
    game.tap(game.locate("公开").center());
    writeInvitation(game, "同乐");
    EXPECT_EQ(game.server().lastSent("ImperialEdict.OpenFeast")["PriviteType"], 2);
}

TEST(PlayerFeast, AFeastThatEndsAtTheTableAsksToGoBack) {
    Client game = Client::inMainCity();
    intoTheHall(game);
    // Five minutes at the table, 300,000 ms, on top of the time the doors took.
    game.wait(5 * 60 * 1000);
    game.expect("活动结束");
    game.expect("当前宴会已结束！");
    EXPECT_FALSE(game.sees(seatButton));
    game.tap(confirm);
    game.expect(hostButton);  // the server's feast is over, so the player may host
}

TEST(PlayerFeast, RecordsAndCountsKeepTheirDefaults) {
    // An empty record still gives a usable head. The id is the number at the start of the mark:
    // 1001 gives 1001, and 1006_0_0_0_0 gives 1006.
    const PartyInfo info = mappingPartyInfo(Json::object());
    EXPECT_EQ(info.headMark, "1001");
    EXPECT_EQ(info.headId, 1001);
    EXPECT_FALSE(info.pType);
    EXPECT_EQ(mappingPartyInfo({{"headMark", "1006_0_0_0_0"}}).headId, 1006);

    // From 10000 on, the count is shown in units of ten thousand and the rest is dropped, so 25000
    // becomes 2w. 9999 stays as it is.
    const struct {
        Count count;
        const char* shown;
    } counts[] = {{10000, "1w"}, {25000, "2w"}, {9999, "9999"}};
    for (const auto& [count, shown] : counts) EXPECT_EQ(awardCountDigits(count), shown);

    Client game = Client::inMainCity();
    const auto unknown = feastType(9);
    EXPECT_EQ(unknown.times, 0) << "a type without an entry lasts no time";
    EXPECT_EQ(unknown.num, 0);
    EXPECT_TRUE(unknown.award.empty());
    EXPECT_EQ(feastType(3).num, 30) << "found by its id";
}

TEST(PlayerFeast, TheRankingShowsTheHosts) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_PLAYERFEAST);
    game.tap("宴席榜");
    game.expect("宴请次数");
    game.expect("武德大帝");
    game.expect("12");
}

TEST(PlayerFeast, ARankingThatComesAfterTheBoardIsClosedOpensNothing) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_PLAYERFEAST);
    const auto reply = game.server().hold("ImperialEdict.EnterRank");
    game.tap("宴席榜");
    // The mask is shared, and the end of another command's loop closes it while this one waits.
    dataNetMod::closeLoadingView();
    game.tap("kit/close");
    reply.release();
    // Gives a late board time to appear, so that its absence means something.
    game.wait(500);
    EXPECT_FALSE(game.sees("宴请次数"));
}

TEST(PlayerFeast, WhatLiesAboveTheScreenGoesWithIt) {
    Client game = Client::inMainCity();
    noFeast(game);
    game.open(Scene::SCENE_PLAYERFEAST);
    game.tap(hostButton);
    game.tapNear(useButton, "小宴食材");
    game.expect(invitationHolder);
    game.open(Scene::SCENE_MAIN_CITY);
    EXPECT_FALSE(game.sees("举办宴席"));
    EXPECT_FALSE(game.sees(invitationHolder));

    Client leaving = Client::inMainCity();
    leaving.open(Scene::SCENE_PLAYERFEAST);
    leaving.tap(enterButton);
    // Leaves 100 ms after entering, while the doors are still opening. The longer wait in the city
    // lets what was under way run out before the tap.
    leaving.wait(100);
    leaving.open(Scene::SCENE_MAIN_CITY);
    leaving.wait(1000);
    leaving.tap("集字");
    EXPECT_TRUE(leaving.isIn(Scene::SCENE_COLLECTWORD)) << "no layer is left to swallow the city's taps";
}

TEST(PlayerFeast, TheFirstThreeHostsShowTheirPlace) {
    Client game = Client::inMainCity();
    Json rows = Json::array();
    // The rank counts on through the loop, from 1 for 甲 to 4 for 丁. All scores are equal, so they
    // cannot tell the places apart.
    for (int rank = 1; const char* name : {"甲", "乙", "丙", "丁"})
        rows.push({{"rank", rank++}, {"name", name}, {"score", 5}});
    game.server().replyNext("ImperialEdict.EnterRank", {{"rankList", rows}});
    game.open(Scene::SCENE_PLAYERFEAST);
    game.tap("宴席榜");
    game.expect("丁");
    for (int place = 1; const char* name : {"甲", "乙", "丙", "丁"})
        EXPECT_TRUE(podium::showsPlace(game, name, place++)) << name;
}
