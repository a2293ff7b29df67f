// The request of an activity's model: the reply's body, the failure once the player has read it, and an end that
// follows every outcome.
#include <gtest/gtest.h>

#include "scenes/frame/activityModel.hpp"
#include "support/client.hpp"

namespace {

constexpr auto confirmButton = "确";

using Calls = std::vector<std::string>;

class Model : public ActivityModel {
public:
    /// The failure comes when the player has read the error, which may be after the model has gone.
    void request_try(Calls& calls) {
        request(
            command("A.B"), [&calls] { calls.push_back("fail"); },
            [this, &calls](const Json& body) {
                calls.push_back("reply");
                replies += body["n"].integer();
            },
            [&calls] { calls.push_back("end"); });
    }

    int replies = 0;
};

TEST(ActivityModel, EndsEveryRequestOnceAfterItsOutcomeAndLivesUntilThen) {
    Client game = Client::inMainCity();
    TestServer& server = game.server();
    const struct {
        std::function<void()> reply;
        std::vector<std::string> atOnce;
        bool showsError;
    } cases[] = {
        {[&] {
             server.replyNext("A.B", {{"n", 1}});
         },
         {"reply", "end"},
         false},
        {[&] {
             server.replyNextEnvelope("A.B", {{"Stat", 1}});
         },
         {"end"},
         false},
        {[&] { server.refuseNext("A.B", "不行"); }, {"end"}, true},
        {[&] {
             server.replyNextEnvelope("A.B", {{"Stat", 870702}, {"uiType", 2}});
         },
         {"end"},
         false},
        {[&] { server.dropNext("A.B"); }, {"end"}, true},
    };
    for (const auto& [reply, atOnce, showsError] : cases) {
        SCOPED_TRACE(atOnce.front() + (showsError ? " with an error" : ""));
        Calls calls;
        reply();
        std::make_shared<Model>()->request_try(calls);
        game.wait(40000);
        EXPECT_EQ(calls, atOnce);
        ASSERT_EQ(game.sees(confirmButton), showsError);
        if (!showsError) continue;
        game.tap(confirmButton);
        EXPECT_EQ(calls.back(), "fail");
        EXPECT_EQ(calls.size(), atOnce.size() + 1);
    }

    // The scene has gone, and the reply still reaches the model.
    Calls calls;
    const auto held = server.hold("A.B");
    std::weak_ptr<Model> left;
    {
        const auto model = std::make_shared<Model>();
        model->request_try(calls);
        left = model;
    }
    game.wait(100);
    ASSERT_FALSE(left.expired());
    held.answer({{"n", 2}});
    game.waitUntil([&] { return calls.size() == 2; });
    EXPECT_EQ(calls, (Calls{"reply", "end"}));
    game.wait(100);
    EXPECT_TRUE(left.expired());
}

}
