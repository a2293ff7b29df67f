// "Old.Enter": when the timed activities and the contests run.
#include "lib/timelib/timelib.hpp"
#include "modules/system/timeMod.hpp"
#include "net/mappings/enterBlocks.hpp"
#include "net/mappings/readers.hpp"
#include "store/activities.hpp"
#include "store/contests.hpp"
#include "store/desert.hpp"
#include "store/dragon.hpp"
#include "store/union.hpp"
#include "store/wholeRun.hpp"

namespace mappings {
namespace {

/// Leaves alone what the section holds beside its window.
template <auto section>
void mapWindow(const Json& block) {
    // The section is a function given as template argument, so each instantiation is a plain
    // function that fits the table. Binding to ActivityWindow& limits the assignment to that part
    // of a larger section.
    gConfigure::ActivityWindow& window = section();
    window = {.picShowTime = readUnix(block["picShowTime"]),
              .picHideTime = readUnix(block["picHideTime"]),
              .beginTime = readUnix(block["beginTime"]),
              .endTime = readUnix(block["endTime"])};
}

// The three moments go through the UTC reader, while the hours are plain numbers. The section is
// replaced as a whole, so nothing of an earlier period remains.
void mapDragonGuardian(const Json& block) {
    gConfigure::DragonGuardian() = {.beginTime = readUTCAsServer(block["beginTime"]),
                                    .endTime = readUTCAsServer(block["endTime"]),
                                    .hideTime = readUTCAsServer(block["hideTime"]),
                                    .beginHour = block["beginHour"].integer(),
                                    .endHour = block["endHour"].integer()};
}

void mapPirates(const Json& block) {
    // Stored member by member because bossTime may be missing: assigning a new struct would lose
    // the boss time already known.
    auto& pirate = gConfigure::pirate();
    pirate.gameBegin = readUTCAsServer(block["gameBegin"]);
    pirate.gameEnd = readUTCAsServer(block["gameEnd"]);
    pirate.beginTime = readUTCAsServer(block["beginTime"]);
    pirate.endTime = readUTCAsServer(block["endTime"]);
    pirate.startHour = block["startHour"].integer();
    pirate.endHour = block["endHour"].integer();
    pirate.currentState = block["currentState"].integer();
    pirate.mapLimit = block["mapLimit"].integer();
    if (block.has("bossTime")) pirate.bossTime = readUTCAsServer(block["bossTime"]);
}

std::vector<gConfigure::Race::Prize> readPrizes(const Json& race) {
    // The shape of "award" depends on the race. For the union race it is a list of rows, one for
    // each position; for the others it is a single list of awards for the whole range of ranks.
    const bool isUnionRace = race["id"].integer() == gConfigure::unionRaceId;
    return race["awardT"].list([&](const Json& entry) {
        gConfigure::Race::Prize prize{.firstRank = entry["firstRank"].integer(),
                                      .lastRank = entry["lastRank"].integer()};
        if (isUnionRace) {
            // The awards sit second in their row, and the order of the rows becomes the order in
            // awardByPosition. A union race entry with two rows therefore yields two award lists
            // for the same ranks.
            for (const Json& position : entry["award"]) prize.awardByPosition.push_back(readAwards(position.nth(2)));
        } else {
            prize.award = readAwards(entry["award"]);
        }
        return prize;
    });
}

void mapRaces(const Json& races) {
    // The first slots belong to the standing races, which the reply does not replace. The position
    // is raised before use: if there were 2 standing races, the first race sent would go to 3, the
    // next to 4.
    int position = gConfigure::standingRaces;
    for (const Json& race : races) {
        gConfigure::wholeRun()[++position] = {
            .id = race["id"].integer(),
            .startTime = timelib::serverToServer2010(readUTCAsServer(race["startTime"])),
            .endTime = timelib::serverToServer2010(readUTCAsServer(race["endTime"])),
            .holdTime = race["holdTime"].number(),
            .awardT = readPrizes(race),
            .gameTip = race["gameTip"].string()};
    }
}

void mapSprint(const Json& block) {
    // Filled by position, so the begin must come before the end.
    gConfigure::newWholeRun() = {readUTCAsServer(block["beginTime"]), readUTCAsServer(block["endTime"])};
}

void mapExpedition(const Json& block) {
    // One reading serves the countdowns and the check at the end, so that they cannot disagree
    // about the present.
    const ServerStamp now = timelib::getCurrentStamp();
    // A countdown that was not sent counts as -1 and so ends just before now. At stamp 1000 it
    // gives 999, a moment already past, while a countdown of 60 gives 1060.
    const auto endOf = [&](std::string_view countdown) { return now + block[countdown].count(-1); };
    // In Unix seconds, as the sign-up's own enter sends them; 0, when absent, is no moment.
    const auto cycleEdge = [&](std::string_view field) {
        return block[field].count() > 0 ? readUTCAsServer(block[field]) : ServerStamp(0);
    };
    auto& expedition = gConfigure::crossBattle();
    // Assigned as a whole, so no date of an earlier cycle survives. The start and end hour come
    // from countdowns as well and are therefore moments, not hours of the day.
    expedition = {.isEnter = block["isEnter"].integer(),
                  .activity = {.activityState = block["activityState"].integer(gConfigure::noCycle),
                               .joinStartDate = endOf("joinStartCd"),
                               .joinEndDate = endOf("joinEndCd"),
                               .startDate = endOf("startCd"),
                               .endDate = endOf("endCd"),
                               .awardEndDate = endOf("awardEndCd"),
                               .startHour = endOf("startHourCd"),
                               .endHour = endOf("endHourCd"),
                               .startTime = cycleEdge("startTime"),
                               .endTime = cycleEdge("endTime")}};
    // Once the awards have ended the cycle is over, whatever state was sent. A missing
    // "awardEndCd" leads here too, because its moment lies one before now. A moment equal to now
    // also counts as ended.
    if (expedition.activity.awardEndDate <= now) {
        expedition.activity.activityState = gConfigure::noCycle;
        expedition.isEnter = 0;
    }
}

void mapFamousMinister(const Json& block) {
    // Sent as countdowns and stored as moments on timeMod's clock, not on the server stamps that
    // the expedition uses. Code that compares them must read the same clock.
    gConfigure::famousMinister().picShowTime = timeMod::getTime() + block["startTimeCd"].count();
    gConfigure::famousMinister().picHideTime = timeMod::getTime() + block["endTimeCd"].count();
}

// The times of a round are kept as the bare counts that were sent, without turning them into
// stamps. The sign-up times in mapUnionWar are treated the same way, so rounds and sign-up can be
// compared directly.
gConfigure::UnionAcmeWar::Round readRound(const Json& round) {
    return {.cheerStartTime = round["cheerStartTime"].count(),
            .cheerEndTime = round["cheerEndTime"].count(),
            .battleStartTime = round["battleStartTime"].count(),
            .awardStartTime = round["awardStartTime"].count(),
            .awardEndTime = round["awardEndTime"].count()};
}

void mapUnionWar(const Json& block) {
    // Only the activity part is written; the other members of the section keep their values.
    // Without a state in the block the war counts as having no cycle.
    auto& war = gConfigure::unionAcmeWar().activity;
    war.activityState = block["activityState"].integer(gConfigure::noCycle);
    war.joinStartTime = block["joinStartTime"].count();
    war.joinEndTime = block["joinEndTime"].count();
    war.index = block["index"].integer();
    war.roundList = block["roundList"].list(readRound);
}

void mapWordCollecting(const Json& block) {
    auto& words = gConfigure::collectWord();
    // The block names its window by the picture's show and hide time, but here they become the
    // begin and end of the activity.
    words.beginTime = readUTCAsServer(block["picShowTime"]);
    words.endTime = readUTCAsServer(block["picHideTime"]);
    words.strPeriod = block["timeStr"].string();
}

void mapBoardGame(const Json& block) {
    auto& chess = gConfigure::chess();
    // The current theme is its own fallback, so a block without one does not change the look of
    // the board. The members below have no such fallback and are overwritten.
    chess.theme = block["theme"].string(chess.theme);
    chess.beginTime = readUTCAsServer(block["beginTime"]);
    chess.endTime = readUTCAsServer(block["endTime"]);
    chess.picShowTime = readUTCAsServer(block["picShowTime"]);
    chess.picHideTime = readUTCAsServer(block["picHideTime"]);
    chess.point = block["point"].count();
    chess.dice = block["dice"].count();
    chess.isShowUpgrade = block["isShowUpgrade"].boolean();
}

void mapLikeCollecting(const Json& block) {
    // This window is sent in Unix seconds and filled by position, begin first.
    gConfigure::collectLaud() = {readUnix(block["beginTime"]), readUnix(block["endTime"])};
}

// The entries of the welfare hall. Each keeps the clock that its activity counts in.

Stamp2010 read2010(const Json& sent) { return Stamp2010(sent.count()); }

void mapLimitAward(const Json& block) {
    // The counts are taken as stamps counted from 2010 just as they come. Unlike the races,
    // nothing is converted, so using another reader here would shift the window.
    gConfigure::limitAward().limitTimeActInfo = {read2010(block["icoBeginTime"]), read2010(block["icoEndTime"])};
}

void mapDragonIcon(const Json& block) {
    // Only the two icon times are written; whatever else the section holds stays.
    gConfigure::dragon().iconStartTime = read2010(block["iconStartTime"]);
    gConfigure::dragon().iconEndTime = read2010(block["iconEndTime"]);
}

void mapLottery(const Json& block) {
    // Written through a reference, so members of the section that are not named here survive a new
    // block. The show and hide times frame the icon, and the hours are plain numbers beside the
    // four moments.
    auto& lottery = gConfigure::lotteryInfo();
    lottery.showTime = readUTCAsServer(block["showTime"]);
    lottery.hideTime = readUTCAsServer(block["hideTime"]);
    lottery.beginTime = readUTCAsServer(block["beginTime"]);
    lottery.endTime = readUTCAsServer(block["endTime"]);
    lottery.beginHour = block["beginHour"].integer();
    lottery.endHour = block["endHour"].integer();
}

void mapOfficeFeasts(const Json& list) {
    // The list is built anew and replaces the old one, so a banquet that is no longer sent
    // disappears. An empty block therefore leaves no banquets.
    gConfigure::feast().officeBanquetStr = list.list([](const Json& entry) {
        return gConfigure::Feast::OfficeBanquet{.iconStart = read2010(entry["iconStart"]),
                                                .iconEnd = read2010(entry["iconEnd"]),
                                                .startDate = read2010(entry["startDate"]),
                                                .endDate = read2010(entry["endDate"])};
    });
}

void mapPass(const Json& block) {
    // Filled by position: start, end, then the text for the period. Swapping the first two would
    // still compile.
    gConfigure::pass() = {readUnix(block["startTime"]), readUnix(block["endTime"]), block["strPeriod"].string()};
}

void mapPrizeWheel(const Json& block) {
    gConfigure::limitPrizeWheel() = {readUnix(block["beginTime"]), readUnix(block["endTime"])};
}

void mapFestivals(const Json& list) {
    // Replaces the whole list, like the banquets, but reads UTC times into server stamps. The id
    // tells which festival a window belongs to.
    gConfigure::festival() = list.list([](const Json& entry) {
        return gConfigure::Festival{.showTime = readUTCAsServer(entry["showTime"]),
                                    .hideTime = readUTCAsServer(entry["hideTime"]),
                                    .id = entry["id"].integer(),
                                    .beginTime = readUTCAsServer(entry["beginTime"]),
                                    .endTime = readUTCAsServer(entry["endTime"])};
    });
}

gConfigure::LoulanLandmarkShowCfg::Floor readFloor(const Json& floor) {
    // Filled by position, start before end. The order of the floors is that of the block, so a
    // floor is known by its place in the list.
    return {readUnix(floor["floorStartTime"]), readUnix(floor["floorEndTime"])};
}

void mapLandmark(const Json& block) {
    // Both the key and the member are spelled this way. The key has to match the reply, so
    // correcting the spelling on this side alone would make the flag read as not sent.
    gConfigure::loulanLandmarkShowCfg() = {.canReveiveSupportReward = readFlag(block["canReveiveSupportReward"]),
                                           .floorTimeCfg = block["floorTimeCfg"].list(readFloor),
                                           .iconStartTime = readUnix(block["iconStartTime"]),
                                           .iconEndTime = readUnix(block["iconEndTime"])};
}

void mapBandits(const Json& block) {
    // The whole section is replaced, so a member missing from the block falls back to its reader's
    // default and not to its old value. The daily start and end are read as Unix moments, unlike
    // the daily hours of the desert modes.
    gConfigure::bandit() = {.iconShowTime = readUnix(block["iconShowTime"]),
                            .iconHideTime = readUnix(block["iconHideTime"]),
                            .activityStartTime = readUnix(block["activityStartTime"]),
                            .activityEndTime = readUnix(block["activityEndTime"]),
                            .awardStartTime = readUnix(block["awardStartTime"]),
                            .awardEndTime = readUnix(block["awardEndTime"]),
                            .dailyStartTime = readUnix(block["dailyStartTime"]),
                            .dailyEndTime = readUnix(block["dailyEndTime"]),
                            .strDuration = block["strDuration"].string(),
                            .joinAreaList = block["joinAreaList"].integers(),
                            .teamCount = block["teamCount"].integer(),
                            .isShowAreaRank = readFlag(block["isShowAreaRank"]),
                            .isPool = readFlag(block["isPool"]),
                            .isHybrid = readFlag(block["isHybrid"]),
                            .chatId = block["chatId"].string()};
}

std::optional<gConfigure::DailyHours> readDailyHours(const Json& mode) {
    // No hours means that the mode is not offered. Reading on would give a mode with default
    // hours, which could not be told from a real one.
    if (mode.isNull()) return std::nullopt;
    return gConfigure::DailyHours{mode["dailyBeginOn"].integer(), mode["dailyEndOn"].integer()};
}

/// Only the modes that the block names are offered, so this runs without the block too.
void mapDesertModes(const Json& block) {
    auto& desert = gConfigure::desert_dungeon();
    // Assigned even when empty, which withdraws a mode that was offered before.
    desert.arabData = readDailyHours(block["arabData"]);
    desert.gobiData = readDailyHours(block["gobiData"]);
    // Needs its own reset because the assignment below happens only when the boss mode was sent.
    // Without it, a boss from an earlier enter would remain on offer.
    desert.bossData.reset();
    if (const auto hours = readDailyHours(block["bossData"])) {
        // Joins the hours with the boss, who is number 1 unless the block names another.
        desert.bossData = gConfigure::DesertBossData{*hours, block["bossData"]["bossId"].integer(1)};
    }
}

// None of these entries depends on a switch. Sections that consist of a plain window share
// mapWindow; the others need their own clock, lists or fallbacks. The desert modes are missing on
// purpose: a table entry is skipped when its block is absent, and they must be cleared then.
constexpr EnterBlock activityBlocks[] = {
    {"SeaWarfare", mapPirates},
    {"FameCfg", mapRaces},
    {"crossBattle", mapExpedition},
    {"famousMinister", mapFamousMinister},
    {"Sprint", mapSprint},
    {"UnionAcmeWar", mapUnionWar},
    {"chess", mapBoardGame},
    {"CollectWord", mapWordCollecting},
    {"loulanLandmark", mapLandmark},
    {"collectLaud", mapLikeCollecting},
    {"CommonActivity", [](const Json& festivals) { gConfigure::CommonActivity() = festivals; }},
    {"bandit", mapBandits},
    {"drillGroundCrossServiceUnion", mapWindow<gConfigure::drillGroundCrossServiceUnion>},
    {"championChina", mapWindow<gConfigure::championChina>},
    {"DragonGuardian", mapDragonGuardian},
    {"selectionActivities", mapWindow<gConfigure::selectionActivities>},
    {"rebornSelection", mapWindow<gConfigure::rebornSelection>},
    {"LimitTimeActInfo", mapLimitAward},
    {"DragonActivity", mapDragonIcon},
    {"LuckyDraw", mapLottery},
    {"OfficeBanquetStr", mapOfficeFeasts},
    {"ZhengJunZhiGuo", mapPass},
    {"LimitPrizeWheel", mapPrizeWheel},
    {"Festival", mapFestivals},
};

}  // namespace

void mapEnterActivities(const Json& body) {
    mapPresentBlocks(body, activityBlocks);
    // Called directly, so that it also runs when the body has no such block and can withdraw the
    // modes.
    mapDesertModes(body["desert_dungeon"]);
    take(gConfigure::isOpenWeekArena(), body["WeekArena"]);
    // Sent as time left, stored as an end moment on timeMod's clock. It is renewed on each enter,
    // even when the reply has no countdown.
    gConfigure::intimacyRankEndStamp() = timeMod::getTime() + body["intimacyRankCdTime"].count();
    // Stamped last, after the windows are stored, so that it never announces windows that are
    // still to be written.
    gConfigure::activityWindowsReadAt() = timelib::getCurrentStamp();
}

}  // namespace mappings
