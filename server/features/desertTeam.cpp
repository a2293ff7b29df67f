// The desert's team game: a 10 by 8 board on three maps (two for the three-star treasure map), the last one the
// boss's. The player and two stand-in mates each start from their own cell; the mates open a cell now and then and
// hit the boss, so the board moves between polls. Every reply carries a growing `alignTime`. The daily theme matches
// the player into this team over a few polls; the treasure-map runs of the hub start it from their lobby.
#include "server/features/desertTeam.hpp"
#include "server/me.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "server/claims.hpp"

namespace server::desertTeam {
namespace {

// The last two figures, like the entries of a run, are indices into `layouts`: 2 is the boss's
// board and 3 the short layer. A layout added to the table needs `layoutCount` raised, and a place
// in `runOf` before a run reaches it.
constexpr int columns = 10, rows = 8, layoutCount = 4, bossLayout = 2, shortLayer = 3;
/// The three-star treasure map (difficulty 4) takes one short layer before the boss; the others take three layers.
constexpr int threeStarMap = 4;
/// The blood of the measures below: a member's blood is his power, and what a cell does to it is as much of his.
constexpr double measuredBlood = 5000;
// These stand in measured points for the monsters and the boss themselves; only what is done to a
// member is scaled to his power. One blow of 800 fells a monster of 600, while an elite goes from
// 1500 to 700 and falls to the second.
constexpr double monsterBlood = 600, eliteBlood = 1500, blow = 800;
// At 2500 a blow the boss takes five: 12000, 9500, 7000, 4500, 2000, then nothing left. The mates'
// hits in `matesPlay` take half of `bossBlow`, so a change here moves both.
constexpr double bossBlood = 12000, bossBlow = 2500, cureBlood = 1500;
constexpr int monster = 2, rewardBox = 5, oasis = 6, trap = 7, goldPile = 24, nothing = 28, nextMap = 20;
constexpr Count mateStepSeconds = 3;

/// Letters of the maps: S the player's birth cell, A and B the mates', M monster, E elite, others by event.
const char* const layouts[layoutCount][rows] = {
    {"S.M..#..EA", "..O.M...M.", ".#..T..#..", "M..E..G..M", "..B..#...O", ".M...M..E.", "..G.#..M..", "B....M...."},
    {"..M...E..A", "S...#..M..", ".O..M..#..", "..E..G...M", "M..#...O..", "..T..E...B", ".M....M...", "..B..G...."},
    {"S........A", "..........", "..........", "..........", "..........", "..........", "..........", "B........."},
    {"SE.M.....A", "..G.......", "....#.....", ".M....O...", "..........", "....M.....", "..........", "B........."}};

/// The layouts that a run of the difficulty goes through, the boss's last.
Json runOf(int mapDiff) {
    // Whatever the run, the boss's layout must stand last: `startMap` and `matesPlay` hold the
    // index to the end of the run, and the boss's fall is what pays for the whole of it.
    if (mapDiff == threeStarMap) return Json::array({shortLayer, bossLayout});
    return Json::array({0, 1, bossLayout});
}

/// The player's own record of his board: the board itself, or, for a team of the world, which board he plays.
Json& held(Call& call) { return call.state("desertTeamGame", {{"running", false}}); }
// Boards of teams, keyed by team id and common to all who play on them. A player's own record then
// holds just the team id, which `running` follows to the board.
Json& boards(Call& call) { return call.shared("desertTeamBoards"); }

// A birth cell is laid already open, because a cell can be opened only beside an open one: without
// it no one could make a first move. A mark without a case of its own, such as a dot or an
// obstacle, gets event 0, which is an empty cell.
Json cellFor(char mark, int x, int y) {
    const bool isStart = mark == 'S' || mark == 'A' || mark == 'B';
    Json cell = {{"pos", {x, y}}, {"isOpen", isStart ? 1 : 0}, {"isObstruct", mark == '#' ? 1 : 0}};
    Json event = {{"eventId", 0}};
    switch (mark) {
        case 'M': event = {{"eventId", monster}, {"blood", monsterBlood}, {"maxBlood", monsterBlood}}; break;
        case 'E':
            event = {{"eventId", monster}, {"blood", eliteBlood}, {"maxBlood", eliteBlood}, {"isElite", true}};
            break;
        case 'O': event = {{"eventId", oasis}}; break;
        case 'T': event = {{"eventId", trap}}; break;
        case 'G': event = {{"eventId", goldPile}}; break;
        case 'B': event = {{"eventId", isStart ? 0 : rewardBox}}; break;
        default: break;
    }
    return cell.set("gridEventData", event);
}

/// What the daily theme's difficulties 1 to 3 pay, as its reward page lists them: the pass, which the boss's fall
/// makes, and each elite killed. The treasure maps' boards pay their own.
bool isDailyDifficulty(int mapDiff) { return mapDiff >= 1 && mapDiff <= 3; }
// The boss's kill rewards and the reward page are both built from this, so they agree: difficulty
// 2 shows and pays 200 gold and one of item 237.
Json passRewards(int mapDiff) { return Json::array({gold(100 * mapDiff), item(237, 1)}); }
Json eliteRewards(int mapDiff) { return Json::array({gold(20 * mapDiff)}); }

/// Layout `layout` as layer `index` of its run.
Json buildMap(int layout, int index) {
    // Cells are pushed row by row, but each carries its own `pos`, and `cellAt` finds it by that
    // and not by its place in the list.
    Json cells = Json::array();
    Json starts = Json::object();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const char mark = layouts[layout][y][x];
            cells.push(cellFor(mark, x, y));
            if (mark == 'S' || mark == 'A' || (mark == 'B' && layout == bossLayout))
                starts.set(std::string(1, mark), Json::array({x, y}));
        }
    }
    // Every member looks up his cell by letter in `placeMembers`, so all three letters need an
    // entry. S and A stand in each layout; B is read from the boss's layout alone, and elsewhere
    // it is the bottom left cell, 0, 7.
    if (!starts.has("B")) starts.set("B", Json::array({0, rows - 1}));
    // `curMapIndex` is the layer's place in the run, from 0, and not the number of the layout: the
    // short layer is layout 3 but index 0 of its run. The requests count maps from 1, so they are
    // compared with this plus one.
    Json map = {{"curMapIndex", index}, {"gridList", cells}, {"starts", starts}};
    // Only the boss's layer has `bossData`, and its presence is how the rest of the code tells
    // that layer from the others.
    if (layout == bossLayout)
        map.set("bossData",
                {{"id", 2}, {"blood", bossBlood}, {"maxBlood", bossBlood}, {"killRewards", {gold(150), item(237, 1)}}});
    return map;
}

// Counts the elites still on the map, so it gives the layer's total only on a freshly built one,
// as `startMap` uses it. The first layout gives 3, the short layer 1.
int elitesOf(const Json& map) {
    int count = 0;
    for (const Json& cell : map["gridList"].items()) count += cell["gridEventData"]["isElite"].boolean() ? 1 : 0;
    return count;
}

/// The two whom the team matching finds for him, of those who are free at this moment, kept with his match until he
/// matches again.
Json matchedMates(Call& call) {
    Json& held = call.state("desertMatch");
    // An empty list counts as found: if no one was free, he stays without mates until
    // `Desert.JoinTeam` erases the list and the search is made again.
    if (!held["mates"].isArray()) {
        Json rows = Json::array();
        for (const Me& one : freeMates(call, 2))
            rows.push({{"userId", one.userId},
                       {"name", one.name},
                       {"headId", one.headId},
                       {"headMark", one.headMark},
                       {"areaId", one.areaId},
                       {"power", one.power}});
        held.set("mates", rows);
    }
    return held["mates"];
}

/// The team: he leads, with his power for blood, and the mates whom the matching found, each with his own.
Json members(Call& call) {
    const Me player = me(call);
    // At least 1, so that a player without power still has a blood to be measured against.
    const double power = std::max<double>(1, double(player.power));
    Json list = Json::array({{{"index", 1},
                              {"roleId", std::to_string(player.userId)},
                              {"name", player.name},
                              {"headId", player.headId},
                              {"headMark", player.headMark},
                              {"headWearId", 1},
                              {"areaId", player.areaId},
                              {"isMy", true},
                              {"isCaptain", 1},
                              {"blood", power},
                              {"maxBlood", power},
                              {"start", "S"}}});
    // The letters are handed out in order, A to the first mate and B to the second, and
    // `placeMembers` turns them into cells later. `isStandIn` marks those whom `matesPlay` may
    // move.
    const Json mates = matchedMates(call);
    for (const char* start = "AB"; const Json& mate : mates.items()) {
        list.push({{"index", Count(list.size()) + 1},
                   {"roleId", mate["userId"].string()},
                   {"name", mate["name"]},
                   {"headId", mate["headId"]},
                   {"headMark", mate["headMark"]},
                   {"headWearId", 1},
                   {"areaId", mate["areaId"]},
                   {"isMy", false},
                   {"isCaptain", 0},
                   {"isStandIn", true},
                   {"blood", mate["power"]},
                   {"maxBlood", mate["power"]},
                   {"start", std::string(1, *start++)}});
    }
    return list;
}

// Run for each new layer: it moves everyone to the new map's birth cells and leaves their blood
// alone, so wounds are carried from one map to the next.
void placeMembers(Json& game) {
    const Json& starts = game["map"]["starts"];
    for (Json& member : game.edit("members").editItems()) {
        const Json start = starts[member["start"].string()];
        member.set("originPos", start).set("curPos", start);
    }
}

// The 3 is the length of `runOf(0)`, which `startMap` uses for a game that has no run of its own.
// The two must stay equal.
int runLength(const Json& game) { return game["run"].isArray() ? static_cast<int>(game["run"].size()) : 3; }

/// Layer `index` of the game's run.
void startMap(Json& game, int index) {
    const Json run = game["run"].isArray() ? game["run"] : runOf(0);
    // An index outside the run gives its nearest layer: 5 on the two layers of a three-star run
    // builds layer 1, the boss's.
    index = std::clamp(index, 0, static_cast<int>(run.size()) - 1);
    game.set("map", buildMap(run[Count{index}].integer(), index));
    const int mapDiff = game["mapDiff"].integer();
    if (game["map"]["bossData"].isObject() && isDailyDifficulty(mapDiff))
        game.edit("map").edit("bossData").set("killRewards", passRewards(mapDiff));
    // The boss counts as its layer's one elite, or the board would refuse every blow at it.
    const bool hasBoss = game["map"]["bossData"].isObject();
    // Both counts start anew with each layer. The boss's layout has no elites on it, so nothing
    // calls `killedElite` there and no move beyond it is ever set.
    game.set("killElite", 0).set("allElite", hasBoss ? 1 : elitesOf(game["map"]));
    placeMembers(game);
}

// The pointer leads into the board's own grid, so what is set through it changes the game. Do not
// keep it over a call of `startMap`, which puts a new map in the old one's place. A position off
// the board gives null.
Json* cellAt(Json& game, const Json& pos) {
    for (Json& cell : game.edit("map").edit("gridList").editItems()) {
        if (cell["pos"][Count{0}] == pos[Count{0}] && cell["pos"][Count{1}] == pos[Count{1}]) return &cell;
    }
    return nullptr;
}

// A cell off the board counts as closed, so `isTouchable` may ask for column -1 or row 8 without
// checking the edges.
bool isOpenAt(Json& game, int x, int y) {
    Json* cell = cellAt(game, Json::array({x, y}));
    return cell && (*cell)["isOpen"].integer() == 1;
}

// The four cells that share a side count, not the diagonal ones: with just 0, 0 open, 1, 0 and 0,
// 1 can be reached and 1, 1 cannot.
bool isTouchable(Json& game, int x, int y) {
    return isOpenAt(game, x - 1, y) || isOpenAt(game, x + 1, y) || isOpenAt(game, x, y - 1) || isOpenAt(game, x, y + 1);
}

/// The caller's own entry on the board.
Json& me(Call& call, Json& game) {
    Json::Array& members = game.edit("members").editItems();
    const Json self = std::to_string(server::me(call).userId);
    const auto mine = std::ranges::find_if(members, [&](const Json& one) { return one["roleId"] == self; });
    // A caller who is not among the members gets the first entry, so the list must not be empty.
    // The board of `watchedMap`, which has no members, must not come here.
    return mine != members.end() ? *mine : members.front();
}

// The stamp is kept on the board, so on a team's board it grows with the requests of every player
// on it, and one of them may see it jump by more than one.
Count tick(Json& game) {
    const Count stamp = game["alignTime"].count() + 1;
    game.set("alignTime", stamp);
    return stamp;
}

/// Changes his blood by `change` of the measured blood, as much of his own to the nearest whole point: blood is
/// counted in whole points, as his power is.
double changeMyBlood(Call& call, Json& game, double change) {
    // For a member of power 20000 a change of -300 is 300 * 20000 / 5000, so 1200 points. The
    // clamp leaves him at least 1, so no cell kills him, and at most his full blood. What is
    // returned is the change really made: from 500 points that trap takes 499, and a cure at full
    // blood gives 0.
    Json& mine = me(call, game);
    const double before = mine["blood"].number();
    const double whole = std::max(1.0, mine["maxBlood"].number());
    mine.set("blood", std::clamp(before + std::round(change * whole / measuredBlood), 1.0, whole));
    return mine["blood"].number() - before;
}

/// A killed elite; the last one takes the team to the next map after a short wait.
void killedElite(Call& call, Json& game) {
    // Both the player's kills and the mates' come through here. The move is only noted with its
    // time; `matesPlay` makes it on the first call three seconds or more later, so the last kill
    // can still be shown on its own map.
    game.set("killElite", game["killElite"].integer() + 1);
    if (game["killElite"].integer() >= game["allElite"].integer()) game.set("nextMapAt", call.world.now() + 3);
}

/// The mates play on their own: each few seconds one of them opens a cell or hits the boss.
void matesPlay(Call& call, Json& game) {
    const Count now = call.world.now();
    // This comes before the check of the mates' step, so that a due move to the next map does not
    // wait for them. It also comes before any cell is looked up, as the map is replaced here.
    if (game.has("nextMapAt") && now >= game["nextMapAt"].count()) {
        game.set("nextMapAt", nullptr);
        startMap(game, std::min(game["map"]["curMapIndex"].integer() + 1, runLength(game) - 1));
    }
    // Nothing runs between requests, and a call makes one step at most: after a step at second 100
    // a call at 102 does nothing, one at 103 moves, and one at 160 still moves just once. The time
    // is kept on the board, so several players polling do not hurry the mates.
    if (now < game["mateStep"].count() + mateStepSeconds) return;
    game.set("mateStep", now);
    Json& map = game.edit("map");
    const bool hasMates =
        std::ranges::any_of(game["members"].items(), [](const Json& one) { return one["isStandIn"].boolean(); });
    // On the boss's layer the mates open no cells. Each step takes 1250 from the boss however many
    // mates there are, so left to them alone he falls at the tenth.
    if (map["bossData"].isObject() && hasMates) {
        Json& boss = map.edit("bossData");
        if (boss["blood"].number() > 0) boss.set("blood", std::max(0.0, boss["blood"].number() - bossBlow / 2));
        return;
    }
    // The last stand-in mate walks; a board of players only moves when they do.
    Json::Array& members = game.edit("members").editItems();
    // Searched from the back, so one and the same mate walks each time and the other stands where
    // he was born.
    const auto walker = std::ranges::find_if(members.rbegin(), members.rend(),
                                             [](const Json& one) { return one["isStandIn"].boolean(); });
    if (walker == members.rend()) return;
    // The scan runs from the bottom right corner leftwards and then up, and takes the first closed
    // cell beside an open one, wherever the mate himself stands. On a fresh first layout that is
    // 1, 7, next to the open cell at 0, 7, and then 2, 7.
    for (int y = rows - 1; y >= 0; --y) {
        for (int x = columns - 1; x >= 0; --x) {
            Json* cell = cellAt(game, Json::array({x, y}));
            if (!cell || (*cell)["isOpen"].integer() == 1 || (*cell)["isObstruct"].integer() == 1) continue;
            if (!isTouchable(game, x, y)) continue;
            cell->set("isOpen", 1);
            Json& event = cell->edit("gridEventData");
            // A mate clears the cell in one go, whatever its blood, and pays no one. An elite must
            // still be counted, and before the event is emptied, or the layer could never reach
            // its total and the team would stay on it.
            if (event["isElite"].boolean()) killedElite(call, game);
            cell->set("gridEventData", {{"eventId", 0}});
            walker->set("curPos", Json::array({x, y}));
            return;
        }
    }
}

// Strips what is for the server alone: the birth cells, and the mark that would show the player
// where the elites are before he meets them. The board keeps its marks, as the kills to come are
// counted by them.
Json mapOut(const Json& game) {
    Json map = game["map"];
    map.erase("starts");
    for (Json& cell : map.edit("gridList").editItems()) cell.edit("gridEventData").erase("isElite");
    return map;
}

/// A board's fallen boss pays those who play on it its kill rewards, as the board shows them: once each board and map.
void payBossKill(Call& call, const Json& game, const Json& self) {
    const Json& boss = game["map"]["bossData"];
    if (!boss.isObject() || boss["blood"].number() > 0) return;
    // Tested ahead of the claim, so that one who merely looks at a team's board does not use up a
    // claim.
    const bool playsOnIt =
        !game["isShared"].boolean() ||
        std::ranges::any_of(game["members"].items(), [&](const Json& one) { return one["roleId"] == self; });
    // Daily team ids come back with each game of a difficulty: the boss of difficulty 2 is "g2/2"
    // every time. The board's `startedAt` goes into the claim as well and tells one game from the
    // next.
    const std::string map = text::cat(game["teamId"].string(), "/", game["map"]["curMapIndex"].integer());
    if (playsOnIt && claims::take(call, "desertTeamBossKill", game["startedAt"].count(), map))
        grant(call, boss["killRewards"]);
}

Json record(Call& call, Json& game) {
    Json list = game["members"];
    const Json self = std::to_string(server::me(call).userId);
    // Every reading of a board passes here, so each player is paid when he next reads it after the
    // boss's fall, whoever struck the last blow. Polling again pays nothing more, since the claim
    // is taken.
    payBossKill(call, game, self);
    // A team's board is one for all its players, so who "I" am is worked out for each reader; on a
    // player's own board `members` has set it already.
    for (Json& member : list.editItems()) {
        if (game["isShared"].boolean()) member.set("isMy", member["roleId"] == self);
        member.erase("start");
        member.erase("isStandIn");
    }
    // The limit of 2 cures and the prices 10 and 20 are written again in `Desert.GobiCure`, which
    // does the charging. Change them in both places.
    return {{"matchingTeamId", game["teamId"]},
            {"teamDataList", list},
            {"mapData", mapOut(game)},
            {"killEliteMonster", game["killElite"]},
            {"allEliteMonster", game["allElite"]},
            {"treatment", game["treatment"]},
            {"allTreatment", 2},
            {"treatmentNeedGoldList", {10, 20}},
            {"treatmentPercentList", {0.5, 0.5}},
            {"bossPlot", {{"avatarId", 1}, {"name", "遗迹守卫"}, {"dialog", "擅闯古城者，死！"}}},
            {"endGameStamp", game["endGameStamp"]},
            {"mapDiff", game["mapDiff"]},
            {"shareBlood", 0}};
}

/// The board that he plays now: his own, or his team's.
Json* running(Call& call) {
    // Null when he plays nothing, and also when his record names a team whose board is gone, as
    // after `endTeamBoard`.
    Json& game = held(call);
    if (!game["running"].boolean()) return nullptr;
    if (!game["isShared"].boolean()) return &game;
    // Without a board of the team the reference falls back to his own record, merely to refer to
    // something; the comparison of addresses below then turns that case into null.
    Json& board = boards(call)[game["teamId"].string()].isObject() ? boards(call).edit(game["teamId"].string()) : game;
    return board["running"].boolean() && &board != &game ? &board : nullptr;
}

// Grants the rewards while writing them into the reply, so it must be called once for each event.
// An empty list leaves `rewards` out; a blood change of 0 is still written, and only an absent one
// is not.
Json block(Call& call, const Json& rewards, std::optional<double> blood = {}) {
    Json out = Json::object();
    if (!rewards.empty()) out.set("rewards", grant(call, rewards));
    if (blood) out.set("blood", *blood);
    return out;
}

Json trigger(Call& call, Json& game, Json& cell) {
    Json& event = cell.edit("gridEventData");
    switch (event["eventId"].integer()) {
        case monster: {
            // Read now, because the cell's event is replaced below when the monster falls, and the
            // mark goes with it.
            const bool isElite = event["isElite"].boolean();
            const double left = std::max(0.0, event["blood"].number() - blow);
            // The blow costs him a quarter of the blood that the monster had before it, 200
            // measured points at most: 150 for a monster of 600, 200 for a fresh elite, 175 for
            // the same elite at 700.
            const double cost = changeMyBlood(call, game, -std::min(200.0, event["blood"].number() / 4));
            const int mapDiff = game["mapDiff"].integer();
            // An elite on the daily board pays 20 gold for each step of difficulty, so 60 on the
            // third; on other boards it pays 40. A monster that survives the blow pays nothing
            // yet.
            const Json killed = !isElite                     ? Json::array({gold(10)})
                                : isDailyDifficulty(mapDiff) ? eliteRewards(mapDiff)
                                                             : Json::array({gold(40)});
            const Json rewards = left <= 0 ? killed : Json::array();
            event.set("blood", left);
            if (left <= 0) {
                cell.set("gridEventData", {{"eventId", 0}});
                if (isElite) killedElite(call, game);
            }
            // Worked out after `killedElite` has counted this one, so the last elite of the layer
            // is already included.
            const bool all = isElite && left <= 0 && game["killElite"].integer() >= game["allElite"].integer();
            return {{"eventData",
                     {{"fastFightEvent",
                       {{"monsterBlood", left},
                        {"rewards", rewards},
                        {"isEliteMonster", isElite},
                        {"isKillAllEliteMonster", all}}}}},
                    {"awardPunishData", block(call, rewards, cost)},
                    {"isGridEventDisappear", left <= 0}};
        }
        case rewardBox:
        case goldPile: {
            // What he finds is shown to him in the reward pop-up, in automatic play too.
            const Json rewards = Json::array({gold(30)});
            // Emptying the cell is what keeps the find from being paid again: a second trigger
            // there meets event 0 and is refused.
            cell.set("gridEventData", {{"eventId", 0}});
            return {{"eventData",
                     {{"optionEvent",
                       {{"eventViewId", 2},
                        {"avatarId", 5},
                        {"isHasNext", 0},
                        {"data", {{"tip", "你在沙丘下拾得一堆金子"}, {"rewards", rewards}}},
                        {"optionList", Json::array()}}}}},
                    {"awardPunishData", block(call, rewards)},
                    {"isGridEventDisappear", true}};
        }
        case oasis: {
            // 500 of the 5000 measured points is the 10 percent that the reply names; near full
            // blood the gain reported is smaller.
            const double gained = changeMyBlood(call, game, 500);
            cell.set("gridEventData", {{"eventId", 0}});
            return {{"eventData", {{"oasisEvent", {{"addBloodPercent", 10}}}}},
                    {"awardPunishData", block(call, Json::array(), gained)},
                    {"isGridEventDisappear", true}};
        }
        // Empty cells end here, and so would a trap, which `Desert.TurnGobiSquare` springs and
        // clears as the cell is opened.
        default: return refuse("此处没有事件");
    }
}

}

Json gameRecord(Call& call, const Json& teamId, int mapDiff) {
    // A team's board that he plays with the others is theirs.
    if (Json* board = running(call); board && (*board)["isShared"].boolean() && (*board)["teamId"] == teamId) {
        matesPlay(call, *board);
        return record(call, *board);
    }
    Json& game = held(call);
    // One board is held at a time: asking for another team's game replaces the one in progress.
    // `mapDiff` counts only when a board is built, and a running one keeps its own.
    if (!game["running"].boolean() || game["teamId"] != teamId) {
        game = {{"running", true},
                {"teamId", teamId},
                {"mapDiff", mapDiff},
                {"run", runOf(mapDiff)},
                {"alignTime", 0},
                {"treatment", 0},
                {"mateStep", call.world.now()},
                {"members", members(call)},
                {"endGameStamp", 0},
                {"startedAt", call.world.now()}};
        startMap(game, 0);
    }
    // The mates move before the board is read, so a new layer or the boss's fall shows in this
    // same reply, and `record` can pay for it.
    matesPlay(call, game);
    return record(call, game);
}

// The first of the team to ask in a run builds the board and the others find it by its `runId`, so
// `lineup` and `mapDiff` matter to that first call alone. A new run replaces the old board.
Json sharedGameRecord(Call& call, const Json& teamId, int mapDiff, const Json& lineup, Count run) {
    Json& board = boards(call).edit(teamId.string());
    if (!board.isObject() || board["runId"].count() != run) {
        Json members = Json::array();
        constexpr const char* starts[] = {"S", "A", "B"};
        // There are three birth letters, so entries of the lineup past the third get no place on
        // the board.
        for (std::size_t seat = 0; const Json& entry : lineup.items()) {
            if (seat >= std::size(starts)) break;
            const bool isStandIn = entry["isStandIn"].boolean();
            // Each member's blood is his power.
            const double power = std::max(1.0, entry["power"].number());
            // The fields in the braces are evaluated in order, so the index still sees the seat
            // before `seat++` in the last of them: the first entry becomes index 1 at S, the
            // second index 2 at A.
            members.push({{"index", entry["slot"].integer(static_cast<int>(seat) + 1)},
                          {"roleId", entry["userId"].string()},
                          {"name", entry["name"]},
                          {"headId", entry["headId"]},
                          {"headMark", entry["headMark"].string(text::cat(entry["headId"].integer(1001), "_0_0_0_0"))},
                          {"headWearId", 1},
                          {"areaId", entry["areaId"].integer(castMember(entry["name"].string())["areaId"].integer(1))},
                          {"isMy", false},
                          {"isCaptain", entry["isCaptain"].boolean() ? 1 : 0},
                          {"isStandIn", isStandIn},
                          {"blood", power},
                          {"maxBlood", power},
                          {"start", starts[seat++]}});
        }
        board = {{"running", true},    {"isShared", true},   {"runId", run},
                 {"teamId", teamId},   {"mapDiff", mapDiff}, {"run", runOf(mapDiff)},
                 {"alignTime", 0},     {"treatment", 0},     {"mateStep", call.world.now()},
                 {"members", members}, {"endGameStamp", 0},  {"startedAt", call.world.now()}};
        startMap(board, 0);
    }
    // His own record shrinks to a pointer at the team's board, and a game that he held alone is
    // dropped by it.
    held(call) = {{"running", true}, {"isShared", true}, {"teamId", teamId}};
    matesPlay(call, board);
    return record(call, board);
}

// The players' records go on naming the team, but `running` finds no board for them and reports no
// game.
void endTeamBoard(Call& call, const Json& teamId) { boards(call).erase(teamId.string()); }

// Gathers the mates lent to players' own games and to matches under way. Boards shared by a team
// are passed over here, and the player himself is left out by `isMy`.
void seatedInTeamGames(Call& call, std::set<Count>& seated) {
    for (const Emperor& one : emperors(call)) {
        if (!one.record) continue;
        const Json& game = stateOf(one, "desertTeamGame");
        if (game["running"].boolean() && !game["isShared"].boolean())
            for (const Json& member : game["members"].items())
                if (!member["isMy"].boolean()) seated.insert(member["roleId"].count());
        const Json& matched = stateOf(one, "desertMatch");
        // The 1 is `idle`, declared further down. A match that is over keeps its mates in the
        // record, but they are no longer held by it.
        if (matched["state"].integer() != 1)
            for (const Json& mate : matched["mates"].items()) seated.insert(mate["userId"].count());
    }
}

// Only the flag falls. That is enough for `gameRecord` to build a new board next time, and a
// team's board goes on for the others.
void endGame(Call& call) { held(call).set("running", false); }

// Builds a board for show out of nothing that is stored: without a run it takes the layers of
// `runOf(0)`, and it has no members to place.
Json watchedMap(int index, Count opened) {
    Json game = {{"members", Json::array()}};
    startMap(game, index);
    // Column by column from the right, as a team born there would go.
    Count left = opened;
    for (int x = columns - 1; x >= 0 && left > 0; --x) {
        for (int y = 0; y < rows && left > 0; ++y) {
            Json* cell = cellAt(game, Json::array({x, y}));
            // Birth cells and obstacles do not use up the count. With 3 to open on the first
            // layer, 9, 0 is passed over as open already, and 9, 1 to 9, 3 are opened.
            if (!cell || (*cell)["isObstruct"].integer() == 1 || (*cell)["isOpen"].integer() == 1) continue;
            cell->set("isOpen", 1).set("gridEventData", {{"eventId", 0}});
            --left;
        }
    }
    return mapOut(game);
}

// False also while he plays for another team, or on a layer without a boss, so it does not tell a
// living boss from none.
bool isBossDown(Call& call, const Json& teamId) {
    const Json* game = running(call);
    if (!game || (*game)["teamId"] != teamId) return false;
    const Json& boss = (*game)["map"]["bossData"];
    return boss.isObject() && boss["blood"].number() <= 0;
}

namespace {

// The order of the values matters: `matchingData` compares with `>=` to show more of the team the
// further the match has come.
constexpr int idle = 1, matching = 2, waitingForMates = 3, complete = 4;

// `diffId` outlives the match: the handlers set the state back to idle and then still read from it
// which game to start.
Json& match(Call& call) { return call.state("desertMatch", {{"state", idle}, {"polls", 0}, {"diffId", 0}}); }

/// Each difficulty takes three tries a day, and the highest a king of level 99.
constexpr Count triesADay = 3;
Count neededKingLevel(int diffId) { return diffId == 3 ? 99 : 0; }

/// The tries of each difficulty that he has used today: a day begins with none.
Json& triesToday(Call& call) {
    Json& held = match(call);
    const Count today = calendar::dayOf(call.world.now());
    // The new day takes effect when the tries are first asked for, so read `used` through this and
    // not from the record.
    if (held["usedOn"] != Json(today) || !held["used"].isObject())
        held.set("usedOn", today).set("used", Json::object());
    return held.edit("used");
}

/// Why he may not try that difficulty now; none when he may.
std::optional<std::string> barredFrom(Call& call, int diffId) {
    const Count needed = neededKingLevel(diffId);
    if (call.player()["progress"]["kingLv"].count() < needed) return text::cat("君王等级不足", needed, "级");
    if (triesToday(call)[std::to_string(diffId)].count() >= triesADay) return "今日已经挑战过该场";
    return std::nullopt;
}

Json difficulties(Call& call) {
    Json list = Json::array();
    for (int id = 1; id <= 3; ++id)
        list.push({{"diffId", id},
                   {"needKingLv", neededKingLevel(id)},
                   {"challenge", triesToday(call)[std::to_string(id)].count()},
                   {"maxChallenge", triesADay}});
    return list;
}

Json matchingData(Call& call) {
    Json& held = match(call);
    Json body = {{"matchingState", held["state"]},
                 {"matchingDiffId", held["diffId"]},
                 {"matchingDiffInfo", difficulties(call)},
                 {"endGameStamp", 0},
                 {"matchingTeamData", Json::array()}};
    // The letter g marks the daily theme's teams, as in "g2" for difficulty 2. The handlers tell
    // these from treasure-map teams by it.
    if (held["state"].integer() >= matching) body.set("matchingTeamId", "g" + held["diffId"].string());
    if (held["state"].integer() >= waitingForMates) {
        Json list = members(call);
        Json shown = Json::array();
        const int count = held["state"].integer() == waitingForMates ? 2 : 3;
        for (int k = 0; k < count; ++k) shown.push(list[Count{k}]);
        body.set("matchingTeamData", shown).set("matchingEndCd", 5).set("startGameCd", 3);
    }
    // Handed out once: reading the match data removes the rewards, so the next poll does not show
    // them again. They were granted when the board was read; this is only for display.
    if (held.has("bossKillRewards")) {
        body.set("bossKillRewards", held["bossKillRewards"]);
        held.erase("bossKillRewards");
    }
    return body;
}

/// Matching takes a few polls: searching, two members, three, then the game.
int advanceMatch(Call& call) {
    Json& held = match(call);
    // The state as it was when the poll began, so one poll passes one stage at most. The stages
    // take 2, 3 and 3 polls, and the eighth after joining returns 2, which means that the game
    // begins; 1 means that it does not yet.
    const int state = held["state"].integer();
    if (state == idle) return 1;
    held.set("polls", held["polls"].count() + 1);
    const Count polls = held["polls"].count();
    if (state == matching && polls >= 2) held.set("state", waitingForMates).set("polls", 0);
    if (state == waitingForMates && polls >= 3) held.set("state", complete).set("polls", 0);
    if (state == complete && polls >= 3) return 2;
    return 1;
}

// Stage 1 in the replies is the matching and stage 2 the game. A daily game goes from `JoinTeam`
// through polls of `RefreshGobi` to the board, which is then played by turning cells and
// triggering what lies in them.
const Feature desertTeamFeature([] {
    on("Desert.EnterGobi", [](Call& call) {
        if (Json* game = running(call); game && (*game)["teamId"].string().starts_with("g"))
            return ok(
                {{"gameStage", 2}, {"gameData", gameRecord(call, (*game)["teamId"], (*game)["mapDiff"].integer())}});
        return ok({{"gameStage", 1}, {"matchingData", matchingData(call)}});
    });
    on("Desert.JoinTeam", [](Call& call) {
        Json& held = match(call);
        const std::optional<Count> asked = wholeWithinOr(call["diffId"], 1, 1, 3);
        if (!asked) return refuse(wrongFigure);
        const int id = static_cast<int>(*asked);
        if (held["state"].integer() != idle) return refuse("已在匹配中");
        if (const auto why = barredFrom(call, id)) return refuse(*why);
        // The old mates must go before `matchedMates` is called, or it would return the last
        // match's pair.
        held.set("state", matching).set("diffId", id).set("polls", 0).erase("mates");
        matchedMates(call);
        Json& used = triesToday(call);
        // The try is used at joining and not at the game's start, and `Desert.ExitTeam` gives it
        // back while the match is still going on.
        used.set(std::to_string(id), used[std::to_string(id)].count() + 1);
        return ok({{"matchingTeamData", Json::array()}});
    });
    on("Desert.ExitTeam", [](Call& call) {
        // One who leaves a match before its game has begun has used no try.
        Json& held = match(call);
        // A match whose game has begun is idle already, so quitting the game returns nothing. The
        // floor of 0 matters when midnight falls between joining and leaving: the new day has no
        // try to give back.
        if (held["state"].integer() != idle) {
            Json& used = triesToday(call);
            const std::string id = held["diffId"].string();
            used.set(id, std::max<Count>(0, used[id].count() - 1));
        }
        held.set("state", idle);
        endGame(call);
        // The game of a treasure-map team is quit by the same word.
        quitTreasureMapGame(call, call["matchingTeamId"]);
        return ok();
    });
    on("Desert.AgreeSingleMode", [](Call& call) {
        // He plays alone the match that he began, and only that.
        if (match(call)["state"].integer() == idle) return refuse("未在匹配中");
        // Idle before the game starts, so that leaving it later does not return the try.
        match(call).set("state", idle);
        return ok(
            {{"gameData", gameRecord(call, "g" + match(call)["diffId"].string(), match(call)["diffId"].integer(1))}});
    });
    on("Desert.GetGobiReward", [](Call&) {
        Json pass = Json::array(), elite = Json::array();
        for (int id = 1; id <= 3; ++id) {
            pass.push({{"id", id}, {"rewards", passRewards(id)}});
            elite.push({{"id", id}, {"rewards", eliteRewards(id)}});
        }
        return ok({{"passRewardData", pass}, {"eliteRewardData", elite}});
    });
    on("Desert.RefreshGobi", [](Call& call) {
        Json* game = running(call);
        if (game && (*game)["teamId"] == call["matchingTeamId"]) {
            // This reading lets the mates play and pays a fallen boss, so it must come before the
            // game is ended below.
            Json record = gameRecord(call, (*game)["teamId"], (*game)["mapDiff"].integer());
            const Json& boss = record["mapData"]["bossData"];
            // The boss's fall ends a daily game and brings the player back to the matching page
            // with the rewards to show. A treasure-map game is not ended here and stays at stage
            // 2.
            if (boss.isObject() && boss["blood"].number() <= 0 && (*game)["teamId"].string().starts_with("g")) {
                match(call).set("bossKillRewards", boss["killRewards"]);
                endGame(call);
                return ok({{"gameStage", 1}, {"matchingData", matchingData(call)}});
            }
            return ok({{"gameStage", 2}, {"gameData", record}, {"alignTime", tick(*game)}});
        }
        // A team that is neither playing here nor being matched is gone.
        const std::string asked = call["matchingTeamId"].string();
        if (!asked.empty() && !asked.starts_with("g")) return refuse("队伍不存在");
        if (advanceMatch(call) == 2) {
            // `advanceMatch` leaves the state at `complete`, so it is set back here; otherwise
            // `JoinTeam` would refuse the next match.
            match(call).set("state", idle);
            const Json teamId = "g" + match(call)["diffId"].string();
            return ok({{"gameStage", 2}, {"gameData", gameRecord(call, teamId, match(call)["diffId"].integer(1))}});
        }
        return ok({{"gameStage", 1}, {"matchingData", matchingData(call)}});
    });
    on("Desert.TurnGobiSquare", [](Call& call) {
        Json* game = running(call);
        if (!game) return refuse("队伍不存在");
        // A request made for the layer before, after the team has moved on, is turned away here
        // rather than opening a cell of the new map.
        if (wholeWithin(call["mapIndex"]) != (*game)["map"]["curMapIndex"].integer() + 1) return refuse("地图已变化");
        const Json pos = call["pos"];
        Json* cell = cellAt(*game, pos);
        if (!cell || (*cell)["isOpen"].integer() == 1) return refuse("无法翻开");
        if (!isTouchable(*game, pos[Count{0}].integer(), pos[Count{1}].integer())) return refuse("无法翻开");
        cell->set("isOpen", 1);
        me(call, *game).set("curPos", pos);
        // Taken before a trap is cleared, so the reply still names what was found. The elite mark
        // is removed from the reply alone and stays on the board for the fight.
        Json event = (*cell)["gridEventData"];
        event.erase("isElite");
        Json body = {{"isSuccess", true}, {"alignTime", tick(*game)}, {"gridEventData", event}};
        if (event["eventId"].integer() == trap) {
            // A trap works at the opening itself, with no trigger needed, and costs 300 of 5000,
            // or 6 percent of his full blood.
            body.set("awardPunishData", {{"blood", changeMyBlood(call, *game, -300)}});
            cell->set("gridEventData", {{"eventId", 0}});
            body.set("isGridEventDisappear", true);
        } else if (event["eventId"].integer() == nothing) {
            cell->set("gridEventData", {{"eventId", 0}});
            body.set("isGridEventDisappear", true);
        }
        return ok(body);
    });
    on("Desert.TriggerGobiEvent", [](Call& call) {
        Json* game = running(call);
        if (!game) return refuse("队伍不存在");
        if (wholeWithin(call["mapIndex"]) != (*game)["map"]["curMapIndex"].integer() + 1) return refuse("地图已变化");
        // A request without a position is a blow at the boss, who stands on no cell of the grid.
        if (!call["pos"].exists()) {
            Json& map = game->edit("map");
            if (!map["bossData"].isObject()) return refuse("此处没有首领");
            Json& boss = map.edit("bossData");
            // The rewards in this reply are empty even when the blow fells him: `payBossKill` pays
            // when the board is next read.
            const double left = std::max(0.0, boss["blood"].number() - bossBlow);
            boss.set("blood", left);
            const double cost = changeMyBlood(call, *game, -100);
            return ok(
                {{"alignTime", tick(*game)},
                 {"eventData",
                  {{"fastFightEvent", {{"monsterBlood", left}, {"isKillBoss", true}, {"rewards", Json::array()}}}}},
                 {"awardPunishData", {{"blood", cost}}}});
        }
        Json* cell = cellAt(*game, call["pos"]);
        if (!cell || (*cell)["isOpen"].integer() != 1) return refuse("此处没有事件");
        Json body = trigger(call, *game, *cell);
        // A refusal goes back as it is, without moving the stamp, since nothing on the board has
        // changed.
        if (body["Stat"].exists()) return body;
        return ok(body.set("alignTime", tick(*game)));
    });
    on("Desert.HandleGobiEvent", [](Call& call) {
        Json* game = running(call);
        if (!game) return refuse("队伍不存在");
        return ok({{"alignTime", tick(*game)}, {"result", Json::object()}});
    });
    on("Desert.GobiCure", [](Call& call) {
        Json* game = running(call);
        if (!game) return refuse("队伍不存在");
        // The count is kept on the board and not with the member, so a team shares its two cures,
        // and it runs through all layers of the game.
        if ((*game)["treatment"].integer() >= 2) return refuse("治疗次数已用完");
        const Count price = (*game)["treatment"].integer() == 0 ? 10 : 20;
        // Paid before the cure is counted, so a player short of gold does not lose one.
        if (!pay(call, gold(price))) return refuse("元宝不足");
        game->set("treatment", (*game)["treatment"].integer() + 1);
        return ok({{"awardPunishData", {{"blood", changeMyBlood(call, *game, cureBlood)}}},
                   {"treatment", (*game)["treatment"]}});
    });
    on("Desert.Setting", [](Call&) { return ok(); });
    on("Desert.Switch", [](Call&) { return ok(); });
});

}
}
