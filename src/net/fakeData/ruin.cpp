// The landmark ruins: the mirror's skills, the solo map, the shared map, backing and rewards.
#include "net/fakeData/ruinEvents.hpp"
#include "net/fakeData/samplePlayer.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData::ruin {
namespace {

using namespace loulanLandmark;
using samplePlayer::areaId;
using samplePlayer::longName;
using Skill = KUNLUN_SKILL_TITLE;

Json stored(std::string_view name) { return sample("Ruin", name); }
// The last portrait of each series for this feature; the draw covers everything from the start of
// a series, such as 2001 to 2038.
int headId() { return samplePlayer::headId({1009, 2038, 3029, 4018, 5079, 6018}); }

// ---- The mirror

Json cooldowns(SkillCdRoundList running = {}) {
    // The defaults are merged into the running rounds and not the other way round: merging adds
    // only the skills that are missing, so the rounds given by the caller win.
    running.merge(getDefaultSkillCdRoundList());
    Json list = Json::array();
    // Only the rounds are sent, without the skill, so the place in the list is all that tells
    // which skill a number belongs to. That is why the defaults must fill in every skill that is
    // not running.
    for (const auto& [skill, rounds] : running) list.push(rounds);
    return list;
}

// Builds the level table from a short list. The level numbers are not written down but follow from
// the position, so inserting a row renumbers those after it. The table has six levels, and
// mirror() names the last one as current.
Json mirrorLevels() {
    using enum KUNLUN_LEVEL_SERVER_EFFECT_TYPE;
    struct Level {
        int needExp;
        // One number type holds both whole amounts, such as a power store of 4, and factors such
        // as 1.05.
        std::vector<std::pair<KUNLUN_LEVEL_SERVER_EFFECT_TYPE, double>> effects;
    };
    const std::vector<Level> levels = {
        {0, {{POWER_STORE, 4}, {SKILL_FORWARD, 1}}},
        {1000, {{BLOOD_CHANGE_BY_BASE, 1.05}}},
        {2000, {{POWER_STORE, 5}, {BLOOD_CHANGE_BY_BASE, 1.1}, {SKILL_HEAL, 1}, {SKILL_FORWARD, 2}}},
        {3000, {{BLOOD_CHANGE_BY_BASE, 1.2}}},
        {4000, {{POWER_STORE, 8}, {BLOOD_CHANGE_BY_BASE, 1.3}, {SKILL_FORWARD, 3}, {SKILL_REVIVE, 1}}},
        {10'000, {{SKILL_SHIELD, 1}, {POWER_STORE, 10}}},
    };
    Json table = Json::array();
    for (const auto& [needExp, effects] : levels) {
        Json effectList = Json::array();
        for (const auto& [type, value] : effects) effectList.push({{"effectType", type}, {"effectValue", value}});
        // The size is read before the row is added, so the first row becomes level 1 and the sixth
        // level 6.
        table.push({{"level", table.size() + 1}, {"upgradeToNeedExp", needExp}, {"effectList", effectList}});
    }
    return table;
}

// The mirror fields common to start() and admission(), which lay them together with their own map.
// Its curKunlunLevel has to be a level that mirrorLevels() contains.
Json mirror() {
    return {{"curKunlunLevel", 6},
            {"kunlunMirrorCfg", mirrorLevels()},
            {"kunlunSkillCfg", stored("#kunlunSkillCfg")},
            {"kunlunSkillCdRoundList", cooldowns({{Skill::SKILL_FORWARD, 1}})}};
}

// The part of a reply shared by the commands that use a skill: the used skill starts its cooldown
// with the given rounds, and the others show their defaults.
Json afterSkill(Skill skill, int rounds) {
    return {{"kunlunSkillCdRoundList", cooldowns({{skill, rounds}})}, {"afterSkillExp", 5}, {"afterSkillPower", 0}};
}

Reply cure() { return ok(with(stored("#fullBlood"), afterSkill(Skill::SKILL_HEAL, 3))); }
Reply revive() { return ok(with(stored("#fullBlood"), afterSkill(Skill::SKILL_REVIVE, 40))); }
Reply shield() { return ok(afterSkill(Skill::SKILL_SHIELD, 4)); }

// The new level is picked from the table itself, so it is one that the client has a configuration
// for. It is a free draw from 1 to 6 and does not depend on the level before.
Reply mirrorLevelUp() {
    return ok(with(stored("#fullBlood"), {{"curTotalGold", between(1000, 10'000)},
                                          {"curKunlunLevel", rng::pick(mirrorLevels().items())["level"]},
                                          {"curKunlunExp", between(1, 15)}}));
}

// ---- The solo map

Json cell(int x, int y) { return {{"pos", cellPos(x, y)}, {"eventBigType", kindAt(x, y)}}; }

// Builds the cells row by row into one flat list. Beyond the seven opening rows the reach
// alternates: y = 7 gives -2, 0, 2 and y = 8 gives -1, 1.
Json soloMap() {
    constexpr int rowCount = 20, scrollCell = 2;
    // The first and last `x` of the opening rows; the rest is a corridor of two and three cells in turn.
    const std::vector<std::pair<int, int>> opening = {{-1, 1}, {-2, 2}, {-3, 3}, {-4, 4}, {-3, 3}, {-2, 4}, {-3, 3}};
    Json::Array cells;
    for (int y = 0; y < rowCount; ++y) {
        const int reach = 1 + y % 2;
        const auto [first, last] = y < std::ssize(opening) ? opening[y] : std::pair(-reach, reach);
        // Cells of a row are 2 apart, so the two ends of a row must have the same parity or the
        // last cell is dropped. Even rows use odd x and odd rows even x; an opening row that
        // breaks this would not interlock with its neighbours.
        for (int x = first; x <= last; x += 2) cells.push_back(cell(x, y));
    }
    // An index into the flat list, not a position: row 0 fills 0 and 1, so index 2 is the first
    // cell of row 1, at (-2, 1). Changing the opening rows can move the scroll.
    cells[scrollCell].set("isScroll", true);
    return cells;
}

// A shield and an event exclude each other: with a shield the event is null and no record is
// built. The toss is kept in a variable so that both fields follow the same result.
Json shieldOrEvent(EventKind kind) {
    const bool isShield = coinToss();
    return {{"isShield", isShield}, {"eventData", isShield ? Json() : eventRecord(kind)}};
}

Reply start() { return ok(with(stored("#start"), mirror()).set("mapData", soloMap())); }
// The step meets a scroll heal or a shield, and no skill is running, so the cooldowns are the
// plain defaults.
Reply walk() { return ok(with(shieldOrEvent(EventKind::SCROLL_HEAL), {{"kunlunSkillCdRoundList", cooldowns()}})); }

Reply trot() {
    // A cell that soloMap() contains: row 18 has x = -1 and 1. The event kind comes from the same
    // kindAt() as the map, so it matches what the map shows there: 18 % 8 + 1 = 3.
    constexpr int x = 1, y = 18;
    return ok(with(afterSkill(Skill::SKILL_FORWARD, 4), shieldOrEvent(kindAt(x, y))).set("myCeilPos", cellPos(x, y)));
}

Reply buy() { return ok({{"getItem", randomItems(1)}}).after(200); }
Reply openStoreyBox() { return ok({{"awardList", randomItems(4)}}); }

// ---- The shared map

constexpr int sectionCount = 5, rowsPerSection = 10, playerCount = 8, winBoxCount = 100;

// The key that ties a player together across replies: admission() files players under it, and
// handling() and wonBox() refer to them by it. Players are numbered from 1.
std::string userFlag(int player) { return cat("userFlag", player); }

Reply enter() {
    const Json winner = {{"finalUserAreaId", areaId()},     {"finalUserName", longName()},
                         {"finalUserHeadId", headId()},     {"beGetAwardBoxNum", 0},
                         {"totalAwardBoxNum", winBoxCount}, {"isGetWinBox", coinToss()}};
    return ok({{"isWatch", coinToss()},
               {"curFloor", 2},
               {"state", 4},
               {"cdTime", between(10, 30)},
               {"leftFloorRefreshTime", 20},
               {"isRewardRedDot", false},
               {"nextFloorPlayerNum", playerCount},
               {"isShowEnterBtn", true},
               {"isStageClear", coinToss()},
               {"finalUserInfo", winner}});
}

// Fifty rows in five sections. Even rows hold 8 cells, x from -7 to 7, and odd rows 9, from -8 to
// 8, which makes 425 cells. The first row of each section is a start row; as rowsPerSection is
// even, such a row has 8 cells, as many as there are players.
Json sharedMap() {
    Json cells = Json::array();
    for (int y = 0; y < sectionCount * rowsPerSection; ++y) {
        const int reach = 7 + y % 2;
        for (int x = -reach; x <= reach; x += 2)
            cells.push(with(cell(x, y), {{"isStartPoint", y % rowsPerSection == 0}}));
    }
    return cells;
}

// Doors are numbered from 1 and stand on the start row of the next section, with fewer places each
// time: door 1 is at y = 10 for 9 players, door 4 at y = 40 for 6. Five sections need only four
// doors.
Json door(int section) { return {{"ceilPosY", rowsPerSection * section}, {"maxEnterNum", 10 - section}}; }

Reply admission() {
    Json players;
    for (int player = 1; player <= playerCount; ++player) {
        // Filed by flag and not as a list, so a player is looked up by name; myUserFlag must be
        // one of these keys.
        players.set(userFlag(player), {{"areaId", areaId()}, {"name", longName()}, {"headId", headId()}});
    }
    return ok(with(mirror(), {{"isWatch", true},
                              {"myUserFlag", userFlag(1)},
                              {"mapData", sharedMap()},
                              {"doorCfg", rows(sectionCount - 1, door)},
                              {"allPlayerInfo", players}}));
}

// An encounter of two players on one cell. Area and name are drawn anew for each side, so only the
// flag links it to a player known from elsewhere.
Json blocking(const std::string& attacker, const std::string& defender, const Json& pos) {
    const auto user = [](const std::string& flag) -> Json {
        return {{"userFlag", flag}, {"areaId", areaId()}, {"userName", longName()}};
    };
    return {{"attackUserData", user(attacker)},
            {"defenceUserData", user(defender)},
            {"eventCeilPos", pos},
            {"isBlock", true}};
}

// The state and its timers, which both the playing view, handling(), and the onlooker's view,
// watching(), put into their replies.
Json phase(CD_STATE state) {
    return {{"activityState", state}, {"cdTime", between(10, 30)}, {"endCdTime", between(1, 10)}};
}

Json waitingPlayer(int player) {
    return {{"userMapSection", 1},
            {"userFlag", userFlag(player)},
            {"pos", cellPos(-1, 0)},
            {"isDie", false},
            {"isDieOut", false},
            {"isInStartPoint", true},
            {"startPointPos", cellPos(2 * player - 6, -1)},
            {"isShield", coinToss()},
            {"eventData", false}};
}

// Layers a stored round, the command phase and the player's own values. Four of the eight players
// are listed, and the encounter is between two of them, players 1 and 2.
Reply handling() {
    Json body = with(stored("#round"), phase(CD_STATE::COMMAND));
    body.merge({{"myState", PLAYER_STATE::NORMAL},
                {"myCommandId", COMMAND_TYPE::USE_SUOLONGGE},
                {"playerList", rows(4, waitingPlayer)},
                {"slgList", Json::array({blocking(userFlag(1), userFlag(2), cellPos(-1, 6))})},
                {"curTotalGold", between(1, 100'000)},
                {"curKunlunPower", between(0, 5)},
                {"curKunlunExp", between(1, 10)},
                {"kunlunSkillCdRoundList", cooldowns({{Skill::SKILL_HEAL, 3}})}});
    return ok(body).after(1000);
}

// The holder is drawn per box, so one player may hold several. The NPC type is counted from 1 to
// the length of the name table and follows that table when it grows.
Json wonBox(int number) {
    return {{"boxId", cat("boxId", number)},
            {"userFlag", userFlag(between(1, playerCount))},
            {"killNpcType", rng::countBetween(1, std::ssize(FIGHT_NPC_NAME))}};
}

Reply watching() {
    Json players = stored("#watchedPlayers");
    Json encounters = Json::array();
    // The players are edited in place, and the same copies then go into playerList, so the
    // encounters and the list agree.
    for (Json& player : players.editItems()) {
        // Sets the event record inside the outer eventData and leaves that object's other fields
        // alone. The position read on the next line is one of them, so replacing the whole object
        // would lose it.
        player.edit("eventData").set("eventData", eventRecord(EventKind::RAMDOM, RandomKind::BACKWARD));
        const int x = player["eventData"]["myCeilPos"]["x"].integer();
        // Each watched player gets three encounters in their own column, in rows 4, 6 and 2 in
        // that order.
        for (const int y : {4, 6, 2}) encounters.push(blocking("66666666", player["userFlag"].string(), cellPos(x, y)));
    }
    return ok(with(phase(CD_STATE::EVENT_ANIMATION), {{"watchAwardBoxList", rows(10, wonBox)},
                                                      {"playerList", players},
                                                      {"doorCurEnterNumList", copies(3, 0)},
                                                      {"slgList", encounters}}));
}

// Both bloods are sent as text. The current one stops at 1000, where the total begins, so it
// cannot exceed the total. The percentage is a separate draw and does not follow from the two.
Json playerOnCell() {
    return {{"areaId", areaId()},
            {"userName", longName()},
            {"totalBlood", cat(between(1000, 10'000))},
            {"curBlood", cat(between(0, 1000))},
            {"curBloodPercent", between(0, 100) / 100.0},
            {"headId", headId()},
            {"headWearId", samplePlayer::headWearId()}};
}

Reply playersOnCell() { return ok({{"userInfoList", rows(between(1, 5), playerOnCell)}}); }
Reply servers() { return ok({{"areaIdList", rows(between(3, 10), areaId)}}); }

// ---- Backing and rewards

Json candidate(int number) {
    return {{"supportId", cat("supportId", number)},
            {"areaId", areaId()},
            {"name", longName()},
            {"headId", headId()},
            {"headWearId", samplePlayer::headWearId()},
            {"score", between(1, 1000) * 10}};
}

Reply supportList() {
    // The backed player is the first candidate, so the id must keep the form that candidate()
    // builds.
    return ok({{"mySupportUserId", "supportId1"}, {"supportUserList", rows(playerCount, candidate)}});
}
Reply claimReward() { return ok({{"awardList", randomItems(10)}}); }
// Bounded by the same total that enter() announces as totalAwardBoxNum.
Reply claimWinBox() { return ok({{"beGetAwardBoxNum", between(1, winBoxCount)}, {"awardList", randomItems(4)}}); }
Reply rushBox() { return ok({{"isGetAward", true}, {"awardList", randomItems(1)}}); }

// The rank and support rewards share one handler, so a change to claimReward() affects both
// commands.
const Module ruins("Ruin", {
                               {"Ruin.Cure", cure},
                               {"Ruin.Revive", revive},
                               {"Ruin.Shield", shield},
                               {"Ruin.MirrorLevelUp", mirrorLevelUp},
                               {"Ruin.Start", start},
                               {"Ruin.Walking", walk},
                               {"Ruin.Trot", trot},
                               {"Ruin.Buy", buy},
                               {"Ruin.OpenStoreyBox", openStoreyBox},
                               {"Ruin.Enter", enter},
                               {"Ruin.Admission", admission},
                               {"Ruin.Handling", handling},
                               {"Ruin.Watching", watching},
                               {"Ruin.GetUserFormPos", playersOnCell},
                               {"Ruin.GetServers", servers},
                               {"Ruin.SupportList", supportList},
                               {"Ruin.AwardRank", claimReward},
                               {"Ruin.AwardSupport", claimReward},
                               {"Ruin.AwardWinBox", claimWinBox},
                               {"Ruin.RushBox", rushBox},
                           });

}
}
