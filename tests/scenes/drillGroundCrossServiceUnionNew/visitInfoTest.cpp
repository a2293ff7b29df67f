/*
 * Tests the page of past visits and the list of enemies behind its second tab. defendMessage is
 * checked alone for its wording; the other tests open the scene and compare the screen with the
 * requests sent, through paging, an empty list and a revenge from the tap to the match.
 */
#include <gtest/gtest.h>

#include "modules/player/propMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/visitInfo/model.hpp"
#include "support/client.hpp"

namespace {

constexpr auto visitPath = "scenes.drillGroundCrossServiceUnionNew.visitInfo.scene";

void pull(Client& game) {
    // The upward drag goes past the end of the list, which asks for the next page; the wait lets
    // the answer arrive before the test goes on.
    game.drag({375, 1000}, {375, 300}, 200);
    game.wait(1500);
}

}

TEST(DrillGroundVisits, EachKindOfVisitIsToldInItsWords) {
    using namespace drillGround::visitInfo;
    // The names are left empty, which is why two spaces stand together in the expected texts.
    const struct {
        DefendRecord record;
        std::string message;
    } cases[] = {
        {{.nType = 5}, "使用了通缉令,对圣上进行了全服通缉！"},
        {{.nType = 2, .isWin = 1}, "派遣  前来挑战,被我方大臣数落而回。"},
        {{.nType = 12, .fightNum = 3}, "派遣  前来追击,战胜了我方3名大臣"},
        {{.nType = 7, .fightNum = 1}, "派遣  前来,战胜了我方1名大臣"},
    };
    for (const auto& [record, message] : cases) EXPECT_EQ(defendMessage(record), message) << record.nType;
}

TEST(DrillGroundVisits, TheRecordsArePagedWithTheFirstNoticeAndTheTotal) {
    Client game = Client::inMainCity();
    game.open(visitPath);
    game.expect("使用了通缉令,对圣上进行了全服通缉！");
    game.expect("对战信息：积分-3");
    game.expect("*每日防守得分上限为100分,获得100分后不再得分");
    const Json first = game.server().lastSent("JiaoChangUnion.defend");
    // The first request cannot name a page, since the total and the notice are known only from its
    // reply. Later requests send them back.
    EXPECT_FALSE(first.has("page") || first.has("total") || first.has("noticeId"));
    pull(game);
    const Json second = game.server().lastSent("JiaoChangUnion.defend");
    EXPECT_EQ(second["page"], 2);
    EXPECT_EQ(second["total"], 12);
    EXPECT_EQ(second["noticeId"], 5000);
    pull(game);
    pull(game);
    // Three pulls follow the opening request, but only two send anything: for page 2 and then for
    // page 1.
    EXPECT_EQ(game.server().sent("JiaoChangUnion.defend").size(), 3u) << "page 1 is the last";
}

TEST(DrillGroundVisits, AnEmptyFirstPageSaysSo) {
    Client game = Client::inMainCity();
    game.server().replyNext("JiaoChangUnion.defend", {{"defendList", Json::array()}});
    game.open(visitPath);
    game.expect("圣上，暂无来访事件");
}

TEST(DrillGroundVisits, RevengeTakesAMinisterAndALetterIntoThePreparation) {
    Client game = Client::inMainCity();
    game.setSwitch("newDrillGroundUnion", 0);
    // The letters must be in hand beforehand, because the revenge asks to spend one before it goes
    // on to the match.
    propMod::setPropNumber(82, 2);
    game.open(visitPath);
    game.tap("仇 人");
    game.expect("*击败我方大臣≥5名，自动成为仇人关系");
    game.expect("对方大臣总战力：85万");
    game.tapNear("复 仇", "对方大臣总战力：85万");
    game.expect("名臣列表");
    // The ministers are fetched once, after the tap on revenge; the match is sent only when one
    // has been picked and the cost confirmed.
    EXPECT_EQ(game.server().sent("JiaoChangUnion.GetMinisters").size(), 1u);
    game.tap("出 战");
    game.expect("复仇");
    game.expect("是否要消耗");
    game.tap("确  定");
    game.expect("综合论战");
    const Json match = game.server().lastSent("JiaoChangUnion.MatchRival");
    EXPECT_EQ(match["nType"], 3);
    EXPECT_EQ(match["roleId"], 9105);
    EXPECT_TRUE(match.has("ministerId"));
}

TEST(DrillGroundVisits, RevengeWhileFightingIsRefusedBeforeAnyRequest) {
    Client game = Client::inMainCity();
    // The reply says the player is fighting, so the tap must end in a message, without fetching
    // the ministers.
    game.server().replyNext("JiaoChangUnion.enemies", {{"isFight", 1}, {"list", {{{"id", 5}, {"name", "宿敌"}}}}});
    game.open(visitPath);
    game.tap("仇 人");
    game.expect("宿敌");
    game.tap("复 仇");
    game.expect("正在出战，无法复仇！");
    EXPECT_TRUE(game.server().sent("JiaoChangUnion.GetMinisters").empty());
}
