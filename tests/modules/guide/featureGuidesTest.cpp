/*
 * Plays the guides that follow the tutorial, partly by tapping where the finger points and partly
 * by calling the step functions directly. Each guide keeps its state as a number in the guide
 * record, which noviceWith fills in before the start and lastSaved reads back from what was saved;
 * -1 stands for a guide that is over. The tests therefore check both what the screen shows, a
 * dialogue or a guide mask, and the state left behind. Saving takes a moment, so a wait usually
 * comes before the saved record is read.
 */
#include "modules/guide/featureGuides.hpp"

#include <gmock/gmock.h>

#include "engine/display/inspect.hpp"

#include "launch/rt.hpp"
#include "modules/guide/record.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "novice.hpp"
#include "store/beauty.hpp"
#include "store/harem.hpp"
#include "store/prince.hpp"
#include "store/progress.hpp"
#include "store/role.hpp"
#include "support/awards.hpp"
#include "support/cityDoors.hpp"
#include "support/devices.hpp"

namespace {

using namespace guideMod;

// The picture behind the dialogue; the tests take it as the sign that a dialogue is open.
constexpr auto dialogue = "kit/paper";

// A player past the tutorial whose nation-level guide is already over, so that it cannot step in
// front of the feature guide under test.
Client graduate() { return noviceWith({{"guideIndex", lastStep}, {"nationLv", -1}, {"lookfor", 0}}); }

// Demands an open dialogue first. Without that, the loop would end at once where no dialogue had
// appeared, and the test would pass without having read one.
void readDialogue(Client& game) {
    game.expect(dialogue);
    followGuideUntil(game, [&] { return !game.sees(dialogue); });
    game.wait(100);
}

}

// A new player whom the tutorial leads to the nation level, and who does only what he is shown, is paid what its daily
// reward and its task show, at once: his purse holds it and the task raises the level. Both stay paid, and the level
// raised, after a new login, and the next day's reward is his to claim once more.
TEST(FeatureGuides, TheNationLevelsDailyRewardAndTaskPayAtOnceAndForGood) {
    constexpr auto levelOne = "国家等级 1", levelTwo = "国家等级 2";
    Client game = Client::inMainCity({.player = login::PlayerKind::newPlayer});
    followGuideUntil(game, [&] { return game.isIn(Scene::SCENE_MAIN_TASK); });
    game.expect(levelOne);
    // Read after the tutorial has reached the task screen and before anything is claimed there, so
    // the difference holds only the two payments.
    const Count goldBefore = roleRtUtils::getGoldNum();
    // The bound of 400 steps lets a guide that is stuck fail at the checks below instead of
    // running forever.
    for (int step = 0; step < 400 && !gConfigure::tGuide()["isFinishTask"].boolean(); ++step) {
        if (game.sees(congratulation)) dismissRewards(game);
        followGuide(game);
    }
    dismissRewards(game);
    // One request each: following the guide must not claim the reward or the task twice.
    EXPECT_EQ(game.server().sent("NationLevel.GetDaily").size(), 1u);
    EXPECT_EQ(game.server().sent("NationLevel.FinishTask").size(), 1u);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 50 + 200) << "the reward of level 1 and the task's";
    // The purse on the screen is compared with the server's, since a client that merely added the
    // sum itself would pass the check above.
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldHeldByServer(game));
    game.expect(levelTwo);
    EXPECT_FALSE(game.sees(levelOne));
    EXPECT_FALSE(game.sees("领  取"));
    EXPECT_FALSE(game.sees("完  成"));

    // A new login reads the state afresh, so level two and the missing buttons cannot come from
    // what the client still remembered.
    game.backToLogin();
    game.logIn(login::PlayerKind::newPlayer);
    game.open(Scene::SCENE_MAIN_TASK);
    game.expect(levelTwo);
    EXPECT_FALSE(game.sees("领  取"));
    EXPECT_FALSE(game.sees("完  成"));

    game.backToLogin();
    // The clock moves on by a whole day, in milliseconds, while he is logged out, so the login
    // that follows falls on the next day.
    game.clock().advance(24 * 3600 * 1000LL);
    game.logIn(login::PlayerKind::newPlayer);
    game.open(Scene::SCENE_MAIN_TASK);
    const Count goldOfTheDay = roleRtUtils::getGoldNum();
    game.tap("领  取");
    dismissRewards(game);
    // Level 1 paid 50 and level 2 pays 2 * 50 = 100. The task is not offered again, so nothing
    // else adds to it.
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldOfTheDay + 2 * 50) << "the reward grows with the level";
    EXPECT_FALSE(game.sees("领  取"));
    EXPECT_FALSE(game.sees("完  成"));
}

// What he has not done pays nothing, and a refusal leaves the button as it was.
TEST(FeatureGuides, ANationTaskNotDoneIsRefusedAndPaysNothing) {
    // The task is open but its condition is not met, as no campaign has been set for this player.
    Client game = noviceWith({{"guideIndex", lastStep}, {"nationLv", -1}, {"isFinishTask", false}});
    game.open(Scene::SCENE_MAIN_TASK);
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap("完  成");
    game.expect("请先出征平定边关");
    game.tap("确");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore);
    EXPECT_TRUE(game.sees("完  成"));
    EXPECT_TRUE(game.sees("国家等级 1"));
}

TEST(FeatureGuides, TheNationLevelEndsInTheTaskScreenThatTheCityKeepsOpenAndNeverLeadsIntoAShutDoor) {
    // Puts the campaign on the server into a state in which the task counts as done. Without it
    // the server would refuse, as in the test before, and the loop below would run through all its
    // steps.
    const auto borderTaken = [](TestServer& server) {
        server.world().players["newPlayer"].set("campaign", {{"fightmap", 1}, {"currentfight", 2}, {"stronghold", 1}});
    };
    Client game =
        noviceWith({{"guideIndex", lastStep}, {"isGetDaily", false}, {"isFinishTask", false}}, {}, borderTaken);
    for (int step = 0; step < 400 && !gConfigure::tGuide()["isFinishTask"].boolean(); ++step) {
        if (game.sees(congratulation)) dismissRewards(game);
        followGuide(game);
    }
    dismissRewards(game);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_TASK));
    EXPECT_EQ(lastSaved(game)["nationLv"], -1);

    // Back in the city no guide may start by itself: no dialogue, no mask and no entry to the
    // seven days.
    game.open(Scene::SCENE_MAIN_CITY);
    game.wait(500);
    EXPECT_FALSE(game.sees(dialogue));
    EXPECT_FALSE(topGuideMask());
    EXPECT_FALSE(game.sees("guide/seven_days"));
    openDoor(game, "内务", "主线任务");
    EXPECT_TRUE(game.waitUntil([&] { return game.isIn(Scene::SCENE_MAIN_TASK); }));
    EXPECT_TRUE(game.sees("国家任务"));

    // Opening the seven-day screen directly must not wake its guide either.
    game.open(Scene::SCENE_SEVENDAYACTIVITY);
    game.wait(500);
    EXPECT_FALSE(game.sees(dialogue));
    EXPECT_FALSE(game.sees("guide/tomorrow"));
}

/// The entry that a guide of the city points at stands over the shaded city alone: its doors, their shelf and the
/// gates give way, on the usual phone and on a tall one whose home bar lifts the gates.
TEST(FeatureGuides, TheCitysGuideEntriesStandOverNothingOfTheCity) {
    const struct {
        const char* entry;
        Json record;
        // How many guided taps it takes until the finger points at the entry.
        int taps;
    } entries[] = {{"guide/tasks", {{"guideIndex", lastStep}}, 0}, {"guide/campaign", {{"guideIndex", 10}}, 1}};
    for (const int height : {1334, 1624}) {
        for (const auto& [entry, record, taps] : entries) {
            SCOPED_TRACE(testing::Message() << height << " " << entry);
            Client game = noviceWith(record, phoneOfHeight(height));
            for (int tap = 0; tap < taps; ++tap) followGuide(game);
            const Rect place = game.locate(entry);
            // Goes through everything on display and picks the parts of the city by a piece of
            // their text. A part that is hidden altogether yields no sight and so passes as well.
            for (const display::Sight& sight : display::sights()) {
                for (const char* part : {"btn_hanlin", "btn_leave", "kit/panel", "活动商店", "征收"}) {
                    if (sight.text.find(part) == std::string::npos) continue;
                    EXPECT_FALSE(place.overlaps(sight.bounds)) << part;
                }
            }
        }
    }
}

TEST(FeatureGuides, TheSevenDaysArmTheWardrobe) {
    Client game = noviceWith({{"guideIndex", lastStep}, {"nationLv", -1}, {"sevenDay", 1}});
    // With the rule off the step declines but does not count as done, so it can still start once
    // the switch is on.
    game.setSwitch("newSkinRule", 0);
    EXPECT_FALSE(stepExchangeSkin());
    game.setSwitch("newSkinRule", 1);
    EXPECT_TRUE(stepExchangeSkin());
    game.expect("尚衣局已经落成");
    readDialogue(game);
    followGuide(game);
    EXPECT_FALSE(topGuideMask());
}

TEST(FeatureGuides, EachIntroductionShowsOnceAndAnyTouchEndsItsHint) {
    Client game = graduate();
    // An unnamed prince makes the training guide apply; a name would count as knowing the feature,
    // as the next test shows.
    gConfigure::prince().study[1].name = "";
    for (const auto guide : {stepLookFor, stepHaremBeauty, stepChuxiuCulture, stepPrinceTrain}) {
        // With this switch on the guide stays silent without using up its one showing, which is
        // why the same guide still appears after the switch is turned off.
        game.setSwitch("newTerritory", 1);
        guide();
        EXPECT_FALSE(game.sees(dialogue));

        game.setSwitch("newTerritory", 0);
        guide();
        readDialogue(game);
        EXPECT_TRUE(topGuideMask());
        // A point at the left edge, to show that the hint goes away without its target being hit.
        game.tap(Point{5, 300});
        EXPECT_FALSE(topGuideMask());
        guide();
        EXPECT_FALSE(game.sees(dialogue));
    }
}

TEST(FeatureGuides, APlayerWhoKnowsAFeatureIsNeverIntroducedToIt) {
    // Each value is a trace of having used a feature already: counters, a prince with a name, a
    // consort whose rite value is 101.
    Client game = graduate();
    gConfigure::achieveJudgeValue().funTimes = 1;
    gConfigure::achieveJudgeValue().historyBeautyShows = 1;
    gConfigure::prince().study[1].name = "承乾";
    gConfigure::beauty()[1].riteValue = 101;
    for (const auto guide : {stepHaremBeauty, stepChuxiuCulture, stepPrinceTrain, stepHaremOffical}) guide();
    // Called apart from the others because it can also be given a list of candidates.
    stepChuxiuChoice();
    game.wait(100);

    EXPECT_FALSE(game.sees(dialogue));
    for (const auto field : {"haremBeauty", "chuxiu_culture", "chuxiu_choice", "princeTrain", "harem_offical"}) {
        // The guides are saved as over although nothing was shown.
        EXPECT_EQ(lastSaved(game)[field], -1) << field;
    }
}

TEST(FeatureGuides, TheSelectionPointsAtTheFirstCandidateWorthChoosing) {
    const struct {
        const char* candidates;
        // The expected cards stand 230 apart across, at 145, 375 and 605, and 360 apart down, at
        // 410 and 770. Two candidates lead to the second card here, a single one to the first.
        Point card;
    } cases[] = {
        {"[[2,1],[2,3]]", {375, 410}}, {"[[2]]", {145, 410}}, {"[[2],[2],[2],[2],[2],[2],[2],[1]]", {605, 770}}};
    Client game = graduate();
    for (const auto& [candidates, card] : cases) {
        // Set back before each row, so that every list meets the guide in the same state.
        writeState("chuxiu_choice", 1);
        stepChuxiuChoice(*Json::parse(candidates));
        // The cards move down by EX_T(), so the expected point has to move with them.
        EXPECT_EQ(topGuideMask()->target(), (card + Point{0, EX_T()})) << candidates;
    }
}

TEST(FeatureGuides, TheRitesGuideTellsOnceAndThenHintsTwice) {
    Client game = graduate();
    stepHaremOffical();
    readDialogue(game);
    for (const bool hints : {true, true, false, false}) {
        // Removes the mask of the round before; otherwise a leftover one would pass for a new hint
        // in the rounds that expect none.
        cleanGuideLayer();
        stepHaremOffical();
        EXPECT_EQ(bool(topGuideMask()), hints);
    }
    game.wait(100);
    // The state ends at 5 once both hints are spent, not at -1, which the next test expects after
    // a consort has studied.
    EXPECT_EQ(lastSaved(game)["harem_offical"], 5);
}

TEST(FeatureGuides, TheRitesGuideEndsAsSoonAsAConsortHasStudied) {
    Client game = graduate();
    stepHaremOffical();
    readDialogue(game);
    cleanGuideLayer();
    // The study happens between the dialogue and the first hint, so both hints are dropped and the
    // guide is closed at once.
    gConfigure::beauty()[1].riteValue = 101;
    stepHaremOffical();
    EXPECT_FALSE(topGuideMask());
    game.wait(100);
    EXPECT_EQ(lastSaved(game)["harem_offical"], -1);
}

TEST(FeatureGuides, TheNationLevelWaitsForTheTutorialAndPassesOverAnEstablishedEmpire) {
    Client game = noviceWith({{"guideIndex", 13}});
    cleanGuideLayer();
    EXPECT_FALSE(stepNationLv());
    // While the tutorial is running the guide declines and leaves no state, so it can still start
    // afterwards.
    EXPECT_FALSE(readState("nationLv"));

    updateProgress(lastStep);
    // An empire already at level 2 needs no introduction: the guide is saved as over without a
    // dialogue, and the state of the seven days is set to 0 all the same.
    gConfigure::nationLevel() = 2;
    EXPECT_FALSE(stepNationLv());
    EXPECT_FALSE(game.sees(dialogue));
    game.wait(100);
    EXPECT_EQ(lastSaved(game)["nationLv"], -1);
    EXPECT_EQ(readState("sevenDay"), 0);
}

TEST(FeatureGuides, TheSceneChangeVideoIsNotedOnceAndOnlyByItsOwnVersion) {
    Client game = noviceWith({{"guideIndex", 0}, {"nationLv", -1}});
    // Clears the requests of the login, so the count below holds only what this guide sends.
    game.server().forgetSent();
    stepPrinceIntegration();
    EXPECT_FALSE(record()->has("isOpenedPrinceIntegrationGuide"));

    // Only with this version does the step note anything. The second call finds the note in the
    // record and sends nothing more.
    rt->updateFields.version = "5.8";
    stepPrinceIntegration();
    stepPrinceIntegration();
    game.wait(100);
    EXPECT_EQ(game.server().sent("Old.NoviceGuide").size(), 1);
    EXPECT_EQ(lastSaved(game)["isOpenedPrinceIntegrationGuide"], true);
}

TEST(FeatureGuides, TheSelectionPalaceIsFollowedByTappingOnlyWhereTheFingerPoints) {
    Client game = graduate();
    gConfigure::haremFun().openPalace = 1;
    game.open(Scene::SCENE_CHUXIU);
    readDialogue(game);
    followGuide(game);
    EXPECT_TRUE(game.sees("宫女已赐予娘娘"));

    // Leaving and entering again starts the guide of the choice, which follows the one for the
    // palace.
    game.open(Scene::SCENE_MAIN_CITY);
    game.open(Scene::SCENE_CHUXIU);
    game.wait(100);
    followGuide(game);
    ASSERT_TRUE(topGuideMask());
    // The third card of the upper row, moved down by EX_T().
    EXPECT_EQ(topGuideMask()->target(), (Point{605, 410 + EX_T()}));
    followGuide(game);
    readDialogue(game);
    followGuide(game);
    EXPECT_TRUE(game.sees("新选的秀女正在学习宫中礼仪"));
    EXPECT_FALSE(topGuideMask());
    EXPECT_EQ(lastSaved(game)["chuxiu_choice"], 3);
}

TEST(FeatureGuides, TheRitesScreenCarriesItsGuideFromTheFirstControlToTheSecond) {
    Client game = graduate();
    game.open(Scene::SCENE_HAREM_BEAUTY);
    readDialogue(game);
    followGuide(game);
    ASSERT_TRUE(topGuideMask());
    // After the first control has been followed, the finger must already point at the second,
    // whose place is reckoned from screenMH().
    EXPECT_EQ(topGuideMask()->target(), (Point{560, screenMH() + 380}));
    followGuide(game);
    EXPECT_TRUE(game.sees("娘娘正在研习礼仪"));
    EXPECT_EQ(lastSaved(game)["harem_offical"], 2);
}

/// The stand-in's record of one who has just arrived: he has turned in no nation task and claimed no daily reward,
/// so the task screen offers both, as the nation-level guide expects.
TEST(FeatureGuides, ANewcomerHasClaimedNoNationTaskOrDailyReward) {
    Client game = Client::inMainCity({.player = login::PlayerKind::newPlayer});
    EXPECT_EQ(gConfigure::tGuide()["guideIndex"], 1) << "his tutorial begins";
    // The fallback of true makes a field missing from the record fail the check, where a plain
    // reading could pass it off as not claimed.
    EXPECT_FALSE(gConfigure::tGuide()["isGetDaily"].boolean(true));
    EXPECT_FALSE(gConfigure::tGuide()["isFinishTask"].boolean(true));
    game.open(Scene::SCENE_MAIN_TASK);
    EXPECT_TRUE(game.waitUntil([&] { return game.sees("领  取"); }));
    EXPECT_TRUE(game.sees("完  成"));
    EXPECT_FALSE(game.sees("stamp/done"));
}
