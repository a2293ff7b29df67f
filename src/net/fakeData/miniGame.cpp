// The word game and the picture game of a visit.
#include "config/gEnum/activity.hpp"
#include "config/headIdMappingCfg.hpp"
#include "lib/common/characters.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/fakeData/samplePlayer.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

using gEnum::VisitGameType;

struct VisitGame {
    std::string slitStr;  ///< stands between the two halves of a verse
};
// Only the word game has an entry. `startWordGame` fetches it with `at`, which throws if the entry
// is taken out.
const std::map<VisitGameType, VisitGame> visitGameCfg = {{VisitGameType::WORD_GAME, {.slitStr = "，"}}};

// The views point at string literals, which last as long as the program, so the verses can be
// constants without owning their text.
struct Verse {
    std::string_view title, firstHalf, secondHalf, choices;
};
// The choices mix characters of the verse with others: 天 and 歌 occur in it, 山 and 白 do not.
constexpr Verse gooseVerse{"咏鹅", "鹅鹅鹅", "曲项向天歌", "天山白歌"};
constexpr Verse towerVerse{"登鹳雀楼", "白日依山尽", "黄河入海流", "天山白海"};

using samplePlayer::areaId;
using samplePlayer::longName;

// Joins the ids of the three tables without removing repeats, so an id found in two of them would
// be picked more often.
std::vector<int> allHeadIds() {
    std::vector<int> ids;
    for (const auto& [id, beautyId] : headIdMappingCfg::beauty()) ids.push_back(id);
    for (const auto& [id, look] : headIdMappingCfg::minister()) ids.push_back(id);
    for (const int id : headIdMappingCfg::other()) ids.push_back(id);
    return ids;
}

Reply enter() {
    return ok({{"userName", longName()},
               {"buildingLevel", between(1, 5)},
               {"buildingOverCd", between(60, 600)},
               {"hadPlayed", false},
               {"chatId", "66666666666"}});
}

Reply visitRecords() {
    // Collected once, outside the row function, because up to twenty records pick from the same
    // list.
    const std::vector<int> headIds = allHeadIds();
    return ok(rows(between(1, 20), [&]() -> Json {
        return {{"areaId", areaId()},
                {"userName", longName()},
                {"headId", rng::pick(headIds)},
                {"headWearId", between(1, 16)},
                {"userId", roleRtUtils::getSoleRoleId()},
                {"completeNum", between(1, 5)}};
    }));
}

Json rankRow(int rank) {
    return {{"rank", rank},
            {"areaId", areaId()},
            {"name", longName()},
            {"roleId", roleRtUtils::getSoleRoleId()},
            {"score", 10 * rank - between(1, 9)}};
}

Reply ranking() { return ok(rows(100, rankRow)); }

Json wordExam(const Verse& verse, const std::string& separator) {
    Json elements;
    const auto addCharacters = [&](std::string_view half) {
        // Goes by whole characters, not bytes, since a Chinese character takes several bytes in
        // UTF-8 and must not be split.
        for (const std::string& character : common::ustring(half)) {
            elements.push({{"str", character}, {"needFill", coinToss()}});
        }
    };
    addCharacters(verse.firstHalf);
    // The separator is an element of its own without `needFill`, so it is not offered as a blank.
    // The goose verse thus gives 3 + 1 + 5 = 9 elements.
    elements.push({{"str", separator}});
    addCharacters(verse.secondHalf);
    return {{"poetryTitle", verse.title}, {"poetryCfg", elements}, {"fixStrList", common::ustring(verse.choices)}};
}

Reply startWordGame(const Json& request) {
    const VisitGame& wordGame = visitGameCfg.at(VisitGameType::WORD_GAME);
    // Falls back twice: a request without a game type counts as the word game, and a type without
    // an entry in the table uses the word game's settings.
    const VisitGame game = valueOr(visitGameCfg, request["gameType"].as(VisitGameType::WORD_GAME), wordGame);
    const Json exams = Json::array({wordExam(gooseVerse, game.slitStr), wordExam(towerVerse, game.slitStr)});
    return ok({{"awardList", randomItems(1)}, {"examList", exams}});
}

Json pictureExam(int pieces) {
    // One filled piece comes from each half of the picture. The half is rounded up: 9 pieces give
    // 5, so the ranges are 1 to 5 and 5 to 9, and 12 pieces give 6.
    const int half = (pieces + 1) / 2;
    return {{"picIdx", between(1, 42)}, {"filledPicList", {between(1, half), between(half, pieces)}}};
}

Reply startPicGame() {
    // Drawn once for the whole reply, because the piece numbers in both exams must fit the grid
    // that is sent: 3 rows and 4 columns allow pieces 1 to 12.
    const int rowNum = between(3, 5), colNum = between(3, 5);
    const Json exams = rows(2, [=] { return pictureExam(rowNum * colNum); });
    return ok(
        {{"awardList", randomItems(1)}, {"gameInfo", {{"rowNum", rowNum}, {"colNum", colNum}, {"examList", exams}}}});
}

Reply play(const Json& request) {
    // Only the word game is tested for, so any other `gameType` starts the picture game.
    return request["gameType"] == Json(VisitGameType::WORD_GAME) ? startWordGame(request) : startPicGame();
}

Reply finished() { return ok({{"awardList", randomItems(4)}}); }

const Module miniGame("MiniGame", {
                                      {"MiniGame.Enter", enter},
                                      {"MiniGame.VisitRecords", visitRecords},
                                      {"MiniGame.Rank", ranking},
                                      {"MiniGame.StartWordGame", startWordGame},
                                      {"MiniGame.StartPicGame", startPicGame},
                                      {"MiniGame.Play", play},
                                      {"MiniGame.Finished", finished},
                                  });

}
}
