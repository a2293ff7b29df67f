// The others' figures come from the one source of the world: a race's others grow with its clock, a stored ranking's
// rows are the roster's, and a player's princes and honours are his record's.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/dataModules.hpp"
#include "server/bothReign.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"

using namespace server;

namespace {

class OneSource : public BothReign {
protected:
    /// The union of each person of the roster as the world has him now, "" for one in none: the others who reign
    /// here, those who play here, and the cast of the other servers.
    std::map<std::string, std::string> roster() {
        const Json none;
        Call call(world, none, world.players["established"]);
        std::map<std::string, std::string> unions;
        for (const Emperor& one : emperors(call)) unions[one.me.name] = one.me.unionName;
        for (const auto& [name, cast] : dataModule("server/otherPlayers")["elsewhere"].members())
            unions.try_emplace(name, castOne(name).unionName);
        return unions;
    }
};

}

// Twenty minutes after the union race opens, in its middle and in its last hour: each of its others has grown with the
// clock, and a union stands by what its members gained, no more.
TEST_F(OneSource, TheUnionRacesOthersGrowWithTheClockAndAUnionIsWhatItsMembersGained) {
    const Count opens = calendar::roundOf(calendar::unionRace, world.now()).begin + calendar::unionRace.every;
    std::map<std::string, Count> before;
    Count totalBefore = 0;
    for (const Count moment :
         {opens + 20 * 60, opens + calendar::unionRace.runs / 2, opens + calendar::unionRace.runs - 30 * 60}) {
        setClock(moment);
        SCOPED_TRACE(moment - opens);
        const std::map<std::string, std::string> unionOf = roster();
        const Json ranks = body("established", "sprint.EnterCrossUnionRank");
        const Json& persons = ranks["personalRank"]["rankList"];
        ASSERT_FALSE(persons.empty());
        std::map<std::string, Count> growth, listedOf, listedSum;
        Count total = 0;
        for (const Json& row : persons) {
            const std::string name = row["name"].string();
            ASSERT_TRUE(unionOf.contains(name)) << name << " reigns nowhere";
            EXPECT_EQ(row["unionName"].string(), unionOf.at(name)) << name;
            growth[name] = row["growth"].count();
            total += growth[name];
            ++listedOf[unionOf.at(name)];
            listedSum[unionOf.at(name)] += growth[name];
        }
        // Nobody who stays listed has lost what he gained, and together they gained more.
        for (const auto& [name, was] : before) {
            if (growth.contains(name)) {
                EXPECT_GE(growth[name], was) << name;
            }
        }
        EXPECT_GT(total, totalBefore);
        before = growth;
        totalBefore = total;

        std::map<std::string, Count> members;
        for (const auto& [name, in] : unionOf)
            if (!in.empty()) ++members[in];
        const Count lowest = persons[Count(persons.size()) - 1]["growth"].count();
        const Json& unions = ranks["unionRank"]["rankList"];
        ASSERT_FALSE(unions.empty());
        for (const Json& row : unions) {
            const std::string name = row["unionName"].string();
            ASSERT_TRUE(members.contains(name)) << name << " is nobody's union";
            // What its listed members gained, and for each of the others no more than the lowest listed.
            EXPECT_GE(row["growth"].count(), listedSum[name]) << name;
            EXPECT_LE(row["growth"].count(), listedSum[name] + (members[name] - listedOf[name]) * lowest) << name;
        }
        EXPECT_EQ(ranks["unionRank"]["myUnion"], "紫禁之巅");
        const Json* his = nullptr;
        for (const Json& row : unions)
            if (row["unionName"] == "紫禁之巅") his = &row;
        ASSERT_TRUE(his);
        EXPECT_EQ(ranks["unionRank"]["unionGrowth"].count(), (*his)["growth"].count());
    }
}

// Every stored ranking, on its first day, days later and in the next week, lists only people of the roster, each in
// his own union, and unions that its people are in.
TEST_F(OneSource, NoStoredRankingListsARowOutsideTheRoster) {
    const char* rankings[] = {"Fortune.GetRank",        "Fortune.GetOutcome",     "CrossAnabasis.GetRank",
                              "Bandit.GetStageReport",  "sprint.EnterRank",       "sprint.EnterCrossUnionRank",
                              "sprint.EnterCrossUnion", "sprint.EnterBeautyRank", "sprint.EnterBeautyAllRank",
                              "jiaochang.personRank",   "PlatLuBan.EnterRank",    "LotusLampGift.Rank",
                              "Family.EnterRank"};
    Count listed = 0;
    for (const Count later : {Count(0), 2 * calendar::day, calendar::week}) {
        setClock(world.now() + later);
        const std::map<std::string, std::string> unionOf = roster();
        std::set<std::string> unions;
        for (const auto& [name, in] : unionOf) unions.insert(in);
        for (const char* cmd : rankings) {
            const std::function<void(const Json&, const std::string&)> look = [&](const Json& value,
                                                                                  const std::string& path) {
                if (value.isArray()) {
                    for (const Json& row : value) look(row, path);
                    return;
                }
                if (!value.isObject()) return;
                const bool ofUnions =
                    path.find("union") != std::string::npos || path.find("Union") != std::string::npos;
                for (const char* field : {"name", "userName", "roleName", "owner", "unionName"}) {
                    if (!value[field].isString() || value[field].string().empty()) continue;
                    const std::string named = value[field].string();
                    if (field == std::string_view("unionName") || (ofUnions && field == std::string_view("name"))) {
                        EXPECT_TRUE(unions.contains(named)) << cmd << " " << path << ": " << named;
                    } else if (field != std::string_view("name") || !value.has("owner")) {
                        ++listed;
                        EXPECT_TRUE(unionOf.contains(named))
                            << cmd << " " << path << ": " << named << " reigns nowhere";
                        if (unionOf.contains(named) && value.has("unionName")) {
                            EXPECT_EQ(value["unionName"].string(), unionOf.at(named)) << cmd << " " << named;
                        }
                    }
                }
                for (const auto& [key, member] : value.members()) look(member, path + "/" + key);
            };
            for (const char* mark : marks) look(reply(mark, cmd)["Body"], "");
        }
    }
    EXPECT_GT(listed, 100);
}

// A rower's princes are his record's own: the established emperor rows with his crown prince and its speed, the new
// player, who has no prince, with none and nothing added.
TEST_F(OneSource, NoRowerHasAPrinceThatHisRecordLacks) {
    for (const char* cmd : {"DragonBoat.EnterGame", "4548"}) {
        SCOPED_TRACE(cmd);
        const Json fresh = reply("newPlayer", cmd);
        const Json& freshBody = fresh.has("Body") ? fresh["Body"] : fresh;
        EXPECT_TRUE(freshBody["princeInfoList"].empty()) << freshBody.dump();
        EXPECT_EQ(freshBody["princeAdd"].number(), 0);
        const Json old = reply("established", cmd);
        const Json& oldBody = old.has("Body") ? old["Body"] : old;
        const Json& crown = world.players["established"]["progress"]["crownPrinceInfo"];
        ASSERT_EQ(oldBody["princeInfoList"].size(), 1u) << oldBody.dump();
        EXPECT_EQ(oldBody["princeInfoList"][0]["imageNum"], crown["imageNum"]);
        EXPECT_GT(oldBody["princeAdd"].number(), 0);
    }
}

// A champion's card of the year lists the first places and the trophies that his record holds: none for one who holds
// none.
TEST_F(OneSource, AChampionsHonoursAreThoseThatHisRecordHolds) {
    const Json visit = body("newPlayer", "Annual.Visit", {{"year", 2024}, {"userId", "10001"}});
    const Json& trophies = world.players["established"]["profile"]["honorTrophy"];
    ASSERT_EQ(visit["recordList"].size(), trophies.size());
    std::set<std::string> won;
    for (const Json& trophy : trophies) won.insert(trophy["name"].string());
    for (const Json& row : visit["recordList"]) {
        EXPECT_TRUE(won.contains(row["activiteName"].string())) << row.dump();
        EXPECT_GT(row["times"].count(), 0);
    }
    EXPECT_EQ(visit["recordList"][0], Json({{"activiteName", "国力冲榜"}, {"times", 5}}));
    world.players["established"].edit("profile").erase("honorTrophy");
    const Json bare = body("newPlayer", "Annual.Visit", {{"year", 2024}, {"userId", "10001"}});
    EXPECT_TRUE(bare["recordList"].empty());
    EXPECT_TRUE(bare["honorTrophy"].empty());
}
