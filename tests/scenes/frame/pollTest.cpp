// The one poll of the activities: its paces, its period, and what it does with a reply once it is off.
#include <gtest/gtest.h>

#include "scenes/frame/activityModel.hpp"
#include "support/client.hpp"
#include "support/memoryNetwork.hpp"
#include "support/outcomeCounts.hpp"

namespace {

constexpr auto pollCommand = "A.Poll";

class Model : public ActivityModel {
public:
    void request_poll(Outcome<int> outcome) {
        request({.data = command(pollCommand), .noLoading = true, .funcCallBack = onBody([outcome](const Json& body) {
                                                                      func::tryCall(
                                                                          outcome.onSuccess,
                                                                          static_cast<int>(body["n"].integer()));
                                                                  })},
                outcome);
    }
    /// A silent poll, which fails at its end when no body came, as the lobbies' do.
    void request_quietPoll(Outcome<int> outcome) {
        const auto answered = std::make_shared<bool>(false);
        request({.data = command(pollCommand),
                 .noLoading = true,
                 .noShowErr = true,
                 .funcCallBack = onBody([outcome, answered](const Json& body) {
                     *answered = true;
                     func::tryCall(outcome.onSuccess, static_cast<int>(body["n"].integer()));
                 }),
                 .finallyCallBack = [outcome, answered] {
                     if (!*answered) func::tryCall(outcome.onFail);
                     func::tryCall(outcome.onEnd);
                 }});
    }
};

/// What owns the poll, as a scene does.
struct Screen {
    operator Owner() const { return life; }
    Lifetime life{this};
};

std::size_t sentPolls(Client& game) { return game.server().sent(pollCommand).size(); }

/// With one reply held, only the pace that lets polls overlap keeps asking, and its later replies come first; the
/// period a reply gives is at least a second.
TEST(Poll, AHeldReplyHoldsEveryPaceButTheOverlappingOne) {
    const struct {
        Pace pace;
        Millis given;
        std::size_t sentAtFirst, sentWhileHeld;
        int repliesOnAnswer;
        std::size_t sentAfterAnswer;
    } cases[] = {
        {Pace::afterReply, 2000, 1, 1, 1, 2},
        {Pace::steady, 2000, 0, 1, 1, 2},
        {Pace::overlapping, 2000, 0, 4, 4, 5},
        {Pace::overlapping, 0, 0, 8, 8, 10},
    };
    for (const auto& [pace, given, sentAtFirst, sentWhileHeld, repliesOnAnswer, sentAfterAnswer] : cases) {
        SCOPED_TRACE(static_cast<int>(pace) * 10'000 + given);
        Client game = Client::inMainCity();
        game.server().replyAlways(pollCommand, {{"n", 1}});
        const HeldReply held = game.server().hold(pollCommand);
        const auto model = std::make_shared<Model>();
        Screen screen;
        Poll poll{pace};
        int replies = 0;
        poll.start(screen, given, [&] {
            model->request_poll(poll.turn<int>([&](int) {
                ++replies;
                return Poll::again;
            }));
        });
        game.wait(100);
        EXPECT_EQ(sentPolls(game), sentAtFirst);
        game.wait(8'000);
        EXPECT_EQ(sentPolls(game), sentWhileHeld);
        held.answer({{"n", 1}});
        game.wait(100);
        EXPECT_EQ(replies, repliesOnAnswer);
        // The next one comes one period after the answer, or at the next tick.
        game.wait(2'000);
        EXPECT_EQ(sentPolls(game), sentAfterAnswer);
    }
}

/// A reply that asks no more ends the chain and leaves the poll on; one that comes after `stop`, or after a new run
/// began, is not handed on.
TEST(Poll, AsksAgainOnlyWhenTheLiveRunsReplySaysSo) {
    Client game = Client::inMainCity();
    game.server().replyAlways(pollCommand, {{"n", 1}});
    const auto model = std::make_shared<Model>();
    Screen screen;
    Poll poll{Pace::afterReply, 1000};
    std::vector<int> seen;
    Poll::Next next = Poll::again;
    const auto start = [&](int run) {
        poll.start(screen, [&, run] {
            model->request_poll(poll.turn<int>(
                [&seen, &next, run](int) {
                    seen.push_back(run);
                    return next;
                },
                [] { return Poll::again; }));
        });
    };
    // At once, then a second after each reply.
    start(1);
    game.wait(2'500);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1}));

    // The step already set still asks; its reply ends the chain.
    next = Poll::rest;
    game.wait(3'000);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_TRUE(poll) << "a chain that a reply ended leaves the poll on";
    EXPECT_EQ(sentPolls(game), 4u);

    // A held reply of the first run comes after the second began.
    next = Poll::again;
    seen.clear();
    HeldReply held = game.server().hold(pollCommand);
    start(1);
    start(2);
    held.answer({{"n", 1}});
    game.wait(100);
    EXPECT_EQ(seen, (std::vector<int>{2}));

    // After `stop` nothing is handed on and nothing asked.
    held = game.server().hold(pollCommand);
    game.wait(1'500);
    poll.stop();
    const std::size_t sent = sentPolls(game);
    seen.clear();
    held.answer({{"n", 1}});
    game.wait(3'000);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(sentPolls(game), sent);
}

/// Replies that judge their own staleness are handed on while the owner lives, after `stop` too, and not once it has
/// gone.
TEST(Poll, AnOverlappingPollHandsOnEveryReplyWhileItsOwnerLives) {
    Client game = Client::inMainCity();
    const auto model = std::make_shared<Model>();
    auto screen = std::make_unique<Screen>();
    Poll poll{Pace::overlapping, 1000};
    int replies = 0;
    poll.start(*screen, [&] {
        model->request_poll(poll.turn<int>([&](int) {
            ++replies;
            return Poll::rest;
        }));
    });
    HeldReply held = game.server().hold(pollCommand);
    game.wait(1'100);
    poll.stop();
    held.answer({{"n", 1}});
    game.wait(100);
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(sentPolls(game), 1u);

    poll.start(*screen, [&] {
        model->request_poll(poll.turn<int>([&](int) {
            ++replies;
            return Poll::rest;
        }));
    });
    held = game.server().hold(pollCommand);
    game.wait(1'100);
    screen.reset();
    held.answer({{"n", 1}});
    game.wait(2'000);
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(sentPolls(game), 2u);
}

/// An `afterReply` poll moves on at an end that neither its success nor its failure answered (a success without
/// `Body`), and a failure that comes after its end, once the pop-up is read, ends it when it says so.
TEST(Poll, AnEndWithoutAnAnswerMovesAnAfterReplyPollOn) {
    Client game = Client::inMainCity();
    game.server().replyAlways(pollCommand, {{"n", 1}});
    const auto model = std::make_shared<Model>();
    Screen screen;
    Poll poll{Pace::afterReply, 1000};
    int replies = 0;
    poll.start(screen, [&] {
        model->request_poll(poll.turn<int>(
            [&](int) {
                ++replies;
                return Poll::again;
            },
            [] { return Poll::rest; }));
    });
    game.wait(100);
    ASSERT_EQ(sentPolls(game), 1u);

    game.server().replyNextEnvelope(pollCommand, {{"Stat", 1}});
    game.wait(1'100);
    EXPECT_EQ(sentPolls(game), 2u) << "a success without Body asks again a period later";
    game.wait(1'100);
    EXPECT_EQ(replies, 2);
    EXPECT_EQ(sentPolls(game), 3u);

    game.server().refuseNext(pollCommand, "稍后再试");
    game.wait(1'100);
    game.expect("稍后再试");
    game.tap("确  定");
    game.wait(3'000);
    EXPECT_EQ(sentPolls(game), 4u) << "the failure that said rest asks no more";
}

/// A `steady` step that finds nothing to ask leaves its gate open, so the next tick that wants to asks; one that asks
/// holds it until its request has ended.
TEST(Poll, ASteadyStepThatAsksNothingLeavesItsGateOpen) {
    Client game = Client::inMainCity();
    game.server().replyAlways(pollCommand, {{"n", 1}});
    const auto model = std::make_shared<Model>();
    Screen screen;
    Poll poll{Pace::steady, 1000};
    bool wants = false;
    poll.start(screen, [&] {
        if (wants) model->request_poll(poll.turn<int>([](int) { return Poll::again; }));
    });
    game.wait(3'500);
    EXPECT_EQ(sentPolls(game), 0u);
    wants = true;
    const HeldReply held = game.server().hold(pollCommand);
    game.wait(1'000);
    EXPECT_EQ(sentPolls(game), 1u) << "the first tick that wants asks";
    game.wait(3'000);
    EXPECT_EQ(sentPolls(game), 1u) << "one request out at a time";
    held.answer({{"n", 1}});
    game.wait(1'000);
    EXPECT_EQ(sentPolls(game), 2u);
}

/// A refusal or a lost reply whose failure waits for its pop-up is an answer: an `afterReply` or a `steady` poll asks
/// nothing while the pop-up waits, however long, and the failure, once it is read, says what follows; a poll that
/// hears of no failure asks no more.
TEST(Poll, AFailureThatWaitsForItsPopUpHoldsThePollUntilItIsRead) {
    const struct {
        Pace pace;
        Answer answer;
        bool hasFailure;
        std::size_t leastAfterRead, mostAfterRead;
    } cases[] = {
        {Pace::afterReply, Answer::refused, true, 2, 2},  {Pace::afterReply, Answer::lost, true, 2, 2},
        {Pace::afterReply, Answer::refused, false, 1, 1}, {Pace::steady, Answer::refused, true, 2, 3},
        {Pace::steady, Answer::lost, false, 1, 1},
    };
    for (const auto& [pace, answer, hasFailure, leastAfterRead, mostAfterRead] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(pace) << (answer == Answer::lost ? " lost" : " refused")
                                        << (hasFailure ? " with" : " without") << " a failure");
        Client game = Client::inMainCity();
        game.server().replyAlways(pollCommand, {{"n", 1}});
        if (answer == Answer::lost) {
            game.server().dropNext(pollCommand);
        } else {
            game.server().refuseNext(pollCommand, "稍后再试");
        }
        const auto model = std::make_shared<Model>();
        Screen screen;
        Poll poll{pace, 1000};
        int failures = 0;
        const Fn<Poll::Next()> onFail = [&] {
            ++failures;
            return Poll::again;
        };
        poll.start(
            screen,
            [&] {
                model->request_poll(poll.turn<int>([](int) { return Poll::again; }, hasFailure ? onFail : nullptr));
            },
            Poll::First::atOnce);
        game.wait(15'000);
        EXPECT_EQ(sentPolls(game), 1u) << "nothing asked while the pop-up waits";
        game.tap("确  定");
        game.wait(1'500);
        EXPECT_EQ(failures, hasFailure ? 1 : 0);
        EXPECT_GE(sentPolls(game), leastAfterRead);
        EXPECT_LE(sentPolls(game), mostAfterRead);
    }
}

/// A box that a silent request shows too (the one that leads to the main city) holds every pace while it waits, however
/// long, whether or not the poll hears of the failure: each one said again would count toward the tenth in a row,
/// which ends the session. Its button leads to the main city, and the poll asks again once it is read.
TEST(Poll, NoPaceAsksWhileABoxThatASilentRequestShowsWaits) {
    const struct {
        Pace pace;
        bool failsAtItsEnd;
    } cases[] = {{Pace::afterReply, true}, {Pace::steady, true}, {Pace::overlapping, false}, {Pace::overlapping, true}};
    for (const auto& [pace, failsAtItsEnd] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(pace) << (failsAtItsEnd ? " failing at its end" : ""));
        Client game = Client::inMainCity();
        game.server().meddle([](Delivery& delivery) {
            if (delivery.posted->fields["cmd"].string() != pollCommand) return delivery.answer(delivery.execute());
            delivery.answer({{"Stat", 202}, {"Message", "活动已结束"}});
        });
        const auto model = std::make_shared<Model>();
        Screen screen;
        Poll poll{pace, 1000};
        poll.start(
            screen,
            [&] {
                const Outcome<int> turn = poll.turn<int>([](int) { return Poll::again; }, [] { return Poll::again; });
                failsAtItsEnd ? model->request_quietPoll(turn) : model->request_poll(turn);
            },
            Poll::First::atOnce);
        game.expect("活动已结束", 2'000);
        game.wait(15'000);
        EXPECT_EQ(sentPolls(game), 1u) << "nothing asked while the box waits";
        game.tap("确  定");
        game.wait(1'500);
        EXPECT_FALSE(game.isAtLogin());
        EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
        EXPECT_GE(sentPolls(game), 2u) << "the poll asks again once the box is read";
    }
}

}
