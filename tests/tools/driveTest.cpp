// The script steps of `./dev drive`, played on the whole client.
#include <gmock/gmock.h>

#include <sstream>

#include "engine/core/text.hpp"
#include "engine/display/bitmap.hpp"
#include "engine/platform/folders.hpp"
#include "engine/scene/sceneManager.hpp"
#include "store/switches.hpp"
#include "support/client.hpp"
#include "support/script.hpp"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr auto mainCityTitle = "承天大帝";
// Ends in a line break, so that further steps can be appended directly.
const std::string likes = text::cat("goto ", static_cast<int>(Scene::SCENE_COLLECT_LAUD), "\n");

// Each test gets a freshly launched client. Within a test, play() can be called several times: the
// game goes on from where the last script left it, while the output starts empty.
class Driving : public testing::Test {
protected:
    /// The lines of the script, played on the game; then `out` and `errors` hold what it printed and said.
    int play(const std::string& steps) {
        // Drops what an earlier script printed, so that expectations see the last one alone.
        out.str("");
        errors.str("");
        std::istringstream lines(steps);
        return script::play(game, lines, out, errors);
    }

    std::vector<std::string> printedLines() const { return text::split(out.str(), "\n"); }

    Client game = Client::launching();
    std::ostringstream out;
    std::ostringstream errors;
};

}

TEST(Driver, LogsInAsEitherPlayerAndPrintsWhatIsSeenAndEachCommandSentAsJson) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"login", R"("Mark":"established")", mainCityTitle},
        {"login fresh", R"("Mark":"newPlayer")", "天下承平百年"},
    };
    for (const auto& [step, mark, seen] : cases) {
        // This local client hides nothing of the fixture, as the test is a plain TEST; each case
        // needs its own, because a login starts from the launched state.
        Client game = Client::launching();
        std::istringstream steps(text::cat(step, "\ntexts\nsent\n"));
        std::ostringstream out;
        ASSERT_EQ(script::play(game, steps, out, std::cerr), 0) << step;

        EXPECT_TRUE(game.sees(seen)) << step;
        EXPECT_THAT(out.str(), HasSubstr(mark));
        // Lines that open with a brace are taken for commands. Their number must equal that of the
        // commands the server received, so a missing or doubled line fails.
        std::size_t commands = 0;
        for (const std::string& line : text::split(out.str(), "\n")) {
            if (!line.starts_with('{')) continue;
            ++commands;
            EXPECT_TRUE(Json::parse(line)) << line;
        }
        EXPECT_EQ(commands, game.server().sent().size()) << step;
        // A subset, because the printed lines hold the commands as well as the texts.
        EXPECT_THAT(game.texts(), testing::IsSubsetOf(text::split(out.str(), "\n")));
    }
}

TEST_F(Driving, OpensScreensByIdAndPathAndTapsTextsAndPoints) {
    ASSERT_EQ(play("login\n" + likes + "expect 50400\ntap btn_refresh\nexpect 50400\n"), 0) << errors.str();
    ASSERT_EQ(play("tap 700 50\nexpect 金銮殿"), 0) << errors.str();
    EXPECT_TRUE(game.isIn(Scene::SCENE_THRONE));

    ASSERT_EQ(play("goto scenes.collectLaud.scene\nexpect 50400"), 0) << errors.str();
    EXPECT_EQ(sceneManager::currentSceneName(), "scenes.collectLaud.scene");
    // The one sending comes from the tap on the button: opening the screen, by id or by path,
    // sends no refresh.
    EXPECT_EQ(game.server().sent("AnnivLike.Refresh").size(), 1u);
}

// The step itself succeeds although the scene stays shut: the player gets the notice and remains
// in the main city.
TEST_F(Driving, GoingByIdPassesTheOpenCheckThatASwitchCloses) {
    ASSERT_EQ(play(text::cat("login\nswitch mentalHallKg 0\ngoto ", static_cast<int>(Scene::SCENE_MINISTERPK),
                             "\nexpect 养心殿尚未开启")),
              0)
        << errors.str();
    EXPECT_EQ(gConfigure::activityKg()["mentalHallKg"], 0);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
}

TEST_F(Driving, ExpectWaitsFiveSecondsThenStopsTheScriptAndSaysWhatWasOnScreen) {
    ASSERT_EQ(play("login\n" + likes), 0);
    // A delay of 4500 ms is within the five seconds that `expect` waits, so this script still
    // passes.
    game.server().delayNext("AnnivLike.Refresh", 4500);
    EXPECT_EQ(play("tap btn_refresh\nexpect 50400"), 0) << errors.str();

    const Millis before = game.clock().monotonic();
    EXPECT_EQ(play("# below the fold\n\nexpect 点赞人数：100000\ntexts"), 1);
    // One millisecond short of five seconds, so a rounding error in the clock does not fail the
    // test.
    EXPECT_GE(game.clock().monotonic() - before, 4999);
    EXPECT_EQ(out.str(), "") << "no step after the failing one is played";
    EXPECT_THAT(errors.str(), HasSubstr("line 3: expect 点赞人数：100000\n"));
    EXPECT_THAT(errors.str(), HasSubstr("On screen: "));
    EXPECT_THAT(errors.str(), HasSubstr("点赞人数：5000"));

    // The finger moves up by 1200 - 500 = 700, which brings the row that the last `expect` missed
    // into view.
    EXPECT_EQ(play("drag 375 1200 375 500\nexpect 点赞人数：100000"), 0) << errors.str();
}

TEST_F(Driving, WaitsGoesAwayRepliesAndShootsThePicture) {
    ASSERT_EQ(play("login\n" + likes), 0);
    const Millis before = game.clock().monotonic();
    const std::string picture = folders::root(Directory::documents) / "likes.png";
    const std::string steps = R"(wait 1500
reply AnnivLike.Refresh {"Stat": 1, "Body": {"curLaud": 31337}}
)";
    // The `reply` step only places an order and takes no noticeable time, so the clock moves by
    // the 1500 ms of the wait. The number shows up only after the tap below sends the command.
    ASSERT_EQ(play(steps), 0) << errors.str();
    EXPECT_NEAR(game.clock().monotonic() - before, 1500, 17);
    EXPECT_FALSE(game.sees("31337"));

    ASSERT_EQ(play("tap btn_refresh\nexpect 31337\nshot " + picture), 0) << errors.str();
    const std::optional<Bitmap> shot = Bitmap::load(picture);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 750);

    // The wall clock counts seconds where the step takes milliseconds: 86,400,000 ms are 86,400 s.
    const double wallBefore = game.clock().wall();
    ASSERT_EQ(play("away 86400000"), 0) << errors.str();
    EXPECT_NEAR(game.clock().wall() - wallBefore, 86'400, 1) << "a day away";
}

TEST_F(Driving, TypesAndPressesKeysIntoTheFieldBeingEdited) {
    // The login is played before `type` fails, so the next script can start in the main city.
    EXPECT_EQ(play("login\ntype 众卿"), 1);
    EXPECT_THAT(errors.str(), HasSubstr("no field is being edited"));

    const std::string steps = R"(tap 多谢圣上的红包
wait 500
tap 点击这里输入信息
type 众卿平身平
key backspace
tap 发  送
)";
    ASSERT_EQ(play(steps), 0) << errors.str();
    // Five characters were typed and the key took the last: "众卿平身平" became "众卿平身". Each takes
    // three bytes in UTF-8, so the key must remove a whole character and not one byte.
    EXPECT_EQ(game.server().lastSent("Chat.SendPub")["Msg"], Json("众卿平身"));
}

TEST_F(Driving, AWrongStepFailsWithItsLine) {
    for (const char* step :
         {"fly", "tap", "expect", "wait soon", "away", "drag 1 2 3", "key", "shot", "switch mentalHallKg",
          "switch mentalHallKg on", "reply AnnivLike.Refresh {", "goto nowhere", "goto 99999", "login later"}) {
        EXPECT_EQ(play(text::cat("# a comment\n", step, "\nlogin")), 1) << step;
        EXPECT_THAT(errors.str(), HasSubstr(text::cat("line 2: ", step, "\n"))) << step;
        EXPECT_THAT(errors.str(), Not(HasSubstr("line 3"))) << step;
    }
    // Covers the last case too: `login later` must fail without sending a login.
    EXPECT_TRUE(game.server().sent("Old.Login").empty()) << "a script ends at its first failing step";
}

TEST_F(Driving, ATourKeepsANamedPictureOfEachScreenThatItPasses) {
    const TemporaryFolder folder;
    setenv("COURT_TOUR", folder.path.c_str(), 1);
    // Lists the folder anew at each call, so the counts below follow the tour.
    const auto pictures = [&] { return files::list(folder.path); };
    ASSERT_EQ(play("login\n" + likes), 0) << errors.str();
    // The number of screens passed so far is the base for what follows: a refresh must add no
    // picture, and entering the throne hall exactly one.
    const std::size_t screens = pictures().size();
    EXPECT_GE(screens, 3u) << "the login, the main city and the likes";
    ASSERT_EQ(play("tap btn_refresh\nexpect 50400"), 0) << errors.str();
    EXPECT_EQ(pictures().size(), screens) << "only a number changed";
    ASSERT_EQ(play("tap 700 50\nexpect 金銮殿"), 0) << errors.str();
    // The variable belongs to the process, so leaving it set would make later tests keep pictures
    // too.
    unsetenv("COURT_TOUR");

    ASSERT_EQ(pictures().size(), screens + 1);
    // The number is padded to two digits, so names sort in the order of the screens up to 99; with
    // three screens before, this one ends in "-04.png".
    EXPECT_EQ(pictures().back(),
              text::format("Driving.ATourKeepsANamedPictureOfEachScreenThatItPasses-{:02}.png", screens + 1));
    EXPECT_TRUE(Bitmap::load(folder.path + "/" + pictures().back()));
}
