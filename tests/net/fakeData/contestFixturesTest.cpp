// The rules of the coded fixtures of the cross-server contests and rankings.
#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

#include "fixtureTest.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "store/contests.hpp"
#include "store/switches.hpp"
#include "support/freshStore.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Enough to find every value of a short range. For twenty equally likely values drawn once per
// reply, a given one is missed with a chance of 0.95 to the power 100, about 0.6 percent; most
// fields below are drawn for several rows in each reply.
constexpr int manyDraws = 100;

class ContestFixtures : public FreshStore {
protected:
    // The name goes into the store before any fixture runs, so the tests can find the player's own
    // row by it.
    ContestFixtures() { roleRtUtils::setRoleName("承天大帝"); }

    // Collects the ids of the stars whose opState is 0, in list order. An empty result means that
    // the reply marks no star.
    static std::vector<int> markedStars(const Json& body) {
        std::vector<int> ids;
        for (const Json& star : body["starInfo"]["starPrivileges"]) {
            if (star["stageInfoList"]["opState"] == Json(0)) ids.push_back(star["starId"].integer());
        }
        return ids;
    }
};

}

TEST_F(ContestFixtures, TheFinalBattleChangesPhaseByPollsAndEnteringOnlyReadsTheClock) {
    // Sends the command the given number of times and returns the phase and countdown of the last
    // reply. The countdown lives in the store between calls, so each expectation below goes on
    // from where the one before it stopped, and their order can't be changed.
    const auto clockAfter = [](int calls, std::string_view cmd) {
        Json body;
        for (int call = 0; call < calls; ++call) body = bodyOf(cmd);
        return std::pair(body["stageState"].integer(), body["cdTime"].integer());
    };

    EXPECT_EQ(clockAfter(1, "Throne.EnterFinal"), std::pair(1, 10));
    // Each refresh takes one off: ten of them bring 10 to 0 while the phase stays 1. Only the next
    // one changes the phase and starts its countdown at 4.
    EXPECT_EQ(clockAfter(10, "Throne.Refresh"), std::pair(1, 0));
    EXPECT_EQ(clockAfter(1, "Throne.Refresh"), std::pair(2, 4));

    gConfigure::championChinaNew().isPlayAni = 1;
    // Entering three times leaves the countdown where it was, but it does reset isPlayAni.
    EXPECT_EQ(clockAfter(3, "Throne.EnterFinal"), std::pair(2, 4));
    EXPECT_EQ(gConfigure::championChinaNew().isPlayAni, 0);
    // Four refreshes bring 4 to 0 and the fifth changes back to phase 1. This time the phase
    // starts at 4; the 10 seen at first doesn't return.
    EXPECT_EQ(clockAfter(5, "Throne.Refresh"), std::pair(1, 4));
}

TEST_F(ContestFixtures, TheSeatsHoldThePlayerNobodyAndSevenChampions) {
    const Json seats = bodyOf("Throne.Refresh")["mapInfo"];

    ASSERT_EQ(seats.size(), 9u);
    EXPECT_EQ(seats.nth(1)["roleInfo"]["name"].string(), "承天大帝");
    // The second seat is there but its roleInfo is empty. Seats 3 to 9 hold champions whose names
    // end in the seat's number.
    EXPECT_TRUE(seats.nth(2)["roleInfo"].empty());
    EXPECT_EQ(seats.nth(9)["roleInfo"]["name"].string(), "卫冕冠军9");

    std::set<int> heads;
    for (int draw = 0; draw < manyDraws; ++draw) {
        for (int tripod = 3; tripod <= 9; ++tripod) {
            heads.insert(bodyOf("Throne.EnterFinal")["mapInfo"].nth(tripod)["roleInfo"]["headId"].integer());
        }
    }
    // Seven seats over 100 replies give 700 drawn heads, so all ten ids are expected and not
    // merely values within the range.
    EXPECT_EQ(heads, (std::set{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010}));
}

TEST_F(ContestFixtures, DeadlinesCountFromTheServerClock) {
    // Two server times a minute apart: a fixed stamp could match one of them but not both.
    for (const Count now : {1'767'240'000, 1'767'240'060}) {
        timeMod::updateTime(UnixStamp(now));
        const auto recovery = [&](std::string_view cmd) {
            // Subtracting the server time turns the stamp into the seconds left: 360 on entering
            // the game, but 10 after an attack or the use of an item.
            return bodyOf(cmd)["gameUpdateData"]["vitalityRecoverCd"].count() - now;
        };

        EXPECT_EQ(bodyOf("XuanYuanSeason.EnterAchievement")["endStamp"].count(), now + 10'000);
        EXPECT_EQ(recovery("CrossAnabasis.EnterGame"), 360);
        EXPECT_EQ(recovery("CrossAnabasis.Attack"), 10);
        EXPECT_EQ(recovery("CrossAnabasis.UseVitalityItem"), 10);
    }
}

TEST_F(ContestFixtures, RequestFieldsAreEchoedEvenWhenTheyAreZero) {
    EXPECT_EQ(bodyOf("DoubleAppraisal.CreateTeam", {{"freeJoinState", 0}})["freeJoinState"], Json(0));
    // A field that wasn't sent is missing from the reply, which differs from being sent as 0.
    // Looking among the members tells the two apart.
    EXPECT_FALSE(bodyOf("DoubleAppraisal.CreateTeam").members().contains("freeJoinState"));
    EXPECT_EQ(bodyOf("WeekArena.FindNotices", {{"pageIndex", 0}})["current"], Json(0));
    EXPECT_FALSE(bodyOf("Constellation.Regress")["starInfo"].members().contains("myStarId"));
}

TEST_F(ContestFixtures, AStarIsMarkedInItsOwnReplyOnly) {
    // Being marked and being the player's own star are separate. Choosing marks a star without
    // making it the player's, updating does both, and regressing names the player's star but marks
    // none. Star 13 lies past the last one that can be marked.
    const struct {
        std::string cmd;
        int starId, myStarId;
        std::vector<int> marked;
    } cases[] = {
        {"Constellation.Choose", 3, 0, {3}},
        {"Constellation.UpdateStar", 12, 12, {12}},
        {"Constellation.Choose", 13, 0, {}},
        {"Constellation.Regress", 4, 4, {}},
    };
    // Both values of the switch must give the same marks.
    for (const int newStarShape : {0, 1}) {
        gConfigure::activityKg()["xuanyuan2025"] = newStarShape;
        for (const auto& [cmd, starId, myStarId, marked] : cases) {
            const Json body = bodyOf(cmd, {{"starId", starId}});
            EXPECT_EQ(markedStars(body), marked) << cmd << " with the switch at " << newStarShape;
            EXPECT_EQ(body["starInfo"]["myStarId"], Json(myStarId)) << cmd;
        }
        EXPECT_THAT(markedStars(bodyOf("Constellation.UpdateStar")), IsEmpty());
        EXPECT_THAT(markedStars(bodyOf("Constellation.Choose", {{"starId", 0}})), IsEmpty());
    }

    const Json stars = bodyOf("Constellation.UpdateStar", {{"starId", 12}})["starInfo"]["starPrivileges"];
    // Index 11 is star 12, because brackets count from 0. The switch is still at 1 from the last
    // pass of the loop, so these texts belong to that setting.
    EXPECT_EQ(stars[11]["stageInfoList"]["headId"], Json(1002));
    EXPECT_EQ(stars[11]["stageInfoList"]["privilege"], Json("测试一下"));
    EXPECT_EQ(stars[11]["stageInfoList"]["nickName"], Json("名字"));
    EXPECT_EQ(stars[0]["stageInfoList"]["privilege"], Json("测试事件31,测试事件31"));
}

TEST_F(ContestFixtures, OnlyTheFirstOperationLeavesTheOwnStarsPrivilegeOpen) {
    const auto optionsLeft = [](const Json& fields) {
        return bodyOf("Constellation.ConfirmPrivilege",
                      fields)["areaMasterInfo"]["myStarKeyAddition"][0]["privilegeOptions"]
            .size();
    };

    EXPECT_EQ(optionsLeft({{"opType", 1}}), 28u);
    EXPECT_EQ(optionsLeft({{"opType", 2}}), 0u);
    // A request without opType is treated like the second operation, not the first.
    EXPECT_EQ(optionsLeft({}), 0u);
}

TEST_F(ContestFixtures, AMinisterNamedTwiceInASquadTakesTheLaterPosition) {
    // The position is the place in the request, from 1. Minister 5 is sent at places 1 and 3 and
    // keeps 3, and 9 keeps 2. The 1000 at place 4 doesn't appear among the ministers of the reply.
    const Json ministers = bodyOf("WeekArena.SetSquad", {{"fightMinisterArr", {5, 9, 5, 1000}}})["ministerArr"];

    std::map<int, int> positions;
    for (const Json& minister : ministers) {
        // An index of 0 means the minister isn't in the squad, so the row is skipped.
        if (const int index = minister["index"].integer()) positions[minister["id"].integer()] = index;
    }
    EXPECT_THAT(positions, ElementsAre(std::pair(5, 3), std::pair(9, 2)));
}

TEST_F(ContestFixtures, TheArenaTablesAreInOrderAroundThePlayer) {
    for (int draw = 0; draw < manyDraws; ++draw) {
        const Json group = bodyOf("WeekArena.EnterTrem");
        const int myPlace = group["myRank"].integer();
        for (const auto& [place, row] : group["playerList"].byId()) {
            // The player's own row has 2, every row placed after it 1 and every row before it 0.
            ASSERT_EQ(row["isWin"].integer(), place == myPlace ? 2 : place > myPlace ? 1 : 0);
            ASSERT_EQ(row["name"].string() == "承天大帝", place == myPlace);
        }

        const auto wins =
            bodyOf("WeekArena.LookTeam")["playerList"].list([](const Json& row) { return row["winNum"].integer(); });
        ASSERT_EQ(wins.size(), 16u);
        // Sorted from most wins to fewest; equal numbers may stand side by side.
        ASSERT_TRUE(std::ranges::is_sorted(wins, std::greater()));
    }
}

TEST_F(ContestFixtures, OnlyAnArenaNoticeOfTheFirstTypeHasANewRank) {
    std::map<int, std::set<int>> newRanks;
    for (int draw = 0; draw < manyDraws; ++draw) {
        const Json body = bodyOf("WeekArena.FindNotices");
        // Ranks are gathered by notice type. Type 1 must show every rank from 1 to 15 over all
        // draws, while type 2 shows nothing but 0.
        for (const Json& notice : body["rows"]) newRanks[notice["type"].integer()].insert(notice["newRank"].integer());
    }

    EXPECT_THAT(newRanks[1], ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    EXPECT_THAT(newRanks[2], ElementsAre(0));
}

TEST_F(ContestFixtures, DrawnFieldsStayInTheirRanges) {
    const struct {
        std::string cmd, list, field;
        Count lowest, highest;
    } cases[] = {
        {"Anabasis.GetNotices", "notices", "noteType", 2, 3},
        {"Anabasis.GetNotices", "notices", "wintimes", 1, 10},
        {"Anabasis.GetNotices", "notices", "noteTime", 1'524'188'580, 1'524'188'679},
        {"Anabasis.GetDefendList", "defendList", "defendTimes", 1, 100},
        {"Anabasis.GetChallenges", "fightList", "gradeId", 1, 4},
        {"sprint.Enter", "activityList", "status", 1, 2},
        {"sprint.Enter", "activityList", "cdTime", 1, 600},
        {"sprint.EnterAreaRank", "rankList", "area", 10'000, 60'000},
        {"sprint.EnterShop", "shopList", "payId", 1, 6},
        {"sprint.EnterShop", "shopList", "unionMaxBuy", 5, 10},
        {"sprint.EnterShop", "shopList", "unionCurBuy", 1, 10},
        {"sprint.EnterShop", "noticeList", "unionEffectValue", 0, 20},
        {"sprint.GetMatchArea", "areaList", "", 10'000, 60'000},
        {"sprint.GetReward", "reward", "1", 1, 44},
        {"sprint.GetReward", "reward", "3", 1, 10},
    };
    for (const auto& [cmd, list, field, lowest, highest] : cases) {
        std::set<Count> drawn;
        for (int draw = 0; draw < manyDraws; ++draw) {
            const Json body = bodyOf(cmd);
            for (const Json& row : body[list]) {
                // The field name decides how a value is read. An empty name means that the row
                // itself is the value, a name starting with a digit is a numeric position in an
                // array row, and any other name is a key.
                const Json& value = field.empty()                 ? row
                                    : std::isdigit(field.front()) ? row[Count(std::stoi(field))]
                                                                  : row[field];
                // A field may be missing from some rows. If it is missing from all of them the set
                // stays empty, which the assertion after the loop catches.
                if (!value.isNull()) drawn.insert(value.count());
            }
        }
        ASSERT_FALSE(drawn.empty()) << cmd << " " << field;
        EXPECT_GE(*drawn.begin(), lowest) << cmd << " " << field;
        EXPECT_LE(*drawn.rbegin(), highest) << cmd << " " << field;
        // Short ranges must be drawn completely: 1 to 10 has a difference of 9 and needs all 10
        // values. Wider ones are only checked against their bounds, because 100 draws can't be
        // relied on to hit every value. The range 0 to 20, with a difference of 20, is already
        // among the wider ones.
        if (highest - lowest < 20) {
            EXPECT_EQ(std::ssize(drawn), highest - lowest + 1) << cmd << " " << field;
        }
    }
}

TEST_F(ContestFixtures, DrawnListLengthsAndGrowthTextsStayInTheirRanges) {
    const struct {
        std::string cmd, list;
        std::size_t shortest, longest;
    } lengths[] = {{"sprint.GetMatchArea", "areaList", 3, 10},
                   {"sprint.GetReward", "reward", 1, 20},
                   {"sprint.EnterShop", "noticeList", 1, 20}};
    // Only the bounds are checked for these lengths; the shortest and longest needn't both turn
    // up.
    for (const auto& [cmd, list, shortest, longest] : lengths) {
        std::set<std::size_t> sizes;
        for (int draw = 0; draw < manyDraws; ++draw) sizes.insert(bodyOf(cmd)[list].size());
        EXPECT_GE(*sizes.begin(), shortest) << cmd;
        EXPECT_LE(*sizes.rbegin(), longest) << cmd;
    }

    bool isAnyNegative = false;
    for (int draw = 0; draw < manyDraws; ++draw) {
        const Json body = bodyOf("sprint.EnterAreaRank");
        for (const Json& row : body["rankList"]) {
            const std::string growth = row["growth"].string();
            // The pattern has to be checked before the conversion, since stoll throws on text that
            // is no number. It allows at most twelve digits, which fit in 64 bits, and no leading
            // zeros or plus sign.
            ASSERT_TRUE(std::regex_match(growth, std::regex("-?(0|[1-9][0-9]{0,11})"))) << growth;
            ASSERT_LE(std::abs(std::stoll(growth)), 100'000'000'000);
            isAnyNegative = isAnyNegative || growth.front() == '-';
        }
    }
    EXPECT_TRUE(isAnyNegative);
}

TEST_F(ContestFixtures, TheWorkshopReplayClearsTheTaskOnTheGridItWasPlayedOn) {
    const Json grid = bodyOf("PlatLuBan.EnterMap")["baseData"]["mapData"];
    const Json steps = bodyOf("PlatLuBan.PullData")["playbackData"];

    EXPECT_THAT(steps.list([](const Json& step) { return step["operationStyle"].integer(); }),
                ElementsAre(1, 3, 2, 4, 1, 1));
    std::vector<int> pairsCleared;
    for (const Json& step : steps) {
        const Json& cleared = step["eliminateInfo"];
        if (!cleared.exists()) continue;
        // Only steps that clear tiles have eliminateInfo. curCouple is a running count, so the
        // four clearing steps read 1, 2, 3 and 4.
        pairsCleared.push_back(cleared["taskData"][0]["curCouple"].integer());
        for (const Json& tile : cleared["removeCouple"]) {
            // Every tile the replay removes must be occupied on the grid from EnterMap. Changing
            // the grid or the replay alone would let the playback clear an empty cell.
            EXPECT_EQ(grid[tile["row"].string()][tile["column"].string()], Json(1))
                << tile["row"].integer() << "," << tile["column"].integer();
        }
    }
    EXPECT_THAT(pairsCleared, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(steps[5]["eliminateInfo"]["finishTaskScore"], Json(100));
    EXPECT_EQ(steps[3]["mapData"], grid);

    // The shuffle must be a permutation: the cells left and the cells entered are the same 24, and
    // the set at the end shows that none is left twice. Otherwise two tiles would land on one cell
    // or a tile would vanish.
    std::multiset<std::pair<int, int>> from, to;
    for (const Json& move : steps[1]["refreshCouple"]) {
        from.emplace(move["oldR"].integer(), move["oldC"].integer());
        to.emplace(move["newR"].integer(), move["newC"].integer());
    }
    EXPECT_EQ(from.size(), 24u);
    EXPECT_EQ(from, to);
    EXPECT_EQ(std::set(from.begin(), from.end()).size(), 24u);
}

TEST_F(ContestFixtures, NumbersBeyondThirtyTwoBitsArriveExactly) {
    // Cut to 32 bits, this would arrive as 8,397,841,701 - 4,294,967,296 = 4,102,874,405.
    EXPECT_EQ(bodyOf("Travel.Refit")["totalNeedExperience"].count(), 8'397'841'701);
    EXPECT_EQ(bodyOf("Travel.Refresh")["silver"].count(), 1'518'048'499'000);
    EXPECT_EQ(bodyOf("XuanYuanSeason.EnterStar")["rankList"][0]["score"].count(), 11'111'111'111'111);

    Count highest = 0;
    for (int draw = 0; draw < manyDraws; ++draw)
        highest = std::max(highest, bodyOf("WeekArena.EnterTrem")["myFightValue"].count());
    // At least one draw has to exceed 32 bits, or the range would prove nothing about wide
    // numbers. Count{1} makes the shift a wide one; a plain 1 << 32 is undefined for a 32-bit int.
    EXPECT_GT(highest, Count{1} << 32);
    EXPECT_LE(highest, 100'000'000'000);
}
