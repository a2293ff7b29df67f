// The battle pass's requests, whatever way each is sent: the success or the failure, then the end, each once.
#include <gtest/gtest.h>

#include "scenes/battlePass/model.hpp"
#include "support/client.hpp"

namespace {

using Calls = std::vector<std::string>;

template <class... Results>
Outcome<Results...> noted(Calls& calls) {
    return {.onSuccess = [&calls](const Results&...) { calls.push_back("success"); },
            .onFail = [&calls] { calls.push_back("fail"); },
            .onEnd = [&calls] { calls.push_back("end"); }};
}

TEST(BattlePassModel, EveryRequestRunsItsFailureOnceTheErrorIsReadAndItsEndOnce) {
    using battlePass::Model;
    const struct {
        std::string cmd;
        std::function<void(Model&, Calls&)> send;
    } requests[] = {
        {"Boisterous.Complete",
         [](Model& model, Calls& calls) { model.request_complete(1, noted<battlePass::CompleteReply>(calls)); }},
        {"Boisterous.Buy",
         [](Model& model, Calls& calls) { model.request_buy(1, 0, noted<battlePass::BuyReply>(calls)); }},
        {"Boisterous.EnterRoulette",
         [](Model& model, Calls& calls) { model.request_enter_lottery(noted<battlePass::RouletteData>(calls)); }},
        {"Boisterous.Wager",
         [](Model& model, Calls& calls) { model.request_lottery(1, noted<battlePass::SpinResult>(calls)); }},
        {"Boisterous.Shopping",
         [](Model& model, Calls& calls) { model.request_getMall(noted<std::vector<battlePass::GiftTab>>(calls)); }},
        {"HouGong.EnterRespone", [](Model& model, Calls& calls) { model.request_houGongEnter(noted<>(calls)); }},
    };
    Client game = Client::inMainCity();
    for (const auto& [cmd, send] : requests) {
        SCOPED_TRACE(cmd);
        const auto model = std::make_shared<Model>();
        Calls calls;
        game.server().replyNext(cmd, Json::object());
        send(*model, calls);
        ASSERT_TRUE(game.waitUntil([&] { return calls.size() == 2; }));
        EXPECT_EQ(calls, (Calls{"success", "end"}));

        calls.clear();
        game.server().refuseNext(cmd, "不行");
        send(*model, calls);
        ASSERT_TRUE(game.waitUntil([&] { return !calls.empty(); }));
        EXPECT_EQ(calls, (Calls{"end"}));
        game.tap("确");
        game.wait(300);
        EXPECT_EQ(calls, (Calls{"end", "fail"}));
    }
}

}
