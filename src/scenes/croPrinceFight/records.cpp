/*
 * Turns the server's positional JSON lists into the scene's named records. A reader of a single
 * record tests for an empty list before it touches any place and then answers with no value; the
 * readers of whole logs call or repeat that test for each entry. Places are looked up through one
 * helper, so the numbers in the calls are the protocol's own, one higher than the array index.
 * Nothing is kept between calls.
 */
#include "scenes/croPrinceFight/records.hpp"

namespace croPrinceFight {
namespace {

/// Positions count from 1, as the protocol numbers them.
const Json& at(const Json& list, int position) { return list[position - 1]; }

// Anything that is not an array, such as null or a number, counts as no record too, so the readers
// index only into a list with at least one place.
bool isNone(const Json& list) { return !list.isArray() || list.empty(); }

}

std::optional<AwardTuple> readComboAward(const Json& tuple) {
    if (isNone(tuple)) return std::nullopt;
    return readAward(tuple);
}

std::optional<My> readMy(const Json& list) {
    if (isNone(list)) return std::nullopt;
    // Place 8 is a list of its own. It goes through the same emptiness test, so a player with no
    // award waiting gets an unset `comboAward` while the other eight places are still read.
    return My{.comboWin = at(list, 1).count(),
              .blood = at(list, 2).count(),
              .maxBlood = at(list, 3).count(),
              .arrowNum = at(list, 4).count(),
              .defendWin = at(list, 5).count(),
              .fightTimes = at(list, 6).count(),
              .lastTime = Stamp2010{at(list, 7).count()},
              .comboAward = readComboAward(at(list, 8)),
              .unreadMessages = at(list, 9).count()};
}

std::optional<Enemy> readEnemy(const Json& list) {
    if (isNone(list)) return std::nullopt;
    // The talent is a nested list and is indexed directly, so its four numbers count from 0,
    // unlike the places read through `at`.
    const Json& talent = at(list, 4);
    // Place 8 is not read: `princeName` comes from 7 and `lv` from 9, that is `list[8]`. Keep the
    // gap when places are edited.
    return Enemy{.maxBlood = at(list, 1).count(),
                 .hitArrows = at(list, 2).integer(),
                 .defendWin = at(list, 3).count(),
                 .talent = {talent[0].number(), talent[1].number(), talent[2].number(), talent[3].number()},
                 .fatherName = at(list, 5).string(),
                 .areaId = at(list, 6).integer(),
                 .princeName = at(list, 7).string(),
                 .lv = at(list, 9).integer(),
                 .imageNum = at(list, 10).integer(),
                 .state = at(list, 11).as(Engagement::matched)};
}

std::optional<Notice> readNotice(const Json& list) {
    if (isNone(list)) return std::nullopt;
    // Place 2 is skipped. Date, time and the holder's user id stay raw JSON instead of being
    // converted.
    return Notice{.enderName = at(list, 1).string(),
                  .holderName = at(list, 3).string(),
                  .date = at(list, 4),
                  .time = at(list, 5),
                  .holderUserId = at(list, 6),
                  .enderAreaId = at(list, 7).integer(),
                  .holderAreaId = at(list, 8).integer(),
                  .kind = at(list, 9).as(NoticeKind::streakReached),
                  .titleBadge = at(list, 10).integer(),
                  .streak = at(list, 11).count()};
}

std::vector<Notice> readNotices(const Json& list) {
    std::vector<Notice> notices;
    for (const Json& entry : list) {
        // Empty entries are dropped, so the result can be shorter than the list, but the order is
        // kept.
        if (auto notice = readNotice(entry)) notices.push_back(std::move(*notice));
    }
    return notices;
}

std::vector<DefendMessage> readDefendMessages(const Json& list) {
    std::vector<DefendMessage> messages;
    for (const Json& entry : list) {
        if (isNone(entry)) continue;
        messages.push_back({.id = at(entry, 1),
                            .visitorName = at(entry, 2).string(),
                            .outcome = at(entry, 3).integer(),
                            .isClaimed = at(entry, 4).integer() == 1,
                            .daysAgo = at(entry, 5).count(),
                            .streak = at(entry, 6).count(),
                            .kind = at(entry, 7).integer(),
                            .areaId = at(entry, 8).integer(),
                            .arrowsHit = at(entry, 9).count()});
    }
    return messages;
}

Board readBoard(const Json& list) {
    // The rows sit in place 1, the player's own rank and value after them. A value that is missing
    // becomes the number 0, so `myValue` has something to show.
    Board board{.myRank = at(list, 2).count(), .myValue = at(list, 3).exists() ? at(list, 3) : Json(0)};
    for (const Json& row : at(list, 1)) {
        board.rows.push_back(
            {.name = at(row, 1).string(), .value = at(row, 2).count(), .areaId = at(row, 3).integer()});
    }
    return board;
}

}
