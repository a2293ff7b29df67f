// The comments and achievements of the workshop puzzle contest.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

constexpr int rowCount = 20, areaId = 10101;

Reply interactions() {
    // Drawn once and sent along as barrageCfg, so each barrageIndex picked below exists in the
    // list that the client receives.
    const Json presets = sample("PlatLuBan", "#barrages");
    // The return type must be spelled out, because a lambda cannot deduce one from a braced list.
    // Capturing by reference is enough, as rows() uses the lambda before this function returns.
    const auto interaction = [&]() -> Json {
        return {
            {"areaId", areaId}, {"name", "xxxxxxxx"},        {"chapter", 1},
            {"progress", 10},   {"infoType", between(1, 2)}, {"barrageIndex", oneOf(presets.items())["barrageIndex"]}};
    };
    return ok({{"barrageCfg", presets}, {"areaId", areaId}, {"infoList", rows(rowCount, interaction)}});
}

Json personalAchievement(int number) {
    return {{"achievementId", number},
            {"title", "总积分达到100分"},
            {"curValue", 1},
            {"maxValue", 10},
            {"rewards", copies(number == 1 ? 19 : 4, item(101))},
            {"state", between(-1, 1)}};
}

Reply personalAchievements() {
    return ok({{"myScore", 1000},
               {"chapter", 1},
               {"progress", 5},
               {"personAchievements", rows(rowCount, personalAchievement)}});
}

// Only the id and the state vary between rows; the state is drawn from -1, 0 and 1, as for the
// personal achievements.
Json sharedAchievement(int number) {
    return {{"id", number},           {"chapter", 1},     {"maxProgress", 1},           {"headId", 2016},
            {"headWearId", 0},        {"areaId", areaId}, {"name", "一二三四五六七八"}, {"score", 100},
            {"state", between(-1, 1)}};
}

Reply sharedAchievements() { return ok({{"maxChapter", 10}, {"achievementList", rows(rowCount, sharedAchievement)}}); }

const Module platLuBan("PlatLuBan", {{"PlatLuBan.GetInteractInfo", interactions},
                                     {"PlatLuBan.GetUserAchieve", personalAchievements},
                                     {"PlatLuBan.GetPlatAchieve", sharedAchievements}});

}
}
