/*
 * Builds the handbook's recruit conditions, classes and class names from one data module and keeps
 * them until a restart. The classes are not taken as written: ids without a minister or a recruit
 * condition are dropped, and the general class is then filled up with the ministers that no
 * special class claims.
 */
#include "config/handbookCfg.hpp"

#include <array>
#include <set>

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "store/minister.hpp"
#include "store/settings/minister.hpp"

namespace handbookCfg {
namespace {

using Classes = std::map<std::string, std::vector<int>>;

/// The members of any other class are general ministers as well.
constexpr std::array classesBesideGeneral{"emperor",          "qiangu",       "uncommon",       "special",
                                          "tPrivateMinister", "xiaGuHongYan", "zongHengMouShi", "qianqiumingjiang"};

RecruitCond readRecruitCond(const Json& row) {
    return {.name = row["name"].string(),
            .getWay = row["getWay"].string(),
            .conditionText = row["conditionText"].string(),
            .limit = row["limit"].optInteger()};
}

Classes readClasses(const Json& lists, const IdTable<RecruitCond>& conditions) {
    const auto isUnknown = [&](int id) {
        // lastCrownPrinceId stays in its class even without a minister entry or a recruit
        // condition.
        return id != lastCrownPrinceId && !(gSetting::minister().contains(id) && conditions.contains(id));
    };
    Classes classes;
    for (const auto& [key, ids] : lists.members()) {
        classes[key] = ids.integers();
        std::erase_if(classes[key], isUnknown);
    }

    std::set<int> excluded;
    // Indexing the map also creates an empty class for a key that the data lacks, so all of these
    // classes are present in the result.
    for (const char* key : classesBesideGeneral) excluded.insert(classes[key].begin(), classes[key].end());
    // These ids are appended to whatever the data already lists under general; an id above
    // length() is not reached.
    for (int id = 1; id <= gSetting::minister().length(); ++id) {
        if (conditions.contains(id) && !excluded.contains(id)) classes["general"].push_back(id);
    }
    return classes;
}

std::map<std::string, std::string> readNames(const Json& names) {
    std::map<std::string, std::string> byKey;
    for (const auto& [key, name] : names.members()) byKey[key] = name.string();
    return byKey;
}

// Members are initialised in the order of declaration: data must come first, and tRecruitCond
// before tClassify, which is filtered against it.
struct Tables {
    const Json& data = dataModule("config/handbookCfg");
    IdTable<RecruitCond> tRecruitCond = readIdTable(data["tRecruitCond"], readRecruitCond);
    Classes tClassify = readClasses(data["tClassify"], tRecruitCond);
    std::map<std::string, std::string> tClassifyName = readNames(data["tClassifyName"]);
};
ModuleState<Tables> state{"config.handbookCfg", Until::restart};

}  // namespace

const IdTable<RecruitCond>& tRecruitCond() { return state->tRecruitCond; }
const Classes& tClassify() { return state->tClassify; }
const std::map<std::string, std::string>& tClassifyName() { return state->tClassifyName; }

}  // namespace handbookCfg
