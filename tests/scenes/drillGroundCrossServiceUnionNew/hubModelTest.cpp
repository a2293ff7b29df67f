/*
 * Feeds prepared replies to the hub's model without opening its scene, then checks the model's
 * state and the player's gold and goods. Successive entries go into the same model, which shows
 * what a reply replaces, what it clears and what it leaves alone when a field isn't sent. The
 * remaining tests follow the costs of a restore and a challenge, and the paging of the notices.
 */
#include <gtest/gtest.h>

#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/model.hpp"
#include "support/client.hpp"

namespace {

using namespace drillGround::enter;

constexpr auto enterCmd = "JiaoChangUnion.Enter";

// Queues the body first, requests second and then waits, so the reply has been taken in when the
// helper returns and callers can read the model at once.
void enterWith(Client& game, Model& model, const Json& body) {
    game.server().replyNext(enterCmd, body);
    model.request_enter({});
    game.wait(300);
}

}

TEST(DrillGroundHubModel, AFightRecordWithoutStateReportsNoSendAndTheOthersDefault) {
    Client game = Client::inMainCity();
    const auto model = std::make_shared<Model>();
    // Only the cooldown is sent: the state then reads as noSend, the minister's id as 0, and
    // freeNum stays empty instead of turning into 0.
    enterWith(game, *model, {{"fightMinister", {{"cd", 30}}}});
    EXPECT_EQ(model->getFightState(), noSend);
    EXPECT_EQ(model->getFightingMinisterId(), 0);
    EXPECT_FALSE(model->baseInfo.fightMinister->freeNum);
    model->setFightState(2);
    EXPECT_EQ(model->getFightState(), noSend) << "a record without a state takes none";
}

TEST(DrillGroundHubModel, TheDoubleCountsAsSentStateButNotAsAMinister) {
    Client game = Client::inMainCity();
    const auto model = std::make_shared<Model>();
    // The only entry has the negative id -42. It leaves isNotMinister true, yet its sentState 0 is
    // enough to make isAllsent false and its challengeState 1 to make isAllChallenge true.
    enterWith(game, *model,
              {{"fightMinister", {{"state", 0}}},
               {"ministerList", Json::array({{{"id", -42}, {"sentState", 0}, {"challengeState", 1}}})}});
    const FightMinister& fighter = *model->baseInfo.fightMinister;
    EXPECT_TRUE(fighter.isNotMinister);
    EXPECT_FALSE(fighter.isAllsent);
    EXPECT_TRUE(fighter.isAllChallenge);
}

TEST(DrillGroundHubModel, AMonthResultLastsOneReplyAndAGradeChangePaysWithEveryReply) {
    Client game = Client::inMainCity();
    const auto model = std::make_shared<Model>();
    const auto goldBefore = roleRtUtils::getGoldNum();
    // The award's last number is the amount, 10 gold for each reply that carries the change.
    const Json change = {{"state", 1}, {"beforeGrade", 7}, {"currentGrade", 6}, {"gradeAward", {{1, 4, 0, 10}}}};
    enterWith(game, *model, {{"gradeChange", change}, {"monthSettlement", {{"score", 5}}}, {"myScore", 40}});
    EXPECT_TRUE(model->baseInfo.monthSettlement);
    enterWith(game, *model, {{"gradeChange", change}});
    EXPECT_FALSE(model->baseInfo.monthSettlement);
    EXPECT_EQ(model->baseInfo.myScore, 40) << "a score not sent stays";
    // Neither change nor result is sent this time: the stored grade change stays but pays nothing
    // more, so the gold is up by 10 + 10 + 0 = 20.
    enterWith(game, *model, {{"rankList", Json::array()}});
    EXPECT_TRUE(model->baseInfo.gradeChange);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 20);
}

TEST(DrillGroundHubModel, HoldingsSetCountsAndARestorePaysEveryCostOfAList) {
    Client game = Client::inMainCity();
    const auto model = std::make_shared<Model>();
    enterWith(game, *model, {{"treasure", {{2, 82, 0, 3}, {1, 4, 0, 1}}}, {"fightMinister", {{"state", -1}}}});
    EXPECT_EQ(propMod::getPropNumber(82).value_or(-1), 3);
    // Read after the entry, because the holdings sent there include a gold entry as well.
    const auto goldBefore = roleRtUtils::getGoldNum();
    // Both costs must be taken: item 82 goes from 3 to 2 and the gold falls by 20. The reply
    // carries no state, yet the model moves from -1 to 0.
    game.server().replyNext("JiaoChangUnion.Restore", {{"consume", Json::array({{2, 82, 0, 1}, {1, 4, 0, 20}})}});
    model->request_buyTimes(1, {});
    game.wait(300);
    EXPECT_EQ(model->getFightState(), 0);
    EXPECT_EQ(propMod::getPropNumber(82).value_or(-1), 2);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 20);
}

TEST(DrillGroundHubModel, AChallengeTakesOneLetterButNeverBelowNone) {
    Client game = Client::inMainCity();
    const auto model = std::make_shared<Model>();
    enterWith(game, *model, {{"treasure", {{2, 82, 0, 1}}}});
    // The first challenge uses up the single letter, 1 - 1 = 0; the second finds none and must
    // leave the count at 0, not -1.
    for (int i = 0; i < 2; ++i) {
        // Queued inside the loop, since a prepared reply serves one request.
        game.server().replyNext("JiaoChangUnion.Challenge",
                                {{"roleList", Json::array({{{"roleId", 9}, {"headMark", "1003_0_0_0_0"}}})}});
        model->request_challenge({});
        game.wait(300);
    }
    EXPECT_EQ(propMod::getPropNumber(82).value_or(-1), 0);
    // Two replies with one candidate each leave one, so a new list replaces the old one instead of
    // adding to it.
    ASSERT_EQ(model->getChallenge().size(), 1u);
    // The head id is the leading number of the headMark, 1003 out of 1003_0_0_0_0.
    EXPECT_EQ(model->getChallenge()[0].headId, 1003);
}

TEST(DrillGroundHubModel, ALaterNoticePageSendsTheLastTotalAndTheNoticeItStartsAfter) {
    Client game = Client::inMainCity();
    const auto model = std::make_shared<Model>();
    std::vector<Json> pages;
    model->request_getNotices(1, std::nullopt, {[&](const Json& page) { pages.push_back(page); }});
    game.wait(300);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_FALSE(game.server().lastSent("JiaoChangUnion.notice").has("total")) << "the first page sends neither";
    const Json firstNotice = pages[0]["list"][0]["noticeId"];
    // The caller passes only the page and the notice to start after; the total in the request is
    // what the model kept from the first reply.
    model->request_getNotices(2, firstNotice, {[&](const Json& page) { pages.push_back(page); }});
    game.wait(300);
    ASSERT_EQ(pages.size(), 2u);
    const Json second = game.server().lastSent("JiaoChangUnion.notice");
    EXPECT_EQ(second["page"], 2);
    EXPECT_EQ(second["noticeId"], firstNotice);
    EXPECT_EQ(second["total"], pages[0]["total"]);
}
