/*
 * Compares a list of configuration versions with those held on the device, fetches the differing
 * ones in a single request and stores them encoded under their local keys. Applying reads the
 * stored form back: loadCfgData finds the row, checks that the current list names it, decodes the
 * text and passes the object to the row's function. start applies every listed row, changed or
 * not, while renew applies only those it asked for. Both replace the version list in the shared
 * state first, because the comparison and loadCfgData read it from there.
 */
#include "net/mappings/settingCacheModNew.hpp"

#include <algorithm>

#include "engine/core/moduleState.hpp"
#include "host/bridge/libobjc.hpp"
#include "lib/func/calls.hpp"
#include "modules/system/storageMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/mappings/configurations/configurations.hpp"

namespace settingCacheModNew {
namespace {

// "AlmightMinsiter" starts the list of ministers who cannot be banished, so it must precede "MinisterBanish".
constexpr ActionKey actionKeys[] = {
    {"UnionBase", "unionSettingNew", tFuncMappingCfg::unionSettingNew},
    {"UnionDungeon", "unionInstanceSettingNew", tFuncMappingCfg::unionInstanceSettingNew},
    {"UnionDungeonNew", "UnionDungeonSettingNew", tFuncMappingCfg::UnionDungeonSettingNew},
    {"ActivityPreview", "activityPreview", tFuncMappingCfg::activityPreview},
    {"Prince", "princeSetting", tFuncMappingCfg::princeSetting},
    {"Asgard", "AsgardSetting", tFuncMappingCfg::AsgardSetting},
    {"ReikiTreasure", "ReikiTreasureSetting", tFuncMappingCfg::ReikiTreasureSetting},
    {"ImperialEdict", "ImperialEdictSetting", tFuncMappingCfg::ImperialEdictSetting},
    {"Family", "FamilySetting", tFuncMappingCfg::FamilySetting},
    {"KunlunArea", "kunlunAreaSetting", tFuncMappingCfg::kunlunAreaSetting},
    {"Product", "productSetting", tFuncMappingCfg::productSetting},
    {"Medal", "medalSetting", tFuncMappingCfg::medalSetting},
    {"ZombieExchange", "zombieExchangeSetting", tFuncMappingCfg::zombieExchangeSetting},
    {"MinisterOffice", "ministerOfficeSetting", tFuncMappingCfg::ministerOfficeSetting},
    {"AlmightMinsiter", "almightMinsiterSetting", tFuncMappingCfg::almightMinsiterSetting},
    {"UnionFight", "unionFightSetting", tFuncMappingCfg::unionFightSetting},
    {"CrownPrinceFight", "crownPrinceFightSetting", tFuncMappingCfg::crownPrinceFightSetting},
    {"MinisterBanish", "ministerBanishSetting", tFuncMappingCfg::ministerBanishSetting},
    {"Condition", "conditionSetting", tFuncMappingCfg::conditionSetting},
    {"VisitWorld", "visitWorldSetting", tFuncMappingCfg::visitWorldSetting},
    {"Swordsman", "swordsmanSetting", tFuncMappingCfg::swordsmanSetting},
    {"TerritoryCombination", "serritoryCombinationSetting", tFuncMappingCfg::serritoryCombinationSetting},
    {"PropsDragonStr", "PropsDragonStr", tFuncMappingCfg::PropsDragonStr},
};

// The version list is the one last given to start or renew. The callback belongs to start alone
// and waits here while its fetch is running.
struct State {
    Json configVersion;
    Fn<void()> recallFunc;
};
ModuleState<State> state{"modules.settingCacheModNew", Until::restart};

/// What to fetch: the server keys in the order of the version list, and their versions by key.
struct FetchList {
    std::vector<std::string> keys;
    Json versions;
};

// The column is a pointer to a member, so one search serves both server keys and local keys. The
// result is null when no row matches.
const ActionKey* findRow(std::string_view ActionKey::*column, std::string_view key) {
    const auto row = std::ranges::find(actionKeys, key, column);
    return row != std::end(actionKeys) ? row : nullptr;
}

/// Server key to the version held on the device.
Json& heldVersions() { return storageMod::readExtraSidFile().edit("configNew"); }

bool isListed(std::string_view serverKey) {
    return std::ranges::any_of(state->configVersion.items(),
                               [&](const Json& record) { return record["configKey"].string() == serverKey; });
}

// Reverses the encoding that keep() applies: decrypt, decompress, parse. If a step fails, or
// nothing is stored, the result is an empty object, which the row's function still receives.
Json getSettingData(std::string_view localKey) {
    const Json& stored = storageMod::readExtraSidFile()[localKey];
    const auto packed = stored.isString() ? libobjc::aesDecrypt(stored.string()) : std::nullopt;
    const auto plain = packed ? libobjc::gzipDecompress(*packed) : std::nullopt;
    const auto decoded = plain ? Json::parse(*plain) : std::nullopt;
    return decoded && decoded->isObject() ? *decoded : Json::object();
}

// With A at 3 held, and A at 3 and B at 2 listed, only B is returned, with version 2. The held
// version of B stays 0 until keep() has stored the reply, so a failed fetch is tried again at the
// next comparison.
FetchList findChanged() {
    FetchList changed;
    Json& held = heldVersions();
    for (const Json& record : state->configVersion) {
        const std::string key = record["configKey"].string();
        // An unknown key starts at 0, which makes any other listed version count as a change.
        if (!held.has(key)) held.set(key, 0);
        // Any difference counts, so a listed version lower than the held one is fetched as well.
        if (held[key] == record["ver"]) continue;
        changed.keys.push_back(key);
        changed.versions.set(key, record["ver"]);
    }
    return changed;
}

void mappingAndRecall() {
    for (const ActionKey& row : actionKeys) loadCfgData(row.localKey);
    // The callback is taken out of the state before it runs, so a callback that calls start again
    // does not lose the new one.
    func::tryCall(std::exchange(state->recallFunc, {}));
}

/// A configuration that was not asked for has no version, and so is asked for at the next login.
void keep(const Json& configurations, const Json& versions) {
    for (const auto& [serverKey, configuration] : configurations.members()) {
        const ActionKey* row = findRow(&ActionKey::serverKey, serverKey);
        // A key without a row is neither stored nor given a version, so it shows up as changed at
        // every comparison unless its listed version is 0.
        if (!row) continue;
        storageMod::readExtraSidFile().set(row->localKey, libobjc::gzipSecurity(configuration.dump()));
        // The configuration and its version go into the same table before the one save below,
        // which keeps the two in step on the device.
        heldVersions().set(serverKey, versions[serverKey]);
    }
    storageMod::saveExtraFile();
}

void newUpdateCacheData(const FetchList& changed, Fn<void()> onFail) {
    dataNetMod::callNewServer({
        .data = command("SendOut.GetConfigs", {{"Keys", changed.keys}}),
        .isSend = true,
        .funcCallBack =
            [versions = changed.versions](const Json& reply) {
                // Has to come before applying, because loadCfgData reads the stored table and not
                // the reply.
                keep(reply["Body"], versions);
                mappingAndRecall();
            },
        .errorAfter = std::move(onFail),
    });
}

}  // namespace

std::span<const ActionKey> t_actionKey() { return actionKeys; }

void start(const Json& configVersion, Fn<void()> onApplied, Fn<void()> onFail) {
    *state = {.configVersion = configVersion, .recallFunc = std::move(onApplied)};
    // findChanged looks up and sets keys in this object, so it must exist before the comparison.
    if (!heldVersions().isObject()) {
        heldVersions() = Json::object();
        storageMod::saveExtraFile();
    }

    const FetchList changed = findChanged();
    if (changed.keys.empty()) {
        mappingAndRecall();
    } else {
        newUpdateCacheData(changed, std::move(onFail));
    }
}

void renew(const Json& configVersion, Fn<void()> onRenewed, Fn<void()> onFail) {
    // Only the list is replaced; a callback of start that is still waiting keeps its place.
    state->configVersion = configVersion;
    const FetchList changed = findChanged();
    if (changed.keys.empty()) return func::tryCall(onRenewed);
    // Shared by two separate callbacks: finallyCallBack runs after success too, and the flag tells
    // it whether onFail is due.
    const auto applied = std::make_shared<bool>(false);
    dataNetMod::callNewServer({
        .data = command("SendOut.GetConfigs", {{"Keys", changed.keys}}),
        .isSend = true,
        .noLoading = true,
        .noShowErr = true,
        .funcCallBack =
            [applied, versions = changed.versions, onRenewed](const Json& reply) {
                *applied = true;
                keep(reply["Body"], versions);
                // Walks the table instead of the reply, so the order of applying holds here as
                // well. A configuration that was asked for but not sent is applied from its older
                // stored copy.
                for (const ActionKey& row : actionKeys) {
                    if (versions.has(row.serverKey)) loadCfgData(row.localKey);
                }
                func::tryCall(onRenewed);
            },
        .finallyCallBack =
            [applied, onFail] {
                if (!*applied) func::tryCall(onFail);
            },
    });
}

void loadCfgData(std::string_view localKey) {
    const ActionKey* row = findRow(&ActionKey::localKey, localKey);
    // For an unknown key, or one the list does not name, nothing is applied, even if a stored copy
    // exists.
    if (row && isListed(row->serverKey)) row->apply(getSettingData(localKey));
}

}  // namespace settingCacheModNew
