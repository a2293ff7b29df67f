/*
 * Checks the rules that decide what is open, shown or marked, by writing the shared store and
 * asking the rule, mostly without a client or a server. Switches go into activityKg, where a
 * missing key, 0, 2 and the value set by switchOn can each lead to a different answer. Rules about
 * time read different clocks: some follow timeMod::updateTime, others the server stamps or the
 * seconds since 2010, so a test must move or read the one its rule uses. Many cases sit exactly on
 * a boundary and one second beside it, because neighbouring rules differ in whether the last
 * second counts.
 */
#include <gtest/gtest.h>

#include "config/openConditionCfg.hpp"
#include "host/account/accountModel.hpp"
#include "launch/rt.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/navigation/accountRules.hpp"
#include "modules/navigation/activityWindows.hpp"
#include "modules/navigation/chatGuards.hpp"
#include "modules/navigation/gates.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/navigation/redDots.hpp"
#include "modules/player/ranNameMod.hpp"
#include "modules/system/timeMod.hpp"
#include "store/activities.hpp"
#include "store/contests.hpp"
#include "store/desert.hpp"
#include "store/guide.hpp"
#include "store/items.hpp"
#include "store/prince.hpp"
#include "store/progress.hpp"
#include "store/recharge.hpp"
#include "store/role.hpp"
#include "store/settings/treasure.hpp"
#include "store/strength.hpp"
#include "store/union.hpp"
#include "store/viewState.hpp"
#include "store/wholeRun.hpp"
#include "support/freshStore.hpp"

namespace {

using enum Scene;
using namespace logicMod;
using Rules = FreshStore;

// A midnight eight hours ahead of UTC: the number is 20,453 whole days plus 57,600 seconds, which
// is 16:00 UTC. Daily hours in the tests below are offsets from it, so moving it by anything but
// whole days would break them.
constexpr UnixStamp midnight{1'767'196'800};

// The condition text is available whether or not the scene is open, so it can't serve as a sign of
// being locked; isOpen has to be asked.
TEST_F(Rules, OpenConditionsAreMeasuredAndTheirTextIsComposedOnce) {
    EXPECT_TRUE(isOpenScene(SCENE_UNION).isOpen);
    EXPECT_TRUE(isOpenScene(SCENE_PRINCE_PALACE).isOpen);
    EXPECT_FALSE(isOpenMarrige());
    gConfigure::prince().knightedTotalMember = 1;
    EXPECT_TRUE(isOpenMarrige());
    EXPECT_EQ(isOpenScene(SCENE_MARRIAGE).condition, "培养一个成年皇子");
    EXPECT_EQ(isOpenScene(SCENE_DUFU).condition, "拥有1名王爵大臣");
    EXPECT_EQ(isOpenScene(SCENE_FRIEND).condition, "国力达到0");

    // The server's threshold replaces the built-in one and the text must follow it: 100,000 is
    // written as 10万. Reaching the figure is enough, so 99,999 is shut and 100,000 open.
    openConditionCfg::applyServerConditions({{"friend", {{"StrengthConditionCfg", 100000}}}});
    gConfigure::serverStrength() = 99999;
    EXPECT_FALSE(isOpenScene(SCENE_FRIEND).isOpen);
    EXPECT_EQ(isOpenScene(SCENE_FRIEND).condition, "国力达到10万");
    gConfigure::serverStrength() = 100000;
    EXPECT_TRUE(isOpenScene(SCENE_FRIEND).isOpen);
}

// A missing switch and a stored 0 give opposite answers here. Reading the missing key as 0 would
// open this gate before the server has sent anything.
TEST_F(Rules, ASwitchThatWasNeverSentIsNotOff) {
    EXPECT_FALSE(isOpenJiaotai());
    gConfigure::activityKg()["newOpenCfgOpen"] = 0;
    EXPECT_TRUE(isOpenJiaotai());
}

TEST_F(Rules, EachGateAsksItsOwnSwitchAndSomeTakeAnyValueButNought) {
    const struct {
        bool (*isOpen)();
        const char* key;
        // What the gate answers when its switch holds 2. False marks gates that want the exact
        // value switchOn stores; true marks those that take 2 as well.
        bool atTwo;
    } cases[] = {{isOpenObservatory, "observatory", false},
                 {isOpenCrossDrillground, "drillGroundCrossServiceUnion", false},
                 {isOpenChampionChina, "championChina", false},
                 {isOpenTheWestBussineman, "theWestBussineman", false},
                 {isOpenQianQingPalace, "qianQingPalace", false},
                 {isOpenBeast, "beast", false},
                 {isOpenJiuMenTiDu, "patrolOfficer", false},
                 {isOpenBuildExchangeSkin, "cityExchangeSkin", false},
                 {isOpenGirlFriend, "girlFriend", false},
                 {isBodyguardOpen, "bodyguard", false},
                 {isOpenFriend, "friendSystem", true},
                 {isOpenExchangeSkin, "newSkinRule", true},
                 {isOpenQueenAssociate, "queenAssociate", true}};
    for (const auto& [isOpen, key, atTwo] : cases) {
        // Asked before the key is written, so this also shows that none of these gates is open by
        // default and that no earlier case opened it by sharing its key.
        EXPECT_FALSE(isOpen()) << key;
        gConfigure::activityKg()[key] = 2;
        EXPECT_EQ(isOpen(), atTwo) << key;
        switchOn(key);
        EXPECT_TRUE(isOpen()) << key;
    }

    // Two conditions have to meet: the switch, for which 2 is good enough, and the flag in the
    // store that records the enter reply.
    gConfigure::activityKg()["isOpenWeekArena"] = 2;
    EXPECT_FALSE(isOpenWeekArena()) << "the enter reply did not open it";
    gConfigure::isOpenWeekArena() = 1;
    EXPECT_TRUE(isOpenWeekArena());

    switchOn("mentalHallKg");
    EXPECT_FALSE(isOpenMinisterPK()) << "only the function-unlock controller opens it";
    switchOn("functionUnlock");
    EXPECT_TRUE(isOpenMinisterPK());
}

// The interest lies in a side effect. The answer is false for want of a crown prince, but asking
// on platform 199 leaves the required login days in the shared condition table at 7.
TEST_F(Rules, OnePlatformShortensTheWaitForTheRegency) {
    switchOn("princeRegent");
    rt->sdkPlatform = 199;
    gConfigure::achieveJudgeValue().totalLogin = 100;
    EXPECT_FALSE(isShowPrinceRegent()) << "there is no crown prince";
    EXPECT_EQ(openConditionCfg::conditionCfg()[SCENE_PRINCEREGENT].value[openConditionCfg::Type::loginDays], 7);
}

TEST_F(Rules, CampaignProgressAndHolesAmongThePrinces) {
    // checkPointId names the level the player has reached, not the last one finished: the text
    // asks for 1-2 to be completed, and the unlock comes when the id moves from 2 to 3.
    gConfigure::mainGameLevel().checkPointId = 2;
    EXPECT_FALSE(isUnlockAccoredingToBaQiZhanYi(10300).isOpen);
    EXPECT_EQ(isUnlockAccoredingToBaQiZhanYi(10300).condition, "完成八旗战役1-2");
    gConfigure::mainGameLevel().checkPointId = 3;
    EXPECT_TRUE(isUnlockAccoredingToBaQiZhanYi(10300).isOpen);

    // A prince counts as lost when the numbering has a hole: 1, 2, 4 lacks 3. Filling the hole
    // settles it, whatever the entry contains.
    gConfigure::prince().study = {{1, {}}, {2, {}}, {4, {}}};
    EXPECT_TRUE(judgeIsLostPrince());
    gConfigure::prince().study[3] = {};
    EXPECT_FALSE(judgeIsLostPrince());
}

TEST_F(Rules, ListedRedDotsNeedAListOfTwo) {
    // A main list with a single pair is not used, so the dot for 6 reads 0 although the pair says
    // 1. With a second pair the list counts and gives 1.
    gConfigure::mainRedDot() = Json::array({Json::array({6, 1})});
    gConfigure::throneRedDot() = {{1, {5, 7}}, {6, 0}};
    EXPECT_EQ(getRedDot(6), 0);
    gConfigure::mainRedDot().push({2, 1});
    EXPECT_EQ(getRedDot(6), 1);

    // Positions count from one: writing 9 at position 2 turns {5, 7} into {5, 9}. A write without
    // a position must not flatten such a list into a number, so the 0 has no effect.
    setRedDot(1, 9, 2);
    setRedDot(1, 0);
    EXPECT_EQ(getRedDot(1), Json({5, 9}));
}

TEST_F(Rules, KeyedRedDotsAreChangedButNeverCreated) {
    switchOn("gift");
    gConfigure::mainRedDot() = {{"EmailMsg", 1}, {"VipBox", {5, 7}}};
    gConfigure::throneRedDot() = {{"Banquet", 1}};
    // Once the main dots are keyed by name, the throne dots no longer answer for a missing name:
    // the result is null, not the 1 stored there.
    EXPECT_TRUE(getRedDot("Banquet").isNull());
    EXPECT_EQ(getRedDot("VipBox", 2), 7);

    // Only a number changes a dot, so false is ignored while 0 clears it. The position 3 asked for
    // in the next line has no effect on a dot that is a plain number.
    setRedDot("EmailMsg", false);
    EXPECT_EQ(getRedDot("EmailMsg", 3), 1);
    setRedDot("EmailMsg", 0);
    // Writing to a name the server never sent must not create it, or the temple would show a dot
    // nobody announced.
    setRedDot("Clifford", 1);
    EXPECT_EQ(getRedDot("EmailMsg"), 0);
    EXPECT_FALSE(isTempleNeedRedDot_new());
}

TEST_F(Rules, ARepeatedMessageIsRefusedForHalfAnHour) {
    EXPECT_TRUE(repeatCheck(3, "A"));
    // After exactly 1,800 seconds the message is still refused; one second more lets it through.
    box.clock().advance(1800'000);
    EXPECT_FALSE(repeatCheck(3, "A"));
    box.clock().advance(1000);
    // Just the latest message is remembered, so A is accepted again at once when B came between.
    for (const char* message : {"A", "B", "A"}) EXPECT_TRUE(repeatCheck(3, message));
}

TEST_F(Rules, EachWindowHasItsOwnBounds) {
    for (const char* key : {"bandit", "championChina", "desert_gobi", "loulanLandmark", "anniversaryActivity",
                            "drillGroundCrossServiceUnion"})
        switchOn(key);
    // Ten and twenty-two o'clock match the hours the gobi desert has in a fresh store, which is
    // why that rule needs no window written here and can share the table.
    const UnixStamp begin = midnight + 10 * secondsPerHour, end = midnight + 22 * secondsPerHour;
    gConfigure::bandit().iconShowTime = gConfigure::championChina().picShowTime = begin;
    gConfigure::bandit().iconHideTime = gConfigure::championChina().picHideTime = end;
    gConfigure::famousMinister() = gConfigure::selectionActivities() = {begin, end};
    gConfigure::drillGroundCrossServiceUnion().picShowTime = gConfigure::loulanLandmarkShowCfg().iconStartTime = begin;
    gConfigure::drillGroundCrossServiceUnion().picHideTime = gConfigure::loulanLandmarkShowCfg().iconEndTime = end;
    gConfigure::collectLaud() = {begin, end};

    // atBegin and atEnd hold the expected answer at exactly those two seconds. The differences are
    // intended to stay: the bandit window excludes its end, while the new recruits are missing in
    // the first second but still there in the last.
    const struct {
        bool (*isShown)();
        bool atBegin, atEnd;
    } cases[] = {{isShowBandit, true, false},
                 {isShowChampionChina, true, true},
                 {isShowNewRecruit, false, true},
                 {isShowDesertDungeonGobi, true, true},
                 {isShowLoulanLandmark, true, true},
                 {isOpenCollectLaud, true, false},
                 {isShowSelectionActivities, true, true},
                 {isShowDrillGroundCrossServiceUnion, true, true}};
    for (const auto& [isShown, atBegin, atEnd] : cases) {
        // One second outside on either side must be hidden for every rule; only the two edges take
        // their answer from the table.
        for (const auto& [now, expected] :
             {std::pair{begin - 1, false}, {begin, atBegin}, {end, atEnd}, {end + 1, false}}) {
            timeMod::updateTime(now);
            EXPECT_EQ(isShown(), expected) << now - midnight;
        }
    }

    // Here the held time is exclusive: the end plus two hours falls exactly on now and the run
    // counts as over, and one second more reopens it. The navigation check for the same data
    // accepts that equal second, so the two can't be swapped.
    const Stamp2010 now = timelib::getSecondFrom2010();
    gConfigure::wholeRun() = {
        {1, {.startTime = now - secondsPerDay, .endTime = now - 2 * secondsPerHour, .holdTime = 2}}};
    EXPECT_FALSE(isOldWholeRunOpen());
    gConfigure::wholeRun()[1].endTime += 1;
    EXPECT_TRUE(isOldWholeRunOpen());
}

TEST_F(Rules, TheWelfareHallsEntriesKeepTheirOwnBoundsToo) {
    const ServerStamp now = timelib::getCurrentStamp();
    const Stamp2010 now2010 = timelib::serverToServer2010(now);
    auto& chess = gConfigure::chess();
    auto& limit = gConfigure::limitAward().limitTimeActInfo;
    auto& lottery = gConfigure::lotteryInfo();
    // Three entries end at this very second, and they disagree: chess is already gone, while the
    // limited award and the lottery are still shown.
    chess.picShowTime = lottery.showTime = now - 10;
    chess.picHideTime = lottery.hideTime = now;
    limit = {now2010 - 10, now2010};
    EXPECT_FALSE(isShowChess());
    EXPECT_TRUE(isShowLimitAward());
    EXPECT_FALSE(isShowLottery()) << "its switch was never sent";
    switchOn("lotteryOpen");
    EXPECT_TRUE(isShowLottery());

    EXPECT_FALSE(isShowFestival());
    // The first festival has just ended, since its end is exclusive. The second would still be
    // running but is not looked at.
    gConfigure::festival() = {{.showTime = now - 10, .hideTime = now}, {.showTime = now - 10, .hideTime = now + 10}};
    EXPECT_FALSE(isShowFestival()) << "only the first festival counts";

    chess.picHideTime = now + 1;
    limit.icoEndTime -= 1;
    EXPECT_TRUE(isShowChess());
    EXPECT_FALSE(isShowLimitAward());

    // Clearing the switches takes the lottery away, and chess, award and festival are past their
    // ends, so the hall has nothing left to show. One switch for the wheel is then enough to bring
    // it back.
    gConfigure::activityKg().clear();
    chess.picHideTime = now;
    EXPECT_FALSE(isShowWelfare());
    switchOn("prizeWheel");
    EXPECT_TRUE(isShowWelfare());
}

TEST_F(Rules, TheDesertShowsForAnyOfItsPartsAndThePiratesByTheirStage) {
    timeMod::updateTime(midnight + 12 * secondsPerHour);
    auto& desert = gConfigure::desert_dungeon();
    // With the gobi part absent the desert is still shown, carried by the boss part; removing that
    // one as well hides it, even though both switches stay on.
    desert.gobiData.reset();
    for (const char* key : {"desert_gobi", "desert_boss_localS"}) switchOn(key);
    EXPECT_TRUE(isShowDesertDungeon());
    EXPECT_FALSE(isShowDesertDungeonGobi()) << "the server sent no gobi part";
    desert.bossData.reset();
    EXPECT_FALSE(isShowDesertDungeon());
    switchOn("desert_arab");
    EXPECT_TRUE(isShowDesertDungeon());
    // dailyEndOn is in minutes of the day: 660 is 11:00, an hour before the noon set above, so the
    // last remaining part is over for today.
    desert.arabData->dailyEndOn = 11 * 60;
    EXPECT_FALSE(isShowDesertDungeon());

    const ServerStamp now = timelib::getCurrentStamp();
    // A window of a single second, which works only because both of its ends are inclusive.
    gConfigure::pirate() = {.gameBegin = now, .gameEnd = now};
    EXPECT_FALSE(isShowPiratePVE()) << "its switch was never sent";
    switchOn("instancePirateOpen");
    for (const auto& [stage, isFight, isDuel] :
         {std::tuple{0, true, false}, {2, true, false}, {3, false, true}, {4, false, true}, {5, false, false}}) {
        gConfigure::pirate().currentState = stage;
        EXPECT_EQ(isShowPiratePVE(), isFight) << stage;
        EXPECT_EQ(isShowPiratePVP(), isDuel) << stage;
    }
    // The stage alone is not enough: stage 1 no longer shows the fight once the window has closed
    // a second ago.
    gConfigure::pirate().gameEnd = now - 1;
    gConfigure::pirate().currentState = 1;
    EXPECT_FALSE(isShowPiratePVE());

    // The end is inclusive here. The talent switch keeps the run open even after that window has
    // passed.
    gConfigure::newWholeRun() = {now - 10, now};
    EXPECT_TRUE(isNewWholeRunOpen());
    gConfigure::newWholeRun().endTime -= 1;
    EXPECT_FALSE(isNewWholeRunOpen());
    switchOn("wholeRun_talent");
    EXPECT_TRUE(isNewWholeRunOpen());
}

TEST_F(Rules, TheContestRunsUntilMidnightExceptOnItsLastDay) {
    switchOn("championChina");
    const UnixStamp end = midnight + 2 * secondsPerDay + 22 * secondsPerHour;
    // The third value supplies the daily start as its offset into the day, 600 seconds. The end is
    // that of the whole day, 86,400, until the last day, when the contest's own end cuts it to 22
    // hours, 79,200.
    gConfigure::championChina() = {{midnight, end, midnight + 600, end}};
    timeMod::updateTime(midnight + 1);
    EXPECT_EQ(getWorldInstanceTime(gEnum::Instance::CHAMPION_CHINA),
              (InstanceTime{.dailyStart = 600, .dailyEnd = secondsPerDay}));
    timeMod::updateTime(end - 1);
    EXPECT_EQ(getChampionChinaTime().dailyEnd, 22 * secondsPerHour);
    // A kind that has no rule yields no value at all, which callers can tell apart from hours of
    // zero.
    EXPECT_FALSE(getWorldInstanceTime(gEnum::Instance{7}));
}

TEST_F(Rules, AfterHoursThePiratesCountDownToTomorrow) {
    // It is 23:00 and the hours run from 20 to 22, so the next start is tomorrow: one hour to
    // midnight plus 20 makes 21 hours.
    rt->netTotalSeconds = 5000 * secondsPerDay + 23 * secondsPerHour;
    gConfigure::pirate() = {
        .beginTime = timelib::getCurrentStamp() + 5, .startHour = 20, .endHour = 22, .currentState = 2};
    EXPECT_EQ(getPirateStateTime().seconds, 21 * secondsPerHour);
    EXPECT_EQ(getPirateStateTime().text, "活动即将开启");
    EXPECT_TRUE(getPirateState().isOpen);
    EXPECT_EQ(getPirateState().state, "pve_boss");

    auto& pirate = gConfigure::pirate();
    pirate.currentState = 4;
    pirate.endTime = timelib::getCurrentStamp() + 100;
    EXPECT_EQ(getPirateStateTime().seconds, 100);
    EXPECT_EQ(getPirateStateTime().text, "领奖进行中...");
    // The two functions count to different moments. With the beginning still 5 seconds ahead,
    // getPirateState counts to that, while getPirateStateTime already counts the 100 seconds to
    // the end.
    EXPECT_EQ(getPirateState().cdTime, 5) << "it counts down to its beginning first";
    pirate.beginTime = pirate.endTime - 200;
    EXPECT_EQ(getPirateState().cdTime, 100);
    // The end now lies one second back. The event closes and loses its countdown, but its state is
    // still "award", because that name follows currentState and not the clock.
    pirate.endTime -= 101;
    EXPECT_FALSE(getPirateState().isOpen) << "after its end";
    EXPECT_FALSE(getPirateState().cdTime);
    EXPECT_EQ(getPirateState().state, "award");
}

TEST_F(Rules, AnInstanceGivesItsHoursOnlyWhileItIsOn) {
    using gEnum::Instance;
    const UnixStamp noon = midnight + 12 * secondsPerHour;
    // The cross battle's hours are measured from the day of this server stamp, whereas the bandits
    // and the landmark use the noon set through timeMod.
    const ServerStamp today = timelib::getCurrentStampZero();
    timeMod::updateTime(noon);
    gConfigure::bandit() = {.iconHideTime = noon + 1, .dailyStartTime = noon, .dailyEndTime = noon + 60};
    auto& landmark = gConfigure::loulanLandmarkShowCfg();
    landmark.iconEndTime = noon;
    // Noon falls outside the first floor window and inside the other two, as both bounds are
    // inclusive. The earlier of them wins, giving 43,140 to 43,200.
    landmark.floorTimeCfg = {{midnight, noon - 1}, {noon - 60, noon}, {noon, noon + 60}};
    gConfigure::crossBattle().activity = {
        .activityState = 0, .awardEndDate = ServerStamp(9), .startHour = today + 100, .endHour = today + 200};
    // The award end is taken from the last round, hence 8 and not 7. The hours 10 and 22 are
    // handed on as they stand, not turned into seconds.
    gConfigure::unionAcmeWar().activity = {.activityState = 1,
                                           .joinStartTime = 5,
                                           .roundList = {{.awardEndTime = 7}, {.awardEndTime = 8}},
                                           .startHour = 10,
                                           .endHour = 22};

    const struct {
        Instance kind;
        const char* switchKey;
        // While off, the first three kinds give no times at all, but the two battles give zeros
        // for the first two fields.
        InstanceTime off, on;
    } cases[] = {{banditInstance, "bandit", {}, {{}, {}, 43200, 43260}},
                 {Instance::LOULAN_LANDMARK, "loulanLandmark", {}, {{}, {}, 43140, 43200}},
                 {Instance::DESERT_DUNGEON_GOBI, "desert_gobi", {}, {{}, {}, 36000, 79200}},
                 {Instance::CROSS_BATTLE, "crossBattle", {0, 0}, {0, 9, 100, 200}},
                 {Instance::UNION_ACMEWAR, "unionAcmeWar", {0, 0}, {5, 8, 10, 22}}};
    for (const auto& [kind, switchKey, off, on] : cases) {
        SCOPED_TRACE(switchKey);
        EXPECT_EQ(isShowWorldInstance(kind), false);
        EXPECT_EQ(getWorldInstanceTime(kind), off);
        switchOn(switchKey);
        EXPECT_EQ(isShowWorldInstance(kind), true);
        EXPECT_EQ(getWorldInstanceTime(kind), on);
    }
}

TEST_F(Rules, FourBooksMakeAStar) {
    // Each book's count equals its index, so a sum tells which books were added: star 2 covers 1
    // to 4, giving 10, and star 3 covers 5 to 8, giving 26. Star 1 has no books, hence the zeros
    // below.
    for (const auto& [itemId, index] : gSetting::bookIds()) gConfigure::treasure()[itemId].number = index;
    // Slot 0 belongs to star 2, and the stored figure is in hundredths: 150 becomes an effect of
    // 1.5.
    gConfigure::mentalHall().tBooks[0] = 150;
    EXPECT_EQ(getBookNumWithStar(2), 1 + 2 + 3 + 4);
    EXPECT_EQ(getBookNumWithStar(3), 5 + 6 + 7 + 8);
    EXPECT_GT(getBookStarBaseAtt(3), getBookStarBaseAtt(2));
    EXPECT_EQ(getBookStarBaseAtt(1), 0);
    EXPECT_EQ(booksUpgradeEffect(2), 1.5);
    EXPECT_EQ(booksUpgradeEffect(1), 0);
}

TEST_F(Rules, TheBindingButtonHidesOnceNothingIsLeftToClaim) {
    using enum gConfigure::AccountAward;
    // An account with a third-platform id is judged by the third reward alone, so the unfinished
    // first two don't keep its button. For an official account an unfinished real-name reward
    // does, unless registration is switched off; a missing switch counts as offered.
    // isDisplayBindBtn at 0 hides the button in either case.
    const struct {
        bool isOfficial;
        gConfigure::AwardPackageState states;
        std::optional<int> certificationOpen;
        int isDisplayBindBtn;
        bool isHidden;
    } cases[] = {
        {false, {claimed, claimed, claimable}, 1, 1, false}, {false, {claimed, claimed, claimable}, 1, 0, true},
        {false, {notDone, notDone, claimed}, 1, 1, true},    {true, {claimed, claimed, claimed}, 1, 1, true},
        {true, {claimed, notDone, claimed}, {}, 1, false},   {true, {claimed, notDone, claimed}, 0, 1, true},
        {true, {notDone, claimed, claimed}, 0, 0, true}};
    const accountModel::Account before = accountModel::account();  // it outlives the test
    for (const auto& [isOfficial, states, certificationOpen, isDisplayBindBtn, isHidden] : cases) {
        accountModel::account().thirdPlatformUid = isOfficial ? std::nullopt : std::optional<std::string>("channel-1");
        gConfigure::awardPackageState() = states;
        gConfigure::activityKg().clear();
        if (certificationOpen) gConfigure::activityKg()["certificationOpen"] = *certificationOpen;
        gConfigure::activityKg()["isDisplayBindBtn"] = isDisplayBindBtn;
        EXPECT_EQ(isHideBindBtn(), isHidden) << isOfficial << " " << isDisplayBindBtn;
    }
    accountModel::account() = before;

    // The last case left certificationOpen at 0, so at first only the binding reward counts, with
    // 2. The real-name reward adds 3 once registration is on, and the third reward weighs 1.
    gConfigure::awardPackageState() = {claimable, claimable, claimed};
    EXPECT_EQ(isDisPlayRedPoint(), 2) << "the real-name reward counts only while registration is offered";
    switchOn("certificationOpen");
    EXPECT_EQ(isDisPlayRedPoint(), 5);
    gConfigure::awardPackageState() = {claimed, claimed, claimable};
    EXPECT_EQ(isDisPlayRedPoint(), 1);
}

TEST_F(Rules, TheBindingViewOpensOnceAndNotDuringTheTutorial) {
    gConfigure::activityKg()["bindTipsSwitch"] = 3;
    gConfigure::awardPackageState().realNameAward = gConfigure::AccountAward::notDone;
    gConfigure::isFirstToMainScene() = true;
    // The refusal during the tutorial must not use up the single showing: once the guide is 0 the
    // view still opens, and only then is it spent.
    gConfigure::tGuide() = {{"guideIndex", 5}};
    EXPECT_FALSE(isAutoShowBindView());
    gConfigure::tGuide() = 0;
    EXPECT_TRUE(isAutoShowBindView());
    EXPECT_FALSE(isAutoShowBindView());
}

TEST_F(Rules, LongPlayHalvesAndThenEndsTheIncome) {
    // Three hours is 180 minutes, and the lower rate starts on that minute, as the zero does at
    // 300. Half of 101 is rounded down to 50. State 4 is not limited at all.
    for (const auto& [state, minutes, income] :
         {std::tuple{2, 179, 101}, {2, 180, 50}, {2, 299, 50}, {2, 300, 0}, {4, 300, 101}}) {
        gConfigure::mainAuthentic() = {state, minutes * secondsPerMinute};
        EXPECT_EQ(getTeenEffect(101), income) << minutes;
    }
}

TEST_F(Rules, RandomNamesAreWholeCharacters) {
    // Names are drawn at random, so one draw could miss a bad cut; many draws make it likely to
    // show.
    for (int draw = 0; draw < 200; ++draw) {
        const std::string name = ranNameMod::getName("宝箱");
        EXPECT_TRUE(name.starts_with("宝箱") && (name.size() == 9 || name.size() == 12)) << name;
        // Each of these characters takes three bytes in UTF-8. A byte of 0xE0 or more begins a
        // character, so this fails if the name were picked from the middle of one, where bytes run
        // from 0x80 to 0xBF.
        EXPECT_GE(static_cast<unsigned char>(name[6]), 0xE0);
        EXPECT_EQ(ranNameMod::getRandomRoleName().substr(6, 3), "的");
        const std::size_t anyName = ranNameMod::getName().size(), givenOnly = ranNameMod::getName("").size();
        EXPECT_TRUE(anyName % 3 == 0 && anyName >= 6 && anyName <= 12) << anyName;
        EXPECT_TRUE(givenOnly == 3 || givenOnly == 6) << givenOnly;
    }
}

}
