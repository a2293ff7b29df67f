/*
 * Checks the war report of championChinaNew1, from its paging to the wording of its notices. Small
 * builders make hits, rounds and pages, which are queued as Throne.Notices replies before the
 * screen or the model asks for them. The first reply fixes the page number, and each tap on the
 * bar asks for the page below it until page 1 or an empty page ends the reading. The last test
 * skips the screen and measures how much of huge texts the model holds on to.
 */
#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "lib/common/characters.hpp"
#include "scenes/championChinaNew1/hegemonyWarReport/model.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"
#include "support/memory.hpp"

namespace {

constexpr auto reportPath = "scenes.championChinaNew1.hegemonyWarReport.scene";
constexpr auto loadMore = "加载更多";

Json hit(const char* defender, double damage, int isDie = 0) {
    return {{"defender", defender}, {"damage", damage}, {"isDie", isDie}};
}

Json round(int number, Json notices) {
    return {{"round", number}, {"strDate", "2026-01-01 20:00:00"}, {"noticeList", notices}};
}

// A current that does not exist is left out of the body, which gives the reply without a page
// number.
Json page(Json current, Json rows) {
    Json body = {{"rows", rows}};
    if (current.exists()) body.set("current", current);
    return body;
}

}

// The server opens on its highest page, 3, and older pages have lower numbers. The requests ask
// for 2 and then 1, and both carry roundIndex 6, the first round of the first page, even after
// round 4 has come in. Once page 1 is read the bar goes.
TEST(TripodWarReport, PagesCountDownToOneWithTheFirstRound) {
    Client game = Client::inMainCity();
    game.server().replyNext("Throne.Notices", page(3, Json::array({round(6, Json::array()), round(5, Json::array())})));
    game.open(reportPath);
    game.expect("第6回合");
    game.server().replyNext("Throne.Notices", page(2, Json::array({round(4, Json::array())})));
    game.tap(loadMore);
    game.expect("第4回合");
    EXPECT_EQ(game.server().lastSent("Throne.Notices")["page"], 2);
    EXPECT_EQ(game.server().lastSent("Throne.Notices")["roundIndex"], 6);
    game.server().replyNext("Throne.Notices", page(1, Json::array({round(2, Json::array())})));
    game.tap(loadMore);
    game.expect("第2回合");
    EXPECT_EQ(game.server().lastSent("Throne.Notices")["page"], 1);
    EXPECT_EQ(game.server().lastSent("Throne.Notices")["roundIndex"], 6);
    game.expectGone(loadMore);
}

TEST(TripodWarReport, AFirstPageOfOneOrWithoutAPageNumberAsksForNoMore) {
    for (const Json& current : {Json(1), Json()}) {
        Client game = Client::inMainCity();
        game.server().replyNext("Throne.Notices", page(current, Json::array({round(1, Json::array())})));
        game.open(reportPath);
        game.expect("第1回合");
        EXPECT_FALSE(game.sees(loadMore)) << current.dump();
    }
    // Page 3 would leave two more to ask for, but an empty first page shows the placeholder and
    // offers no bar.
    Client empty = Client::inMainCity();
    empty.server().replyNext("Throne.Notices", page(3, Json::array()));
    empty.open(reportPath);
    empty.expect("暂无相关内容");
    EXPECT_FALSE(empty.sees(loadMore));
}

// Page 2 comes back empty though page 1 is still unread; the player is told and the bar goes, so
// the empty reply ends the paging.
TEST(TripodWarReport, AnEmptyEarlierPageSaysSoAndTakesTheBarAway) {
    Client game = Client::inMainCity();
    game.server().replyNext("Throne.Notices", page(3, Json::array({round(6, Json::array())})));
    game.open(reportPath);
    game.server().replyNext("Throne.Notices", page(2, Json::array()));
    game.tap(loadMore);
    game.expect("暂无更多信息");
    game.expectGone(loadMore);
}

TEST(TripodWarReport, TheFiveFormsOfANotice) {
    Client game = Client::inMainCity();
    // In order: a notice with no hits, a random attack on several players, one with targetType 2,
    // one on a single target, and two disasters. The last has isDisaster 2 and must not be drawn
    // at all.
    const Json notices =
        Json::array({{{"name", "甲"}, {"isDisaster", 0}, {"requence", Json::array()}, {"skillName", "无用"}},
                     {{"name", "乙"},
                      {"isDisaster", 0},
                      {"targetType", 1},
                      {"targetValue", 3},
                      {"skillName", "乱箭"},
                      {"requence", Json::array({hit("丙", 20000, 1), hit("丁", 20000)})}},
                     {{"name", "戊"},
                      {"isDisaster", 0},
                      {"targetType", 2},
                      {"targetValue", 3},
                      {"skillName", "点穴"},
                      {"requence", Json::array({hit("己", 100), hit("庚", 200, 1), hit("辛", 300, 1)})}},
                     {{"name", "壬"},
                      {"isDisaster", 0},
                      {"targetType", 1},
                      {"targetValue", 1},
                      {"skillName", "独击"},
                      {"requence", Json::array({hit("癸", 50)})}},
                     {{"isDisaster", 1}, {"requence", Json::array({hit("子", 0, 1)})}},
                     {{"isDisaster", 1}, {"requence", Json::array({hit("丑", 0, 1)})}},
                     {{"isDisaster", 2}, {"name", "不显示"}, {"requence", Json::array({hit("寅", 1)})}}});
    game.server().replyNext("Throne.Notices", page(1, Json::array({round(7, notices)})));
    game.open(reportPath);
    game.expect("本轮没有进行操作");
    EXPECT_TRUE(game.sees("随机3名玩家"));
    EXPECT_TRUE(game.sees("造成2万伤害"));
    // The three deaths are 丙, 庚 and 辛. Those of the disasters also have isDie set, but their
    // notices do not use this wording.
    EXPECT_EQ(game.count("已阵亡！"), 3);
    EXPECT_TRUE(game.sees("点穴"));
    EXPECT_EQ(game.count("天劫降临"), 2);
    // 子 is the victim of the first disaster and 丑 of the second, so the name of the first has to
    // appear twice and that of the second not at all.
    EXPECT_EQ(game.count("子"), 2) << "both disasters name the victim of the first";
    EXPECT_FALSE(game.sees("丑"));
    EXPECT_FALSE(game.sees("不显示"));
}

TEST(TripodWarReport, ARowOfDeathsThatWrapsPushesTheNextNoticeDown) {
    Client game = Client::inMainCity();
    // Six names of four characters are more than one line of the card can take.
    const char* fallen[] = {"上官云起", "欧阳明月", "诸葛青衫", "独孤寒江", "南宫流云", "东方既白"};
    Json hits = Json::array();
    for (const char* name : fallen) hits.push(hit(name, 100, 1));
    const Json notices = Json::array({{{"name", "乙"},
                                       {"isDisaster", 0},
                                       {"targetType", 1},
                                       {"targetValue", 6},
                                       {"skillName", "乱箭"},
                                       {"requence", hits}},
                                      {{"name", "甲"}, {"isDisaster", 0}, {"requence", Json::array()}}});
    game.server().replyNext("Throne.Notices", page(1, Json::array({round(7, notices)})));
    game.open(reportPath);
    game.expect("本轮没有进行操作");
    // The lowest edge over all six names is used, so the check holds whichever of them ends up on
    // the last line.
    double lowestDeath = 0;
    for (const char* name : fallen) lowestDeath = std::max(lowestDeath, game.locate(name).bottom());
    // Without a wrapped line the check that follows would pass for a notice of fixed height too,
    // so the wrap is asserted first.
    ASSERT_GT(game.locate("东方既白").y, game.locate("上官云起").bottom()) << "the deaths take more than one line";
    EXPECT_GE(game.locate("本轮没有进行操作").y, lowestDeath);
}

// The pages pile up as the player reads back; each keeps of its texts no more than a card draws.
TEST(TripodWarReport, PagesOfHugeTextsKeepNoMoreOfThemThanTheCardsDraw) {
    using namespace championChinaNew1::hegemonyWarReport;
    // The character takes three bytes in UTF-8, so this is a text of about 3 MB. Each huge round
    // carries it four times, which makes some 240 MB over the twenty pages.
    const std::string huge = longText("战", 1'000'000);
    const auto hugeRound = [&huge](int number) {
        const Json notice = {{"name", huge},
                             {"isDisaster", 0},
                             {"skillName", huge},
                             {"requence", Json::array({{{"defender", huge}, {"damage", 1}, {"isDie", 1}}})}};
        return Json{{"round", number}, {"strDate", huge}, {"noticeList", Json::array({notice})}};
    };
    Client game = Client::inMainCity();
    const auto model = std::make_shared<Model>();
    // A first page without notices sets the model up before the measurement, so only the added
    // pages count as growth.
    game.server().replyNext("Throne.Notices", page(21, Json::array({round(21, Json::array())})));
    model->request_enter({});
    game.wait(100);
    const std::size_t before = memory::heapInUse();
    // Pages are asked for from 20 down to 1, the way a player reads back, with each reply queued
    // just before its request.
    for (int number = 20; number >= 1; --number) {
        game.server().replyNext("Throne.Notices", page(number, Json::array({hugeRound(number)})));
        model->request_addNotice(number, {});
        game.wait(100);
    }
    // The sizes are unsigned. Taking away the smaller of the two gives 0 when the heap has shrunk,
    // where a plain difference would wrap round to a huge number.
    const std::size_t grown = memory::heapInUse() - std::min(memory::heapInUse(), before);
    // Twenty pages of four texts share 4 MiB, which leaves about 52 KB for each text.
    EXPECT_LT(grown, std::size_t{4} << 20) << (grown >> 20) << " MB";
    ASSERT_EQ(model->getEnterData().rows.size(), 21u);
    // Older pages are added at the end, so the last row is round 1, one of the huge ones.
    const Round& last = model->getEnterData().rows.back();
    const std::string cut = common::clipped(huge, common::longestRowText);
    // All four texts of the round must equal the clipped form, which is stricter than the heap
    // limit and names the length that was kept if one differs.
    for (const std::string& kept : {last.strDate, last.noticeList.at(0).name, last.noticeList.at(0).skillName,
                                    last.noticeList.at(0).requence.at(0).defender})
        EXPECT_TRUE(kept == cut) << kept.size() << " bytes kept";
}
