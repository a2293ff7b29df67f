/*
 * Plays the banquet scene through a simulated client: a test opens the scene, taps controls found
 * by text or picture, lets time pass, then checks the screen, the player's holdings and the
 * commands that reached the in-memory server. Replies are shaped in advance through the server
 * object, so an edit, a refusal or a hold has to be in place before the tap or wait that sends its
 * request. Balances are read just before the step under test and compared as differences, because
 * earlier steps such as attending a feast already move gold. A few tests skip the scene and feed
 * the ticker, the barrage, the price functions or the notice reader directly, mostly to bound what
 * they keep in memory.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"

#include "engine/core/loop.hpp"
#include "launch/screen.hpp"
#include "lib/common/characters.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/banquet/events/danmu.hpp"
#include "scenes/banquet/model.hpp"
#include "scenes/banquet/views/shopView.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"
#include "support/longTexts.hpp"
#include "support/memory.hpp"
#include "support/memoryNetwork.hpp"
#include "support/threadClock.hpp"

namespace {

constexpr auto familyBoard = "board1";
constexpr auto nightBoard = "board2";
constexpr auto holdButton = "text_hold2";
constexpr auto confirm = "确  定";
// The extension sets this name apart from btn_go_banquet2 and btn_go_banquet3, which begin the
// same way.
constexpr auto joinButton = "btn_go_banquet.png";
constexpr auto nightTab = "画舫";
constexpr auto enterNight = "btn_go_banquet2";
constexpr auto attend = "btn_join_feast";
/// The banquet's chat bar, whatever its channel says at the moment.
constexpr auto chatBar = "chat_box_bg_7";
/// The family banquet 小宴 takes one of each.
constexpr int smallFood = 104, smallSpice = 105;

// An item the player has no count for reads as zero, so the tests can subtract before and after
// without a special case.
Count held(int item) { return propMod::getPropNumber(item).value_or(0); }

/// The first group on the screen that is masked by that picture.
Group maskedBy(const Group& group, std::string_view path) {
    // Depth first and in child order: a group's own mask is compared before its children are
    // searched, so an outer match wins over one nested inside it. Children that are not groups
    // convert to an empty group and are skipped.
    for (const Object& child : group.children()) {
        const Group inner = child.as<Group>();
        if (!inner) continue;
        if (inner.mask().path == path) return inner;
        if (const Group found = maskedBy(inner, path)) return found;
    }
    // An empty group stands for no match, both for the recursion above and for the caller, which
    // has to test it before reading the mask.
    return {};
}

// Waits for the activity time label, which the entry shows only during the sprint. Tests that
// switch the sprint off open the scene themselves, since this wait could not succeed there.
void enterBanquet(Client& game) {
    game.open(Scene::SCENE_BANQUET);
    game.expect("活动时间：");
}

/// Holds the first family banquet, 小宴, through its confirmation.
void holdSmallFamilyBanquet(Client& game) {
    game.tap(familyBoard);
    // Positions count from 1, so this is the first hold button of the list.
    game.tapNth(holdButton, 1);
    game.expect("【小宴】");
    game.tap(confirm);
    game.expect("宴会倒计时");
}

/// A rolling item starts at the content's right edge; on a wider screen it passes under the side bar first.
void tapOnceInside(Client& game, std::string_view text) {
    // The item moves, so it is located anew on each frame until its right edge is within the
    // screen width. The cap of 600 frames keeps an item that never arrives from hanging the test.
    for (int frame = 0; game.locate(text).right() > SCREEN_W() && frame < 600; ++frame) game.wait(loop::frameTime);
    game.tap(text);
}

/// Walks to another player's night banquet and attends it with the first gift.
void attendANightBanquet(Client& game) {
    // Expects the banquet entry on screen and leaves the player seated with the reward box closed.
    // The gift's price and reward have both moved the gold by then, so callers that check gold
    // read their baseline after this call.
    game.tap(joinButton);
    game.tap(nightTab);
    game.tapNth(enterNight, 1);
    game.expect("宴会倒计时");
    game.tap(attend);
    game.tapNth("gift_frame", 1);
    game.tap("入  席");
    dismissRewards(game);
}

}

TEST(Banquet, AHeldBanquetIsChargedAfterItsFeastOpensPollsAndEndsBackOnTheEntry) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    const Count food = held(smallFood), spice = held(smallSpice);
    // Set before the hold is confirmed, because the feast takes its remaining time from this
    // reply. Three seconds leave room for two polls and still bring the end within the waits
    // below.
    game.server().editNext("Banquet.Hold",
                           [](Json& envelope) { envelope.edit("Body").edit("banquet").set("leftTime", 3); });
    holdSmallFamilyBanquet(game);
    EXPECT_EQ(held(smallFood), food - 1);
    EXPECT_EQ(held(smallSpice), spice - 1);
    EXPECT_TRUE(game.server().lastSent("Banquet.Hold")["invateList"].isArray());

    // Clears the Enter command sent when the scene opened. The Enter found at the end can then
    // only come from the return to the entry, and the Update count covers only the 2.1 seconds
    // that follow.
    game.server().forgetSent();
    game.wait(2100);
    const auto updates = game.server().sent("Banquet.Update");
    ASSERT_GE(updates.size(), 2u);
    EXPECT_TRUE(updates.back()["timestamp"].exists());
    game.expect("宴会已结束");
    game.wait(1100);
    EXPECT_FALSE(game.sees("宴会倒计时"));
    EXPECT_GE(game.server().sent("Banquet.Enter").size(), 1u);
}

TEST(Banquet, TheHoldingPriceReachesTheStoreWhenTheReplyComesAfterThePlayerLeft) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    const Count food = held(smallFood);
    // Keeps the reply back until release is called, so the scene can be left while the request is
    // still pending.
    const auto reply = game.server().hold("Banquet.Hold");
    game.tap(familyBoard);
    game.tapNth(holdButton, 1);
    game.tap(confirm);
    game.open(Scene::SCENE_MAIN_CITY);
    // The reply arrives with the banquet scene already gone. The charge must therefore reach the
    // player's store without help from any view of that scene.
    reply.release();
    game.wait(100);
    EXPECT_EQ(held(smallFood), food - 1);
}

TEST(Banquet, AHoldReplyWithoutBodyChargesNothing) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    const Count food = held(smallFood);
    // Replaces the whole envelope and not just its body: the status is there, but there is nothing
    // to read a banquet from. Neither the charge nor the change to the feast view may happen.
    game.server().replyNextEnvelope("Banquet.Hold", {{"Stat", 1}});
    game.tap(familyBoard);
    game.tapNth(holdButton, 1);
    game.tap(confirm);
    game.wait(300);
    EXPECT_EQ(held(smallFood), food);
    EXPECT_FALSE(game.sees("宴会倒计时"));
}

TEST(Banquet, TheLastFiveMinutesOfTheSprintRefuseEveryHold) {
    const struct {
        // Both edges of the refusal are covered: 299 and 1 second are refused, 300 is not, and
        // neither is 0. A plain "less than 300" check would wrongly refuse the last case.
        Count sprintLeftTime;
        bool isRefused;
    } cases[] = {{299, true}, {1, true}, {300, false}, {0, false}};
    for (const auto& [left, isRefused] : cases) {
        Client game = Client::inMainCity();
        // The remaining time comes with the Enter reply, so the edit precedes opening the scene,
        // and each case starts with a fresh client.
        game.server().editNext("Banquet.Enter",
                               [left](Json& envelope) { envelope.edit("Body").set("sprintLeftTime", left); });
        game.open(Scene::SCENE_BANQUET);
        game.tap(familyBoard);
        game.tapNth(holdButton, 1);
        // The refusal and the confirmation box exclude each other: with 299 seconds left the
        // message shows and the box does not, with 300 it is the other way round.
        EXPECT_EQ(game.sees("宴会冲榜结束前5分钟，无法举办宴会"), isRefused) << left;
        EXPECT_EQ(game.sees("【小宴】"), !isRefused) << left;
    }
}

TEST(Banquet, AGrandCardStandsWhereItsInvitationCountSaysWhateverTheListOrder) {
    Client game = Client::inMainCity();
    game.server().editNext("Banquet.Enter", [](Json& envelope) {
        Json::Array mentorFirst;
        // Moves the row with two invitations to the front and keeps the others in their order. A
        // view that placed cards by list index would now swap the two grand cards.
        for (const Json& row : envelope["Body"]["banquetCfgList"].items())
            if (row["inviteNum"].integer() == 2)
                mentorFirst.insert(mentorFirst.begin(), row);
            else
                mentorFirst.push_back(row);
        envelope.edit("Body").set("banquetCfgList", Json(mentorFirst));  // the mentor banquet comes first
    });
    enterBanquet(game);
    game.tap("board3");
    // The card with the 30000 limit must stand to the left of and above the one with 40000,
    // although its row now comes later in the list.
    EXPECT_LT(game.locate("*热度上限：30000").center().x, game.locate("*热度上限：40000").center().x);
    EXPECT_LT(game.locate("*热度上限：30000").center().y, game.locate("*热度上限：40000").center().y);
    // Picks the hold button by its distance to the card's own text and not by its index, so the
    // couple banquet's prompt proves that the button belongs to the card beside it.
    game.tapNear("text_hold", "*热度上限：30000");
    game.expect("圣上可邀请共办连理宴的玩家");
}

TEST(Banquet, TheGrandPagerHidesTheArrowThatLeadsNowhere) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    game.tap(joinButton);
    game.expect("师门宴");  // the list opens on the highest kind
    const double middle = screenMW();
    // A single arrow means the one for the other direction is hidden, and its side of the middle
    // tells which one is left. On the highest kind only the right arrow remains.
    ASSERT_EQ(game.count("arrow15"), 1);
    EXPECT_GT(game.locate("arrow15").center().x, middle);
    game.tap("arrow15");
    // Lets the page finish its slide before positions are read.
    game.wait(600);
    game.expect("连理宴");
    ASSERT_EQ(game.count("arrow15"), 1);
    EXPECT_LT(game.locate("arrow15").center().x, middle);
    EXPECT_TRUE(game.sees("逍遥王"));  // the co-host of the couple banquet
    // The only arrow on this page is the left one, so the tap goes back and the right arrow has to
    // return.
    game.tap("arrow15");
    game.wait(600);
    EXPECT_GT(game.locate("arrow15").center().x, middle);
}

TEST(Banquet, TheListOfBanquetsClosesByItsCrossOverTheGrandPager) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    game.tap(joinButton);
    game.expect("师门宴");
    // The cross lies over the pager's area, so this fails if the pager swallows the tap.
    game.tap("btn_close7");
    EXPECT_FALSE(game.sees("选择宴会"));
}

TEST(Banquet, NoButtonOfTheEntryCoversAKindBoard) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    // Compares each of the three boards with each of the five buttons, fifteen pairs in all; an
    // overlap would leave part of a board under a button.
    for (const char* board : {"board1", "board2", "board3"}) {
        for (const char* button :
             {"btn_my_banquet", "btn_banquet_record", "btn_banquet_exchange", "banquet_pray", "btn_banquet_apply"})
            EXPECT_FALSE(game.locate(board).overlaps(game.locate(button))) << board << " " << button;
    }
}

TEST(Banquet, OutsideTheSprintTheCrossServerBoardsAreGreyAndRefuse) {
    Client game = Client::inMainCity();
    game.server().editNext(
        "Banquet.Enter", [](Json& envelope) { envelope.edit("Body").set("isSprint", false).set("sprintLeftTime", 0); });
    // Opened directly, since enterBanquet waits for the activity time label that must be missing
    // here.
    game.open(Scene::SCENE_BANQUET);
    game.expect("btn_go_banquet");
    EXPECT_FALSE(game.sees("活动时间："));
    EXPECT_FALSE(game.sees("banquet_pray"));
    game.tap(nightBoard);
    game.expect("宴会冲榜期间开启");
    // Fails only when both texts are on screen together, which is what the opened night list would
    // show; one of them alone is accepted.
    EXPECT_FALSE(game.sees("画舫夜宴") && game.sees("跨服区组玩家可查看赴宴"));
    // The family board is for this server's players only, so it still opens while the cross-server
    // ones refuse.
    game.tap(familyBoard);
    game.expect("仅本服玩家可查看赴宴");
}

TEST(Banquet, FiveRefusedPollsInARowLeaveForTheMainCity) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    // Four refusals are one short of the five in a row that send the player to the main city.
    for (int refusal = 0; refusal < 4; ++refusal) game.server().refuseNext("Banquet.MainUpdate", "忙");
    game.wait(4500);
    EXPECT_TRUE(game.isIn(Scene::SCENE_BANQUET));
    game.wait(1000);  // a success in between starts the count again
    // Had the success in between not reset the count, these four would make eight and the player
    // would be gone before the next check.
    for (int refusal = 0; refusal < 4; ++refusal) game.server().refuseNext("Banquet.MainUpdate", "忙");
    game.wait(4500);
    EXPECT_TRUE(game.isIn(Scene::SCENE_BANQUET));
    for (int refusal = 0; refusal < 5; ++refusal) game.server().refuseNext("Banquet.MainUpdate", "忙");
    game.wait(6000);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
}

TEST(Banquet, AttendingChargesTheGiftAndTheCongratulationHidesTheJoinButton) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    // Read before attending, so the difference covers both the gift's price and the feast's
    // reward.
    const Count gold = roleRtUtils::getGoldNum();
    game.tap(joinButton);
    game.tap(nightTab);
    game.tapNth(enterNight, 1);
    game.tap(attend);
    game.tapNth("gift_frame", 1);
    game.tap("入  席");
    // In the sprint the heat gained reads below the heading, not under it.
    const Rect heat = game.locate("热度值+"), heading = game.locate(congratulation);
    EXPECT_GT(heat.top(), heading.bottom() + 20);
    // The gift costs 20 and the feast returns 10, so a player with 1000 gold ends with 990.
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 20 + 10) << "the gift's price, and the gold that the feast gave";
    // The client books price and reward on its own; comparing with the server's balance catches
    // one that is counted twice or left out.
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldHeldByServer(game));
    dismissRewards(game);
    // The gift tapped first is the one with id 1, which ties the picture chosen on screen to the
    // id sent.
    EXPECT_EQ(game.server().lastSent("Banquet.Join")["giftId"], 1);
    EXPECT_FALSE(game.sees(attend));
    game.expect("banquet_support");
}

TEST(Banquet, ALateUpdateOfTheBanquetShownBeforeASwitchSendsNoActionToIt) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    game.tap(joinButton);
    game.tap(nightTab);
    game.tapNth(enterNight, 1);
    game.expect("宴会倒计时");
    // The id of the first feast is kept now, because the switch below makes another one the
    // current feast.
    const Json first = game.server().lastSent("Banquet.EnterBanquet")["banquetId"];
    // Held before the wait, so that the poll sent during the next 1.1 seconds belongs to the first
    // feast and its answer is still on the way when the player switches.
    const auto late = game.server().hold("Banquet.Update");
    game.wait(1100);
    game.tap("btn_next_feast");
    game.wait(300);
    // The first feast's update now arrives while the second is shown. If the view took its id from
    // that reply, the Notice request below would name the wrong feast.
    late.release();
    game.wait(100);
    game.tap("box_notice_board");
    game.wait(300);
    const Json shown = game.server().lastSent("Banquet.Notice")["banquetId"];
    EXPECT_NE(shown, first);
}

TEST(Banquet, ARollingItemOfAnotherBanquetSwitchesToItAndOneOfThisBanquetSaysSo) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    // The edits run later, when the replies are delivered, and the test reads the values after
    // that. Shared ownership keeps them alive for both.
    auto shown = std::make_shared<Json>();
    game.server().editNext("Banquet.Hold", [shown](Json& envelope) { *shown = envelope["Body"]["banquet"]; });
    auto other = std::make_shared<Json>();
    // Builds a list of two: an item pointing at the feast just held, then one of another feast. It
    // reads what the Hold edit stored, so the Hold reply has to come first.
    game.server().editNext("Banquet.ActiveBarrage", [shown, other](Json& envelope) {
        const Json& theirs = envelope["Body"]["activeBarrageList"];
        // A fatal assertion returns from this lambda only; the test goes on, with the other feast
        // still unset.
        ASSERT_FALSE(theirs.empty());
        *other = theirs[0];
        envelope.edit("Body").set(
            "activeBarrageList",
            Json::array(
                {{{"name", "甲"}, {"banquetId", (*shown)["id"]}, {"banquetCfgId", (*shown)["banquetCfgId"]}}, *other}));
    });
    game.tap(nightBoard);
    game.tapNth(holdButton, 1);
    game.tap(confirm);
    game.expect("宴会倒计时");
    game.expect("甲");
    tapOnceInside(game, "甲");
    game.expect("已处于当前宴会");
    // Tapping the item of the feast already shown is answered on the client alone, with no command
    // sent.
    EXPECT_TRUE(game.server().sent("Banquet.EnterBanquet").empty());

    const std::string name = (*other)["name"].string();
    // The second item rolls in behind the first, so it is given a longer time to appear.
    game.expect(name, 8000);
    tapOnceInside(game, name);
    game.wait(300);
    ASSERT_EQ(game.server().sent("Banquet.EnterBanquet").size(), 1u);
    EXPECT_EQ(game.server().lastSent("Banquet.EnterBanquet")["banquetId"], (*other)["banquetId"]);
    EXPECT_EQ(game.server().lastSent("Banquet.EnterBanquet")["isNext"], false);
    game.wait(1100);
    // The poll must follow the switch: after a little more than a second the latest Update names
    // the new feast.
    EXPECT_EQ(game.server().lastSent("Banquet.Update")["banquetId"], (*other)["banquetId"]);
}

/// Polls that bring every other feast and every support at once, again and again, keep the lines that show them short:
/// the announcements keep the newest hundred, and each row of the barrage has at most fifty moves waiting.
TEST(Banquet, PollsOfHugeListsKeepTheAnnouncementsAndTheBarrageShort) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    // Far above both bounds, so a list kept whole would show clearly in the object count.
    constexpr int rows = 2'000;
    Json others = Json::array(), supports = Json::array();
    // Ids are distinct within each list, for example feast 900001 to 902000 and role 800001 to
    // 802000, so no row can drop out as a repeat of another in the same reply.
    for (int n = 1; n <= rows; ++n) {
        others.push({{"name", text::cat("宴", n)}, {"banquetId", 900'000 + n}, {"banquetCfgId", 1}});
        supports.push(
            {{"id", n}, {"name", text::cat("客", n)}, {"roleId", text::cat(800'000 + n)}, {"type", 1}, {"num", 1}});
    }
    const auto polls = std::make_shared<int>(0);
    // Sits in the path of the deliveries: the server executes the request first, then the envelope
    // is changed and answered. Commands other than the two below pass through as they are.
    game.server().meddle([&](Delivery& delivery) {
        Json envelope = delivery.execute();
        const std::string cmd = delivery.posted ? delivery.posted->fields["cmd"].string() : "";
        if (cmd == "Banquet.ActiveBarrage") envelope.edit("Body").set("activeBarrageList", others);
        if (cmd == "Banquet.Update") {
            // Counts the updates answered, so the test can show that the flood came several times
            // and not once.
            ++*polls;
            envelope.edit("Body").set("supportEventLogList", supports);
        }
        delivery.answer(envelope);
    });
    game.tap(nightBoard);
    game.tapNth(holdButton, 1);
    game.tap(confirm);
    game.expect("宴会倒计时");
    // The baseline is taken once the feast stands, so the scene's own objects do not count towards
    // the growth.
    const int settled = display::objectCount();
    const auto start = ThreadClock::now();
    game.wait(10'000);
    EXPECT_GE(*polls, 3);
    // Ten seconds of game time must cost less than ten seconds on the thread's clock, otherwise
    // the game could not keep up with its own polls.
    EXPECT_LT(ThreadClock::now() - start, std::chrono::seconds(10));
    // A single poll brings 2000 announcements and 2000 supports, so one object kept for each row
    // would pass this margin at once.
    EXPECT_LT(display::objectCount(), settled + 1000);
    EXPECT_FALSE(game.sees("宴1的宴会")) << "the oldest announcements have made way";
    // Of 2000 feasts the newest hundred are 1901 to 2000. The line starts at rows - 99 = 1901 and
    // may already have rolled on to 1902.
    EXPECT_TRUE(game.sees(text::cat("宴", rows - 99)) || game.sees(text::cat("宴", rows - 98)));
}

/// Each poll of the announcements may bring a holder with a name of any length; the line keeps no more than its
/// bound in bytes of them, the newest first.
TEST(Banquet, AnnouncementsWithHugeNamesKeepTheLineWithinItsBytes) {
    Client game = Client::inMainCity();
    const std::string huge = longText("宴", 1'000'000);
    const Group parent = display::newGroup(mainPopupGroup());
    // The text drawn is the same short word for each feast, so the memory measured is what the
    // line keeps of the data and not the cost of drawing long names.
    const Ref<banquet::RollingMessage> line = banquet::createRollingMessage(
        parent, {.getTextStr = [](const banquet::ActiveBanquet&) { return Rich{{.content = "宴会"}}; }});
    const std::size_t before = memory::heapInUse();
    for (Count poll = 1; poll <= 20; ++poll) {
        // Each poll has an id of its own, so the twenty huge names count as twenty different
        // feasts. Kept in full they would take about 20 MB or more.
        line->refresh({{.name = huge, .banquetId = poll}});
        game.wait(100);
    }
    // Two ordinary entries after the flood: the line has to go on playing with new data once the
    // old has been dropped.
    line->refresh({{.name = "甲", .banquetId = 21}, {.name = "乙", .banquetId = 22}});
    // The sizes are unsigned. Taking the smaller value off makes a shrunken heap read as zero:
    // with 50 before and 48 now the result is 48 - 48, not a wrapped huge number.
    const std::size_t grown = memory::heapInUse() - std::min(memory::heapInUse(), before);
    EXPECT_LT(grown, std::size_t{4} << 20) << (grown >> 20) << " MB";
    EXPECT_TRUE(line->inPlaying());
    // The test made this group in the popup layer itself, so it also removes it.
    parent.remove();
}

/// Each receipt of supports may bring a supporter with a name, a role or an id of any length; the barrage keeps of
/// them what its lines show and no more than its bound in bytes.
TEST(Banquet, SupportsWithHugeFieldsKeepTheBarrageWithinItsBytes) {
    Client game = Client::inMainCity();
    const std::string huge = longText("客", 1'000'000);
    const Group parent = display::newGroup(mainPopupGroup());
    const Ref<banquet::SupportDanmu> barrage = banquet::createSupportDanmu(parent, {});
    barrage->root.at(0, HALF_H());
    const std::size_t before = memory::heapInUse();
    for (Count receipt = 1; receipt <= 20; ++receipt) {
        const std::vector<banquet::SupportLog> list = {
            {.id = huge + text::cat(receipt), .name = huge, .roleId = text::cat(800'000 + receipt), .type = 1},
            {.id = receipt, .name = "乙", .roleId = huge + text::cat(receipt), .type = 1},
        };
        // The list goes through the pool filter before it is added, so what either step keeps of
        // the long fields counts in the measurement.
        barrage->addDataList(barrage->filterByPool(list, false));
        game.wait(100);
    }
    const std::size_t grown = memory::heapInUse() - std::min(memory::heapInUse(), before);
    EXPECT_LT(grown, std::size_t{4} << 20) << (grown >> 20) << " MB";
    // The name still shows, cut to the barrage's own limit, so the bound is not met by dropping
    // the supporter altogether.
    EXPECT_TRUE(game.sees(common::clipped(huge, banquet::SupportDanmu::longestName)));
    parent.remove();
}

/// A choice among very many gifts keeps one list of their marks, not a copy for each gift.
TEST(Banquet, AChoiceAmongVeryManyGiftsKeepsOneListOfTheirMarks) {
    Client game = Client::inMainCity();
    // With one list of marks there are 6000 of them; a copy for each gift would make 6000 * 6000 =
    // 36 million, which the limit below cannot hold.
    constexpr int gifts = 6000;
    game.server().editNext("Banquet.Enter", [](Json& envelope) {
        Json& list = envelope.edit("Body").edit("giftCfgList");
        // Taken out before the list is emptied, because list refers to the array inside the body
        // and the next line overwrites it.
        const Json first = list[0];
        list = Json::array();
        for (int copy = 0; copy < gifts; ++copy) list.push(first);
    });
    enterBanquet(game);
    game.tap(joinButton);
    game.tap(nightTab);
    game.tapNth(enterNight, 1);
    // The peak is reset after the way to the feast, so only the gift choice opened below counts.
    memory::resetPeak();
    const std::size_t before = memory::resident();
    game.tap(attend);
    game.tapNth("gift_frame", 1);
    // A copy of every mark for every gift would be some hundred megabytes.
    EXPECT_LT(memory::peak() - before, 300'000'000U);
}

TEST(Banquet, TheFeastsBottomControlsStandAboveAHomeBar) {
    // A tall phone with a bottom inset of 40. On a screen without an inset, controls placed at the
    // very edge would pass too.
    Client game = Client::inMainCity({.device = {.pixelHeight = 1624, .insets = {.top = 60, .bottom = 40}}});
    enterBanquet(game);
    game.tap(nightBoard);
    game.tapNth(holdButton, 1);
    game.tap(confirm);
    game.expect("宴会倒计时");
    // A lower edge may touch the line at the screen height less the inset but not cross it.
    for (const auto* control : {"btn_close_left_bottom", "btn_next_feast", chatBar})
        EXPECT_LE(game.locate(control).bottom(), screenH() - EX_B()) << control;
}

TEST(Banquet, TheTickerLeavesEverySeatedGuestsNameInSight) {
    // The ticker and the seats are compared on a short and a tall screen, since their distance can
    // change with the height.
    for (const int height : {1334, 1624}) {
        SCOPED_TRACE(height);
        Client game = Client::inMainCity({.device = phoneOfHeight(height)});
        enterBanquet(game);
        attendANightBanquet(game);
        game.expect("banquet_support");
        game.wait(2000);
        const Rect ticker = game.locate("box_notice_board");
        int plates = 0;
        for (const Rect& plate : game.placesOf("kit/shade")) {
            // The same shade picture may serve other purposes, so only shades of 200 by 30, give
            // or take one, count as name plates.
            if (std::abs(plate.width - 200) > 1 || std::abs(plate.height - 30) > 1) continue;  // a name plate
            ++plates;
            EXPECT_FALSE(ticker.overlaps(plate)) << plate.center().x << " " << plate.center().y;
        }
        // Without this count the loop would also pass when it found no plate at all.
        EXPECT_EQ(plates, 5) << "the holder's and the four tables' guests";
    }
}

TEST(Banquet, TheEntrysChatBarLeavesItsCloseButtonInSightAboveAHomeBar) {
    for (const int height : {1334, 1624}) {
        Client game = Client::inMainCity({.device = phoneOfHeight(height)});
        enterBanquet(game);
        // The bar lies between the join button and the close button, as far from each on every phone.
        const Point close = game.locate("btn_close_left_bottom").center(), bar = game.locate(chatBar).center(),
                    join = game.locate(joinButton).center();
        // The coordinates grow downwards: the join button is on top, the bar 150 below it and the
        // close button another 70 below the bar, on both heights.
        EXPECT_NEAR(close.y - bar.y, 70, 1) << height;
        EXPECT_NEAR(bar.y - join.y, 150, 1) << height;
        EXPECT_LE(game.locate("btn_close_left_bottom").bottom(), screenH() - EX_B()) << height;
    }
}

TEST(Banquet, TheMastersOwnSupportAsksOnceChargesAndLinesUpInTheBarrage) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    // Read before the feast is held, which is paid in food and spice and so leaves the diamonds
    // alone.
    const Count diamonds = roleRtUtils::getDiamondNum();
    game.tap(nightBoard);
    game.tapNth(holdButton, 1);
    game.tap(confirm);
    game.expect("宴会倒计时");
    game.tap("banquet_firework");
    game.expect("提  醒");
    // The mark is set while the box is open and before the confirmation that closes it.
    game.tap("下次不再提醒");
    game.tap(confirm);
    game.wait(500);
    EXPECT_EQ(game.server().lastSent("Banquet.SupportEvent")["type"], 3);
    // One support costs 10 diamonds; the second one further down brings the total to 20.
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 10);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldHeldByServer(game)) << "the gold that the support earned";
    game.expect("放烟花");

    // The mark spares the second confirmation.
    game.wait(4000);
    game.tap("banquet_firework");
    game.wait(300);
    EXPECT_FALSE(game.sees("提  醒"));
    // Both presses reached the server, so the missing box means that the question was skipped and
    // not that the tap was lost.
    EXPECT_EQ(game.server().sent("Banquet.SupportEvent").size(), 2u);
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 20);
}

TEST(Banquet, AFeastPriceThatNamesNeitherGoldNorDiamondsIsPaidInDiamonds) {
    constexpr int silver = 1;
    constexpr Count price = 7;
    // Shares its shape with attendANightBanquet, so either can stand as the way to a feast in the
    // table below.
    const auto holdANightBanquet = [](Client& game) {
        game.tap(nightBoard);
        game.tapNth(holdButton, 1);
        game.tap(confirm);
        game.expect("宴会倒计时");
    };
    const struct {
        const char* road;
        // Reaching and paying are separate steps, so the balances can be read between them, after
        // a gift or a hold has already been settled.
        Fn<void(Client&)> reach, pay;
        Count goldGained;  ///< what the feast gives for it
    } roads[] = {
        {"the master's own support", holdANightBanquet,
         [](Client& game) {
             game.tap("banquet_firework");
             game.tap(confirm);
         },
         10},
        {"a throw", attendANightBanquet,
         [](Client& game) {
             game.tap("banquet_disturb.png");
             game.tapNth("style47_default", 2);
             game.tap(confirm);
         },
         0},
        {"handling a disturbance", attendANightBanquet,
         [](Client& game) {
             game.tap("banquet_disturb_event");
             game.tap("驱赶");
             game.expect("解决了本次捣乱");
             // Closing the reward box is part of paying here, since the price of handling a
             // disturbance is charged only then.
             dismissRewards(game);
         },
         10},
        {"a union prayer", [](Client&) {},
         [](Client& game) {
             game.tap("banquet_pray");
             game.tap("元宝祈福");
             game.tap(confirm);
             game.expect("活动限购：0/1");
         },
         0},
    };
    for (const auto& [road, reach, pay, goldGained] : roads) {
        Client game = Client::inMainCity();
        // The Enter reply carries the prices of all four roads. One edit sets them to 7 silver:
        // costItem for the throw, handleCostItem for handling it, and costItem again for the
        // supports and the prayers.
        game.server().editNext("Banquet.Enter", [](Json& reply) {
            Json& body = reply.edit("Body");
            const Json cost = {AwardKind::resource, silver, 0, price};
            for (Json& kind : body.edit("eventCfgList").edit("disturbEventCfg").editItems())
                kind.set("costItem", cost).set("handleCostItem", cost);
            for (const char* kinds : {"supportCfgList", "unionAddCfg"})
                for (Json& kind : body.edit(kinds).editItems()) kind.set("costItem", cost);
        });
        enterBanquet(game);
        reach(game);
        const Count diamonds = roleRtUtils::getDiamondNum(), gold = roleRtUtils::getGoldNum(),
                    silverHeld = roleRtUtils::getSilverNum();
        pay(game);
        game.wait(500);
        // With 100 diamonds before, 93 remain on every road, while silver stays as it was although
        // the price names it.
        EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - price) << road;
        EXPECT_EQ(roleRtUtils::getSilverNum(), silverHeld) << road;
        // Gold moves only by what the feast gives, 10 or nothing, so a price taken from gold would
        // show here.
        EXPECT_EQ(roleRtUtils::getGoldNum(), gold + goldGained) << road;
    }
}

TEST(Banquet, HandlingADisturbanceIsChargedOnceWhenItsPopCloses) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    attendANightBanquet(game);
    const Count gold = roleRtUtils::getGoldNum();
    game.tap("banquet_disturb_event");
    game.expect("倒计时：");
    game.tap("驱赶");
    game.expect("解决了本次捣乱");
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 10) << "the reward at once, the price once the pop closes";
    dismissRewards(game);
    // From 1000 gold the reward brings 1010 and closing the box takes 100, which leaves 910.
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 10 - 100);
    // Gives later updates time to arrive; the price must not be taken a second time with them.
    game.wait(500);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 10 - 100);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldHeldByServer(game));
}

TEST(Banquet, AFailedGameEndsOnceAndClosingResumesThePollWhateverTheUpdateDoes) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    attendANightBanquet(game);
    game.tap("banquet_game_enter");
    game.expect("秒内达到");
    game.tap("开 始");
    // Outlasts the countdown of five seconds, during which presses do not reach the board.
    game.wait(5200);
    game.tap("点 击");  // far from every target at the start
    game.wait(300);
    // A game that misses its targets is not reported to the server.
    EXPECT_TRUE(game.server().sent("Banquet.GameResult").empty());
    game.server().forgetSent();
    // The first poll after the game fails, so polling has to go on by itself and not depend on
    // that reply.
    game.server().refuseNext("Banquet.Update", "忙");
    dismissRewards(game, "本次得分");
    game.wait(2500);
    // At least two updates within 2.5 seconds show that the refused one was followed by another.
    EXPECT_GE(game.server().sent("Banquet.Update").size(), 2u);
    game.expect("宴会倒计时");
}

TEST(Banquet, TheBeginCountdownKeepsEveryPressOffTheBoardForFiveSeconds) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    attendANightBanquet(game);
    game.tap("banquet_game_enter");
    game.tap("开 始");
    // Still 300 milliseconds short of the countdown's end, so the press below has to be without
    // effect.
    game.wait(4700);
    game.tap("点 击");  // under the countdown's mask
    EXPECT_FALSE(game.sees("本次得分"));
    game.wait(300);
    game.tap("点 击");  // the pointer runs, far from every target
    game.expect("本次得分");
}

TEST(Banquet, ABanquetWithoutAGameResumesAtOnce) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    // Set before attending, because the walk to the feast is what sends EnterBanquet and brings
    // the game type.
    game.server().editNext("Banquet.EnterBanquet", [](Json& envelope) { envelope.edit("Body").set("gameType", 0); });
    attendANightBanquet(game);
    game.tap("banquet_game_enter");
    EXPECT_FALSE(game.sees("秒内达到"));
    // Forgets the polls from before the tap, so the two expected below prove that polling went on
    // after it.
    game.server().forgetSent();
    game.wait(2100);
    EXPECT_GE(game.server().sent("Banquet.Update").size(), 2u);
    EXPECT_TRUE(game.sees("永乐大帝"));  // the seats are drawn again
}

TEST(Banquet, TheQuestionIsAnsweredOnceAViewAndShowsItsReward) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    attendANightBanquet(game);
    const Count gold = roleRtUtils::getGoldNum();
    game.tap("banquet_random_event");
    game.expect("席间美酒将尽");
    game.tap("行令赋诗");
    game.expect("解决了本次随机事件");
    // The answer chosen by its text has to arrive as its id, here 4.
    EXPECT_EQ(game.server().lastSent("Banquet.TimeEventAnswer")["answerId"], 4);
    dismissRewards(game);
    EXPECT_GT(roleRtUtils::getGoldNum(), gold);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldHeldByServer(game));
    // A second answer is turned down on the client: the message shows, and the count below stays
    // at one command.
    game.tap("开窖取酒");
    game.expect("已处理过该事件");
    EXPECT_EQ(game.server().sent("Banquet.TimeEventAnswer").size(), 1u);
}

TEST(Banquet, AnEventThatIsNotSolvedGivesNothing) {
    const struct {
        const char* road;
        // Names the command whose reply is changed for this road, so one loop can serve both
        // events.
        const char* cmd;
        Fn<void(Client&)> act;
    } roads[] = {
        {"a wrong answer", "Banquet.TimeEventAnswer",
         [](Client& game) {
             game.tap("banquet_random_event");
             game.expect("席间美酒将尽");
             game.tap("行令赋诗");
             game.expect("未成功解决事件");
         }},
        {"a disturbance left as it was", "Banquet.HandleDisturbEvent",
         [](Client& game) {
             game.tap("banquet_disturb_event");
             game.expect("倒计时：");
             game.tap("驱赶");
             game.wait(500);
             EXPECT_FALSE(game.sees("解决了本次捣乱"));
         }},
    };
    for (const auto& [road, cmd, act] : roads) {
        SCOPED_TRACE(road);
        Client game = Client::inMainCity();
        enterBanquet(game);
        attendANightBanquet(game);
        const Count gold = roleRtUtils::getGoldNum();
        // The reply names a reward beside its verdict, which the player has not earned.
        game.server().editNext(cmd, [](Json& reply) {
            reply.edit("Body").set("state", 1).set("rewards", Json::array({1, 4, 0, 10}));
        });
        act(game);
        // Unchanged gold rules out the reward, and for the disturbance also its price of 100.
        EXPECT_EQ(roleRtUtils::getGoldNum(), gold);
    }
}

TEST(Banquet, LeavingForgetsTheDoNotRemindMark) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    game.tap(nightBoard);
    game.tapNth(holdButton, 1);
    game.tap(confirm);
    game.tap("banquet_firework");
    // Sets the mark and then cancels, so no support has been sent when the player leaves.
    game.tap("下次不再提醒");
    game.tap("取  消");
    game.open(Scene::SCENE_MAIN_CITY);
    game.open(Scene::SCENE_BANQUET);
    // The feast held above is still running, so it is entered again from the player's own list and
    // not held anew. The question must come back, as leaving the scene cleared the mark.
    game.tap("btn_my_banquet");
    game.tapNth("btn_go_banquet3", 1);
    game.tap("banquet_firework");
    game.expect("提  醒");
}

TEST(BanquetPrices, TiersGoByPositionAndTheLastHoldsBeyondThem) {
    using banquet::Model;
    using banquet::PriceTier;
    const std::vector<PriceTier> one = {{.from = 1, .to = 99, .consume = 10}};
    // These tiers have no from or to, so only their position can choose between them.
    const std::vector<PriceTier> three = {{.consume = 10}, {.consume = 20}, {.consume = 30}};
    EXPECT_EQ(Model::getExchangeCostValue(one, 0), 10);
    // Index 7 lies past the only tier, so its price of 10 goes on.
    EXPECT_EQ(Model::getExchangeCostValue(one, 7), 10);
    EXPECT_EQ(Model::getExchangeCostValue(three, 1), 20);
    EXPECT_EQ(Model::getExchangeCostValue(three, 5), 30);
    // Two purchases from index 0 cost 10 + 20 = 30.
    EXPECT_EQ(Model::totalCost(three, 0, 2), 30);
    // With 45 coins two purchases cost 30 and a third would bring 60, so the answer is 2 although
    // the limit allows 5.
    EXPECT_EQ(Model::affordableCount(three, 0, 5, 45), 2);
    // A limit of 2147483647 and a fortune of coins: counted by division, in 64 bits.
    const Count coins = Count(1) << 40;
    // 2^40 coins at 10 each would buy 109,951,162,777, so here the limit decides.
    EXPECT_EQ(Model::affordableCount(one, 0, 2147483647, coins), 2147483647);
    // A limit of 2^50 is above that number, so here the coins decide and the result does not fit
    // in 32 bits.
    EXPECT_EQ(Model::affordableCount(one, 0, Count(1) << 50, coins), coins / 10);
}

TEST(Banquet, AMentorBanquetInvitesItsCoHostsFromTheEmptySeatsAndWithdrawsThem) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    game.tap("board3");
    game.tapNth("text_hold", 2);
    game.expect("圣上可邀请师门宴次座玩家");
    game.tap("text_open");
    game.tap(confirm);
    game.expect("宴会倒计时");
    // A mentor banquet has two secondary seats, both still empty.
    EXPECT_EQ(game.count("add_empty_player"), 2);

    // The right seat is the second secondary seat.
    game.tapNth("add_empty_player", 2);
    game.expect("本服友邦");
    // Opening the seat's box asks the server which invitations are pending, which is how the
    // second look further down can offer to withdraw one.
    EXPECT_FALSE(game.server().sent("Banquet.QueryInviting").empty());
    game.tapNth("邀 请", 2);  // below the box's title
    game.wait(300);
    const Json invite = game.server().lastSent("Banquet.HandelInvite");
    EXPECT_EQ(invite["type"], 1);
    // The second empty seat is sent as seat type 3, so the position tapped and the seat in the
    // command have to agree.
    EXPECT_EQ(invite["seatType"], 3);

    // A second look at that seat finds the invitation waiting, and takes it back.
    game.tapNth("add_empty_player", 2);
    game.expect("撤销邀请");
    game.tap("撤销邀请");
    game.wait(300);
    // Type 1 sends an invitation and type 2 takes it back, through the same command.
    EXPECT_EQ(game.server().lastSent("Banquet.HandelInvite")["type"], 2);

    // Invited again, the co-host takes the seat after a few updates.
    game.tapNth("add_empty_player", 2);
    game.tapNth("邀 请", 2);  // below the box's title
    game.wait(6000);
    // Only the invited seat is filled; the other stays empty.
    EXPECT_EQ(game.count("add_empty_player"), 1);
}

TEST(Banquet, AnAcceptedInvitationLeavesTheListToTheServer) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    game.tap("btn_banquet_apply");
    game.expect("邀您共办【师门宴】");
    game.expect("获得设宴人40%收益");
    game.tap("btn_accept_banquet");
    game.expect("暂无邀请");
    EXPECT_EQ(game.server().lastSent("Banquet.HandelAccept")["type"], 1);
    game.wait(1500);
    EXPECT_FALSE(game.sees("btn_banquet_apply"));
}

TEST(Banquet, TheRecordsNoteStandsAboveTheirFrameOnEveryPhone) {
    for (const int height : {1334, 1624}) {
        Client game = Client::inMainCity({.device = phoneOfHeight(height)});
        enterBanquet(game);
        game.tap("btn_banquet_record");
        for (const char* note : {"*仅记录最近30天的宴会", "*仅记录最近30天的互席记录"}) {
            // The second note belongs to the other tab, which has to be opened before the note can
            // be located.
            if (std::string_view(note).ends_with("互席记录")) game.tap("互宴次数");
            const Rect shown = game.locate(note);
            // The note has to fit between the top inset and the frame, which leaves least room on
            // the short screen.
            EXPECT_LE(shown.bottom(), game.locate("box_tab_frame").top()) << note << " " << height;
            EXPECT_GE(shown.top(), EX_T()) << note << " " << height;
        }
    }
}

TEST(Banquet, AnOwnBanquetReachingItsEndInTheListReloadsTheEntry) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    holdSmallFamilyBanquet(game);
    // Leaves the feast view while the feast itself goes on, so it appears in the player's own
    // list.
    game.tap("btn_close_left_bottom");
    game.server().editNext("Banquet.MyBanquet", [](Json& envelope) {
        envelope.edit("Body").edit("banquetList").editItems().front().set("leftTime", 2);
    });
    game.tap("btn_my_banquet");
    game.expect("已开启");
    // Counted right before the wait, so the comparison with entries + 1 allows exactly one reload,
    // not one on each tick after the end.
    const std::size_t entries = game.server().sent("Banquet.Enter").size();
    game.wait(2500);
    EXPECT_EQ(game.server().sent("Banquet.Enter").size(), entries + 1);
    EXPECT_FALSE(game.sees("已开启"));
}

TEST(Banquet, AnOwnBanquetThatCameWithNoTimeLeftReadsZeroAndStopsWithoutAReload) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    holdSmallFamilyBanquet(game);
    game.tap("btn_close_left_bottom");
    game.server().editNext("Banquet.MyBanquet", [](Json& envelope) {
        // Unlike a time that runs down to zero, this one starts there. Treating it as an end just
        // reached would reload the entry and could do so again with each look at the list.
        envelope.edit("Body").edit("banquetList").editItems().front().set("leftTime", 0);
    });
    game.tap("btn_my_banquet");
    game.expect("00:00:00");
    const std::size_t entries = game.server().sent("Banquet.Enter").size();
    game.wait(2100);
    EXPECT_EQ(game.server().sent("Banquet.Enter").size(), entries);
    EXPECT_TRUE(game.sees("00:00:00"));
}

TEST(Banquet, AFirstPassIsRewardedOnceWhenItComesWithHeat) {
    Client game = Client::inMainCity();
    // Every score passes, so that the first press ends the game with a pass.
    game.server().editNext("Banquet.Enter", [](Json& envelope) {
        // The passing score comes with the Enter reply, so it is lowered before the scene opens.
        envelope.edit("Body").edit("gameCfg").editItems().front().set("passScore", 0);
    });
    enterBanquet(game);
    attendANightBanquet(game);
    const Count food = held(smallFood);
    // The same number twice: the first pass adds one food, and the second must add none.
    for (const Count expected : {food + 1, food + 1}) {
        game.tap("banquet_game_enter");
        game.tap("开 始");
        game.wait(5200);
        game.tap("点 击");
        game.wait(500);
        dismissRewards(game, "本次得分");
        game.wait(500);
        EXPECT_EQ(held(smallFood), expected);
    }
    // Both passes are reported to the server, so the missing second reward does not come from a
    // lost result.
    EXPECT_EQ(game.server().sent("Banquet.GameResult").size(), 2u);
}

TEST(Banquet, UnionPrayerCountsDownItsPurchasesAndRefusesPastTheLimit) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    const Count gold = roleRtUtils::getGoldNum();
    game.tap("banquet_pray");
    game.expect("活动限购：1/1");
    game.tap("元宝祈福");
    game.tap(confirm);
    game.expect("活动限购：0/1");
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 100);
    // Tapped again with the purchases used up. The message appears, and the count below shows that
    // no second command went out.
    game.tapNear("元宝祈福", "活动限购：0/1");
    game.expect("已达限购次数");
    EXPECT_EQ(game.server().sent("Banquet.UnionPray").size(), 1u);

    // The log fades under its mask, turned over and laid on the list, the new row inside it.
    const Group log = maskedBy(display::stage(), "assets/unpack/mask/mask3.png");
    // The search returns an empty group when nothing is masked this way, so the test stops before
    // reading the mask.
    ASSERT_TRUE(log);
    EXPECT_EQ(log.mask().rotation, 180);
    const Mask fade = log.mask();
    // Half the mask's size after scaling, taking the picture as 750 by 520: a width of 500 needs a
    // scale of 2/3, and 750 * 2/3 / 2 = 250.
    const double halfWidth = 750 * fade.xScale / 2, halfHeight = 520 * fade.yScale / 2;
    EXPECT_DOUBLE_EQ(halfWidth, 250);
    EXPECT_DOUBLE_EQ(halfHeight, 113);
    const Rect row = game.locate("，联盟加成+");
    EXPECT_GE(row.top(), fade.y - halfHeight);
    // The row has to start within 20 below the mask's upper edge, so it is the first in the list
    // and not pushed further down.
    EXPECT_LT(row.top(), fade.y - halfHeight + 20);
    EXPECT_GT(row.left(), fade.x - halfWidth);
    EXPECT_LT(row.right(), fade.x + halfWidth);
}

TEST(Banquet, AnExchangeTakesTheCoinsTheShopCountedAndAddsTheItems) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    const Count food = held(smallFood);
    game.tap("btn_banquet_exchange");
    game.tap("兑换商店");
    game.tapNth("style47_default", 1);
    game.expect("道具兑换");
    game.tap(confirm);
    game.expect("是否消耗");
    game.tap(confirm);
    dismissRewards(game);
    EXPECT_EQ(held(smallFood), food + 1);
    EXPECT_EQ(game.server().lastSent("Banquet.Exchange")["buyCount"], 1);
    // The coins left after the purchase.
    game.expect("620");
    game.expect("每日限购：1/99");
}

TEST(Banquet, AnExchangeBoxThatOutlivesTheShopDoesNothingButClose) {
    // The exchange has two boxes in a row, and the scene can be left under either of them.
    for (const char* box : {"道具兑换", "是否消耗"}) {
        SCOPED_TRACE(box);
        Client game = Client::inMainCity();
        enterBanquet(game);
        game.tap("btn_banquet_exchange");
        game.tap("兑换商店");
        game.tapNth("style47_default", 1);
        game.expect("道具兑换");
        if (std::string_view(box) == "是否消耗") {
            game.tap(confirm);
            game.expect(box);
        }
        // Changes the scene while the box is still open, so its confirm button is pressed after
        // the shop behind it has gone.
        convertMod::gotoScene(Scene::SCENE_STRENGTH);
        game.wait(300);
        game.tap(confirm);
        game.wait(300);
        EXPECT_FALSE(game.sees(box));
        // Checked for both cases, because confirming the first box normally opens this second one.
        EXPECT_FALSE(game.sees("是否消耗"));
        EXPECT_TRUE(game.server().sent("Banquet.Exchange").empty());
    }
}

TEST(Banquet, TheExchangeSliderStopsAtWhatTheCoinsBuyAndTotalsTheTiers) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    // The coins, the limit and the tiers all come with this reply, so it is edited before the
    // exchange is opened.
    game.server().editNext("Banquet.EnterExchangeMall", [](Json& envelope) {
        Json& body = envelope.edit("Body");
        body.set("exchangeCoin", 45);
        Json& first = body.edit("mall").edit("products").editItems().front();
        first.set("limit", 5);
        first.edit("prices").editItems().front().set(
            "dangWei", Json::array({{{"consume", 10}}, {{"consume", 20}}, {{"consume", 30}}}));
    });
    game.tap("btn_banquet_exchange");
    game.tap("兑换商店");
    game.tapNth("style47_default", 1);
    game.expect("兑换数量：1");
    EXPECT_TRUE(game.sees("10"));
    // The first press goes from 1 to 2 for 10 + 20 = 30 coins. A third item would bring the total
    // to 60, above the 45 held, so the other presses change nothing.
    for (int press = 0; press < 3; ++press) game.tap("assets/kit/plus.png");  // a third would bring 60
    game.expect("兑换数量：2");
    EXPECT_TRUE(game.sees("30"));
    game.tap(confirm);
    game.expect("兑换小宴食材*2?");
    EXPECT_TRUE(game.sees(" 30"));
    game.tap(confirm);
    dismissRewards(game);
    EXPECT_EQ(game.server().lastSent("Banquet.Exchange")["buyCount"], 2);
    // 45 coins less 30 leave 15, the total of the two tiers and not twice the first price.
    game.expect("15");
    game.expect("每日限购：2/5");
}

TEST(Banquet, ALockedProductNamesTheHeatThatUnlocksItAndOffersNoExchange) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    game.tap("btn_banquet_exchange");
    game.tap("兑换商店");
    game.expect("冲榜热度值达");
    EXPECT_TRUE(game.sees("5000解锁"));
    EXPECT_EQ(game.count("style47_default"), 5);  // six products, the locked one without a button
    EXPECT_TRUE(game.sees("瑶池"));               // a fragment's owner stands at the top of its cell
    EXPECT_TRUE(game.sees("霓裳羽衣碎片"));
}

TEST(Banquet, TheTickerWordsEachKindOfNotice) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    const Json notices =
        Json::array({{{"noticeId", 1}, {"noticeType", 6}, {"subId", 0}, {"popularity", -50}, {"name", "甲"}},
                     {{"noticeId", 2}, {"noticeType", 6}, {"subId", 0}, {"popularity", 120}, {"name", "乙"}},
                     {{"noticeId", 3}, {"noticeType", 2}, {"subId", 1}, {"popularity", 0}, {"name", "丙"}}});
    // Arranged before the feast is held, since the feast asks for its notices as soon as it opens.
    game.server().replyNext("Banquet.NewNotice", {{"messageList", notices}});
    holdSmallFamilyBanquet(game);
    game.wait(1500);
    EXPECT_TRUE(game.sees("乙解决扔鸡蛋事件，热度+120"));
    EXPECT_TRUE(game.sees("丙入席，随薄礼一份，热度+0"));
    EXPECT_FALSE(game.sees("甲扔鸡蛋事件未能及时解决，热度-50"));  // pushed out by the two after it
    // The first request names no notice, because none has been received yet.
    EXPECT_EQ(game.server().lastSent("Banquet.NewNotice")["noticeId"], Json());
    game.wait(5000);
    // Later requests carry the last id received, 3, so the server can send only what is newer.
    EXPECT_EQ(game.server().lastSent("Banquet.NewNotice")["noticeId"], 3);
}

TEST(Banquet, TheTickerFoldsBy275AndATapMidSlideTurnsItBack) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    holdSmallFamilyBanquet(game);
    const double open = game.locate("box_notice_board").right();  // the screen cuts a folded panel's left
    game.tap("btn_fold_arrow");
    game.wait(400);
    EXPECT_NEAR(game.locate("box_notice_board").right(), open - 275, 1);
    EXPECT_GT(game.locate("btn_fold_arrow").center().x, 0);  // the arrow stays on screen
    // Begins to open the folded panel; the next tap comes while it is still moving and turns it
    // back, so it ends folded again.
    game.tap("btn_fold_arrow");
    game.tap("btn_fold_arrow");  // in the middle of the slide back
    game.wait(400);
    EXPECT_NEAR(game.locate("box_notice_board").right(), open - 275, 1);
    game.tap("btn_fold_arrow");
    game.wait(400);
    // Back at the exact starting place, so the interrupted slide has left no offset behind.
    EXPECT_NEAR(game.locate("box_notice_board").right(), open, 1);
}

TEST(Banquet, APackBoughtKeepsItsCountAcrossASubTabSwitch) {
    Client game = Client::inMainCity();
    enterBanquet(game);
    game.tap("btn_banquet_exchange");
    game.expect("(每日限购：0/5)");
    game.tap("60");
    game.tap("确认购买");
    game.expect("(每日限购：1/5)");
    EXPECT_EQ(game.server().lastSent("Banquet.BuyPackage")["id"], "YHLB-1");
    // Going to another tab and back draws the packs again, so the count has to come from data that
    // the purchase updated and not from the old label.
    game.tap("贺礼商店");
    game.tap("设宴商店");
    game.expect("(每日限购：1/5)");
}

TEST(Banquet, AThrowTellsTheMinutesLeftWithinTheHour) {
    const struct {
        Count secondsLeft;
        const char* minutes;
    } cases[] = {{90 * 60 + 30, "30分钟"}, {30 * 60 + 50, "30分钟"}};  // a few seconds pass before the reply
    for (const auto& [secondsLeft, minutes] : cases) {
        Client game = Client::inMainCity();
        enterBanquet(game);
        attendANightBanquet(game);
        const Count gold = roleRtUtils::getGoldNum();
        // The end is a moment on the server's clock, so the seconds left are added to its present
        // time.
        game.server().replyNext("Banquet.ChoiceDisturbEvent",
                                {{"disturbEndOn", game.server().world().now() + secondsLeft}, {"activeDownNum", 300}});
        game.tap("banquet_disturb.png");
        game.tapNth("style47_default", 2);
        game.tap(confirm);
        game.expect(minutes);
        EXPECT_TRUE(game.sees("未解决事件，宴会热度降低300")) << secondsLeft;
        EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 100);
    }
}

TEST(BanquetShop, AFragmentsNameSplitsIntoItsOwnerAndTheFragment) {
    // The last pair of brackets holds the owner, and an earlier pair stays in the fragment's name.
    // An empty pair, nothing before the brackets, no brackets or a missing ending gives no split.
    const struct {
        const char* name;
        std::optional<std::pair<std::string, std::string>> parts;
    } cases[] = {{"名将(卫青)碎片", std::pair<std::string, std::string>{"卫青", "名将碎片"}},
                 {"名将(甲)(卫青)碎片", std::pair<std::string, std::string>{"卫青", "名将(甲)碎片"}},
                 {"(卫青)碎片", std::nullopt},
                 {"名将()碎片", std::nullopt},
                 {"资质果", std::nullopt},
                 {"名将(卫青)", std::nullopt}};
    for (const auto& [name, parts] : cases) EXPECT_EQ(banquet::splitFragmentName(name), parts) << name;
}

/// The notices wait on the ticker and pile up on the list page after page; each keeps of its texts what a row draws.
TEST(Banquet, ANoticeKeepsOfItsTextsWhatARowDraws) {
    const std::string huge = longText("宴", 100'000);
    const banquet::Notice notice = banquet::readNotice({{"name", huge}, {"time", huge}});
    const std::string cut = common::clipped(huge, common::longestRowText);
    // Compared inside EXPECT_TRUE, so a failure prints the number of bytes and not the long text
    // itself.
    EXPECT_TRUE(notice.name == cut) << notice.name.size() << " bytes kept";
    EXPECT_TRUE(notice.time == cut) << notice.time.size() << " bytes kept";
}

/// The announcement line keeps what the polls bring while it plays; each feast keeps of its holder's name what a line
/// draws.
TEST(Banquet, AnAnnouncedFeastKeepsOfItsNameWhatALineDraws) {
    Client game = Client::inMainCity();
    const std::string huge = longText("宴", 100'000);
    game.server().replyNext("Banquet.ActiveBarrage",
                            {{"activeBarrageList", Json::array({{{"name", huge}, {"banquetId", 1}}})}});
    // The model is used without the scene: the player stays in the main city and the request is
    // sent by hand.
    const auto model = std::make_shared<banquet::Model>();
    std::vector<banquet::ActiveBanquet> rows;
    model->request_activeBarrage(
        {.onSuccess = [&rows](const std::vector<banquet::ActiveBanquet>& got) { rows = got; }});
    game.wait(100);
    // Stops here if no reply came, since the next line reads the first row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].name == common::clipped(huge, common::longestRowText)) << rows[0].name.size() << " bytes kept";
}
