/*
 * Turns the server's replies into the records that the board and its overlays work with. Small
 * readers for places, cells, notices and tiers are combined into those for a whole reply. Doubtful
 * values are settled here, by clamping, by a default or by an empty optional, so that the views
 * need not look at raw replies. Two helpers also tell whether an achievement has something to
 * claim.
 */
#include "scenes/chess/records.hpp"

#include <algorithm>

#include "lib/common/characters.hpp"
#include "lib/timelib/timelib.hpp"
#include "net/mappings/readers.hpp"

namespace chess {
namespace {

ServerStamp readTime(const Json& unixSeconds) { return timelib::UTCToServer(UnixStamp(unixSeconds.count())); }

// The level is kept within the board, so a 9 becomes 3 and a missing one 1. The step is passed on
// as it comes, and `Piece::move` clamps it to the lap.
Place readPlace(const Json& pair) { return {std::clamp(pair[0].integer(1), 1, topLevel), pair[1].integer()}; }

/// The board has its three levels, whatever else the reply lists.
std::map<Place, CellContent> readCells(const Json& levels) {
    std::map<Place, CellContent> cells;
    for (int level = 1; level <= topLevel; ++level) {
        for (const auto& [step, content] : levels.nth(level).byId()) {
            CellContent& cell = cells[{level, step}];
            // An award is a list and a special cell a bare value, so a first element tells them
            // apart. Steps that the reply leaves out get no entry in the map.
            if (content[0].exists())
                cell.award = readAward(content);
            else
                cell.special = content.as(Special::none);
        }
    }
    return cells;
}

/// The pages of notices pile up as the player reads back, so a row keeps no more of its name than it draws.
Notice readNotice(const Json& row) {
    return {.id = row["id"],
            .name = common::clipped(row["name"].string(), common::longestRowText),
            .award = readAwards(row["award"]),
            .awardLv = row["awardLv"].integer(),
            .time = readTime(row["time"])};
}

/// The server sends 0 for none.
std::optional<Notice> readOptionalNotice(const Json& row) {
    return row.isObject() ? std::optional(readNotice(row)) : std::nullopt;
}

ThrowEntry readEntry(const Json& row) {
    // A missing throw counts as 1, which is a face the die can show.
    return {.dice = row["dice"].integer(1),
            .location = readPlace(row["location"]),
            .award = readAwards(row["award"]),
            .awardLv = row["awardLv"].integer(),
            .point = row["point"].count(),
            .nextLv = row["nextLv"].count()};
}

// `progress` is what the level asks for; what the player has reached is the achievement's
// `currentProgress`.
Achievement::Level readLevel(const Json& row) {
    return {.needLv = row["needLv"].integer(),
            .award = readAwards(row["rewards"]),
            .isGet = mappings::readFlag(row["isGet"]),
            .progress = row["progress"].count()};
}

Rank::Tier readRankTier(const Json& row) {
    return {row["firstRank"].integer(), row["lastRank"].integer(), readAwards(row["award"])};
}

Rank::Row readRankRow(const Json& row) {
    return {.name = row["name"].string(),
            .point = row["score"].count(),
            .vip = row["vip"].integer(),
            .isDisplayVip = row["isDisplayVip"].boolean(true)};
}

}

// With a progress of 30 and levels at 10 (taken), 20 (not taken) and 50, the level at 20 makes
// this true. An achievement without levels is never claimable.
bool Achievement::isCanGet() const {
    return std::ranges::any_of(
        levels, [this](const Level& level) { return !level.isGet && level.progress <= currentProgress; });
}

bool isAnyClaimable(const Achievements& list) { return std::ranges::any_of(list, &Achievement::isCanGet); }

// The ranking and the achievement lists are not part of this reply and stay at their defaults
// here. The fields have to be named in the order in which `Visit` declares them.
Visit readVisit(const Json& body) {
    return {.beginTime = readTime(body["beginTime"]),
            .endTime = readTime(body["endTime"]),
            .beginClock = body["beginClock"].integer(),
            .endClock = body["endClock"].integer(),
            .isOpen = body["isOpen"].as(Opening::notStarted),
            .diceCount = body["diceCount"].count(),
            .currentLoc = readPlace(body["currentLoc"]),
            .awards = readCells(body["awards"]),
            .getAwards = readAwards(body["getAwards"]),
            .lastAward = readAwards(body["lastAward"]),
            .point = body["point"].count(),
            .nextLv = body["nextLv"].count(),
            .isFirst = mappings::readFlag(body["isFirst"]),
            .isGet = mappings::readFlag(body["isGet"]),
            .advertisingGift = advertisingBenefits::readOffer(body["advertisingGift"]),
            .notice = readOptionalNotice(body["notice"]),
            .isCanGet = readClaimable(body["isCanGet"])};
}

// The personal flag comes first and the server's second, the order that
// `Model::checkIsAchieveReward` also uses.
Visit::Claimable readClaimable(const Json& pair) { return {mappings::readFlag(pair[0]), mappings::readFlag(pair[1])}; }

ThrowResult readThrow(const Json& body) {
    ThrowResult thrown{.isLuck = mappings::readFlag(body["isLuck"]),
                       .nextLv = body["nextLv"].count(),
                       .notice = readOptionalNotice(body["notice"]),
                       .result = body["award"].list(readEntry)};
    // Only a lucky throw may have several landings. Three entries without `isLuck` are cut to the
    // first; an empty list stays empty.
    if (!thrown.isLuck && thrown.result.size() > 1) thrown.result.resize(1);
    return thrown;
}

// The order of the notices is kept, as the notice board takes the first for the newest.
NoticePage readNoticePage(const Json& body) {
    return {body["notices"].list(readNotice), readOptionalNotice(body["rare"])};
}

PersonalRecord readPersonalRecord(const Json& row) {
    return {row["point"].count(), readAwards(row["awards"]), readTime(row["time"])};
}

// The values are matched by position, so their order must follow the fields of `Achievement`.
Achievement readAchievement(const Json& row) {
    return {row["id"].integer(), row["currentProgress"].count(), row["levels"].list(readLevel)};
}

Rank readRank(const Json& block) {
    // A rank of 12 is kept, while 0 or less means unranked and leaves `myRank` empty. The order of
    // the rows matters too, since the view derives each player's place from it.
    const int myRank = block["myRank"].integer();
    return {.myRank = myRank > 0 ? std::optional(myRank) : std::nullopt,
            .isGet = block["isGet"].as(RankAward::notEntitled),
            .rewards = block["rewards"].list(readRankTier),
            .myPoint = block["myPoint"].count(),
            .ranks = block["rank"].list(readRankRow)};
}

}
