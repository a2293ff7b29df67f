/*
 * Covers the base that the rest of the engine stands on: JSON values, UTF-8 repair, number
 * formatting, timers, module states, error handling in the loop and saturating counts. JSON is
 * read leniently where a value has an unexpected type, but refused where the text is malformed or
 * nested too deep. The timer, module and loop tests first create a Sandbox, whose wait() and
 * frame() move time on, so callbacks run only inside those calls. Timers belong to an owner, and
 * several tests end that owner to see them fall silent.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/core/json.hpp"
#include "engine/core/jsonBudget.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/inspect.hpp"
#include "engine/display/shape.hpp"
#include "support/sandbox.hpp"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Json, ReadingForgivesWhatTheServersSend) {
    const Json reply = *Json::parse(R"({"n":"42","f":"1.5","none":null,"list":[7,null,9],"map":{"10":1,"2":5}})");
    EXPECT_EQ(reply["n"].count(), 42);
    EXPECT_EQ(reply["f"].number(), 1.5);
    EXPECT_EQ(reply["none"].optCount(), std::nullopt);
    // A list is no number, so the fallback comes back.
    EXPECT_EQ(reply["list"].count(3), 3);
    // Each step into something absent gives a value that can be stepped into again, so a long path
    // needs no checks on the way.
    EXPECT_EQ(reply["missing"]["deeper"][4].string("fallback"), "fallback");
    EXPECT_EQ(reply["list"].nth(3), 9);
    EXPECT_EQ(reply["map"].nth(2), 5);
    // The null entry is left out, which makes two of three.
    EXPECT_EQ(reply["list"].byId().size(), 2u);
    // Ids are ordered as numbers: as text "10" would come before "2", and the last id would be 2.
    EXPECT_EQ(reply["map"].byId().back().first, 10);
    EXPECT_EQ(Json(1e300).integer(), INT_MAX);
}

TEST(Json, NumbersAndTextsSurviveARoundTrip) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one.
    for (const char* text : {"100", "9007199254740993", "1733971920.1234567", "0.1", "[[],{}]", R"("a\"\n\u0001皇")"}) {
        EXPECT_EQ(Json::parse(text)->dump(), text);
    }
    EXPECT_EQ(Json(100.0).dump(), "100");
}

TEST(Json, BracesBuildObjectsAndLeaveAbsentMembersOut) {
    // An empty optional drops its member, while an explicit nullptr is kept and written as null.
    const Json command = {{"awards", {{1, 4, 0, 50}}}, {"unset", std::optional<int>()}, {"null", nullptr}};
    EXPECT_EQ(command.dump(), R"({"awards":[[1,4,0,50]],"null":null})");
}

TEST(Json, MembersStayInTheOrderOfTheirKeysAndWhereTheyAreAsOthersComeAndGo) {
    Json record = *Json::parse(R"({"m":1,"c":{"x":1},"a":"a text too long to be held in place","m":3})");
    EXPECT_EQ(record.dump(), R"({"a":"a text too long to be held in place","c":{"x":1},"m":3})") << "the last m wins";

    // Both the reference and the pointer below are held across a hundred insertions and two
    // removals, so members must not move in memory when others come and go.
    Json& kept = record.edit("c");
    const Json* read = &record["m"];
    for (int key = 0; key < 100; ++key) record.set(std::to_string(key), key);
    record.erase("a").erase("50").set("a", 2);
    kept.set("y", 2);
    EXPECT_EQ(*read, 3);
    EXPECT_EQ(record["c"].dump(), R"({"x":1,"y":2})");
    // Three members and a hundred new ones make 103; two are erased and "a" is set again, which
    // leaves 102.
    EXPECT_EQ(record.size(), 102u);
    EXPECT_TRUE(std::ranges::is_sorted(record.members(), std::less<>{}, &Json::Object::value_type::first));
    EXPECT_FALSE(record.members().contains("50"));
    EXPECT_EQ(record.members().at("99"), 99);

    Json copy = record;
    EXPECT_EQ(copy, record);
    // The keys of one character are a, c, m and the ten digits: 13 of 102, leaving 89.
    EXPECT_EQ(copy.editMembers().eraseIf([](const auto& member) { return member.first.size() == 1; }), 13u);
    EXPECT_EQ(copy.size(), 89u);
    EXPECT_FALSE(copy.has("c"));
    EXPECT_EQ(record["c"]["y"], 2) << "a copy is a value of its own";
}

TEST(Json, WhatIsNotJsonIsRefused) {
    // The run of 100,000 brackets must end in a refusal and not in an exhausted stack.
    for (const std::string& text :
         {std::string(), std::string("<html>"), std::string("{} x"), std::string(100'000, '[')}) {
        EXPECT_FALSE(Json::parse(text));
    }
}

TEST(Json, NestingIsRefusedOnlyBeyondADepthThatNoDataNeeds) {
    const auto wellFormed = [](int depth) {
        std::string opening, closing;
        for (int level = 0; level < depth; ++level) {
            opening += R"({"a":[)";
            closing += "]}";
        }
        return opening + closing;
    };
    EXPECT_TRUE(Json::parse(wellFormed(50)));
    EXPECT_FALSE(Json::parse(wellFormed(50'000)));
}

// Each sequence that spells no character becomes one mark: a first byte with what could still have continued it, or
// a byte that continues nothing.
TEST(Text, BytesThatAreNoTextBecomeTheReplacementMark) {
    const std::string mark = "\xEF\xBF\xBD";
    // For example, F0 9F 98 is the start of a real character and gives one mark, but E0 can never
    // be followed by 80, so E0 80 80 gives three.
    const std::pair<std::string, std::string> cases[] = {
        {"皇帝ab😀", "皇帝ab😀"},
        {"", ""},
        {"a\xC3", "a" + mark},
        {"a\xC3\x80\x80"
         "b",
         "aÀ" + mark + "b"},
        {"\xE7\x9A", mark},
        {"\xE7\x9A"
         "b\xE7",
         mark + "b" + mark},
        {"\xC0\x80", mark + mark},
        {"\xE0\x80\x80", mark + mark + mark},
        {"\xED\xA0\x80", mark + mark + mark},
        {"\xF4\x90\x80\x80", mark + mark + mark + mark},
        {"\xF0\x9F\x98", mark},
        {"\xFF\xFE", mark + mark},
    };
    for (const auto& [given, made] : cases) {
        EXPECT_EQ(text::madeUtf8(given), made) << given;
        // A text counts as UTF-8 exactly when the repair leaves it unchanged.
        EXPECT_EQ(text::isUtf8(given), given == made) << given;
        EXPECT_TRUE(text::isUtf8(made)) << given;
    }
}

// What is read from the wire or a file is text: its keys and values are made UTF-8 as they are read.
TEST(Json, ReadingMakesEveryTextUtf8) {
    const std::string mark = "\xEF\xBF\xBD";
    const std::string continued(100'000, '\x80');
    // The C3 in the value joins the first of the 80 bytes to make À, and the other 99,999 become a
    // mark each. The C3 in the key meets the closing quote and becomes a mark alone.
    const std::string sent = "{\"n\xC3\":\"a\xC3" + continued + "\",\"list\":[\"\xE7\x9A\"]}";
    const std::optional<Json> read = Json::parse(sent);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->has("n" + mark));
    const std::string text = (*read)["n" + mark].string();
    EXPECT_TRUE(text.starts_with("aÀ" + mark));
    EXPECT_TRUE(text::isUtf8(text));
    EXPECT_EQ((*read)["list"][0].string(), mark);
}

// An escape may spell half of a pair, as a server writes a text that was cut in the middle of one: that half is a
// mark too, and the rest of the reply is read.
TEST(Json, AnEscapedHalfOfAPairIsAMarkAndTheReplyIsRead) {
    const std::string mark = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {R"("a\ud800b")", "a" + mark + "b"},
        {R"("\udc00")", mark},
        {R"("\uD83D")", mark},
        {R"("\ud83d\ude00\ud83d")", "😀" + mark},
        {R"("\udc00\ud83d\ude00")", mark + "😀"},
        {R"("\ud800\ud800\udc00")", mark + "\xF0\x90\x80\x80"},
        {R"("\\ud800")", "\\ud800"},
        {R"("\\\ud800")", "\\" + mark},
        {R"("\u00e9\"\\")", "é\"\\"},
    };
    for (const auto& [sent, made] : cases) {
        // The same text stands as a kept entry, as an entry past the list limit of 1 and as a
        // member's value, so reading and skipping must both accept the half pair.
        const std::string reply = R"({"list":[)" + sent + "," + sent + R"(],"key\udfff":)" + sent + "}";
        const std::optional<Json> read = json::parseWithin(reply, 1 << 20, 1);
        ASSERT_TRUE(read) << sent;
        EXPECT_EQ((*read)["list"].size(), 1u) << sent;
        EXPECT_EQ((*read)["list"][0].string(), made) << sent;
        EXPECT_EQ((*read)["key" + mark].string(), made) << sent;
    }
    EXPECT_FALSE(Json::parse(R"("\ud800)")) << "what is no JSON stays so";
}

TEST(Text, NumbersKeepFourteenDigits) {
    // The sum is really 0.30000000000000004, which fourteen digits round to 0.3. A Count is whole
    // and keeps its sixteen digits.
    EXPECT_EQ(text::cat(0.1 + 0.2, " ", 100.0, " ", 1e15, " ", -0.0, " ", Count{9007199254740993}),
              "0.3 100 1e+15 0 9007199254740993");
}

TEST(Timers, FireOnTimeAndStandStillWhilePaused) {
    Sandbox sandbox;
    Lifetime owner;
    int ticks = 0;
    const Timer ticker = timer::every(owner, 1000, [&] { ++ticks; }, {.count = 3, .tag = "clock"});
    sandbox.wait(1000);
    EXPECT_EQ(ticks, 1);
    timer::pause("clock");
    sandbox.wait(5000);
    EXPECT_EQ(ticks, 1);
    // Of the three ticks one was spent before the pause, so five more seconds bring just two, and
    // the timer then ends by itself.
    ticker.resume();
    sandbox.wait(5000);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(ticker.isActive());
}

TEST(Timers, AnIntervalShorterThanAFrameKeepsItsOwnTimeAndALongerOneSkipsWhatItMissed) {
    Sandbox sandbox;
    Lifetime owner;
    int quick = 0, quicker = 0, frames = 0, slow = 0;
    timer::every(owner, 10, [&] { ++quick; });
    const Timer limited = timer::every(owner, 4, [&] { ++quicker; }, {.count = 50});
    timer::everyFrame(owner, [&] { ++frames; });
    timer::every(owner, 20, [&] { ++slow; });
    sandbox.wait(200);
    // In 200 ms there are 20 periods of 10 ms but only 12 frames, so a short timer has to fire
    // more than once in some frames.
    EXPECT_EQ(quick, 20);
    EXPECT_EQ(quicker, 50);
    EXPECT_FALSE(limited.isActive());
    EXPECT_EQ(frames, 12) << "frame listeners keep to the frames";
    EXPECT_LE(slow, 10);
}

TEST(Timers, EndWithTheirOwnerEvenWithinTheFrame) {
    Sandbox sandbox;
    Lifetime owner;
    std::vector<int> fired;
    // Added first but due second: the timer at 5 ms runs before it and ends the owner, so this one
    // must not fire although it is due in the same frame.
    timer::after(owner, 10, [&] { fired.push_back(10); });
    timer::after(owner, 5, [&] {
        fired.push_back(5);
        owner.end();
    });
    sandbox.frame();
    EXPECT_THAT(fired, ElementsAre(5));
    EXPECT_EQ(timer::activeCount(), 0u);
}

TEST(Timers, MayRemoveTheObjectThatOwnsThemAndItsOtherTimersFallSilent) {
    Sandbox sandbox;
    const int objectsBefore = display::objectCount();
    const Group view = display::newGroup();
    display::newRect(view, 10, 10);
    int ticks = 0;
    for (int timer = 0; timer < 2; ++timer) {
        // The callback removes the very object that owns its timer while it runs. The second timer
        // is due at the same moment, yet ticks must stay at 1.
        timer::every(view, 10, [&ticks, view] {
            ++ticks;
            view.remove();
        });
    }
    sandbox.wait(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(view);
    EXPECT_EQ(display::objectCount(), objectsBefore);
    EXPECT_EQ(timer::activeCount(), 0u);
}

TEST(ModuleStates, UnloadingEndsTheStateAndWhatItOwns) {
    static ModuleState<int> perLogin{"test.login", Until::login};
    static ModuleState<int> perRun{"test.restart", Until::restart};
    Sandbox sandbox;
    *perLogin = *perRun = 7;
    timer::after(perLogin, 10, [] { ADD_FAILURE() << "a timer outlived its module"; });

    // Only the state kept until login is reset to 0 and loses its timer; the one kept until
    // restart still holds 7.
    moduleStates::unload(Until::login);
    sandbox.wait(100);

    EXPECT_EQ(*perLogin, 0);
    EXPECT_EQ(*perRun, 7);
}

TEST(Loop, AnExceptionEndsOneCallbackAndComesWithItsTrace) {
    Sandbox sandbox;
    sandbox.allowErrors();
    Lifetime owner;
    loop::Error seen;
    bool hasNextRun = false;
    loop::setErrorHandler([&](const loop::Error& error) {
        seen = error;
        return true;
    });
    // Asking an empty array for its fourth item throws. The timer after it is due in the same
    // frame and must still run.
    timer::after(owner, 1, [] { Json::Array().at(3); });
    timer::after(owner, 2, [&] { hasNextRun = true; });

    sandbox.frame();

    EXPECT_THAT(seen.stackTrace, HasSubstr("timer::step"));
    EXPECT_TRUE(hasNextRun);
}

TEST(Counts, ArithmeticStopsAtTheEndsOfTheRange) {
    constexpr Count most = std::numeric_limits<Count>::max(), least = std::numeric_limits<Count>::min();
    // The ends are uneven: 0 minus the least value is one more than the greatest, so it stops
    // there. A product stops at the end that its sign points to, so least times -2 gives the
    // greatest.
    const struct {
        Count (*operation)(Count, Count);
        Count a, b, expected;
    } cases[] = {
        {saturatedSum, 2, 3, 5},
        {saturatedSum, most, 1, most},
        {saturatedSum, least, -1, least},
        {saturatedDifference, 2, 3, -1},
        {saturatedDifference, least, 1, least},
        {saturatedDifference, 0, least, most},
        {saturatedProduct, -4, 5, -20},
        {saturatedProduct, most, 2, most},
        {saturatedProduct, least, -2, most},
        {saturatedProduct, most, -2, least},
    };
    for (const auto& [operation, a, b, expected] : cases) EXPECT_EQ(operation(a, b), expected) << a << ", " << b;
}
