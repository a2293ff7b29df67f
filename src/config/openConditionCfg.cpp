#include "config/openConditionCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace openConditionCfg {
namespace {

Condition readCondition(const Json& row) {
    Condition read{row["condition"].string(), row["imgName"].string(), row["sheetIndex"].integer(1)};
    if (row["openType"].isArray()) {
        for (const int type : row["openType"].integers()) read.openType.push_back(Type{type});
        for (const auto& [type, threshold] : row["value"].byId()) read.value[Type{type}] = threshold.count();
    } else {
        read.openType = {Type{row["openType"].integer()}};
        read.value[read.openType.front()] = row["value"].count();
    }
    return read;
}

struct State {
    State() {
        for (const auto& [id, row] : dataModule("config/openConditionCfg")["conditionCfg"].byId()) {
            rows[Scene{id}] = readCondition(row);
        }
    }
    std::map<Scene, Condition> rows;
};
ModuleState<State> state{"config.openConditionCfg", Until::restart};

void setFriendThresholds(const Json& stage, const Json& strength) {
    Condition& row = state->rows[Scene::SCENE_FRIEND];
    row.value = {{Type::campaignStage, stage.count()}, {Type::strength, strength.count()}};
    row.condition.clear();
}

}

std::map<Scene, Condition>& conditionCfg() { return state->rows; }

void applyServerConditions(const Json& cfg) {
    if (const Json& chat = cfg["NewChat"]; chat.exists()) {
        setFriendThresholds(chat["MapForLocalChat"], chat["StrengthForLocalChat"]);
    }
    if (const Json& friends = cfg["friend"]; friends.exists()) {
        setFriendThresholds(friends["MapConditionCfg"], friends["StrengthConditionCfg"]);
    }
}

}
