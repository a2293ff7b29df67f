// The achievements of the theme dungeon.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Answers the achievement page from a stored sample, giving each entry 1 to 20 copies of one
// stored reward, with the number drawn separately per entry.
Reply enterAchievement() {
    const Json reward = sample("ThemeDungeon", "#resource");
    Json achievements = sample("ThemeDungeon", "#achievements");
    for (Json& achievement : achievements.edit("list").editItems()) {
        achievement.set("rewards", copies(between(1, 20), reward));
    }
    return ok({{"achievementList", achievements}});
}

const Module themeDungeon("ThemeDungeon", {{"ThemeDungeon.EnterAchievement", enterAchievement}});

}
}
