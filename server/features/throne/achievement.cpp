// The contest's achievements: damage goals by the contest's day, and goals of gold spent.
#include "server/features/throne/contest.hpp"

namespace server::throne {
namespace {

struct Goal {
    int id;
    int day;  ///< The day of the contest's week whose damage counts; 0 for a goal of gold spent.
    const char* title;
    Count needed;
};

/// Damage goals for the first three days of the contest's week, and goals of the gold spent in it.
std::vector<Goal> goals() {
    return {{101, 1, "累计造成伤害", 1'000'000}, {102, 1, "累计造成伤害", 10'000'000},
            {201, 2, "累计造成伤害", 2'000'000}, {202, 2, "累计造成伤害", 20'000'000},
            {301, 3, "累计造成伤害", 5'000'000}, {901, 0, "累计消耗元宝", 500},
            {902, 0, "累计消耗元宝", 2000}};
}
constexpr int damageDays = 3;

/// What the player has done toward a goal this week.
Count reachedOf(Call& call, const Goal& goal) {
    return goal.day == 0 ? thisWeek(call)["goldSpent"].count() : damageDealtOn(call, goal.day);
}

int goalState(Call& call, const Goal& goal) {
    if (thisWeek(call)["achieved"].has(std::to_string(goal.id))) return 1;
    return reachedOf(call, goal) >= goal.needed ? 0 : -1;
}

Json goalRewards(const Goal& goal) { return Json::array({gold(goal.day == 0 ? 80 : 50 * goal.day), item(2, 1)}); }

Json entryOf(Call& call, const Goal& goal) {
    Json entry = {{"id", goal.id},           {"title", goal.title},          {"curValue", reachedOf(call, goal)},
                  {"maxValue", goal.needed}, {"rewards", goalRewards(goal)}, {"state", goalState(call, goal)}};
    if (goal.day != 0) entry.set("day", goal.day);
    return entry;
}

Json achieveResponse(Call& call) {
    Json days = Json::array(), costs = Json::array();
    for (int day = 1; day <= damageDays; ++day) {
        Json list = Json::array();
        for (const Goal& goal : goals())
            if (goal.day == day) list.push(entryOf(call, goal));
        days.push({{"day", day}, {"list", list}});
    }
    for (const Goal& goal : goals())
        if (goal.day == 0) costs.push(entryOf(call, goal));
    return ok({{"damageAchievement", {{"curDay", contestDayOf(call, call.world.now())}, {"dayList", days}}},
               {"costAchievement", costs},
               {"achievementPoint", achievementFlags(call)}});
}

Json achieveExchange(Call& call) {
    const std::optional<Count> asked = wholeWithin(call["id"]);
    for (const Goal& goal : goals()) {
        if (goal.id != asked) continue;
        if (goalState(call, goal) != 0) return refuse("成就未达成");
        thisWeek(call).edit("achieved").set(std::to_string(goal.id), true);
        return ok({{"rewards", grant(call, goalRewards(goal))}});
    }
    return refuse("成就不存在");
}

const Feature throneAchievements([] {
    on("Throne.AchieveResponse", achieveResponse);
    on("Throne.AchieveExchange", achieveExchange);
});

}
Json achievementFlags(Call& call) {
    bool isDamageOpen = false, isCostOpen = false;
    for (const Goal& goal : goals()) {
        const bool isOpen = goalState(call, goal) == 0;
        (goal.day == 0 ? isCostOpen : isDamageOpen) |= isOpen;
    }
    return {{"damageAchievement", isDamageOpen ? 1 : 0}, {"costAchievement", isCostOpen ? 1 : 0}};
}

}
