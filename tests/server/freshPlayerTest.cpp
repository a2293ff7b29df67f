// One who has just arrived is paid and shown only what he did: every command of the stand-in, played by the new
// player in a fresh world, gives him nothing but what every player is given or what he paid for, and tells him of no
// record, order, draw, visit or report of his own.
#include <gtest/gtest.h>

#include <map>
#include <regex>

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
    {{"hanlin.GetAchievement"}, "the 20,000 silver that he holds reach the first tier of the achievement of silver"},
    {{"ImperialEdict.JoinFeast"},
     "a seat at the feast that another emperor holds for all, while seats last, pays its guest"},
    {{"MinisterHall.Promote"}, "the promotion that the tutorial asks of him raises his own minister's level"},
    {{"Boisterous.Wager"}, "a spin spends his roulette tickets"},
    {{"Throne.Explore"},
     "an exploration spends the explore points that every player begins the week with, and pays what it finds"},
    {{"Havoc.Fight"}, "a fight sends one of his ministers against a beast of the pillars, and the kill pays"},
    {{"Anabasis.Worship"}, "the worship of the first star of his area pays every player a gold once a day"},
    {{"SilkRoad.Enter"},
     "the Silk Road gives every player the day's two compasses at his first visit of each day of the walk"},
    {{"DragonGuardian.LightVein", "TeamDragonVein.LightVein"},
     "a point of the vein lit spends the dragon power that every hunter begins with, and the point pays its find"},
    {{"TeamDragonVein.Enter"}, "the team hunt gives every hunter its day's rewards at his first visit of the day"},
    {{"Fairyland.Enter"},
     "the draw gives every player the day's ticket at his first entry of the day, shown as the day's gain"},
    {{"Boisterous.Buy", "Boisterous.Complete", "Boisterous.Enter", "Boisterous.EnterRoulette", "Boisterous.Exchange",
      "Boisterous.GetWagerLog", "Boisterous.Overview"},
     "the pass begins every player with the roulette's starting tickets at his first visit, whatever he asks first"},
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

TEST(StandInFreshPlayer, NoCommandGivesTheNewPlayerMoreThanEveryPlayerIsGivenOrWhatHePaidFor) {
    Sandbox box;
    World fresh = TestServer().world();
    execute(fresh, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}});
    const std::set<std::string> commands = standInCommands(true);

    std::map<std::string, Outcome> bare;
    std::map<std::string, Choices> choices;
    for (const std::string& cmd : commands) {
        bare[cmd] = playFresh(fresh, cmd, Json::object());
        findChoices(bare[cmd].reply["Body"], choices[featureOf(cmd)]);
    }
    // Each command bare, with each id that its feature's lists offer, and as the commands that give only when asked
    // for something are asked.
    std::vector<std::pair<std::string, Json>> plays(requests.begin(), requests.end());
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
        for (const std::string& cmd : allowed) EXPECT_TRUE(gave.contains(cmd)) << cmd << " gave nothing";
    }
}

namespace {

/// A command or a field that tells of what one has done: his records, orders, draws, visits and reports.
bool namesRecords(std::string_view name) {
    static const std::regex records(".*(record|Record|Log|History|history|Report|report|Order|order|Journal).*");
    return std::regex_match(name.begin(), name.end(), records);
}

/// A figure that counts what one has done: "lotteryTimes", "totalNum", "currentProgress".
bool countsDone(std::string_view key) {
    static const std::regex counts(".*(Times|times|Num|num|Count|count|total|Total|Progress|progress)");
    return std::regex_match(key.begin(), key.end(), counts);
}

/// What of the past a reply tells, by its path: a list that is not empty under a field that names records, and in
/// a command that tells records any list that is not empty and any count that is not 0.
void findPast(const Json& value, const std::string& path, bool isRecord, bool countsToo,
              std::vector<std::string>& found) {
    if (value.isArray()) {
        if (isRecord && !value.empty()) found.push_back(path + " " + value.dump().substr(0, 160));
        return;
    }
    if (!value.isObject()) return;
    for (const auto& [key, member] : value.members()) {
        if (countsToo && countsDone(key) && member.isNumber() && member.count() != 0)
            found.push_back(path + "/" + key + " " + member.dump());
        findPast(member, path + "/" + key, isRecord || namesRecords(key), countsToo, found);
    }
}

/// The commands whose records are no player's own, and why.
const std::map<std::string, std::string> recordsOfAll = {
    {"Anabasis.LastBattleReport", "the servers' last battles"},
    {"Anabasis.RecordLeaderBoard", "the servers' victories"},
    {"Bandit.GetStageReport", "the stage's ranking, on which he stands once he has scored"},
    {"RoyalWar.Leaderboard", "the boards of the past rounds, which name the winners"},
    {"Campaign.Fight", "the report of the fight that this very command has him fight"},
};

}

TEST(StandInFreshPlayer, TheNewPlayerHasNoRecordsOrdersDrawsVisitsOrReports) {
    Sandbox box;
    World fresh = TestServer().world();
    execute(fresh, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}});
    for (const std::string& cmd : standInCommands(true)) {
        if (recordsOfAll.contains(cmd)) continue;
        // A numeric command's fields stand beside `Stat`.
        const Json reply = playFresh(fresh, cmd, Json::object()).reply;
        std::vector<std::string> past;
        findPast(reply.has("Body") ? reply["Body"] : reply, "", namesRecords(cmd), namesRecords(cmd), past);
        for (const std::string& told : past) ADD_FAILURE() << cmd << " tells the new player of " << told;
    }
}

// The boxes of the avatars that a server held off are for the first five of its beauty race: one who is not among
// them sees none and claims none.
TEST(StandInFreshPlayer, OnlyTheFirstFiveOfTheBeautyRaceClaimTheDefenceBoxes) {
    Sandbox box;
    for (const Count score : {2, 0}) {
        World world = TestServer().world();
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}})["Session"];
        world.players["newPlayer"].edit("tallies").edit("sprintGains").set("beauty", score);
        const Json list = execute(world, {{"cmd", "Incarnate.GetIncarnateList"}, {"Session", session}})["Body"];
        const Json claim = execute(world, {{"cmd", "Incarnate.ReceiveDefendRewards"}, {"id", 1}, {"Session", session}});
        EXPECT_EQ(list["challengeList"][0]["state"], score > 0 ? 2 : 0) << "beauty score " << score;
        EXPECT_EQ(claim["Stat"], score > 0 ? Stat::success : Stat::refused) << "beauty score " << score;
    }
}
