// The contest's achievements: damage goals by the contest's day, and goals of gold spent.
#include "server/features/throne/contest.hpp"

namespace server::throne {
namespace {

struct Goal {
    int id;
    int day;  ///< 0 for a cost goal.
    const char* title;
    Count reached;
    Count needed;
};

std::vector<Goal> goals() {
    return {{101, 1, "累计造成伤害", 5'000'000, 1'000'000},
            {102, 1, "累计造成伤害", 5'000'000, 10'000'000},
            {201, 2, "累计造成伤害", 3'000'000, 2'000'000},
            {202, 2, "累计造成伤害", 3'000'000, 20'000'000},
            {301, 3, "累计造成伤害", 0, 5'000'000},
            {901, 0, "累计消耗元宝", 800, 500},
            {902, 0, "累计消耗元宝", 800, 2000}};
}

int goalState(Call& call, const Goal& goal) {
    if (contest(call)["achieved"].has(std::to_string(goal.id))) return 1;
    return goal.reached >= goal.needed ? 0 : -1;
}

Json goalRewards(const Goal& goal) { return Json::array({gold(goal.day == 0 ? 80 : 50 * goal.day), item(2, 1)}); }

Json achieveResponse(Call& call) {
    Json days = Json::array(), costs = Json::array();
    bool isDamageOpen = false, isCostOpen = false;
    for (int day = 1; day <= 3; ++day) {
        Json list = Json::array();
        for (const Goal& goal : goals()) {
            if (goal.day != day) continue;
            const int state = goalState(call, goal);
            isDamageOpen = isDamageOpen || state == 0;
            list.push({{"id", goal.id},
                       {"title", goal.title},
                       {"curValue", goal.reached},
                       {"maxValue", goal.needed},
                       {"rewards", goalRewards(goal)},
                       {"state", state},
                       {"day", day}});
        }
        days.push({{"day", day}, {"list", list}});
    }
    for (const Goal& goal : goals()) {
        if (goal.day != 0) continue;
        const int state = goalState(call, goal);
        isCostOpen = isCostOpen || state == 0;
        costs.push({{"id", goal.id},
                    {"title", goal.title},
                    {"curValue", goal.reached},
                    {"maxValue", goal.needed},
                    {"rewards", goalRewards(goal)},
                    {"state", state}});
    }
    return ok(
        {{"damageAchievement", {{"curDay", 2}, {"dayList", days}}},
         {"costAchievement", costs},
         {"achievementPoint", {{"damageAchievement", isDamageOpen ? 1 : 0}, {"costAchievement", isCostOpen ? 1 : 0}}}});
}

Json achieveExchange(Call& call) {
    for (const Goal& goal : goals()) {
        if (goal.id != call["id"].integer()) continue;
        if (goalState(call, goal) != 0) return refuse("成就未达成");
        contest(call).edit("achieved").set(std::to_string(goal.id), true);
        return ok({{"rewards", grant(call, goalRewards(goal))}});
    }
    return refuse("成就不存在");
}

const Feature throneAchievements([] {
    on("Throne.AchieveResponse", achieveResponse);
    on("Throne.AchieveExchange", achieveExchange);
});

}
}
