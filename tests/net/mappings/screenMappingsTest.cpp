/*
 * Feeds the replies behind single screens to their mappings: holdings, titles, blessings, the
 * harem, gifts, the foreign office, activities and marriages. Many rows are arrays whose meaning
 * lies in the position of a number, so the inputs use values that can be recognised in the store.
 * Several tests map a second, shorter reply to tell fields that are kept from fields that are
 * reset. Timers are stored as the start of a period, and secondsLeft turns them back into what was
 * sent. Rows with ids that the design data lacks, such as 99999, must leave no entry.
 */
#include "lib/timelib/timelib.hpp"
#include "mappingFixture.hpp"
#include "store/activities.hpp"
#include "store/beauty.hpp"
#include "store/harem.hpp"
#include "store/honors.hpp"
#include "store/immortals.hpp"
#include "store/items.hpp"
#include "store/looks.hpp"
#include "store/prince.hpp"
#include "store/progress.hpp"
#include "store/recharge.hpp"
#include "store/role.hpp"
#include "store/settings/court.hpp"
#include "store/settings/harem.hpp"
#include "store/settings/prince.hpp"
#include "store/switches.hpp"

using namespace gConfigure;
using namespace mappings;

using Holdings = FreshStore;
using HaremReply = FreshStore;
using NumericReplies = FreshStore;

namespace {

// The store keeps when a period began, not when it ends. With 10 seconds left of a period p, the
// start lies at now + 10 - p, and this sum gives 10 again.
Count secondsLeft(Stamp2010 periodStart, Count period) { return periodStart + period - timelib::getServer2010Stamp(); }

}  // namespace

TEST_F(Holdings, CountsGoToWhicheverStoreKnowsTheId) {
    // Makes 2061 a known product; 2060 stays unknown and must not slip into treasure instead.
    superProps().byId[2061].id = 2061;
    ahkMedal() = {{.id = 4}, {.id = 9}};

    mappingTable_treasure(wire(R"({"TreasureList": [[5, 3], [2060, 1], [2061, 0], [6]],
        "TreasureHaveLoseTimeList": [[2061, 2, 777]], "MedalList": [[9, 2], [1, 5]],
        "xiaKeTreasures": [[15, 1, 2, 6], [16, 3, 0, 7], [2, 1, 0, 8]]})"));

    EXPECT_EQ(treasure().at(5).number, 3);
    EXPECT_FALSE(treasure().contains(2060));
    EXPECT_EQ(superProps().byId.at(2061).endTime, 777);
    EXPECT_EQ(payEmojiUnlockList().at("s_33").isUnlock, 1);
    EXPECT_EQ(payEmojiUnlockList().at("s_34").isUnlock, 0);
    // Medals are matched by id, not by place: the row for 9 reaches the second medal, and 4, which
    // was not sent, has 0.
    EXPECT_EQ(ahkMedal()[0].num, 0);
    EXPECT_EQ(ahkMedal()[1].num, 2);
    // The first number chooses the store, 15 for the ordinary items and 16 for the rare; the keys
    // follow, and the last number is the count.
    EXPECT_EQ(swordsmanItemsSetting().swordsmanItems.at(1).at(2).num, 6);
    EXPECT_EQ(swordsmanItemsSetting().rareSwordsmanItems.at(3).num, 7);
}

TEST_F(Holdings, TitlesFollowTheirSwitches) {
    const Json body = wire(R"({"HonorOwner": [[1, "甲"]], "HonorPlatform": [[1, "乙"]], "Honors": [[2, 500, 1]],
        "crossAreaPowerOwner": {"userName": "丙", "areaId": 12, "getTime": 0}})");
    mappingTable_treasure(body);
    // Both lists name a holder for title 1, and the one in HonorPlatform wins.
    EXPECT_EQ(titleUsers().at(1), "乙");
    EXPECT_EQ(haveTitleS().at(2).seconds, 500);
    // The same body is mapped again below: the 1 that ends the Honors row makes the title
    // permanent only with honorTrophy on.
    EXPECT_TRUE(permanentTitle().empty());
    EXPECT_FALSE(titleUsers().contains(7));

    switchOn("honorTrophy");
    switchOn("crossPowerRank");
    mappingTable_treasure(body);
    EXPECT_TRUE(permanentTitle().contains(2));
    EXPECT_EQ(titleUsers().at(7), wire(R"([["丙", 12, 3, 12]])"));
    EXPECT_FALSE(haveTitleS().contains(7));
}

TEST_F(Holdings, TrophiesWaitForTheirSwitchAndMedalsOfGodsGoWithAnyReply) {
    mappingTable_treasure(wire(R"({"godMedals": {"3": 1}, "honorTrophy": [{"id": 4}]})"));
    EXPECT_EQ(godMedals(), wire(R"({"3": 1})"));
    EXPECT_TRUE(honorTrophy().empty());

    switchOn("honorTrophy");
    mappingTable_treasure(wire(R"({"honorTrophy": [{"name": "状元", "detail": [{"aimValue": 9}, {"level": 2}]}]})"));
    ASSERT_EQ(honorTrophy().size(), 1);
    // No id was sent, so the trophy takes its place in the list, counted from 1.
    EXPECT_EQ(honorTrophy()[0].id, 1);
    EXPECT_EQ(honorTrophy()[0].name, "状元");
    EXPECT_EQ(honorTrophy()[0].detail.at(0).level, 0);
    EXPECT_EQ(honorTrophy()[0].detail.at(0).aimValue, 9);
    EXPECT_FALSE(honorTrophy()[0].detail.at(1).curValue);
    // Medals of gods are replaced by each reply and so emptied by one without them, whereas the
    // trophies below outlast an empty reply.
    EXPECT_TRUE(godMedals().empty());

    mappingTable_treasure(wire("{}"));
    EXPECT_EQ(honorTrophy().size(), 1);
}

TEST_F(Holdings, BlessingsAndTheThroneRoomKeepWhatTheReplyDoesNotName) {
    bless().tEndTime[1] = 50;
    mappingTable_Bless(wire("[[3, 100], [5, 200], null, [7, 300]]"));
    // Entry 1 was there before and stays. Reading stops at the null, which is why 7 is missing.
    EXPECT_EQ(bless().tEndTime, (std::map<int, Count>{{1, 50}, {3, 100}, {5, 200}}));

    haveTitleS()[9] = Stamp2010(40);
    visitWorld().tSkill[1][1] = {.level = 4};
    mappingTable_throne(wire(R"({"MyHonors": 2, "Honors": [[2, 600, 1]], "HelloWorldSkill": [[1, 2, 3, 70]]})"));
    EXPECT_EQ(userTitle(), 2);
    EXPECT_EQ(haveTitleS().at(2).seconds, 600);
    EXPECT_EQ(haveTitleS().at(9).seconds, 40);
    // honorTrophy is off here, so the trailing 1 has no effect.
    EXPECT_TRUE(permanentTitle().empty());
    EXPECT_TRUE(gift().isClose);
    EXPECT_TRUE(paper().hasDownload);
    EXPECT_EQ(visitWorld().tSkill.at(1).at(1).level, 4);
    // A row is group, skill, level and experience; skill 1 of the same group is untouched.
    EXPECT_EQ(visitWorld().tSkill.at(1).at(2).level, 3);
    EXPECT_EQ(visitWorld().tSkill.at(1).at(2).experience, 70);
}

TEST_F(HaremReply, TheLoginListOnlyMarksPhotos) {
    mappingTable_harem(wire(R"({"beautyList": [[2, 30, 5, 1, "x", "皇后"], [3, 10, 0, 0, ""], [99999, 1]]})"));

    EXPECT_EQ(beauty().at(2).isLock, 0);
    // The sent x does not become the address; the photo is merely marked.
    EXPECT_EQ(beauty().at(2).lifePhoto.url, "ND");
    EXPECT_EQ(beauty().at(2).title, gSetting::harem().get(2).name);
    EXPECT_EQ(beauty().at(3).lifePhoto.url, "");
    EXPECT_FALSE(beauty().contains(99999));
}

TEST_F(HaremReply, IsReadByPosition) {
    isEnteredRebornZone() = true;
    mappingTable_haremFunAndRite(wire(R"({"Others": [999, 20, 40, 6, 1, 2, 1, 0, 0, 0, 11, 2, 2, 0, 2, 5, 1, 1],
        "ProtocolList": [[1, 0, 1], [2, 0, 1], [3, 15, 4]], "DesignateList": [[1, 2, 60, true, 1]],
        "Garden": ["", 3, 0, [], [], 7.9, 2, 0, 0, 3, 1],
        "BeautyList": [[2, false, 8, 40, 90, 6, 700, 0, 1, 2, 3, 0, "life", 4, "private", 5, 0, "", 0, 0, 0, 0,
                        {"confirmState": -1}, 2, false, null, 1]]})"));

    EXPECT_EQ(treasure().at(19).number, 999);
    // The third number of Others, 40, is the time left, not a stamp.
    EXPECT_EQ(secondsLeft(haremFun().time1, gSetting::coolingTime().vim), 40);
    EXPECT_EQ(haremAdvance().officialExp[1], 11);
    EXPECT_EQ(haremAdvance().protocolExpandValue, 3);
    EXPECT_EQ(secondsLeft(haremAdvance().official.at(3).time1, gSetting::haremAdvance().protocolOfficer.coolingTime),
              15);

    const auto& places = haremNew().jiaotaiPalace.designateList;
    EXPECT_EQ(places[0].dutyTime, 60);
    EXPECT_TRUE(places[1].isLock);
    EXPECT_EQ(places[1].limitTimes, 3);

    EXPECT_EQ(gardenPalace().gardenName, "御花园");
    // Fractions are cut off, not rounded: 7.9 gives 7.
    EXPECT_EQ(gardenPalace().seedTime, 7);
    EXPECT_FALSE(gardenPalace().seedOldTime);

    // Held as a reference, so the checks after the second reply see the updated record.
    const Beauty& second = beauty().at(2);
    EXPECT_EQ(second.ladiesList.wan, 3);
    EXPECT_EQ(second.privatePhoto.url, "private");
    EXPECT_EQ(second.childrenNum, 2);
    EXPECT_EQ(second.reBornSkillInfo.size(), 1);
    EXPECT_EQ(second.reBornSkillInfo.at(1).confirmState, DestinyState::confirmable);

    mappingTable_haremFunAndRite(wire(R"({"BeautyList": [[2, false, 8, 40, 90, 6, 1200]]})"));
    EXPECT_EQ(second.force, 1200);
    // loginForce keeps the 700 that came first, while force follows each reply, even one whose row
    // stops after seven values.
    EXPECT_EQ(second.loginForce, 700);
    EXPECT_EQ(switch_().funBeauty, "-1");
    EXPECT_EQ(haremFun().vimValue, 20);
}

TEST_F(HaremReply, PartsThatArriveEmptyLeaveTheirPalacesAsTheyWere) {
    // Differs from the 0 that both replies send, so that it shows whether the field was taken.
    isCoolPalaceReturn() = -1;
    mappingTable_haremFunAndRite(wire(R"({"BanquetBeautys": [4], "HaremList": [[1, 5], [99999, 2]],
        "LadiesList": [[7, 2, 1, 30]], "ContentList": {"page": 1}, "Bucket": [2, 3, 11, [[1, 2, 0, 4]], 1],
        "Garden": ["西苑", 4, 9, [], [], 0, 1, 1, 0, 2], "HelloWorld": [900, [2, 3]],
        "HelloWorldSkill": [[1, 2, 3, 40], [1, 4, 1, 0]], "IsMultipleSelect": 2, "MultipleTime": [5, 6],
        "DoubleBobys": 1, "isCoolPalaceReturn": 0})"));

    EXPECT_EQ(haremUpgrade().at(1).lv, 5);
    EXPECT_FALSE(haremUpgrade().contains(99999));
    const auto& draft = haremNew().draftPalace;
    ASSERT_EQ(draft.ladiesList.size(), 1);
    EXPECT_EQ(draft.ladiesList[0].beautyId, 2);
    EXPECT_EQ(draft.ladiesList[0].coolTime, 30);
    EXPECT_EQ(draft.ContentList, wire(R"({"page": 1})"));
    EXPECT_EQ(draft.addTimes, 2);
    ASSERT_TRUE(haremNew().jiaotaiPalace.struggle);
    EXPECT_EQ(haremNew().jiaotaiPalace.struggle->beautyId2, 3);
    EXPECT_EQ(haremNew().jiaotaiPalace.struggle->textId, 11);
    EXPECT_EQ(gSetting::jiaotaiPalace().struggleAward, wire("[[1, 2, 0, 4]]"));
    EXPECT_EQ(gardenPalace().gardenName, "西苑");
    EXPECT_TRUE(gardenPalace().seedOldTime);
    EXPECT_EQ(visitWorld().tInVisit.tBeautyList, (std::set<int>{2, 3}));
    EXPECT_EQ(visitWorld().tSkill.at(1).size(), 2);
    EXPECT_EQ(visitWorld().tSkill.at(1).at(2).experience, 40);
    EXPECT_EQ(multipieReward().time, wire("[5, 6]"));
    EXPECT_TRUE(switch_().twinsEffect);
    EXPECT_EQ(isCoolPalaceReturn(), -1) << "only with its switch";

    switchOn("coolPalaceAndBanMinister");
    mappingTable_haremFunAndRite(
        wire(R"({"BanquetBeautys": [5], "Bucket": [], "Garden": [], "isCoolPalaceReturn": 0})"));

    EXPECT_EQ(taiHe().onWorkFeizi, (std::set<int>{4, 5}));
    // Empty arrays for Bucket and Garden keep what the first reply set, as does the absent
    // HelloWorld.
    EXPECT_TRUE(haremNew().jiaotaiPalace.struggle);
    EXPECT_EQ(gardenPalace().gardenLv, 4);
    EXPECT_EQ(visitWorld().tInVisit.endTime, Stamp2010(900));
    // These go the other way: absent from the second reply, the rewards, the twins' effect and the
    // ladies are reset.
    EXPECT_EQ(multipieReward().time, wire("[0, 0]"));
    EXPECT_EQ(multipieReward().treasures, Json::array());
    EXPECT_FALSE(switch_().twinsEffect);
    EXPECT_TRUE(haremNew().draftPalace.ladiesList.empty());
    EXPECT_EQ(isCoolPalaceReturn(), 0);
}

TEST_F(NumericReplies, TextsHoldTablesAndAbsentGiftStatesBecomeEmpty) {
    mappingTable_map_newWar(wire(R"({"text": "{\"a\": 1}", "params0": "[1]", "params2": "[", "winTimes": 3})"));
    const auto& rule = newWar().newRule;
    EXPECT_EQ(rule.text, wire(R"({"a": 1})"));
    // Each text is parsed on its own: params1 is absent and params2 is broken, and both end as
    // null without spoiling the rest.
    EXPECT_EQ(rule.params[0], wire("[1]"));
    EXPECT_TRUE(rule.params[1].isNull());
    EXPECT_TRUE(rule.params[2].isNull());
    EXPECT_EQ(rule.winTimes, 3);

    mappingTable_giftPackege(wire(R"({"Pack": [60, {"3": 1}]})"));
    EXPECT_EQ(newGift().getState, wire(R"({"3": 1})"));
    mappingTable_giftPackege(wire(R"({"Pack": [90]})"));
    EXPECT_EQ(gift().RMB, 90);
    EXPECT_TRUE(newGift().getState.empty());
    // Empty but existing: an object without entries, not a null.
    EXPECT_TRUE(newGift().getState.exists());
}

TEST_F(NumericReplies, CoolingTimersKeepTheSecondsLeft) {
    mappingTable_lookFor(wire(R"({"LuckTime": 10, "PhysicalTime": 20, "MapNum": 4})"));

    EXPECT_EQ(secondsLeft(lookfor().time1, gSetting::coolingTime().luck), 10);
    EXPECT_EQ(secondsLeft(cost().energyTime1, gSetting::coolingTime().energy), 20);
    EXPECT_EQ(treasure().at(1).number, 4);
}

TEST_F(NumericReplies, TheForeignOfficeStopsAtItsLastLevel) {
    const auto& levels = gSetting::foreignOffice().upgrade;
    mappingTable_foreignOffice(wire(R"({"Lv": 999, "TheDiplomacyCount": 1, "GoldTurn": "[1,2]", "NormalTurn": "["})"));

    // Level 999 is cut to the last row, so the lookup for click stays inside the table.
    EXPECT_EQ(foreignOffice().lv, levels.length());
    EXPECT_EQ(foreignOffice().click, levels.get(levels.length()));
    EXPECT_EQ(foreignOffice().goldCard, wire("[1, 2]"));
    EXPECT_TRUE(foreignOffice().card.isNull());
}

TEST_F(NumericReplies, TheActivityListDropsRetiredTypes) {
    mappingTable_activity(wire(R"({"activity": [{"ty": 1}, {"ty": 2}, {"ty": 6}], "MissionStr": [4, 2],
                                   "PTimes": [[0, [7, 1]], [0, [7, 3]]]})"));

    EXPECT_EQ(Json(activity().entries), wire(R"([{"ty": 2}])"));
    // Key 7 came twice and the later 3 replaces the 1; the number has become a text key.
    EXPECT_EQ(activity().PTimes.at("7"), 3);
    EXPECT_EQ(mission().curMissStatus, 2);
}

TEST_F(NumericReplies, MarriageStatesAreRenumbered) {
    // Indexing creates slot 3 here, so it is the one entry the mapping may write to; the row for
    // slot 4 must not add another, hence the size of 1 at the end.
    const Marriage& marriage = prince().study[3].marriage;
    const auto& periods = gSetting::marriage();
    const auto receive = [](int state) {
        const Json entry = {{"ListIndex", 3}, {"Stat", state}, {"CoolTime", 25}};
        mappingTable_marriage(Json::object().set("DataList", Json::array({entry, wire(R"({"ListIndex": 4})")})));
    };

    // The codes are renumbered, such as 5 to 6 and 4 to 2, while 3 and 9 pass through unchanged.
    // 25 seconds are sent every time, but just 3 and 4 leave the cooling timer running.
    const struct {
        int sent, stored;
        Count left;
    } cases[] = {{3, 3, 25}, {5, 6, 0}, {4, 2, 25}, {6, 5, 0}, {9, 9, 0}, {2, 1, 0}};
    for (const auto& [sent, stored, left] : cases) {
        receive(sent);
        EXPECT_EQ(static_cast<int>(marriage.status), stored) << sent;
        EXPECT_EQ(secondsLeft(marriage.time1, periods.coolingTime), left) << sent;
    }
    EXPECT_EQ(secondsLeft(marriage.allianceInfo.updateTime, periods.alliance.updateTime), 25);
    EXPECT_EQ(prince().study.size(), 1);
}
