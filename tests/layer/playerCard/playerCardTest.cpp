/*
 * Checks the profile card of a player, the small card and the sender menu, from the request sent
 * to the server to the buttons offered. Creating a card asks the server first, so tests wait for
 * known words before they tap. Replies are edited or replaced beforehand to bring in other areas,
 * missing players and overlong texts. Results are read from the screen, from the commands sent and
 * from the shared prop and shield data.
 */
#include <gtest/gtest.h>

#include "config/newMap.hpp"
#include "launch/screen.hpp"
#include "layer/model.hpp"
#include "layer/roleInfoLayer.hpp"
#include "lib/func/playerMessage.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/routeRtUtils.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"
#include "support/playerCard.hpp"

namespace {

// The test server's data gives these ids their meaning here: the card of 30002 offers flowers and
// the break-off, that of 30004 offers friendship.
constexpr int stranger = 30004, friendId = 30002;
constexpr auto confirm = "确  定";

// The heading appears once the profile has been answered, so waiting for it keeps later taps from
// coming too early.
void openCard(Client& game, const commonLayer::RoleInfoOptions& options) {
    commonLayer::createRoleInfoLayerNew(options);
    game.expect("国力排行");
}

}

TEST(PlayerCard, ShowsTheProfileAndItsFourCollections) {
    Client game = Client::inMainCity();
    openCard(game, {.roleId = stranger, .isCanVisit = true});
    for (const auto words : {"镇北天子", "12.34万", "副盟主", "IP属地 : 河北"}) EXPECT_TRUE(game.sees(words)) << words;
    // At the start of a strip there is an arrow onwards and none back; the drag further down
    // brings the second one into sight.
    EXPECT_TRUE(game.sees("arrow16"));
    EXPECT_FALSE(game.sees("arrow2.png"));

    game.tapNth("icon/medal", 1);
    game.expect("国力 +100");
    game.tap("kit/close");
    game.tapNth("icon/trophy", 1);
    game.expect("国力冲榜成就奖杯");
    game.tap("kit/close");
    game.tap("称 号");
    game.expect("名扬四海");
    game.tap("宝 物");
    game.tapNth("minister_treasure", 1);
    game.expect("专属大臣：");
    game.tap("kit/close");
    game.tap("建 筑");
    game.expect("御花园");
    // The strip lies near the lower edge, so its height is measured from the bottom and holds for
    // other screen sizes.
    game.drag({600, screenH() - 170}, {200, screenH() - 170});
    game.expect("arrow2.png");

    game.tap("四海升平");
    EXPECT_FALSE(game.sees("四海升平"));
    game.tap("拜 访");
    game.expect("镇北天子的京城");
    // Visiting also has to take the card down, or it would cover the other player's city.
    EXPECT_FALSE(game.sees("国力排行"));
}

// A strip's arrows turn it, as a drag does: the right one on towards its end, the left one back to its start.
TEST(PlayerCard, AStripsArrowsTurnIt) {
    Client game = Client::inMainCity();
    openCard(game, {.roleId = stranger, .isCanVisit = true});
    game.tap("建 筑");
    game.expect("御花园");
    const double before = game.locate("御花园").x;
    game.tap("arrow16");
    game.wait(600);
    game.expect("arrow2.png");
    // The building may have left the screen altogether. That is tested first, so that its position
    // is read only while it is visible.
    EXPECT_TRUE(!game.sees("御花园") || game.locate("御花园").x < before) << "turned on";
    game.tap("arrow2.png");
    game.wait(600);
    EXPECT_EQ(game.locate("御花园").x, before) << "back at its start";
    EXPECT_FALSE(game.sees("arrow2.png"));
}

TEST(PlayerCard, ItsPlaceholderStaysOnlyWhereACallerPutIt) {
    Client game = Client::inMainCity();
    // The call returns a group at once, before the profile arrives. One group is left alone and
    // one is moved into a holder, which must happen before the reply for the card to respect it.
    const Group unclaimed = commonLayer::createRoleInfoLayerNew({.roleId = stranger});
    const Group holder = display::newGroup(mainGroup());
    const Group taken = commonLayer::createRoleInfoLayerNew({.roleId = friendId});
    holder.insert(taken);
    game.expect("国力排行");
    game.wait(100);
    // The group nobody took is detached once its card is open, while the one a caller placed keeps
    // the parent it was given.
    EXPECT_FALSE(unclaimed.parent());
    EXPECT_EQ(taken.parent(), holder);

    // A reply that brings no player, and a quiet refusal, open no card and leave no placeholder either.
    for (const Json& envelope : {Json{{"Stat", 1}}, Json{{"Stat", 870702}, {"uiType", 2}}}) {
        SCOPED_TRACE(envelope.dump());
        game.server().replyNextEnvelope("Basic.GetUser", envelope);
        const Group unanswered = commonLayer::createRoleInfoLayerNew({.roleId = stranger});
        // No words can be waited for when no card opens, so a fixed pause lets the reply arrive.
        game.wait(300);
        EXPECT_FALSE(unanswered.parent());
    }
}

TEST(PlayerCard, TitlesFillTwoRowsColumnByColumnAndATabKeepsItsContent) {
    Client game = Client::inMainCity();
    openCard(game, {stranger});
    game.tap("称 号");
    // With two rows filled downwards, the first and second titles share a column and the fifth
    // heads the third column. Two columns to the right at 150 each make the 300 expected below.
    const Rect first = game.locate("富国明君"), second = game.locate("战功赫赫"), fifth = game.locate("名扬四海");
    EXPECT_NEAR(second.left(), first.left(), 1);
    EXPECT_GT(second.top(), first.bottom() - 10);
    EXPECT_NEAR(fifth.top(), first.top(), 1);
    EXPECT_NEAR(fifth.left() - first.left(), 300, 1);

    game.tap("宝 物");
    const double unscrolledLeft = game.locate("minister_treasure").left();
    const double stripY = screenH() - 170;
    game.drag({600, stripY}, {300, stripY});
    // Lets the strip come to rest, so that the position noted next is the final one.
    game.wait(1500);
    const Rect scrolled = game.locate("minister_treasure");
    // Stops the test if the drag did not move the strip. Without a real shift, a strip rebuilt at
    // its start would pass the comparison at the end.
    ASSERT_GT(std::abs(scrolled.left() - unscrolledLeft), 50);
    const int inSight = game.count("minister_treasure");
    game.tap("奖 杯");
    EXPECT_FALSE(game.sees("minister_treasure"));
    game.tap("宝 物");
    EXPECT_EQ(game.count("minister_treasure"), inSight);
    EXPECT_NEAR(game.locate("minister_treasure").left(), scrolled.left(), 1) << "the strip was built again";
}

TEST(PlayerCard, AsksForFriendshipAndBlocksInThatAreaOnly) {
    Client game = Client::inMainCity();
    openCard(game, {stranger});
    befriendAndBlock(game);

    openCard(game, {stranger});
    EXPECT_FALSE(game.sees("btn_shield"));
    // A block is kept by area and player together, so the same id in the next area stays
    // unblocked.
    EXPECT_FALSE(layerModel::judgeIsShield(routeRtUtils::getCurAreaId() + 1, stranger));
}

TEST(PlayerCard, AFriendGetsFlowersUntilTheBreakOff) {
    Client game = Client::inMainCity();
    Count intimacy = 0;
    // The listener is how the caller learns of the new intimacy, so the value it stores proves
    // that it was called.
    openCard(game, {.roleId = friendId, .funcFlower = [&](auto told) { intimacy = told->intimacyNum; }});
    const Count flowersBefore = *propMod::getPropNumber(178);
    game.tap("btn_sendflower");
    game.tap("赠  送");
    game.expect("赠送成功!");
    EXPECT_EQ(propMod::getPropNumber(178), flowersBefore - 1);
    EXPECT_EQ(intimacy, 121);

    // Changes the next reply so that it claims 9999 flowers, far more than are held. The number
    // left must stop at 0 and not turn negative, and the effect with the player's name takes the
    // place of the toast.
    game.server().editNext("YouBang.SendFlower",
                           [](Json& reply) { reply.edit("Body").set("isEffect", 1).set("num", 9999); });
    // The first toast has to be gone, or the later check that none is shown would find the old
    // one.
    game.expectGone("赠送成功!");
    game.tap("btn_sendflower");
    game.tap("赠  送");
    game.expect(roleRtUtils::getRoleName());
    EXPECT_FALSE(game.sees("赠送成功!"));
    EXPECT_EQ(propMod::getPropNumber(178), 0);
    // Leaves time for the flower effect to end before the card's buttons are used again.
    game.wait(6000);

    game.tap("btn_reject");
    game.tap(confirm);
    game.expect("断交成功！");
    EXPECT_FALSE(game.sees("btn_sendflower"));
    EXPECT_TRUE(game.sees("btn_addfriend"));
}

TEST(PlayerCard, TheViewerCannotBefriendBlockOrVisitHimself) {
    Client game = Client::inMainCity();
    // Visiting is allowed by the option, yet the button is missing on one's own card. The other
    // two buttons stay and answer with a refusal.
    openCard(game, {.roleId = roleRtUtils::getRoleId(), .isCanVisit = true});
    EXPECT_FALSE(game.sees("拜 访"));
    game.tap("btn_addfriend");
    game.expect("不能添加自己！");
    game.tap("btn_shield");
    game.expect("不能屏蔽自己！");
}

TEST(PlayerCard, TheSwitchAndTheAreaPickTheCommand) {
    Client game = Client::inMainCity();
    const int otherArea = routeRtUtils::getCurAreaId() + 1;
    // A friend who reigns on the next server.
    game.server().editNext("Basic.GetUser", [otherArea](Json& reply) { reply.edit("Body").set("AreaId", otherArea); });
    openCard(game, {.roleId = "30002", .areaId = otherArea});
    // An id given as text travels in the field "id", with UserId set to 0.
    EXPECT_EQ(game.server().lastSent("Basic.GetUser")["UserId"], 0);
    EXPECT_EQ(game.server().lastSent("Basic.GetUser")["id"], "30002");
    // Friendship holds across servers, so the break-off is offered, but flowers are not.
    EXPECT_TRUE(game.sees("btn_reject"));
    EXPECT_FALSE(game.sees("btn_sendflower"));
    game.tap("btn_close7");

    // With the switch off, the same kind of opening goes through another command, and its request
    // carries no UserGuid.
    game.setSwitch("userInfoDetailes", 0);
    openCard(game, {.roleId = stranger, .areaId = otherArea});
    EXPECT_TRUE(game.sees("镇北天子"));
    EXPECT_FALSE(game.server().lastSent("GetUser").has("UserGuid"));
    game.tap("btn_close7");

    // Here a reply without a player still opens the card, with 无 in place of a value, unlike the
    // same reply to Basic.GetUser, which opens none.
    game.server().replyNextEnvelope("4557", {{"Stat", 1}});
    openCard(game, {stranger});
    EXPECT_TRUE(game.sees("无"));
}

TEST(PlayerCard, ARichProfileStaysOnScreenAndClearOfTheButtons) {
    Client game = Client::inMainCity();
    game.setSwitch("xuanyuanArea9_5", 1);
    game.server().editNext("Basic.GetUser", [](Json& reply) {
        // The chained edits all work on the reply's own body, so the medals pushed below through
        // this reference reach the client. Ids 4 to 8 add five medals.
        Json& medals =
            reply.edit("Body").set("AreaId", 1201).set("Declaration", std::string(120, 'W')).edit("MedalInfos");
        for (int id = 4; id <= 8; ++id)
            medals.push({{"ListIndex", id}, {"Lv", 1}, {"Name", "勋章" + std::to_string(id)}});
    });
    openCard(game, {stranger});
    EXPECT_TRUE(game.sees("area_grade_2"));
    EXPECT_GT(game.locate("WWW").top(), EX_T());
    const Rect button = game.locate("btn_addfriend");
    // Tapped by position, not by name, so that long content lying over the button would catch the
    // tap and fail the test.
    game.tap(button.center());
    game.tap(confirm);
    game.expect("发送申请成功!");

    // The drag and the tap start 90 above the button, where the last medal must come to rest when
    // the list is scrolled to its end.
    const Point aboveButtons = button.center() - Point{0, 90};
    game.drag(aboveButtons, aboveButtons - Point{0, 500});
    game.wait(1500);
    game.tap(aboveButtons);
    game.expect("勋章8");
}

// A medal's caption is the server's: however long, its box keeps its close on the screen, and the words scroll.
TEST(PlayerCard, AMedalWithACaptionTallerThanTheScreenCanBeClosed) {
    Client game = Client::inMainCity();
    game.server().editNext("Basic.GetUser", [](Json& reply) {
        // The closing words mark the end of the caption, so finding them within the screen proves
        // that the text can be scrolled all the way.
        reply.edit("Body").edit("MedalInfos").editItems().front().set("Caption", longText("勋", 2000) + "末尾");
    });
    openCard(game, {stranger});
    game.tapNth("icon/medal", 1);
    // The position is taken before the scrolling and tapped after it, which also shows that the
    // close stays in place while the words move.
    const Rect close = game.locate("kit/close");
    EXPECT_GT(close.top(), 0);
    for (int drag = 0; drag < 6; ++drag) game.drag({screenMW(), screenH() - 200}, {screenMW(), 100});
    game.wait(2000);
    EXPECT_LT(game.locate("末尾").bottom(), screenH());
    game.tap(close.center());
    EXPECT_FALSE(game.sees("末尾"));
}

// A trophy's name and condition are the server's too: however long, their words begin in the box beside the trophy
// and scroll there.
TEST(PlayerCard, ATrophyWithAConditionTallerThanTheScreenKeepsItsWordsInItsBox) {
    Client game = Client::inMainCity();
    game.server().editNext("Basic.GetUser", [](Json& reply) {
        reply.edit("Body").edit("honorTrophy").editItems().front().set("condition", longText("杯", 400) + "终");
    });
    openCard(game, {stranger});
    game.tapNth("icon/trophy", 1);
    const Rect close = game.locate("kit/close");
    EXPECT_GT(game.locate("获得").top(), close.top());
    EXPECT_TRUE(game.sees("kuang_box5")) << "the trophy stands beside the words that the box shows at first";
    // The drags keep close to the middle of the screen, inside the box of words. Each covers 200,
    // so the twelve come to 2400.
    for (int drag = 0; drag < 12; ++drag) game.drag({screenMW(), screenMH() + 60}, {screenMW(), screenMH() - 140});
    game.wait(2000);
    EXPECT_LT(game.locate("终").bottom(), screenMH() + 150);
    game.tap(close.center());
    EXPECT_FALSE(game.sees("终"));
}

TEST(SmallPlayerCard, SumsTheStrengthAndOffersALetterOnTheOwnServerOnly) {
    Client game = Client::inMainCity();
    int closings = 0;
    func::btnMessage({friendId}, [&] { ++closings; });
    game.expect("431万");  // the five parts add up to the strength of the profile
    game.tap("写  信");
    // Going on to write a letter closes the small card, and the listener must hear of it exactly
    // once.
    EXPECT_EQ(closings, 1);
    game.tap("请输入信件内容");
    game.type("别来无恙");
    game.tap("发  送");
    game.expect("信件已送出");

    // The second value names another server; the card still opens there, but without the letter
    // button.
    func::btnMessage({friendId, 2});
    game.expect("地图通关");
    EXPECT_FALSE(game.sees("写  信"));

    const std::string lastMap = "3-" + std::to_string(newMap::mapData().chapters.length());
    // The first digit goes before the dash and the next two give the chapter: 1052 has 05 and
    // shows 1-5. Chapter 99 is brought down to the number of chapters in the map data, and 4102
    // and 1 show nothing after the dash.
    const std::pair<std::string, std::string> cases[] = {
        {"1052", "1-5"}, {"3992", lastMap}, {"4102", "4-"}, {"1", "1-"}};
    for (const auto& [code, shown] : cases) EXPECT_EQ(func::mapProgressText(code), shown);
}

TEST(SenderMenu, ShieldingHandsTheSenderOnAndClosesTheMenu) {
    Client game = Client::inMainCity();
    std::string shielded;
    // The listener receives the name that was handed to the menu, and the menu, found by its child
    // name, must be gone afterwards.
    func::showBtnPrompt({.group = mainPopupGroup(),
                         .userName = "逍遥王",
                         .shieldListener = [&](const Json&, const std::string& name, int) { shielded = name; }});
    game.tap("pinbi_default");
    EXPECT_EQ(shielded, "逍遥王");
    EXPECT_FALSE(mainPopupGroup().child("shieldMessage"));
}

TEST(SenderMenu, TheHouseholdDoorsShieldBlocksTheFriend) {
    Client game = Client::inMainCity();
    game.tap("内务");
    game.tap("友邦往来");
    game.tap("pinbi_default");
    game.expect("屏蔽成功!");
    // Looks at the request as well as the toast, to be sure that the friend's own id was sent and
    // not another row's.
    EXPECT_EQ(game.server().lastSent("Chat.AddOrRelieveShield")["userList"][0]["roleId"], friendId);
    EXPECT_TRUE(layerModel::judgeIsShield(1, friendId));
}

TEST(PlayerCard, OpensAboveTheChatFromASendersTipCard) {
    Client game = Client::inMainCity();
    game.open(Scene::OVERLAY_CHAT);
    game.wait(500);
    // Aims from the message's own position, because its height in the list is not fixed.
    game.tap(Point{66, game.locate("多谢圣上的红包").top() - 30});
    game.tap("玩家信息");
    game.expect("30005");
    // Going through with the request shows that the card and its confirmation lie above the chat
    // and receive the taps.
    game.tap("btn_addfriend");
    game.tap(confirm);
    game.expect("发送申请成功!");
}
