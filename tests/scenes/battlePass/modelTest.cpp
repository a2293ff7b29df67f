// The battle pass's requests, whatever way each is sent: the success or the failure, then the end, each once.
#include <gtest/gtest.h>

#include "lib/common/characters.hpp"
#include "scenes/battlePass/model.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"

namespace {

using Calls = std::vector<std::string>;

// Each callback writes its name into calls, so the vector holds the order as well as the number of
// runs. It is captured by reference and must outlive the request; noted<>() fits a request whose
// success carries no value.
template <class... Results>
Outcome<Results...> noted(Calls& calls) {
    return {.onSuccess = [&calls](const Results&...) { calls.push_back("success"); },
            .onFail = [&calls] { calls.push_back("fail"); },
            .onEnd = [&calls] { calls.push_back("end"); }};
}

TEST(BattlePassModel, EveryRequestRunsItsFailureOnceTheErrorIsReadAndItsEndOnce) {
    using battlePass::Model;
    // The replies differ in type, so each row hides its own noted<...> behind one signature and
    // the loop can treat the six alike.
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

        // The same vector serves the refusal; left full, it would satisfy the next wait at once.
        calls.clear();
        game.server().refuseNext(cmd, "不行");
        send(*model, calls);
        ASSERT_TRUE(game.waitUntil([&] { return !calls.empty(); }));
        // The end does not wait for the player, while the failure runs once the error box is
        // confirmed: {end} before the tap, {end, fail} after it.
        EXPECT_EQ(calls, (Calls{"end"}));
        game.tap("确");
        game.wait(300);
        EXPECT_EQ(calls, (Calls{"end", "fail"}));
    }
}

}

// The ticker keeps what waits behind its line poll after poll, and the list's pages pile up as the player reads back;
// each notice keeps of its texts no more than a row draws.
TEST(BattlePassModel, NoticesKeepOfTheirTextsWhatARowDraws) {
    Client game = Client::inMainCity();
    const std::string huge = longText("转", 100'000);
    // The expected text is cut with the same limit, so a changed longestRowText needs no edit
    // here.
    const std::string cut = common::clipped(huge, common::longestRowText);
    const auto model = std::make_shared<battlePass::Model>();
    game.server().replyNext("Boisterous.NewNotice",
                            {{"messageList", Json::array({{{"noticeId", 1}, {"name", huge}}})}});
    // The callbacks get their reply by reference, so it is copied into locals that stand until the
    // wait below has passed.
    battlePassComponent::NoticeReply ticker;
    model->request_lastNotice({},
                              {.onSuccess = [&ticker](const battlePassComponent::NoticeReply& got) { ticker = got; }});
    game.server().replyNext("Boisterous.Notice", {{"rows", Json::array({{{"name", huge}, {"time", huge}}})}});
    battlePassComponent::NoticePage page;
    model->request_notice(2, {.onSuccess = [&page](const battlePassComponent::NoticePage& got) { page = got; }});
    game.wait(200);
    // ASSERT, because [0] on an empty list would be undefined.
    ASSERT_EQ(ticker.newList.size(), 1u);
    ASSERT_EQ(page.list.size(), 1u);
    // EXPECT_TRUE on the comparison keeps a failure from printing the long texts; the byte count
    // is enough.
    for (const std::string& kept : {ticker.newList[0].name, page.list[0].name, page.list[0].time})
        EXPECT_TRUE(kept == cut) << kept.size() << " bytes kept";
}
