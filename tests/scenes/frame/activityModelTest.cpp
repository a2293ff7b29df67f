// The request of an activity's model: the reply's body, the failure once the player has read it, and an end that
// follows every outcome, on each road a request takes.
#include <gtest/gtest.h>

#include "scenes/frame/activityModel.hpp"
#include "support/client.hpp"

namespace {

// The text on the error pop-up's button. The tests use it both to tell whether a pop-up is open
// and to close it.
constexpr auto confirmButton = "确";
constexpr auto askCommand = "A.B";

using Calls = std::vector<std::string>;

// The callback keeps a reference to the list, so the list must outlive every request it was given
// to. The text is moved into the callback and belongs to it.
Fn<void()> note(Calls& calls, std::string what) {
    return [&calls, what = std::move(what)] { calls.push_back(what); };
}

// All three ends write to one list, so a comparison checks their order and number as well as their
// presence: a success reads "success 1", then "end".
Outcome<int> outcomeOf(Calls& calls) {
    return {.onSuccess = [&calls](int n) { calls.push_back("success " + std::to_string(n)); },
            .onFail = note(calls, "fail"),
            .onEnd = note(calls, "end")};
}

/// The roads by which a model hands a request its whole outcome.
enum class Road { json, record, poll };

// Puts the base class's protected or public ways of sending behind one call, so that the same
// cases can run over each road. Whatever the road, the body's number reaches the outcome through
// succeed, and the base class is left to run the failure and the end.
class Model : public ActivityModel {
public:
    /// The failure comes when the player has read the error, which may be after the model has gone.
    void request_try(Road road, const Outcome<int>& outcome, Calls& calls) {
        switch (road) {
            case Road::json: return request_checked(true, outcome);
            case Road::record:
                // The record's own ends come before the outcome's.
                return request({.data = command(askCommand),
                                .funcCallBack = onBody([outcome](const Json& body) { succeed(outcome, body); }),
                                .errorAfter = note(calls, "own fail"),
                                .finallyCallBack = note(calls, "own end")},
                               outcome);
            case Road::poll:
                // A body of 0 asks again.
                return repeat({.data = command(askCommand),
                               .interval = 100,
                               .limitTime = 1000,
                               .isUnfinished =
                                   [outcome](const Json& body) {
                                       // Returning true asks for another round and false finishes
                                       // the poll, so the success has to be reported before false
                                       // is returned.
                                       if (body["n"].integer() == 0) return true;
                                       succeed(outcome, body);
                                       return false;
                                   },
                               .onOvertime = note(calls, "overtime")},
                              outcome);
        }
    }

    /// A check that stops the request before it is sent.
    void request_checked(bool isAllowed, const Outcome<int>& outcome) {
        // No reply will come for a request that was not sent, so the failure and the end must be
        // run from here; a bare return would leave the caller waiting for an end.
        if (!isAllowed) return outcome.failUnsent();
        // The outcome is captured by value because the reply arrives after this call has returned.
        request(command(askCommand), outcome, [outcome](const Json& body) { succeed(outcome, body); });
    }

private:
    static void succeed(const Outcome<int>& outcome, const Json& body) {
        func::tryCall(outcome.onSuccess, static_cast<int>(body["n"].integer()));
    }
};

/// On the record's road each end of the outcome follows the record's own.
Calls onRoad(Road road, const Calls& calls) {
    // Only the record has ends of its own. There, "end", "fail" becomes "own end", "end", "own
    // fail", "fail", while a success is noted once on each road.
    if (road != Road::record) return calls;
    Calls withOwn;
    for (const std::string& call : calls) {
        if (call == "end" || call == "fail") withOwn.push_back("own " + call);
        withOwn.push_back(call);
    }
    return withOwn;
}

TEST(ActivityModel, EveryRoadEndsEachRequestOnceAfterItsOutcome) {
    Client game = Client::inMainCity();
    TestServer& server = game.server();
    // The end does not wait for the player: after a refusal or a lost reply it comes at once, and
    // the failure follows when the pop-up has been closed. A reply without a body and a refusal
    // with this uiType open no pop-up and run only the end.
    const struct {
        std::string label;
        std::function<void()> reply;
        Calls atOnce;
        /// After the error pop-up has been read, if there is one.
        Calls afterError;
    } cases[] = {
        {"success",
         [&] {
             server.replyNext(askCommand, {{"n", 1}});
         },
         {"success 1", "end"},
         {}},
        {"no body",
         [&] {
             server.replyNextEnvelope(askCommand, {{"Stat", 1}});
         },
         {"end"},
         {}},
        {"refusal", [&] { server.refuseNext(askCommand, "不行"); }, {"end"}, {"fail"}},
        {"uiType refusal",
         [&] {
             server.replyNextEnvelope(askCommand, {{"Stat", 870702}, {"uiType", 2}});
         },
         {"end"},
         {}},
        {"no reply", [&] { server.dropNext(askCommand); }, {"end"}, {"fail"}},
    };
    for (const Road road : {Road::json, Road::record, Road::poll}) {
        for (const auto& [label, reply, atOnce, afterError] : cases) {
            SCOPED_TRACE(label + " on road " + std::to_string(static_cast<int>(road)));
            Calls calls;
            reply();
            // The only shared_ptr held here is gone when the statement ends, so the request itself
            // has to keep the model until the reply.
            std::make_shared<Model>()->request_try(road, outcomeOf(calls), calls);
            // The long wait is for the dropped reply, which must have been given up before the
            // lists are compared.
            game.wait(40000);
            EXPECT_EQ(calls, onRoad(road, atOnce));
            // A pop-up must be open exactly when a failure is still expected. The assertion stops
            // the test here, since the tap below needs the button.
            ASSERT_EQ(game.sees(confirmButton), !afterError.empty());
            if (afterError.empty()) continue;
            game.tap(confirmButton);
            Calls all = atOnce;
            all.insert(all.end(), afterError.begin(), afterError.end());
            EXPECT_EQ(calls, onRoad(road, all));
        }
    }
}

TEST(ActivityModel, APollEndsOnceAfterItsLastRoundOrItsOvertime) {
    Client game = Client::inMainCity();
    TestServer& server = game.server();

    Calls calls;
    // Clears the record of earlier requests, so that the count of three below covers this poll
    // alone.
    server.forgetSent();
    server.replyNext(askCommand, {{"n", 0}});
    server.replyNext(askCommand, {{"n", 0}});
    server.replyNext(askCommand, {{"n", 3}});
    std::make_shared<Model>()->request_try(Road::poll, outcomeOf(calls), calls);
    game.wait(5000);
    EXPECT_EQ(calls, (Calls{"success 3", "end"}));
    EXPECT_EQ(server.sent(askCommand).size(), 3U);

    calls.clear();
    // The poll never gets a finishing body, so its limit of 1000 ms has to end it, well within the
    // wait of 5000. Overtime then takes the place of success, and no failure is noted.
    server.replyAlways(askCommand, {{"n", 0}});
    std::make_shared<Model>()->request_try(Road::poll, outcomeOf(calls), calls);
    game.wait(5000);
    EXPECT_EQ(calls, (Calls{"overtime", "end"}));
}

TEST(ActivityModel, ACheckThatStopsARequestRunsItsFailureAndItsEndAndSendsNothing) {
    Client game = Client::inMainCity();
    game.server().forgetSent();
    Calls calls;
    std::make_shared<Model>()->request_checked(false, outcomeOf(calls));
    // Checked before any time passes: both calls must have been made by the moment request_checked
    // returns. The second check, a second later, shows that neither is repeated.
    EXPECT_EQ(calls, (Calls{"fail", "end"}));
    game.wait(1000);
    EXPECT_EQ(calls, (Calls{"fail", "end"}));
    EXPECT_TRUE(game.server().sent(askCommand).empty());
    EXPECT_FALSE(game.sees(confirmButton));
}

TEST(ActivityModel, ARequestInFlightKeepsItsModelUntilItEnds) {
    Client game = Client::inMainCity();
    TestServer& server = game.server();
    for (const Road road : {Road::json, Road::record, Road::poll}) {
        SCOPED_TRACE(static_cast<int>(road));
        // The scene has gone, and the reply still reaches the model.
        Calls calls;
        // Holding the reply back keeps the request in flight while the test gives up its own hold
        // on the model.
        const auto held = server.hold(askCommand);
        // A weak pointer watches the model without keeping it alive, so what it shows depends on
        // the request alone once the block below has ended.
        std::weak_ptr<Model> left;
        {
            const auto model = std::make_shared<Model>();
            model->request_try(road, outcomeOf(calls), calls);
            left = model;
        }
        game.wait(100);
        ASSERT_FALSE(left.expired());
        // The number is not 0, so one answer finishes the poll as well as the other two roads.
        held.answer({{"n", 2}});
        game.waitUntil([&] { return !calls.empty() && calls.back() == "end"; });
        EXPECT_EQ(calls, onRoad(road, {"success 2", "end"}));
        game.wait(100);
        // The request must let go of the model once it has ended; a callback that still held it
        // would keep it alive for good.
        EXPECT_TRUE(left.expired());
    }
}

}
