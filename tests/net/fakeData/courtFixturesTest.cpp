// The rules of the coded fixtures of the account, the court and the harem.
#include <set>

#include "config/handbookCfg.hpp"
#include "fixtureTest.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "store/beauty.hpp"
#include "store/ministerRules.hpp"
#include "store/settings/harem.hpp"
#include "support/freshStore.hpp"

using testing::ElementsAre;

namespace {

// The fixtures draw parts of their replies at random. Tests that name the exact outcomes, such as
// the states 0 and 1 below, need enough repeats for each outcome to turn up at least once.
constexpr int manyDraws = 200;

class CourtFixtures : public FreshStore {
protected:
    CourtFixtures() { timeMod::updateTime(UnixStamp(start)); }

    static std::vector<int> column(const Json& rows, std::string_view key) {
        return rows.list([key](const Json& row) { return row[key].integer(); });
    }

    // Corresponds to 04:00 UTC on 1 January 2026, which is also 1 January in UTC+8; the dates
    // expected below depend on it.
    static constexpr Count start = 1'767'240'000;
};

}

TEST_F(CourtFixtures, OfflineEventsKeepTheirShapeWhateverIsDrawn) {
    for (int draw = 0; draw < manyDraws; ++draw) {
        const Json events = bodyOf("OfflineRun.Enter");
        // The text holds two dates of ten characters with one separator between them. Year, month
        // and day stand in that order with leading zeros, so comparing the texts compares the
        // dates.
        const std::string range = events[0]["time"].string();
        EXPECT_LE(range.substr(0, 10), range.substr(11));
        EXPECT_LE(range.substr(11), "2026.01.01");
        EXPECT_EQ(events[0]["result"][0]["rankList"][0]["rank"], Json(1));
        EXPECT_EQ(events[1]["result"].size(), 5);
        EXPECT_FALSE(events[1]["result"][4]["rankList"][0].has("rank"));
        EXPECT_FALSE(events[2].has("result"));
    }
}

TEST_F(CourtFixtures, LevelGiftsCountTheirPacksAndLeadWithTheMinisterAwards) {
    const Json steps = bodyOf("Package.LevelGiftEnter")["levelGiftsList"];
    ASSERT_EQ(steps.size(), 10);
    for (const Json& step : steps) {
        EXPECT_EQ(step["total"], Json(step["gifts"].size()));
        EXPECT_THAT(step["gifts"][0]["awardList"][1].integers(), ElementsAre(4, 1, 15, 1));
        EXPECT_GE(step["progressGift"]["awardList"].size(), 10);
    }
}

TEST_F(CourtFixtures, ABoxBuyTakesItsCountFromTheDiamondsEvenBelowZero) {
    const Count diamonds = roleRtUtils::getDiamondNum();
    EXPECT_EQ(bodyOf("Package.MysteryBoxBuy")["remainProNum"], Json(diamonds));
    // Nothing stops the number at zero: taking diamonds + 3 from diamonds leaves -3. The request
    // above names no count, so nothing is taken.
    EXPECT_EQ(bodyOf("Package.FlashBuy", {{"buyCount", diamonds + 3}})["remainProNum"], Json(-3));
}

TEST_F(CourtFixtures, FriendPortraitsJumpBetweenTheirRuns) {
    const Json friends = bodyOf("YouBang.GetFriendList")["friendList"];
    ASSERT_EQ(friends.size(), 61);
    // Rows count from 1. Row 8 has 1007, seven on from row 1, but row 9 starts again at 2001 and
    // row 45 at 3001; sixteen rows later, row 61 ends at 3017.
    for (const auto& [row, headId] : std::map<int, int>{{1, 1000}, {8, 1007}, {9, 2001}, {45, 3001}, {61, 3017}}) {
        EXPECT_EQ(friends.nth(row)["headId"], Json(headId));
        EXPECT_EQ(friends.nth(row)["id"], Json(row));
    }
    for (const Json& row : friends) EXPECT_EQ(row["intimacyLv"] == 1, row["intimacyNum"] == 99);
}

TEST_F(CourtFixtures, InLawsAreNumberedOnFromTheRequestedPage) {
    // A page has ten rows, so its first number is (page - 1) * 10 + 1 and page 5 starts at 41. A
    // missing page, or one that is not a number, counts as page 1.
    const std::pair<Json, std::string> cases[] = {{2, "御花园11"}, {5, "御花园41"}, {{}, "御花园1"}, {"x", "御花园1"}};
    for (const auto& [pageIndex, firstName] : cases) {
        EXPECT_EQ(envelopeOf("44252_New", {{"pageIndex", pageIndex}})["rows"][0][0].string(), firstName);
    }
}

TEST_F(CourtFixtures, OnlyTheChannelNumber199IsRefusedItsCard) {
    // The text "199" and a missing channel differ from the number 199, so both get the card.
    for (const Json& channel : {Json(199), Json(198), Json("199"), Json()}) {
        const Json reply = envelopeOf("4112", {{"Channel", channel}});
        EXPECT_EQ(reply["Stat"], Json(channel == 199 ? 0 : 1));
        EXPECT_EQ(reply.has("DaysRemaining"), channel != 199);
    }
}

TEST_F(CourtFixtures, TimesFollowTheClockOnWhichTheirCommandCounts) {
    // The replies count whole seconds, so a wait of 10.5 seconds shows up as start + 10.
    box.wait(10'500);
    EXPECT_EQ(bodyOf("RoleRelavance.Enter")["coolingTime"], Json(start + 10 + 20));
    EXPECT_EQ(bodyOf("ImperialEdict.GoParty")["partyInfo"]["endStamp"], Json(start + 10 + 10));
    EXPECT_EQ(bodyOf("Banquet.Update")["eventInfo"]["disturbEventList"][1]["disturbEndOn"], Json(start + 10 + 1800));
    EXPECT_EQ(envelopeOf("5121_New")["Building"].nth(5), Json(timelib::getServer2010Stamp().seconds - 174));
    EXPECT_EQ(envelopeOf("44015")["MyLT"].nth(1), Json(timelib::getCurrentStamp().seconds + 600));
}

TEST_F(CourtFixtures, EveryDuelOfTheFightVideoGoesOnWithTheStrengthLeft) {
    const Json video = bodyOf("UnionWar.FindFightVideo");
    std::map<Count, Count> strengthOf;
    for (const char* side : {"AttackBattleArray", "DefendBattleArray"}) {
        // A member gives its id in first place and its strength in fifth. Both sides share one
        // map, so a duel looks up attacker and defender in the same way.
        for (const Json& member : video[side]) strengthOf[member.nth(1).count()] = member.nth(5).count();
    }
    ASSERT_EQ(video["UnionWar"][0].size(), 14);
    for (const Json& duel : video["UnionWar"][0]) {
        Count& attacker = strengthOf.at(duel.nth(1).count());
        Count& defender = strengthOf.at(duel.nth(3).count());
        EXPECT_EQ(duel.nth(2).count(), attacker);
        EXPECT_EQ(duel.nth(4).count(), defender);
        // The weaker side's strength is taken from both: 300 against 200 leaves 100 and 0. The
        // references write into the map, so a member's next duel is held against what is left.
        const Count loss = std::min(attacker, defender);
        attacker -= loss;
        defender -= loss;
    }
}

TEST_F(CourtFixtures, TheHighGradeSwitchRaisesTheLobbysLimitsAtOnce) {
    const auto statesSeen = [] {
        std::set<int> states;
        for (int draw = 0; draw < manyDraws; ++draw) {
            const Json body = bodyOf("CelebrityLobby.EnterStrengthen", {{"type", 24}});
            for (const Json& row : body["recruit"]) {
                states.insert(row["state"].integer());
                // More than 30 must go with state 2 and the reverse. Before the switch no state 2
                // turns up, so no row passes 30.
                EXPECT_EQ(row["strongTimes"][0].integer() > 30, row["state"] == 2);
            }
        }
        return states;
    };
    EXPECT_THAT(statesSeen(), ElementsAre(0, 1));
    EXPECT_EQ(bodyOf("CelebrityLobby.StrenthenRules")["strengthenData"].size(), 30);

    switchOn("highGradeStrong");

    EXPECT_THAT(statesSeen(), ElementsAre(0, 1, 2));
    EXPECT_EQ(bodyOf("CelebrityLobby.StrenthenRules")["strengthenData"].size(), 50);
}

TEST_F(CourtFixtures, TheLobbyListsTheMinistersOfTheRequestedClass) {
    const auto idsOf = [](const Json& type) {
        return column(bodyOf("CelebrityLobby.EnterStrengthen", {{"type", type}})["recruit"], "id");
    };
    EXPECT_EQ(idsOf(41), handbookCfg::tClassify().at("xiaGuHongYan"));
    EXPECT_TRUE(idsOf(27).empty());
    EXPECT_TRUE(idsOf({}).empty());
}

TEST_F(CourtFixtures, ATreasureUpgradeWritesTheRecordOnlyForASoundRequest) {
    gConfigure::ministerTreasureStrengthInfo() = {{{1}, {{.strengthLv = 3, .addMilitaryTalent = 50}}}};
    const MinisterRecord& minister = *ministerMod::getMinisterData(1);
    const double talentBefore = minister.talent.military;
    const auto upgrade = [](int ministerId, const Json& level) {
        return envelopeOf("hanlin.UpgradeMinisterTreasure", {{"ministerId", ministerId}, {"curTreasureLv", level}});
    };

    for (const Json& refused : {upgrade(1, {}), upgrade(1, "two"), upgrade(77777, 2)}) {
        EXPECT_EQ(refused["Stat"], Json(0));
    }
    EXPECT_EQ(minister.treasureLv, MinisterRecord::noTreasure);

    // The request names the current level and the record gets the next one, so 3 leads to 4. Only
    // level 3 is configured, and its 50 points are counted once over both upgrades.
    upgrade(1, 2);
    upgrade(1, 3);

    EXPECT_EQ(minister.treasureLv, 4);
    EXPECT_EQ(minister.talentTreasure.military, 50);
    EXPECT_EQ(minister.talent.military, talentBefore + 50);
}

TEST_F(CourtFixtures, ALaterNoticePollMayBringMoreRowsThanTheFirst) {
    const auto countsSeen = [](const Json& fields) {
        std::set<std::size_t> counts;
        for (int draw = 0; draw < manyDraws; ++draw) {
            const Json body = bodyOf("Banquet.NewNotice", fields);
            EXPECT_EQ(body["messageList"], body["newList"]);
            counts.insert(body["newList"].size());
        }
        // The set is sorted, so its ends are the smallest and the largest count seen.
        return std::vector{*counts.begin(), *counts.rbegin()};
    };
    EXPECT_THAT(countsSeen({}), ElementsAre(0, 3));
    // The presence of lastNoticeTime makes it a later poll; even the value 0 raises the limit from
    // 3 to 10.
    EXPECT_THAT(countsSeen({{"lastNoticeTime", 0}}), ElementsAre(0, 10));
    EXPECT_EQ(bodyOf("Banquet.Notice", {{"page", 7}})["current"], Json(7));
    EXPECT_EQ(bodyOf("Banquet.Notice")["currentPage"], Json(1));
}

TEST_F(CourtFixtures, ConfidantesAreTheBeautiesOfTheStoreWhoAreNotPrivate) {
    constexpr int withoutConfiguration = 77776;
    gConfigure::beauty() = {{1, {}}, {2, {}}, {withoutConfiguration, {}}};
    for (const auto& [id, cfg] : gSetting::harem()) {
        if (cfg.isPrivate) gConfigure::beauty()[id] = {};
    }
    // Without a private beauty in the configuration, the test would pass without leaving anyone
    // out.
    ASSERT_GT(gConfigure::beauty().size(), 3);

    const Json confidantes = bodyOf("GirlFriend.Enter")["beautyList"];

    // A beauty of the store with no harem entry is kept, since nothing marks it as private.
    EXPECT_THAT(column(confidantes, "beautyId"), ElementsAre(1, 2, withoutConfiguration));
    EXPECT_THAT(column(confidantes, "buildId"), ElementsAre(10, 0, 10));
}
