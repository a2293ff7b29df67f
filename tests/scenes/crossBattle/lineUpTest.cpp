/*
 * Drives the expedition line-up screen through a test client and its server, and checks the
 * model's arithmetic directly. A screen test queues its server reply before the action that asks
 * for it, because editNext and replyNext act on the next request of that name. It then opens the
 * screen through openLineUp and compares what is shown with what was sent. View type 1 opens the
 * editable line-up, view type 2 the defence records. The formula tests fill a Model by hand and
 * use no client.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "scenes/crossBattle/views/battleSet/model.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"
#include "support/threadClock.hpp"

namespace {

using namespace crossBattle::battleSet;

constexpr auto confirm = "确  定";
// Listed in the order in which addMasters picks them. It indexes this list unchecked, so a count
// above 5 would read past the end.
const std::vector<std::string> strongestFirst = {"秦始皇", "康熙", "乾隆", "纳兰明珠", "于成龙"};

void openLineUp(Client& game, int viewType, const Json& changes = {}) {
    // Queued before the open below, or the request would go out with the edit not yet in place.
    // The changes are copied into the callback because it runs later, when the reply is made.
    game.server().editNext("Anabasis.GetLineUps", [changes](Json& reply) { reply.edit("Body").merge(changes); });
    game.open(crossBattleBattleSetPath, SceneParams(CrossBattleLineUpParams{.viewType = viewType}));
    game.wait(500);
}

void addMasters(Client& game, int count) {
    game.tapNth("add.png", 1);
    for (int i = 0; i < count; ++i) {
        // Each box is found by the name beside it, so the pick does not depend on where the row
        // stands in the list.
        game.tapNear("minister_square_box", strongestFirst[static_cast<std::size_t>(i)]);
        game.wait(200);
    }
}

const Json editable = {{"isUpdate", 1}, {"lineUpInfo", Json::array()}};

}

TEST(ExpeditionLineUp, FiveMastersAreNeededToSubmitAndTheSubmissionSignsUp) {
    Client game = Client::inMainCity();
    openLineUp(game, 1, editable);
    game.expect("提交阵容");
    game.expect("0/20");
    addMasters(game, 4);
    game.expect("4/20");
    game.tap("提交阵容");
    game.expect("至少派遣5名主将！");
    game.tap(confirm);
    // Four masters are one short of the minimum, so the tap must end in the message and send
    // nothing.
    EXPECT_TRUE(game.server().sent("Anabasis.SetLineUps").empty());

    // The first four are still in place after the refusal, so one more tap, on index 4, gives
    // 5/20.
    game.tapNear("minister_square_box", strongestFirst[4]);
    game.expect("5/20");
    // A state of 1 leads to the sign-up message and back to the hub. A state of 0, as in the test
    // of the server's choice, reads as a plain save.
    game.server().replyNext("Anabasis.SetLineUps", {{"state", 1}, {"totalTough", 9}});
    game.tap("提交阵容");
    const Json sent = game.server().lastSent("Anabasis.SetLineUps");
    EXPECT_EQ(sent["postType"], 0);
    ASSERT_EQ(sent["lineUpInfo"].size(), 5u);
    // A slot without a vice leaves the key out altogether instead of sending 0.
    EXPECT_FALSE(sent["lineUpInfo"][0].has("viceId"));
    game.expect("报名成功！");
    game.tap(confirm);
    game.expect("远征分数");
}

TEST(ExpeditionLineUp, OnAPhoneWithAHomeBarTheChoosePanelEndsAboveTheButtons) {
    Client game = Client::inMainCity({.device = phoneOfHeight(1624)});
    openLineUp(game, 1, editable);
    game.tapNth("add.png", 1);
    // Rows are measured downwards, so a bottom no greater than the buttons' top means that the
    // panel does not cover them.
    EXPECT_LE(game.locate("panel_bg").bottom(), game.locate("一键选择").top());
}

TEST(ExpeditionLineUp, TheServersChoiceNeedsNoMastersAndLeavingWithChangesAsksFirst) {
    Client game = Client::inMainCity();
    openLineUp(game, 1, editable);
    game.server().replyNext("Anabasis.SetLineUps", {{"state", 0}});
    game.tap("一键选择");
    game.tap(confirm);
    // The server's choice goes out by the same request as a submission and is told apart by
    // postType: 1 here, 0 for masters picked by hand.
    EXPECT_EQ(game.server().lastSent("Anabasis.SetLineUps")["postType"], 1);
    game.expect("保存成功！");

    Client other = Client::inMainCity();
    openLineUp(other, 1, editable);
    // One master is enough to count as a change; closing must then ask, although nothing could be
    // submitted yet.
    addMasters(other, 1);
    other.tap("kit/close.png");
    other.expect("未保存修改,是否继续退出？");
}

TEST(ExpeditionLineUp, ASlotGoesBackWithEveryFieldItCameWith) {
    Client game = Client::inMainCity();
    Json slots = Json::array();
    for (int id = 1; id <= 5; ++id) slots.push({{"masterId", id}, {"viceId", 0}, {"tough", 7}, {"skinMark", "3_0"}});
    openLineUp(game, 1, {{"isUpdate", 1}, {"lineUpInfo", slots}});
    // Slots that arrive with the load turn the button from 提交阵容 into 保存阵容.
    game.expect("保存阵容");
    game.tap("保存阵容");
    const Json sent = game.server().lastSent("Anabasis.SetLineUps")["lineUpInfo"];
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0]["skinMark"], "3_0");
    EXPECT_FALSE(sent[0].has("viceId")) << "a vice of 0 is none";
}

TEST(ExpeditionLineUp, ALoadOfMoreSlotsThanTheLineUpHoldsKeepsTheFirstTwenty) {
    Client game = Client::inMainCity();
    Json slots = Json::array();
    // Masters repeat from 1 to 5 while tough runs from 1 to 20000, so tough alone tells which
    // slots were kept.
    for (int k = 0; k < 20'000; ++k) slots.push({{"masterId", k % 5 + 1}, {"tough", k + 1}});
    openLineUp(game, 1, {{"isUpdate", 1}, {"lineUpInfo", slots}});
    game.expect("20/20");
    game.tap("保存阵容");
    const Json sent = game.server().lastSent("Anabasis.SetLineUps")["lineUpInfo"];
    ASSERT_EQ(sent.size(), 20u);
    // Index 19 was made with k = 19 and so carries tough 20. Any other value would mean that the
    // cut took other slots or changed their order.
    EXPECT_EQ(sent[19]["tough"], 20) << "slot 1 first, as they came";
}

TEST(ExpeditionLineUp, TheDefenceRecordsArePagedByDraggingPastTheEnd) {
    Client game = Client::inMainCity();
    // Shared with the callback, which fills it when the reply is made; the test reads the names
    // from it afterwards.
    auto records = std::make_shared<Json>();
    game.server().editNext("Anabasis.GetDefendList",
                           [records](Json& reply) { *records = reply["Body"]["defendList"]; });
    openLineUp(game, 2);
    game.expect("远征信息");
    game.expect("派遣");
    ASSERT_FALSE(records->empty());
    game.expect((*records)[0]["name"].string());
    // The first page is asked for without a pageIndex. The key appears once dragging past the end
    // calls for page 2.
    EXPECT_FALSE(game.server().lastSent("Anabasis.GetDefendList").has("pageIndex"));
    for (int i = 0; i < 3; ++i) game.drag({375, 1100}, {375, 300});
    game.wait(600);
    EXPECT_EQ(game.server().lastSent("Anabasis.GetDefendList")["pageIndex"], 2);
    game.tap("查看阵容");
    game.expect("主将数量:");
    // A line-up opened from a record is for viewing, so the button for the server's choice must be
    // missing.
    EXPECT_FALSE(game.sees("一键选择"));
}

TEST(ExpeditionLineUp, AnEmptyDefenceListSaysSo) {
    Client game = Client::inMainCity();
    game.server().replyNext("Anabasis.GetDefendList", {{"totalPage", 0}, {"currentPage", 0}});
    openLineUp(game, 2);
    game.expect("圣上，暂无防守信息");
}

TEST(ExpeditionLineUpFormulas, ToughnessWithAndWithoutTheSwitch) {
    const LineUpMinister minister{
        .baseBlood = 900, .baseCombat = 500, .critStrength = 1.5, .skillStrength = 100, .specialTalentStrength = 1.2};
    EXPECT_EQ(ministerTough(minister, false), 4);
    EXPECT_EQ(ministerTough(minister, true), 9);
    // Without critStrength and specialTalentStrength the result with the switch on falls to 0,
    // though blood and combat are unchanged.
    EXPECT_EQ(ministerTough({.baseBlood = 900, .baseCombat = 500, .skillStrength = 100}, true), 0);
    // Wild strengths saturate rather than wrap.
    EXPECT_EQ(ministerTough({.baseBlood = 1e300, .baseCombat = 1e10}, false), std::numeric_limits<Count>::max());
    // In C++, converting a floating value outside the integer's range is undefined, so the limit
    // has to be applied before the conversion. A negative overflow ends at the minimum.
    EXPECT_EQ(ministerTough({.baseBlood = -1e300, .baseCombat = 1e10}, false), std::numeric_limits<Count>::min());
}

TEST(ExpeditionLineUpFormulas, ThePreviewTakesTheBonusTheHeaderShowsAndKeepsUnlistedSlots) {
    Model model;
    model.vicPercent = 0.5;
    model.tSource[1] = {.id = 1, .baseBlood = 500, .baseCombat = 400};
    model.tSource[2] = {.id = 2, .baseBlood = 200, .baseCombat = 100};
    model.oneHeartPercent = {0.2};
    // Slot 1 joins a master and a vice that are both in tSource. Master 9 is not there, so his
    // slot must pass through the update with its 5, 8 and 11 untouched.
    model.tShowList = {{.masterId = 1, .viceId = 2}, {.masterId = 9, .currentBlood = 5, .maxBlood = 8, .tough = 11}};
    model.updateMasertInfo();
    // Two masters, a table of one entry: the last entry, as the header shows it.
    EXPECT_EQ(model.unityBonus(), 0.2);
    // The vice adds half his values and the bonus raises the sum by a fifth: blood (500 + 200 ×
    // 0.5) × 1.2 = 720, combat (400 + 100 × 0.5) × 1.2 = 540.
    EXPECT_EQ(model.tShowList[0].currentBlood, 720);
    EXPECT_EQ(model.tShowList[0].combat, 540);
    EXPECT_EQ(model.tShowList[0].tough, 3);
    EXPECT_EQ(model.tShowList[1].maxBlood, 8) << "a master that the load did not list keeps his values";
    EXPECT_EQ(model.totalTough, 3 + 11);
}

TEST(ExpeditionLineUp, ALongDefenceListMakesTheRowsNearItsWindowAndTheRestAsItScrolls) {
    Json records = Json::array();
    for (int k = 0; k < 2000; ++k) records.push({{"name", text::cat("来犯之敌", k + 1)}, {"score", 5}});
    Client game = Client::inMainCity();
    game.server().replyNext("Anabasis.GetDefendList", {{"totalPage", 1}, {"currentPage", 1}, {"defendList", records}});
    openLineUp(game, 2);
    game.expect("来犯之敌1");
    // The limit lies below the 2000 records, so even a single object per record would break it.
    EXPECT_LT(display::objectCount(), 1500) << "not a row for each of the records";
    for (int i = 0; i < 3; ++i) game.drag({375, 1100}, {375, 300}, 100);
    game.wait(600);
    EXPECT_TRUE(game.sees("来犯之敌37")) << "the rows go on, beyond those made at first, as the list scrolls";
}

TEST(ExpeditionLineUpFormulas, TheChoiceHoldsTheMinistersThatNoSlotUsesEvenForALongLineUp) {
    constexpr int many = 20'000;
    Model model;
    for (int id = 1; id <= many; ++id) model.tSource[id] = {.id = id, .tough = id};
    std::vector<LineUpSlot> slots;
    // The pairs run from (1, 2) to (19997, 19998), which leaves 19999 and 20000 free. Masters and
    // vices must both count as used.
    for (int id = 1; id <= many - 2; id += 2) slots.push_back({.masterId = id, .viceId = id + 1});
    const auto start = ThreadClock::now();
    model.updateLineUpInfo(slots);
    // Comparing 20000 ministers with 9999 slots one by one would take about 200 million steps,
    // which this limit is meant to catch.
    EXPECT_LT(ThreadClock::now() - start, std::chrono::milliseconds(500))
        << "each minister is looked up in the slots, not compared with each of them";
    ASSERT_EQ(model.tChooseList.size(), 2u);
    EXPECT_EQ(model.tChooseList[0].id, many) << "the strongest first";
    EXPECT_EQ(model.tChooseList[1].id, many - 1);
}
