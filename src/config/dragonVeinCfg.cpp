/*
 * Reads the tables of the treasure hunt from one data module through a small reader for each kind
 * of row. The accessors hand out references into the shared state, except for the click limit,
 * which is returned by value.
 */
#include "config/dragonVeinCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace dragonVeinCfg {
namespace {

Skill readSkill(const Json& row) {
    return {.name = row["name"].string(),
            .detail = row["detail"].string(),
            .path = row["path"].string(),
            .needPower = row["needPower"].integer()};
}

PowerOffer readOffer(const Json& row) {
    return {.path = row["path"].string(),
            .power = row["power"].integer(),
            .needGold = row["needGold"].integer(),
            .needItem = row["needItem"].integer()};
}

Strategy readStrategy(const Json& row) {
    return {.index = row["index"].integer(),
            .name = row["name"].string(),
            .detail = row["detail"].string(),
            .icon = row["icon"].string()};
}

struct Tables {
    const Json& data = dataModule("config/dragonVeinCfg");
    // Members are initialised in the order of their declaration, so `data` must stay above those
    // that read from it.
    int maxClick = data["maxClick"].integer();
    IdTable<Skill> skills = readIdTable(data["skills"], readSkill);
    IdTable<PowerOffer> recoverPower = readIdTable(data["recoverPower"], readOffer);
    // Personal and server-wide achievements stay in two tables, so the same id may stand in both
    // without a clash.
    IdTable<AchievementRow> personsAchievement = configRows::readAchievements(data["personsAchievement"]);
    IdTable<AchievementRow> serversAchievement = configRows::readAchievements(data["serversAchievement"]);
    // A list rather than a table by id, because its order counts. A strategy's position in it need
    // not equal its `index`, so send the server the latter.
    std::vector<Strategy> strategyListCfg = data["strategyListCfg"].list(readStrategy);
};
ModuleState<Tables> state{"config.dragonVeinCfg", Until::restart};

}

int maxClick() { return state->maxClick; }
const IdTable<Skill>& skills() { return state->skills; }
const IdTable<PowerOffer>& recoverPower() { return state->recoverPower; }
const IdTable<AchievementRow>& personsAchievement() { return state->personsAchievement; }
const IdTable<AchievementRow>& serversAchievement() { return state->serversAchievement; }
const std::vector<Strategy>& strategyListCfg() { return state->strategyListCfg; }

}
