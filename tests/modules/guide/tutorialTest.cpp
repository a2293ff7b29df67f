/*
 * Plays the tutorial through a simulated client and checks where the finger points, which steps
 * are saved and what happens when the server refuses, stalls or vanishes. Most tests log in with a
 * chosen tutorial record, let the guide be followed to a step, then arm the server for the next
 * request and go on. The step in the client and the step last saved are compared separately,
 * because the client runs ahead between save points. The later tests drive the record and the mask
 * directly, without walking through the screens. Coordinates grow to the right and downwards, and
 * waits are in milliseconds of the client's time.
 */
#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "modules/guide/record.hpp"
#include "modules/guide/stage.hpp"
#include "modules/guide/steps.hpp"
#include "modules/minister/ministerMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/netParams.hpp"
#include "novice.hpp"
#include "store/progress.hpp"
#include "store/strength.hpp"
#include "support/devices.hpp"

namespace {

using namespace guideMod;
using testing::ElementsAre;

constexpr auto scolding = "圣上乖，请跟着指引走!";

// Reads the requests in the order they were sent, so a save counts here even if its reply was
// refused or lost. What the server really kept has to be read from its player instead.
std::vector<int> savedSteps(Client& game) {
    std::vector<int> steps;
    for (const Json& save : game.server().sent("Old.NoviceGuide"))
        steps.push_back(save["State"]["guideIndex"].integer());
    return steps;
}

// The long wait covers a request that has to time out before its box appears; a box that is
// already there can be tapped without it.
void dismissError(Client& game) {
    game.expect("确", 15'000);
    game.tap("确");
}

}

TEST(Tutorial, TheFingerLeadsFromTheOpeningScrollToTheWonFight) {
    for (const Device& device : {Device{}, Device{.pixelWidth = 750, .pixelHeight = 1624}}) {
        Client game = Client::inMainCity({.player = login::PlayerKind::newPlayer, .device = device});
        followGuideTo(game, lastStep);
        // The save points of an undisturbed run. Steps such as 8, 13 and 15 are passed without a
        // save, and 20 is sent three times. The loss test further down holds the same list, so a
        // change of save points has to be made in both.
        EXPECT_THAT(savedSteps(game), ElementsAre(2, 3, 6, 7, 9, 14, 16, 17, 20, 20, 20, 22));
        EXPECT_EQ(ministerMod::getMinisterData(4)->lv, 4);

        followGuideUntil(game, [&] { return game.isIn(Scene::SCENE_MAIN_CITY); });
        EXPECT_EQ(gConfigure::map().currentfight, 3);
    }
}

TEST(Tutorial, TheLightAroundACornerButtonStaysWholeOnTheScreen) {
    // Both records are save points that log in to a screen with the return button in its corner,
    // so no walking is needed first.
    for (const int step : {14, 20}) {
        SCOPED_TRACE(step);
        Client game = noviceWith({{"guideIndex", step}});
        game.expect("btn_return");
        // What the screen cuts off is not seen: a whole ring is as tall as it is wide.
        const Rect light = game.locate("tap_light");
        EXPECT_EQ(light.width, light.height);
        EXPECT_TRUE(light.contains(game.locate("btn_return").center()));
    }
}

TEST(Tutorial, TheVowAndItsAnswerLeaveTheMinistersRowsInSight) {
    for (const int height : {1334, 1624}) {
        SCOPED_TRACE(height);
        Client game = noviceWith({{"guideIndex", 17}}, phoneOfHeight(height));
        followGuideUntil(game, [&] { return game.sees("kit/paper") && game.sees("军事"); });
        // Every line told over the hall, up to the vow and its answer, leaves each row whole, from its name to its
        // figure at the right.
        for (int line = 1;; ++line) {
            SCOPED_TRACE(line);
            // The paper's place goes in first and stays at the front, since the loop below
            // measures against it. An avatar counts as a cover only if it reaches below the
            // paper's top edge; the others belong to the hall and are left out.
            std::vector<Rect> over = game.placesOf("kit/paper");
            for (const Rect& place : game.placesOf("avatar/"))
                if (place.bottom() > over.front().top()) over.push_back(place);
            for (const char* row : {"商业", "农业", "政治", "军事"}) {
                const Rect name = game.locate(row);
                // The row is taken to have the same margin on both sides. On a screen 640 wide, a
                // name starting at 40 gives a row 560 wide, from 40 to 600.
                const Rect whole{name.left(), name.top(), screenW() - 2 * name.left(), name.height};
                for (const Rect& cover : over) EXPECT_FALSE(cover.overlaps(whole)) << row;
            }
            // Three lines are the most allowed. If the answer button has not come by then, the
            // loop still ends and the check after it reports the failure.
            if (game.sees("前往战斗") || line == 3) break;
            followGuide(game);
        }
        EXPECT_TRUE(game.sees("前往战斗"));
    }
}

TEST(Tutorial, TheLightAroundTheLevyDoorPassesClearOfItsCaption) {
    Client game = noviceWith({{"guideIndex", 7}});
    game.tap({screenMW(), screenMH()});
    game.expect("tap_light");
    // The ring crosses no letter of the door's caption: every letter lies inside its inner edge.
    const Rect light = game.locate("tap_light");
    const Rect door = game.locate("throne_room_1/diligence");
    EXPECT_TRUE(light.contains(door.center()));
    // The ring's inner edge is taken at 0.82 of its radius: a light 200 wide has a radius of 100
    // and leaves 82 clear inside.
    const double innerRadius = light.width / 2 * 0.82;
    // The lower right corner of the caption, measured as a share of the door's picture. For a door
    // 100 wide and 200 high it lies 23 right of the centre and 98 below it, just above the lower
    // edge. The numbers depend on the picture and must be measured again if it changes.
    const Point corner{door.center().x + door.width * 0.23, door.center().y + door.height * 0.49};
    EXPECT_LT(corner.distanceTo(light.center()), innerRadius) << light.width << " against " << door.width;
}

// Step 15 is no save point, so the last record the server has is that of 14, and the new login
// starts there. The unknown key has to survive being loaded, kept and sent back, which the save at
// 16 shows.
TEST(Tutorial, QuittingAtStep15ResumesAt14WithTheKeysThatTheClientDoesNotKnow) {
    Client game = noviceWith({{"guideIndex", 9}, {"fromAnotherVersion", "kept"}});
    followGuideTo(game, 15);
    game.relaunch();
    game.logIn(login::PlayerKind::newPlayer);

    EXPECT_EQ(getGuideStep(), 14);
    followGuideTo(game, 16);
    EXPECT_EQ(lastSaved(game)["fromAnotherVersion"], "kept");
}

TEST(Tutorial, TheSkipButtonsLeadOnWithoutLosingASavePoint) {
    Client game = Client::inMainCity({.player = login::PlayerKind::newPlayer});
    game.tap("button/skip");
    game.expect("guide/crown", 300);
    EXPECT_FALSE(game.sees("moji_guide"));
    followGuideTo(game, 2);
    game.tap("button/skip");
    followGuideTo(game, 5);
    game.tap("button/skip");
    // The skip at 5 sets the step back to 4, so a step number may fall as well as rise. The way on
    // from there reaches 7 without the save at 6 that the whole run makes, which is why the list
    // below goes from 3 to 7.
    EXPECT_EQ(getGuideStep(), 4);
    followGuideTo(game, 7);
    EXPECT_THAT(savedSteps(game), ElementsAre(2, 3, 7));
}

TEST(Tutorial, ARefusedLevyScreenLetsThePlayerOutAndTheTutorialTriesAgain) {
    Client game = noviceWith({{"guideIndex", 7}});
    // The refusal is armed before the guide opens the screen, since it applies to the next such
    // request. The request after it is answered normally, which lets the second try get through to
    // step 10.
    game.server().refuseNext("QinZheng.Enter", "服务器繁忙");
    followGuideTo(game, 8);
    game.tap("确");
    game.tap("kit/close");
    followGuideTo(game, 10);
}

// Unlike a refusal, a lost reply shows its box only after a delay, so the box is waited for. The
// levy screen is then closed by hand, while after the lost campaign reply the finger leads on by
// itself.
TEST(Tutorial, ALostReplyNeverLocksThePlayerIn) {
    Client game = noviceWith({{"guideIndex", 7}});
    game.server().dropNext("QinZheng.Enter");
    followGuideTo(game, 8);
    dismissError(game);
    game.tap("kit/close");

    game.server().dropNext("Campaign.Enter");
    followGuideTo(game, 12);
    dismissError(game);
    followGuideTo(game, 14);
}

TEST(Tutorial, AtEveryStepALostServerStillLetsThePlayerBackToTheLogin) {
    for (int step = 1; step < lastStep; ++step) {
        SCOPED_TRACE(step);
        Client game = Client::inMainCity({.player = login::PlayerKind::newPlayer});
        // Reaching the step or passing it is enough, because the guide may jump over a number and
        // an exact match would then never come.
        followGuideUntil(game, [step] { return getGuideStep() >= step; });
        game.server().push({{"code", 12004}});
        game.server().goDown();
        // The bound turns a player who is locked in into a failed check instead of an endless
        // loop. Boxes are answered before the guide is followed, as a player would have to do.
        for (int move = 0; move < 40 && !game.isAtLogin(); ++move) {
            if (game.sees("确")) {
                game.tap("确");
                game.wait(400);
            } else {
                followGuide(game);
            }
        }
        EXPECT_TRUE(game.isAtLogin());
    }
}

TEST(Tutorial, EachFightAtTheFirstPointShowsTheMinisterStrikingItsDefenderBeforeTheStrongholdCounts) {
    Client game = Client::inMainCity({.player = login::PlayerKind::newPlayer});
    followGuideTo(game, 13);
    game.expect("已攻克据点：0/3");
    const Point minister = game.locate("avatar/others/4").center();
    const Point defender = game.locate("map_1/guard").center();
    game.tap(Point{570, screenH() - 182});
    game.wait(300);
    // Smaller y is higher on the screen. A minister standing at 900 must be above 800 by now, and
    // at the end he must be back at exactly 900.
    EXPECT_LT(game.locate("avatar/others/4").center().y, minister.y - 100) << "it charges up at the defender";
    EXPECT_NE(game.locate("map_1/guard").center(), defender) << "which reels";
    EXPECT_TRUE(game.sees("已攻克据点：0/3")) << "until the blow has landed";
    game.expect("已攻克据点：1/3");
    EXPECT_EQ(game.locate("avatar/others/4").center(), minister);
}

namespace {

const Point fightButton() { return {570, screenH() - 182}; }

/// From the throne room to the first point's battlefield, with that many of its strongholds taken.
void takeStrongholds(Client& game, int taken) {
    // Each tap waits for its own count before the next one, so no fight is still in flight on
    // return. With 2 taken, the counts 1/3 and 2/3 have been seen; with 0, the battlefield is just
    // reached.
    followGuideTo(game, 13);
    for (int fight = 0; fight < taken; ++fight) {
        game.tap(fightButton());
        game.expect(text::cat("已攻克据点：", fight + 1, "/3"));
    }
}

}

// The server decides when a point falls; the battlefield then shows it taken without its fight button, and the finger
// must not stay on the place where that button was.
TEST(Tutorial, APointThatFallsSoonerThanTheFingerCountedLeadsOnToTheNextPoint) {
    for (const int taken : {0, 1, 2}) {
        SCOPED_TRACE(taken);
        Client game = noviceWith({{"guideIndex", 9}});
        takeStrongholds(game, taken);
        game.server().editNext("Campaign.Fight", [&game](Json& reply) {
            // The server's player is changed along with the reply, so that what the server answers
            // later agrees with what the client has just been told.
            game.server().player().edit("campaign").set("currentfight", 2).set("stronghold", 1);
            reply.edit("Body").set("currentfight", 2).set("stronghold", 1);
        });
        game.tap(fightButton());
        followGuideTo(game, 16);
        // The fights before the edit plus the one that takes the point. With two strongholds taken
        // that makes 3, and a finger still tapping the old place of the button would have made it
        // more.
        EXPECT_EQ(game.server().sent("Campaign.Fight").size(), taken + 1u);
        EXPECT_EQ(lastSaved(game)["guideIndex"], 16);
    }
}

// However the screen's cover comes to be lifted while a fight is in flight, the battlefield fights once for a tap.
TEST(Tutorial, ASecondTapWhileAFightIsInFlightFightsNoMoreAndTheFingerLeadsOn) {
    for (const int taken : {1, 2}) {
        SCOPED_TRACE(taken);
        Client game = noviceWith({{"guideIndex", 9}});
        takeStrongholds(game, taken);
        const HeldReply held = game.server().hold("Campaign.Fight");
        game.tap(fightButton());
        // If the first fight were not in flight here, the second tap would prove nothing, so the
        // test stops.
        ASSERT_TRUE(held.isWaiting());
        dataNetMod::closeLoadingView();
        game.tap(fightButton());
        game.wait(200);
        held.release();
        // Leaves time for a second fight to show itself, had the tap during the first one been
        // remembered.
        game.wait(3000);
        EXPECT_EQ(game.server().sent("Campaign.Fight").size(), taken + 1u);
        followGuideTo(game, 16);
        EXPECT_EQ(gConfigure::map().currentfight, 2);
    }
}

TEST(Tutorial, TheStepThatEntersTheMapWaitsForItsEvent) {
    Client game = noviceWith({{"guideIndex", 11}});
    // An event of another name must leave both step and target alone. With screenMH() at 667, the
    // target stays at y 887 after "point" and moves to 428 after "enterMap".
    dispatchEvent("point");
    EXPECT_EQ(topGuideMask()->target(), (Point{screenMW(), screenMH() + 220}));
    dispatchEvent("enterMap");
    EXPECT_EQ(getGuideStep(), 12);
    EXPECT_EQ(topGuideMask()->target(), (Point{100, screenMH() - 239}));
}

TEST(Tutorial, ResumedAfterThePromotionItLeadsFromTheThroneRoomBackToTheSecondPoint) {
    Client game = noviceWith({{"guideIndex", 20}});
    EXPECT_TRUE(game.sees("throne_bg_noking"));
    // The login record alone was set to 20, and the campaign on the server knows nothing of it.
    // The edited reply puts the map at the second point, as it would be for a player who had
    // really come this far.
    game.server().editNext("Campaign.Enter", [](Json& reply) { reply.edit("Body").set("currentfight", 2); });
    followGuide(game);
    game.wait(1000);

    EXPECT_TRUE(game.isIn(Scene::SCENE_CONQUER_OLD));
    EXPECT_EQ(topGuideMask()->target(), (Point{141, screenMH() - 107}));
    EXPECT_EQ(getGuideStep(), 20);
}

TEST(Tutorial, ItEndsForAPlayerWhoIsFurtherThanItExpects) {
    // Each pair holds a step and a change that puts the player beyond what that step expects. The
    // lambdas capture nothing, as plain function pointers require. The changes are not undone
    // between cases, so currentfight goes from 2 to 3 within the same client.
    const struct {
        void (*step)();
        void (*getAhead)();
    } cases[] = {
        {step1, [] { gConfigure::serverStrength() = 641; }},
        {step12, [] { gConfigure::map().currentfight = 2; }},
        {step15, [] { gConfigure::map().currentfight = 3; }},
        {step17, [] { ministerMod::getMinisterData(4)->lv = 4; }},
    };
    Client game = noviceWith({{"guideIndex", 0}, {"nationLv", -1}});
    for (const auto& [step, getAhead] : cases) {
        updateProgress(12);
        getAhead();
        step();
        game.wait(100);
        EXPECT_EQ(getGuideStep(), 0);
        EXPECT_EQ(guideG().numChildren(), 0);
    }
    // One save of 0 for each case: the end is sent, while setting step 12 sends nothing.
    EXPECT_THAT(savedSteps(game), ElementsAre(0, 0, 0, 0));
}

TEST(TutorialRecord, ASaveBetweenSavePointsSendsTheEarlierOneAndKeepsTheStep) {
    Client game = noviceWith({{"guideIndex", 0}, {"nationLv", -1}});
    updateProgress(13);
    // Without an argument the current step is saved. As 13 is no save point, the one before it, 9,
    // is sent, and the client must not fall back to it.
    updateProgress();
    game.wait(100);
    EXPECT_EQ(getGuideStep(), 13);

    updateProgress();
    // The step moves on while the save just made is still on its way; its reply must not pull the
    // step back from 15.
    updateProgress(15);
    game.wait(100);
    EXPECT_EQ(getGuideStep(), 15);
    EXPECT_THAT(savedSteps(game), ElementsAre(9, 9));
}

TEST(TutorialRecord, AnEarlierStepSavedInPlaceOfTheCurrentOneNeverSendsTheTutorialBackWhenTheSaveIsLost) {
    for (int loss = 0; loss < 3; ++loss) {
        SCOPED_TRACE(loss);
        Client game = noviceWith({{"guideIndex", 0}, {"nationLv", -1}});
        updateProgress(13);
        // Filled only for the first kind of loss, where the reply stays held until the checks of
        // that round are over.
        std::optional<HeldReply> held;
        if (loss == 0) held = game.server().hold("Old.NoviceGuide");
        if (loss == 1) game.server().refuseNext("Old.NoviceGuide", "服务器繁忙");
        if (loss == 2) game.server().dropNext("Old.NoviceGuide");
        updateProgress();
        game.wait(100);
        EXPECT_EQ(lastSaved(game)["guideIndex"], 9);
        EXPECT_EQ(getGuideStep(), 13);
        loadGuide2();
        ASSERT_TRUE(topGuideMask());
        // The target is where the fight button stands, so the guide was rebuilt from step 13 and
        // not from the 9 that was sent.
        EXPECT_EQ(topGuideMask()->target(), (Point{570, screenH() - 182})) << "the first battle, not the throne room";
    }
}

TEST(TutorialRecord, OnlySavePointsAreSentAndOnlyAStepReachedResumes) {
    Client game = noviceWith({{"guideIndex", 0}, {"nationLv", -1}});
    updateProgress(8);
    EXPECT_EQ(getGuideStep(), 8);
    updateProgress(9);
    // Of the three steps set, 8 sends nothing, 9 is a save point, and finished is sent as 0.
    updateProgress(finished);
    game.wait(100);
    EXPECT_THAT(savedSteps(game), ElementsAre(9, 0));

    updateProgress(14);
    // Asking to resume from 16 shows nothing while the player is only at 14. At 21 the same call
    // does show the guide.
    loadGuide2(16);
    EXPECT_EQ(guideG().numChildren(), 0);

    updateProgress(21);
    loadGuide2(16);
    EXPECT_TRUE(game.sees("guide/dazuo"));
    EXPECT_FALSE(game.sees(line(8).text));
    followGuideUntil(game, [&] { return game.sees("map_1/win"); });
    EXPECT_EQ(getGuideStep(), 21);
    followGuideTo(game, lastStep);
    EXPECT_EQ(lastSaved(game)["guideIndex"], lastStep);
}

TEST(TutorialRecord, OneTimeGuidesShowOnceAndNeverWithoutARecord) {
    Client game = noviceWith({{"nationLv", -1}, {"union", {1, 0, 0}}, {"tutorial", {{"school", 0}}}});
    updateProgress(13);
    // The number counts from one: 2 marks the middle entry, turning 1, 0, 0 into 1, 1, 0. "visit"
    // has no entry in the record and is therefore refused.
    EXPECT_TRUE(loadGuide("union", 2));
    EXPECT_FALSE(loadGuide("union", 2));
    EXPECT_FALSE(loadGuide("visit"));
    EXPECT_TRUE(firstGuideView("school"));
    game.expect("校场教程");
    EXPECT_FALSE(firstGuideView("school"));
    game.wait(100);
    // The union guide goes out in the same request as the steps, here with guideIndex 0 although
    // 13 was set before. The school guide uses a request of its own, so it adds nothing to this
    // list.
    EXPECT_THAT(savedSteps(game), ElementsAre(0));
    EXPECT_THAT(lastSaved(game)["union"].integers(), ElementsAre(1, 1, 0));
    EXPECT_EQ(game.server().lastSent("Old.UpdateGuide")["State"]["tutorial"]["school"], 1);

    gConfigure::tGuide() = 0;
    updateProgress(9);
    // The third entry is still 0, so having been shown before is not what keeps this guide away.
    EXPECT_FALSE(loadGuide("union", 3));
    EXPECT_EQ(gConfigure::tGuide(), 0);
}

TEST(GuideMask, OnlyATouchThatBeginsOnTheTargetReachesTheControl) {
    Client game = Client::inMainCity();
    int presses = 0, events = 0;
    // The button is much wider than the mask's target, so the taps at 350 and 349 both lie on it.
    // Only the mask can tell them apart: 50 from its centre is outside, 49 is inside.
    myWidget::newButton(mainPopupGroup(), {.width = 400, .onRelease = [&] { ++presses; }}).at(300, 300);
    createGuideMask({.pos = {300, 300}, .onRelease = [&](const GuideEvent&, GuideMask&) { ++events; }});

    game.tap(Point{350, 300});
    game.tap(Point{350, 300});
    EXPECT_EQ(presses, 0);
    // Two wrong taps in a row leave one scolding on the screen, not two.
    EXPECT_EQ(game.count(scolding), 1);
    game.tap(Point{349, 300});
    EXPECT_EQ(presses, 1);

    dispatchEvent("point");
    cleanGuideLayer();
    dispatchEvent("point");
    EXPECT_EQ(events, 1);
}

TEST(GuideMask, APenetratingMaskLetsEveryTouchThroughAndCountsItAsOneOnTheTarget) {
    Client game = Client::inMainCity();
    int presses = 0, touches = 0;
    myWidget::newButton(mainPopupGroup(), {.width = 200, .onRelease = [&] { ++presses; }}).at(200, 900);
    createGuideMask({.pos = {600, 300}, .isPenetrate = true, .onTouch = [&](GuideMask&) { ++touches; }});

    game.tap(Point{200, 900});
    EXPECT_EQ(presses, 1);
    // The number of calls for one tap is left open; what matters is that a tap far from the mask's
    // place reaches onTouch at all.
    EXPECT_GE(touches, 1);
    EXPECT_FALSE(game.sees(scolding));
}

TEST(GuideMask, TheFingerMovesAtOnceAndSwingsAgainOnlyOnceTheHoleHasFollowed) {
    Client game = Client::inMainCity();
    const auto mask = createGuideMask({.pos = {300, 300}});
    game.wait(1000);
    mask->setTouch({200, 600});
    EXPECT_EQ(game.locate("finger2").left(), 200);
    EXPECT_EQ(game.locate("finger2").top(), 600);
    // The finger is looked at twice after the move: at 150 it must still rest on the new target,
    // and at 450 it must have swung to the right of it.
    game.wait(150);
    EXPECT_EQ(game.locate("finger2").left(), 200);
    game.wait(300);
    EXPECT_GT(game.locate("finger2").left(), 200);
}

namespace {

enum class Loss { unanswered, refused, transportError, sentToMainCity };

/// Follows the guide as a player would, answering any box that a failed save brings. Gives the number of boxes.
int followThroughErrors(Client& game, const Fn<bool()>& isThere) {
    int boxes = 0;
    for (int move = 0; move < 400 && !isThere(); ++move) {
        if (game.sees("确")) {
            EXPECT_TRUE(guideG().isShown()) << "the tutorial stays in sight under the box";
            game.tap("确");
            ++boxes;
            // Gives the box time to go. Still in sight at the next look, it would be tapped and
            // counted a second time.
            game.wait(400);
        } else {
            followGuide(game);
        }
    }
    if (!isThere()) game.fail("the guide got stuck at step " + std::to_string(getGuideStep()));
    return boxes;
}

}

TEST(Tutorial, ASaveThatIsLostAtAnySavePointLeavesTheStepsGoingAndTheNextSaveCarriesThem) {
    // The saves of a whole run, in order; the one at `lost` is lost, and the one after it must carry the steps on. A
    // refusal that sends the player to the main city takes him off the screen of his step: there the tutorial takes
    // up again where a login would, so the next save may come from a later step than in the whole run.
    const std::vector<int> saves = {2, 3, 6, 7, 9, 14, 16, 17, 20, 20, 20, 22};
    for (const Loss loss : {Loss::unanswered, Loss::refused, Loss::transportError, Loss::sentToMainCity}) {
        // The last save has none after it to carry the steps on, so it is left out: 12 saves give
        // 11 rounds for each kind of loss. The bound also keeps saves[lost + 1] within the list.
        for (std::size_t lost = 0; lost + 1 < saves.size(); ++lost) {
            SCOPED_TRACE(testing::Message() << "loss " << int(loss) << " at the save of step " << saves[lost]);
            Client game = Client::inMainCity({.player = login::PlayerKind::newPlayer});
            const auto sentSaves = [&] { return game.server().sent("Old.NoviceGuide").size(); };
            // Stops just before the save in question, so that the trap set below catches that one.
            // With lost at 4, the saves of 2, 3, 6 and 7 have gone out and that of 9 is next.
            followGuideUntil(game, [&] { return sentSaves() == lost; });
            std::optional<HeldReply> held;
            if (loss == Loss::unanswered) held = game.server().hold("Old.NoviceGuide");
            if (loss == Loss::refused) game.server().refuseNext("Old.NoviceGuide", "服务器繁忙");
            if (loss == Loss::transportError) game.server().dropNext("Old.NoviceGuide");
            if (loss == Loss::sentToMainCity) {
                game.server().refuseNext("Old.NoviceGuide", "请返回主城", static_cast<int>(Stat::backToMainCity));
            }

            // Two more saves than before: the lost one and its successor. If 9 was lost, the
            // successor must be 14, or 14 or later after a return to the main city.
            followThroughErrors(game, [&] { return sentSaves() == lost + 2; });
            EXPECT_EQ(savedSteps(game)[lost], saves[lost]);
            const int next = lastSaved(game)["guideIndex"].integer();
            if (loss == Loss::sentToMainCity) {
                EXPECT_GE(next, saves[lost + 1]);
            } else {
                EXPECT_EQ(next, saves[lost + 1]);
            }
            EXPECT_EQ(getGuideStep(), next);
            game.wait(100);
            // Being sent is not enough; the server must also have taken the later save, whatever
            // became of the earlier one.
            EXPECT_EQ(game.server().player()["progress"]["NoviceGuide"]["guideIndex"], next);
        }
    }
}

TEST(Tutorial, AServerThatStopsDuringTheOpeningLeavesTheTutorialGoingAndTheReconnectSavesWhereItIs) {
    Client game = Client::inMainCity({.player = login::PlayerKind::newPlayer});
    followGuideTo(game, 2);
    game.server().goDown(game.server().world().config.baseUrl);
    EXPECT_GE(followThroughErrors(game, [] { return getGuideStep() == 7; }), 2);
    EXPECT_FALSE(game.isAtLogin());
    // The steps went on to 7 in the client, but the saves on the way did not arrive, so the server
    // still has the 2 from before it stopped.
    EXPECT_EQ(game.server().player()["progress"]["NoviceGuide"]["guideIndex"], 2);

    game.server().comeBack(game.server().world().config.baseUrl);
    followThroughErrors(game, [&] { return lastSaved(game)["guideIndex"] == 9; });
    game.wait(100);
    EXPECT_EQ(game.server().player()["progress"]["NoviceGuide"]["guideIndex"], 9);
}

TEST(Tutorial, AServerThatPausesPastTheTimeOutGivesOneErrorForTheRequestsThatFailTogether) {
    constexpr auto failure = "服务器连接失败，请稍后再试";
    // At 3 the save and the levy screen's own request are in flight at once; at 17 the save and the promotion.
    for (const int step : {3, 17}) {
        SCOPED_TRACE(step);
        Client game = Client::inMainCity({.player = login::PlayerKind::newPlayer});
        followGuideTo(game, step);
        const std::string home = game.server().world().config.baseUrl;
        game.server().setLatency(home, 14'000);
        followGuideUntil(game, [&] { return game.sees(failure); });
        // Long enough for the other request to fail too, so that a second box would be there to
        // count.
        game.wait(15'000);
        EXPECT_EQ(game.count(failure), 1);

        game.server().setLatency(home, 0);
        game.tap("确");
        game.wait(400);
        // Closing the box must not uncover another one that was waiting behind it.
        EXPECT_FALSE(game.sees(failure));
        // From 3 this asks for step 8 and from 17 for step 22, well past the request that failed.
        followThroughErrors(game, [step] { return getGuideStep() >= step + 5; });
    }
}

TEST(Tutorial, ItsReturnButtonStandsInTheTopRightCornerWhollyOnTheScreenAndRingedByTheFinger) {
    for (const Device& device : {phoneOfHeight(1334), phoneOfHeight(1624)}) {
        Client game = Client::inMainCity({.player = login::PlayerKind::newPlayer, .device = device});
        followGuideUntil(game, [&] { return game.sees("btn_return"); });
        EXPECT_EQ(getGuideStep(), 9);
        const Rect button = game.locate("btn_return");
        EXPECT_NEAR(button.right(), screenW(), 1) << "its top right corner is the screen's, below the notch";
        EXPECT_NEAR(button.top(), EX_T(), 1);
        EXPECT_TRUE(button.left() >= 0 && button.bottom() <= screenH()) << "cut at the screen's edge";
        // The mask is dereferenced next, so the test cannot go on without one.
        ASSERT_TRUE(topGuideMask());
        const Point target = topGuideMask()->target();
        EXPECT_TRUE(button.contains(target));
        EXPECT_LE(target.distanceTo(button.center()), 6) << "the finger's ring stands off the button";
        followGuide(game);
        EXPECT_EQ(getGuideStep(), 10) << "the button takes the finger's tap";
    }
}
