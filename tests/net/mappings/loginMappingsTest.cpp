/*
 * Runs the replies of a login through their mappings: the user block, the switch vector, the enter
 * reply and the shared configuration. A mapping writes parsed JSON into the store, the runtime
 * object rt, the clocks or the design data, and the expectations read it back there. Several tests
 * map replies in a row, because an absent field may keep the old value, clear it or bring a
 * default, depending on the field. Some blocks are taken only once their switch is on, so the
 * order of calls matters. The fixture names are aliases of FreshStore that group the tests by
 * reply.
 */
#include "launch/rt.hpp"
#include "lib/timelib/timelib.hpp"
#include "mappingFixture.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "store/beauty.hpp"
#include "store/chat.hpp"
#include "store/contests.hpp"
#include "store/desert.hpp"
#include "store/guide.hpp"
#include "store/items.hpp"
#include "store/looks.hpp"
#include "store/ministerRules.hpp"
#include "store/progress.hpp"
#include "store/recharge.hpp"
#include "store/settings/recharge.hpp"
#include "store/settings/treasure.hpp"
#include "store/settings/union.hpp"
#include "store/strength.hpp"
#include "store/union.hpp"
#include "store/wholeRun.hpp"

using namespace gConfigure;
using namespace mappings;
using logicMod::getKgState;

using UserBlock = FreshStore;
using SwitchVector = FreshStore;
using EnterReply = FreshStore;
using SharedConfiguration = FreshStore;

namespace {

void enter(std::string_view body) { mappingTable_newServerEnter(withBody(body)); }

/// A switch reply whose vector ends at the last position given, with nulls in the gaps.
Json switchesAt(const std::map<int, int>& values) {
    // Positions count from 1, so the highest key is also the length; {2: 1, 3: 1} gives [null, 1,
    // 1]. The map must not be empty, as rbegin() is dereferenced.
    Json::Array vector(values.rbegin()->first, nullptr);
    for (const auto& [position, value] : values) *nth(vector, position) = value;
    return Json::object().set("kg", vector);
}

}  // namespace

TEST_F(UserBlock, SetsTheClocksAndTheRole) {
    // Time that passes before the reply must not count: the clocks end two seconds past the sent
    // values, not five and a half.
    box.wait(3500);
    Json body = wire(R"({"time": 1767240000, "netTotalSeconds": 504964800, "gUid": "g-1", "userId": 7, "gold": 50,
        "money": "123456789012345678", "strength": {"business": 500}, "headMark": "1005_2_0_0_0",
        "myUnionInfo": {"unionId": 3, "unionName": "翰林", "position": 2}, "switchList": {"unionSwitch": 1}})");

    mappingTable_UserInfoNew(body);
    box.wait(2000);

    EXPECT_EQ(timeMod::getTime().seconds, 1767240002);
    EXPECT_EQ(timelib::getServer2010Stamp().seconds, 504964802);
    EXPECT_EQ(roleRtUtils::getRoleGuid(), "g-1");
    EXPECT_EQ(roleRtUtils::getSilverNum(roleRtUtils::isBigNum).toString(), "123456789012345678");
    // Stored as the difference from a base of 100: 500 gives 400, and military, which was not
    // sent, reads as the base.
    EXPECT_EQ(strength().business.delta, 400);
    EXPECT_EQ(strength().military.value(), 100);
    EXPECT_TRUE(roleRtUtils::isRoleInUnion());
    EXPECT_EQ(union_().switch_, 1);
    EXPECT_EQ(roleRtUtils::getRoleHeadID(), 1005);
    // The mapping adds this field to the body itself, taken from the first part of headMark.
    EXPECT_EQ(body["roleHeadID"], 1005);
}

TEST_F(UserBlock, HidesTheLinkOnListedAndOnFixedPlatforms) {
    // 3 and 20 are listed, and 205 is hidden without being listed. 2 must stay visible although
    // its digit occurs in 20: the list is compared number by number, not as text.
    for (const auto& [platform, isShown] : {std::pair{3, false}, {20, false}, {205, false}, {7, true}, {2, true}}) {
        rt->sdkPlatform = platform;
        rt->dataNotice.reset();
        Json body = wire(R"({"hideUrlPlatformList": "3,20"})");
        mappingTable_UserInfoNew(body);
        EXPECT_EQ(btnStatus().showUrl, isShown) << platform;
        EXPECT_EQ(rt->dataNotice.has_value(), !isShown) << platform;
    }
}

TEST_F(SwitchVector, DefaultsOnlyFillWhatWasNotSent) {
    EXPECT_EQ(getKgState("welfareOpen"), 0);

    // The zeros at 23 and 100 are sent values and must survive, while a null counts as not sent.
    mappintTable_kg(switchesAt({{2, 1}, {3, 1}, {23, 0}, {81, 3}, {100, 0}}));

    EXPECT_EQ(activityKg().size(), 246);
    EXPECT_EQ(chat().crossChatData.isOpen, 1);
    const std::pair<const char*, int> expected[] = {{"banishOpen", 1},    {"mentalHallKg", 0}, {"oneKeyFightZombie", 1},
                                                    {"foreignOffice", 3}, {"welfareOpen", 1},  {"recruitingOpen", 0},
                                                    {"banquet", 0}};
    for (const auto& [key, value] : expected) EXPECT_EQ(getKgState(key), value) << key;
    // State 3 is kept as sent but does not count as on.
    EXPECT_FALSE(logicMod::isKgOn("foreignOffice"));
    EXPECT_FALSE(gSetting::recharge().empty());
}

TEST_F(SwitchVector, TheFamilyLockAndTheBanquetWordingOutlastLaterReplies) {
    mappintTable_kg(switchesAt({{332, 1}}).set("Syn", wire(R"([[2, "合服中&请稍候"]])")));
    mappintTable_kg(wire(R"({"Syn": [[1, ""]]})"));

    // sync follows the latest reply, but the lock set by the first one stays.
    EXPECT_EQ(family().sync, 1);
    EXPECT_EQ(family().familyLock, 1);
    EXPECT_EQ(getKgState("banquet"), 1);

    // Switching 332 off does not bring the former text of treasure 106 back.
    mappintTable_kg(switchesAt({{332, 0}}));
    EXPECT_EQ(gSetting::treasure().get(106).detail3, "可用于开启本服皇家大宴");
}

TEST_F(SwitchVector, AReplyWithoutAVectorKeepsTheSwitchesButNotTheRest) {
    mappintTable_kg(switchesAt({{3, 1}, {322, 1}}).set("firstGiftBag", wire("[1, 2]")).set("ConfigError", 1));
    const std::string shipped = gSetting::treasure().get(318).detail3;
    // Emptied by hand, so that finding it filled below proves that a reply without a vector still
    // loads it.
    gSetting::recharge() = {};

    mappintTable_kg(Json::object());

    EXPECT_EQ(getKgState("banishOpen"), 1);
    EXPECT_EQ(getKgState("welfareOpen"), 1);
    // The gift bag and the configuration flag stand beside the vector: when absent, they are
    // cleared or set back to 0 instead of kept.
    EXPECT_FALSE(salesPackage().first.exists());
    EXPECT_EQ(isUpCfgOpen(), 0);
    EXPECT_FALSE(gSetting::recharge().empty());
    EXPECT_EQ(gSetting::treasure().get(318).detail3, shipped);

    mappintTable_kg(switchesAt({{322, 0}}));
    EXPECT_EQ(gSetting::treasure().get(318).detail3, "在九天灵境活动中使用，使用后刷新一座高级灵矿");
}

TEST_F(EnterReply, AnEmptyBodyClosesTheDesertAndRestoresTheDefaults) {
    roleRtUtils::setRoleVipDisplay(false);
    enter("{}");

    EXPECT_FALSE(desert_dungeon().bossData || desert_dungeon().arabData || desert_dungeon().gobiData);
    EXPECT_EQ(unlockRedBoxSkinList(), std::vector{0});
    EXPECT_TRUE(roleRtUtils::getRoleVipDisplay());
    // Without the block the value is 3; an empty block, as in the next reply, gives 1.
    EXPECT_EQ(mainGameLevel().changeBgValue, 3);

    enter(R"({"desert_dungeon": {"bossData": {"dailyEndOn": 90}}, "unlockRedBoxSkinList": [3, 5],
              "isDisplayVip": false, "mainGameLevel": {}})");

    EXPECT_EQ(desert_dungeon().bossData->dailyBeginOn, 0);
    EXPECT_EQ(desert_dungeon().bossData->dailyEndOn, 90);
    EXPECT_EQ(unlockRedBoxSkinList(), (std::vector{3, 5, 0}));
    EXPECT_FALSE(roleRtUtils::getRoleVipDisplay());
    EXPECT_EQ(mainGameLevel().changeBgValue, 1);
}

TEST_F(EnterReply, TheSavedGuidesWinOverTheFreshManFlag) {
    enter(R"({"IsFreshMan": 1})");
    EXPECT_EQ(tGuide()["guideIndex"], 1);
    EXPECT_EQ(tGuide()["isOpenedPrinceIntegrationGuide"], true);

    enter(R"({"IsFreshMan": 1, "NoviceGuide": {"visit": 1}})");
    EXPECT_EQ(tGuide(), wire(R"({"visit": 1})"));

    enter(R"({"IsFreshMan": 0, "NoviceGuide": {"guideIndex": 9}})");
    // A flag of 0 resets the index even if the saved guide says 9.
    EXPECT_EQ(tGuide()["guideIndex"], 0);

    // A saved guide of 0 is stored as it is, and the fresh-man flag of the next reply does not
    // replace it.
    enter(R"({"IsFreshMan": 1, "NoviceGuide": 0})");
    enter(R"({"IsFreshMan": 1})");
    EXPECT_EQ(tGuide(), 0);
}

TEST_F(EnterReply, AnExpeditionRunsOnlyUntilItsAwardsEnd) {
    const ServerStamp now = timelib::getCurrentStamp();

    enter(R"({"crossBattle": {"isEnter": 1, "activityState": 1, "awardEndCd": 60}})");
    EXPECT_EQ(crossBattle().activity.activityState, 1);
    EXPECT_EQ(crossBattle().activity.awardEndDate - now, 60);
    EXPECT_EQ(crossBattle().activity.startDate - now, -1);

    // With no time left until the awards end, the sent state 1 and isEnter 1 are overruled.
    enter(R"({"crossBattle": {"isEnter": 1, "activityState": 1, "awardEndCd": 0}})");
    EXPECT_EQ(crossBattle().activity.activityState, -1);
    EXPECT_EQ(crossBattle().isEnter, 0);
}

TEST_F(EnterReply, RacesFollowTheStandingOnesAndWindowsKeepTheirNeighbours) {
    drillGroundCrossServiceUnion().enterType = 2;

    enter(R"({"FameCfg": [{"id": 7, "startTime": 1767240000, "awardT": [{"firstRank": 2, "lastRank": 5}]},
                          {"id": 5, "awardT": [{"award": [[1, [[1, 4, 0, 90]]], [2, [[1, 4, 0, 60]]]]}]}],
              "drillGroundCrossServiceUnion": {"endTime": 99}})");

    // Six races stand already; the two sent ones take 7 and 8 in the order they came, whatever
    // their ids.
    EXPECT_EQ(wholeRun().size(), 8);
    // The wire carries Unix time, the store counts from 2010: 1767240000 less 1262275200, which is
    // midnight of 1 January 2010 in UTC+8.
    EXPECT_EQ(wholeRun().at(7).startTime.seconds, 504964800);
    EXPECT_EQ(wholeRun().at(7).awardT.at(0).lastRank, 5);
    // Counted from 0, so at(1) is the award for position 2.
    EXPECT_EQ(wholeRun().at(8).awardT.at(0).awardByPosition.at(1).at(0).num, 60);
    EXPECT_EQ(drillGroundCrossServiceUnion().endTime.seconds, 99);
    EXPECT_EQ(drillGroundCrossServiceUnion().enterType, 2);
}

TEST_F(EnterReply, SwitchedBlocksWaitForTheirSwitchAndAbsentCountersStay) {
    const char* body = R"({"totalLogin": 30, "trammelsManual": {"actBuff": 0.5}})";
    achieveJudgeValue().rechargeValue = 60;
    enter(body);
    EXPECT_EQ(achieveJudgeValue().totalLogin, 1);
    EXPECT_EQ(trammelsManual().actBuff, 0);

    switchOn("achievement");
    switchOn("trammelsManual");
    enter(body);
    EXPECT_EQ(achieveJudgeValue().totalLogin, 30);
    EXPECT_EQ(achieveJudgeValue().rechargeValue, 60);
    EXPECT_EQ(trammelsManual().actBuff, 0.5);
}

TEST_F(EnterReply, RowsThatTheClientLacksCostOnlyTheirOwnWrites) {
    // An empty switch reply loads the recharge table, in which the debut rows are looked up.
    mappintTable_kg({});
    enter(R"({"unionMiracles": [{"type": 1, "lv": 99999}, {"type": 2, "lv": 1}],
              "debut": [{"reuseId": 99999, "isBuy": true}, {"reuseId": 1, "isBuy": true}, {"reuseId": 2}],
              "isEnteredRebornZone": true, "beautyReborn": [{"beautyId": 99999}, {"beautyId": 2, "skillType": 4}]})");

    // The level is stored although no row of unionContribute fits it; what is missing is the
    // addition for type 1.
    EXPECT_EQ(union_().buildInfo.lev.at(1), 99999);
    EXPECT_EQ(union_().buildInfo.adds, (std::map<int, double>{{2, gSetting::unionContribute().get(1).percent}}));
    EXPECT_EQ(doubleList(), std::vector{gSetting::recharge().get(1).gold});
    EXPECT_FALSE(beauty().contains(99999));
    EXPECT_EQ(beauty().at(2).reBornSkillInfo.at(1).confirmState, DestinyState::confirmed);
}

TEST_F(SharedConfiguration, RebuildsItemsAndGiftsButNeverRenamesAProduct) {
    mappingTable_configure(withBody(R"({"commonActivityItemList": {"a": {"itemId": 10001, "name": "灯笼"}},
        "productList": [{"productId": "p1", "productName": "小礼包"}],
        "ministerNaturalGiftCfg": {"40": {"starLvTemp": [{"allSpecial": 0, "precondition": [[1, 0]]},
            {"naturalGiftId": 2002, "allSpecial": 5, "precondition": [[1, 3]]}, {"precondition": []}]}}})"));

    EXPECT_EQ(commonActivityItemConfigList().at(10001).name, "灯笼");
    const auto& stars = ministerNaturalGiftCfg().at(40).starLvTemp;
    ASSERT_EQ(stars.size(), 3);
    EXPECT_EQ(stars[0].naturalGiftId, 2001);
    // 0 and [[1, 0]] mean no condition and are stored as if absent.
    EXPECT_FALSE(stars[0].allSpecial || stars[0].precondition.exists());
    EXPECT_EQ(stars[1].allSpecial, 5);
    EXPECT_EQ(stars[1].precondition, wire("[[1, 3]]"));

    mappingTable_configure(withBody(R"({"productList": [{"productId": "p1", "productName": "大礼包"}]})"));
    // The two lists differ: items are rebuilt from each reply and so vanish with an absent list,
    // while a product keeps the name it got first.
    EXPECT_TRUE(commonActivityItemConfigList().empty());
    EXPECT_EQ(gSetting::tProductId().at("p1"), "小礼包");
}

TEST_F(SharedConfiguration, AddsPicturesAndTakesAddedTalentsOnlyWithItsSwitch) {
    const auto receive = [](std::string_view pictures) {
        mappingTable_configure(withBody(std::string(R"({"updateAddTalent": [{"ministerId": 31, "talentValue": 4}],
            "ministerNaturalGiftCfg": {"7": {"starLvTemp": [{}]}}, "mallPicList": )") +
                                        std::string(pictures) + "}"));
    };
    receive(R"([{"pathUrl": "a.png", "downloadUrl": "http://x/a.png"}])");
    EXPECT_TRUE(tRareMinisterCfg().tUpdateAddTalent.empty());
    EXPECT_EQ(ministerNaturalGiftCfg().at(7).starLvTemp.at(0).needItem, Json::array());

    switchOn("newUpdateAddData");
    receive(R"([{"pathUrl": "b.png"}])");
    EXPECT_EQ(tRareMinisterCfg().tUpdateAddTalent.at(31), 4);
    EXPECT_EQ(mallPicList().at("a.png").downloadUrl, "http://x/a.png");
    EXPECT_EQ(mallPicList().at("b.png").downloadUrl, "");

    serverStrength() = 9;
    updateServerStrength(Json::object());
    EXPECT_EQ(serverStrength(), 0);
}
