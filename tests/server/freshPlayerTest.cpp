// One who has just arrived is paid and shown only what he did: every command of the stand-in, played by the new
// player in a fresh world, gives him nothing but what every player is given or what he paid for, and tells him of no
// record, order, draw, visit or report of his own.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "engine/core/text.hpp"
#include "server/dispatch.hpp"
#include "server/everyCommand.hpp"
#include "server/gains.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;
using namespace gains;

namespace {

/// The commands that may give one who has done nothing, and why.
const std::vector<std::pair<std::set<std::string>, std::string>> allowedGivers = {
    {{"Old.DrawVersionsUpdateReward"}, "every player who has updated to the newest version claims its gift once"},
    {{"AnnivLike.Award"}, "the likes are counted for the whole server: each player claims every tier they reach"},
    {{"Checkerboard.OneKeyAchievementReward"}, "a server-wide level that the server has reached pays each player once"},
    {{"Iap.Pay"}, "he pays money for the diamonds"},
    {{"ImperialEdict.JoinFeast"},
     "a seat at the feast that another emperor holds for all, while seats last, pays its guest"},
    {{"MinisterHall.Promote"}, "the promotion that the tutorial asks of him raises his own minister's level"},
    {{"Throne.Explore"},
     "an exploration spends the explore points that every player begins the week with, and pays what it finds"},
    {{"Havoc.Fight"}, "a fight sends one of his ministers against a beast of the pillars, and the kill pays"},
    {{"Anabasis.Worship"}, "the worship of the first star of his area pays every player a gold once a day"},
    {{"SilkRoad.Enter"},
     "the Silk Road gives every player the day's two compasses at his first visit of each day of the walk"},
    {{"DragonGuardian.LightVein", "TeamDragonVein.LightVein"},
     "a point of the vein lit spends the dragon power that every hunter begins with, and the point pays its find"},
    {{"TeamDragonVein.Enter"}, "the team hunt gives every hunter its day's rewards at his first visit of the day"},
    {{"NationLevel.GetDaily"}, "the nation level's daily reward pays every player once a day, by his level"},
    {{"Fairyland.Enter"},
     "the draw gives every player the day's ticket at his first entry of the day, shown as the day's gain"},
};

bool isAllowed(const std::string& cmd) {
    return std::ranges::any_of(allowedGivers, [&](const auto& allowed) { return allowed.first.contains(cmd); });
}

/// A field of a listed row that picks it out, as a command takes it back: "id", "taskId", "exchangeId".
bool picksOut(const std::string& key) {
    static const std::regex picking("(id|Id|ID|.*[a-z]Id|.*ID)");
    return std::regex_match(key, picking);
}

/// The fields by which the rows of a reply's lists are picked out, each once, by their text.
using Choices = std::map<std::string, Json>;

void findChoices(const Json& value, Choices& found) {
    if (value.isArray()) {
        for (const Json& row : value) {
            if (row.isObject()) {
                for (const auto& [key, member] : row.members()) {
                    if (picksOut(key) && (member.isNumber() || member.isString()))
                        found.emplace(Json{{key, member}}.dump(), Json{{key, member}});
                }
            }
            findChoices(row, found);
        }
    } else if (value.isObject()) {
        for (const auto& [key, member] : value.members()) findChoices(member, found);
    }
}

std::string featureOf(const std::string& cmd) { return cmd.substr(0, cmd.find('.')); }

struct Outcome {
    Json reply;
    Json given;
    Json paid;
};

/// The command played by the new player in a copy of the fresh world, as if he had done nothing before it.
Outcome playFresh(const World& fresh, const std::string& cmd, const Json& fields) {
    World world = fresh;
    const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}})["Session"];
    Outcome outcome{Json(), Json::array(), Json::array()};
    try {
        outcome.reply =
            execute(world, Json(fields).set("cmd", cmd).set("Session", session), &outcome.given, &outcome.paid);
    } catch (const std::exception&) {
        ADD_FAILURE() << cmd << " " << fields.dump() << " brings the server down";
    }
    return outcome;
}

/// What the command granted him beyond its price of the same kind, and what it took: empty when it granted nothing.
std::string gainOf(const Outcome& outcome) {
    std::string told;
    for (const auto& [kind, num] : balance(outcome.given, outcome.paid)) {
        const auto [bigType, smallType, attribute] = kind;
        if (num > 0) told += Json::array({bigType, smallType, attribute, num}).dump() + " ";
    }
    if (!told.empty() && !outcome.paid.empty()) told += "for " + outcome.paid.dump() + " ";
    return told;
}

}

namespace {

/// The commands are played in groups of whole features, side by side: a feature's lists offer the ids that its
/// commands are played with, so a feature is never split between groups.
constexpr int groups = 12;

/// The group of a feature: its place among every feature of the stand-in and of the allowed givers, in turn.
int groupOf(const std::string& feature) {
    static const std::map<std::string, int> places = [] {
        std::set<std::string> features;
        for (const std::string& cmd : standInCommands(true)) features.insert(featureOf(cmd));
        for (const auto& [allowed, reason] : allowedGivers) {
            for (const std::string& cmd : allowed) features.insert(featureOf(cmd));
        }
        for (const auto& [cmd, fields] : requests) features.insert(featureOf(cmd));
        std::map<std::string, int> place;
        for (const std::string& feature : features) place.emplace(feature, static_cast<int>(place.size()) % groups);
        return place;
    }();
    return places.at(feature);
}

class NoCommandGivesTheNewPlayer : public testing::TestWithParam<int> {
protected:
    bool isMine(const std::string& cmd) const { return groupOf(featureOf(cmd)) == GetParam(); }
};

}

TEST_P(NoCommandGivesTheNewPlayer, MoreThanEveryPlayerIsGivenOrWhatHePaidFor) {
    Sandbox box;
    World fresh = TestServer().world();
    execute(fresh, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}});
    std::set<std::string> commands;
    for (const std::string& cmd : standInCommands(true)) {
        if (isMine(cmd)) commands.insert(cmd);
    }

    std::map<std::string, Outcome> bare;
    std::map<std::string, Choices> choices;
    for (const std::string& cmd : commands) {
        bare[cmd] = playFresh(fresh, cmd, Json::object());
        findChoices(bare[cmd].reply["Body"], choices[featureOf(cmd)]);
    }
    // Each command bare, with each id that its feature's lists offer, and as the commands that give only when asked
    // for something are asked.
    std::vector<std::pair<std::string, Json>> plays;
    for (const auto& [cmd, fields] : requests) {
        if (isMine(cmd)) plays.emplace_back(cmd, fields);
    }
    for (const std::string& cmd : commands) {
        for (const auto& [text, fields] : choices[featureOf(cmd)]) plays.emplace_back(cmd, fields);
    }
    // What each command gave, the first time that it did.
    std::map<std::string, std::string> gave;
    for (const std::string& cmd : commands) {
        if (const std::string gain = gainOf(bare[cmd]); !gain.empty()) gave[cmd] = "bare: " + gain;
    }
    for (const auto& [cmd, fields] : plays) {
        if (gave.contains(cmd)) continue;
        if (const std::string gain = gainOf(playFresh(fresh, cmd, fields)); !gain.empty())
            gave[cmd] = fields.dump() + ": " + gain;
    }
    for (const auto& [cmd, gain] : gave) {
        EXPECT_TRUE(isAllowed(cmd)) << cmd << " gives the new player " << gain;
    }
    for (const auto& [allowed, reason] : allowedGivers) {
        for (const std::string& cmd : allowed) {
            if (isMine(cmd)) {
                EXPECT_TRUE(gave.contains(cmd)) << cmd << " gave nothing";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StandInFreshPlayer, NoCommandGivesTheNewPlayer, testing::Range(0, groups));

namespace {

/// What of his own past a command's reply tells, as the stand-in answers: the fields, by their path in the reply, whose
/// lists are his records, orders, draws, visits or reports; or the whole reply, every list in it, with the figures that
/// count what he did. The records of the servers' battles and victories, of a stage's or a round's ranking and the
/// report of the fight that a command itself fights are no player's own, and stand in none.
struct Past {
    bool isAll = false;
    std::vector<std::string> lists;
    std::vector<std::string> counts;
};

const std::map<std::string, Past> pastTold = {
    {"4012", {.lists = {"orderInfo"}}},
    {"Artifact.GetHistory", {.isAll = true}},
    {"Banquet.Record", {.isAll = true}},
    {"Boisterous.GetWagerLog", {.isAll = true, .counts = {"lotteryTimes"}}},
    {"Checkerboard.GetPersonalRecords", {.isAll = true}},
    {"DragonGuardian.GetRewardRecord", {.isAll = true, .counts = {"total"}}},
    {"Fairyland.AwardRecord", {.isAll = true, .counts = {"lotteryTimes"}}},
    {"FairylandV2.AwardRecord", {.isAll = true, .counts = {"currentProgress"}}},
    {"HuangLi.Enter", {.lists = {"history"}}},
    {"Iap.Browse", {.lists = {"OrderList"}}},
    {"ImperialEdict.InviteRecord", {.isAll = true}},
    {"KingRoad.Enter", {.lists = {"record"}}},
    {"LotusLampGift.Award", {.lists = {"rewardRecord"}}},
    {"Order.SyncOrder", {.isAll = true}},
    {"RoyalWar.DefendMessage", {.lists = {"Log"}}},
    {"TeamDragonVein.UserRewardHistory", {.isAll = true, .counts = {"total"}}},
    {"Travel.Journal", {.isAll = true}},
    {"XuanYuanSeason.GiftList", {.lists = {"giftRecord"}}},
    {"YouBang.RecordFlower", {.isAll = true}},
};

/// The value at a path of fields, "a/b"; none where a field is missing.
const Json* at(const Json& value, const std::string& path) {
    const Json* found = &value;
    for (const std::string& field : text::split(path, "/")) {
        if (!found->isObject() || !found->has(field)) return nullptr;
        found = &(*found)[field];
    }
    return found;
}

/// Every list in the value, and in the objects that it holds, that is not empty.
void findLists(const Json& value, const std::string& path, std::vector<std::string>& found) {
    if (value.isArray()) {
        if (!value.empty()) found.push_back(path + " " + value.dump().substr(0, 160));
        return;
    }
    if (!value.isObject()) return;
    for (const auto& [key, member] : value.members()) findLists(member, path + "/" + key, found);
}

}

TEST(StandInFreshPlayer, TheNewPlayerHasNoRecordsOrdersDrawsVisitsOrReports) {
    Sandbox box;
    World fresh = TestServer().world();
    execute(fresh, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}});
    const std::set<std::string> commands = standInCommands(true);
    for (const auto& [cmd, past] : pastTold) {
        SCOPED_TRACE(cmd);
        ASSERT_TRUE(commands.contains(cmd)) << "the stand-in answers it no more";
        // A numeric command's fields stand beside `Stat`.
        const Json reply = playFresh(fresh, cmd, Json::object()).reply;
        const Json& told = reply.has("Body") ? reply["Body"] : reply;
        std::vector<std::string> found;
        if (past.isAll) {
            EXPECT_EQ(reply["Stat"], Stat::success) << reply["Message"].string();
            findLists(told, "", found);
        }
        for (const std::string& path : past.lists) {
            const Json* list = at(told, path);
            ASSERT_TRUE(list) << path << " is missing";
            findLists(*list, path, found);
        }
        for (const std::string& path : past.counts) {
            const Json* count = at(told, path);
            ASSERT_TRUE(count && count->isNumber()) << path << " is missing";
            if (count->count() != 0) found.push_back(path + " " + count->dump());
        }
        for (const std::string& what : found) ADD_FAILURE() << cmd << " tells the new player of " << what;
    }
}

// The boxes of the avatars that a server held off are for the first five of its beauty race: one who is not among
// them sees none and claims none.
TEST(StandInFreshPlayer, OnlyTheFirstFiveOfTheBeautyRaceClaimTheDefenceBoxes) {
    Sandbox box;
    for (const Count score : {5000, 0}) {
        World world = TestServer().world();
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}})["Session"];
        world.players["newPlayer"].edit("tallies").edit("sprintGains").set("beauty", score);
        const Json list = execute(world, {{"cmd", "Incarnate.GetIncarnateList"}, {"Session", session}})["Body"];
        // One who has run his race without passing this server's first two was held off.
        Json held;
        for (const Json& row : list["challengeList"])
            if (row["resultState"] == 2 && !held.exists()) held = row;
        ASSERT_TRUE(held.exists()) << "no avatar was held off: " << list.dump();
        const Json claim =
            execute(world, {{"cmd", "Incarnate.ReceiveDefendRewards"}, {"id", held["id"]}, {"Session", session}});
        EXPECT_EQ(held["state"], score > 0 ? 2 : 0) << "beauty score " << score;
        EXPECT_EQ(claim["Stat"], score > 0 ? Stat::success : Stat::refused) << "beauty score " << score;
    }
}
