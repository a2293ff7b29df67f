/*
 * Checks the hub of the contest: what it shows for each Throne.Enter reply, what it stores from
 * it, its music and the ways out of it. openHub queues the reply, opens the scene and lets it
 * settle, with plainEnter supplying a body in which a test names just the fields it cares for.
 * Tests about what happens before or at the reply hold it or refuse it instead. Coming back from
 * the map enters again, so such a test queues a second reply first.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/contests.hpp"
#include "support/client.hpp"

namespace {

constexpr auto mapPath = "scenes.championChinaNew1.map.scene";
constexpr auto nineTripods = "text/nine_tripod";
constexpr auto serverListButton = "btn_guide3";
constexpr auto closeButton = "kit/close.png";

// Names the folder of the file on channel 1, not the file, so a track is recognised whatever its
// file is called.
std::string track() { return audio::playingFile(1).parent_path().filename(); }

// The given fields are set over the default, so a test that passes its own curFightTripodIdList
// replaces the empty one.
Json plainEnter(Json fields) {
    Json body = {{"curFightTripodIdList", Json::array()}};
    for (const auto& [key, value] : fields.members()) body.set(key, value);
    return body;
}

void openHub(Client& game, const Json& body) {
    // Opening the scene sends the request at once, so the reply must already be waiting.
    game.server().replyNext("Throne.Enter", body);
    game.open(Scene::SCENE_NEW_CHAMPION_CHINA);
    game.wait(300);
}

}

TEST(TripodHub, TheHeadingFollowsTheActivityStateAndWhetherTripodsAreListed) {
    // The same state can give another heading once the list is empty: 7 reads 正在争夺 with a tripod
    // listed and 明日争夺 without. Only 7, 8 and 9 with an empty list show the picture of all nine; 2
    // and 3 without tripods fall back to 正在争夺.
    const struct {
        int activityState;
        bool isListed;
        const char* heading;
        bool isNineShown;
    } cases[] = {
        {2, true, "即将争夺：", false}, {4, true, "明日争夺：", false},  {7, true, "正在争夺：", false},
        {1, true, "正在争夺：", false}, {2, false, "正在争夺：", false}, {7, false, "明日争夺：", true},
        {8, false, "即将争夺：", true}, {9, false, "正在争夺：", true},  {3, false, "正在争夺：", false},
    };
    for (const auto& [activityState, isListed, heading, isNineShown] : cases) {
        Client game = Client::inMainCity();
        openHub(game, plainEnter({{"activityState", activityState},
                                  {"curFightTripodIdList", isListed ? Json{2} : Json::array()}}));
        EXPECT_TRUE(game.sees(heading)) << activityState << isListed;
        EXPECT_EQ(game.sees(nineTripods), isNineShown) << activityState << isListed;
    }
}

TEST(TripodHub, TripodZeroIsListedAsTheFirstAndTheBoxGrowsARowATripod) {
    Client game = Client::inMainCity();
    // Id 0 appears under 冀州 and id 3 under 青州. Their rows lie 40 apart, and the box that holds the
    // two is 159 high.
    openHub(game, plainEnter({{"curFightTripodIdList", {0, 3}}}));
    const Rect first = game.locate("冀州"), second = game.locate("青州");
    EXPECT_NEAR(second.y - first.y, 40, 1);
    EXPECT_NEAR(game.locate("tip_info_box3").height, 159, 1);
    EXPECT_TRUE(game.sees("正在争夺："));
}

TEST(TripodHub, AWinnerAloneHidesTheInfoPanelAndAWinnerWithTripodsKeepsIt) {
    // The winner is the same in both passes, so the info panel can depend on nothing but the list
    // of tripods.
    const Json winner = {{"areaId", 2}, {"name", "慕容景行"}, {"headMark", "3001_0_0_0_0"}};
    for (const bool isListed : {false, true}) {
        Client game = Client::inMainCity();
        openHub(game,
                plainEnter({{"resultInfo", winner}, {"curFightTripodIdList", isListed ? Json{5} : Json::array()}}));
        game.expect("慕容景行");
        EXPECT_TRUE(game.sees("champion_china_result_box"));
        EXPECT_EQ(game.sees("tip_info_box3"), isListed);
        EXPECT_EQ(game.sees("正在争夺："), isListed);
    }
}

TEST(TripodHub, TheWinnersFigureStandsWholeUnderTheTitle) {
    Client game = Client::inMainCity();
    openHub(game, plainEnter({{"resultInfo", {{"areaId", 2}, {"name", "慕容景行"}, {"headMark", "3001_0_0_0_0"}}}}));
    const Rect figure = game.locate("role_wholebody/");
    const Rect title = game.locate("plaque");
    // y grows downwards: the figure must begin at or below the title's lower edge and end at or
    // above the button's upper edge.
    EXPECT_GE(figure.y, title.y + title.height) << "the head is not hidden behind the title";
    EXPECT_LE(figure.y + figure.height, game.locate("btn_enter_new").y);
}

TEST(TripodHub, TheReissuedGiftIsPaidBeforeItsBoxShowsAndTheChatIdIsStored) {
    Client game = Client::inMainCity();
    const auto goldBefore = roleRtUtils::getGoldNum();
    // Holding the reply lets the test read the purse first and then decide when the gift arrives.
    const auto reply = game.server().hold("Throne.Enter");
    game.open(Scene::SCENE_NEW_CHAMPION_CHINA);
    reply.answer(plainEnter({{"reissueGift", {{1, 4, 0, 70}}}, {"chatId", "tripods"}}));
    game.expect("补发礼包");
    // Read while the box is still up, so the payment cannot depend on the tap that closes it. The
    // last number of the gift's entry is the amount, hence 70 more.
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 70);
    EXPECT_EQ(gConfigure::championChinaNew().chatId, "tripods");

    game.tap("补发礼包");
    game.expectGone("补发礼包");
    game.tap("btn_enter_new");
    EXPECT_EQ(sceneManager::currentSceneName(), mapPath);
    // Closing the map opens the hub anew and sends a second Throne.Enter, which this reply
    // answers.
    game.server().replyNext("Throne.Enter", plainEnter({}));
    game.tap(closeButton);
    game.wait(300);
    EXPECT_EQ(game.server().sent("Throne.Enter").size(), 2u);
    EXPECT_EQ(gConfigure::championChinaNew().chatId, "") << "a reply without it stores the empty text";
}

TEST(TripodHub, TheMusicStartsAtOnceGoesOnAcrossTheContestAndStopsOnlyAtTheBackButton) {
    Client game = Client::inMainCity();
    // The reply is never given, so the track found below was started by the opening alone.
    game.server().hold("Throne.Enter");
    game.open(Scene::SCENE_NEW_CHAMPION_CHINA);
    EXPECT_EQ(track(), "championChina") << "before the reply";
}

TEST(TripodHub, ReturningFromTheMapKeepsTheTrackAndTheBackButtonLeadsToTheWarScreen) {
    Client game = Client::inMainCity();
    openHub(game, plainEnter({}));
    const int channel = 1;
    game.tap("btn_enter_new");
    game.wait(300);
    EXPECT_EQ(track(), "championChina");
    // The first close leaves the map for the hub, which needs a reply again. The second close,
    // further down, is the hub's own and leads to the war screen.
    game.server().replyNext("Throne.Enter", plainEnter({}));
    game.tap(closeButton);
    game.wait(300);
    EXPECT_TRUE(audio::isChannelPlaying(channel));
    EXPECT_EQ(track(), "championChina");

    game.tap(closeButton);
    EXPECT_TRUE(game.isIn(Scene::SCENE_WAR));
    EXPECT_NE(track(), "championChina");
}

TEST(TripodHub, TheServerListCountsTheMatchedServersAndLinksToTheAreaRankingOnlyWhenAsked) {
    for (const bool isShowAreaRank : {true, false}) {
        Client game = Client::inMainCity();
        // The areas are given as 3 and 1, out of numeric order, so a list sorted by the scene
        // would fail the comparison of the two rows.
        openHub(game, plainEnter({{"groupingArea", {3, 1}}, {"isShowAreaRank", isShowAreaRank}}));
        game.tap(serverListButton);
        game.expect("匹配区服数量：2");
        EXPECT_LT(game.locate("APP3区").y, game.locate("APP1区").y) << "in the server's order";
        EXPECT_EQ(game.sees("查看霸榜排名>"), isShowAreaRank);
        // Without the link there is nothing to tap, so the pass for false ends here.
        if (!isShowAreaRank) continue;
        Count ownScore = 0;
        // The server's own answer is altered, not replaced, and only the two fields set here
        // change. ownScore is filled in by the same callback, so it keeps its 0 if the request is
        // never answered.
        game.server().editNext("RankScore.AreaRank", [&ownScore](Json& envelope) {
            envelope.edit("Body").set("myScore", 10'082);
            envelope.edit("Body").set("rankList", Json::array({{{"areaId", 1}, {"score", 10'082}}}));
            ownScore = 10'082;
        });
        game.tap("查看霸榜排名>");
        game.wait(500);
        EXPECT_EQ(game.server().sent("RankScore.AreaRank").size(), 1u);
        // His area's row tells the figure that the head tells, digit for digit.
        EXPECT_EQ(game.count(text::cat(ownScore)), 2) << "the head and the row";
    }
}

TEST(TripodHub, ARefusedEntryGoesBackOnceThePopUpIsConfirmed) {
    Client game = Client::inMainCity();
    game.server().refuseNext("Throne.Enter", "活动未开启");
    game.open(Scene::SCENE_NEW_CHAMPION_CHINA);
    // The pop-up comes first; the way back to the war screen is taken only by confirming it.
    game.expect("活动未开启");
    game.tap("确");
    EXPECT_TRUE(game.isIn(Scene::SCENE_WAR));
}

TEST(TripodHub, TheRewardsAndAchievementsButtonsCarryTheirRedDots) {
    // isShowPoint lights one dot and achievementPoint another. A count of 0 lights none: damage 0
    // with cost 1 gives one dot, while isShowPoint 1 with damage 1 gives two.
    const struct {
        int isShowPoint;
        Json achievementPoint;
        int dots;
    } cases[] = {{0, Json::object(), 0},
                 {1, Json::object(), 1},
                 {0, {{"damageAchievement", 0}, {"costAchievement", 1}}, 1},
                 {1, {{"damageAchievement", 1}}, 2}};
    for (const auto& [isShowPoint, achievementPoint, dots] : cases) {
        Client game = Client::inMainCity();
        openHub(game, plainEnter({{"isShowPoint", isShowPoint}, {"achievementPoint", achievementPoint}}));
        EXPECT_EQ(game.count("red_dot"), dots) << isShowPoint << achievementPoint.dump();
    }
}
