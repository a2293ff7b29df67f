#include "net/fakeData/fixture.hpp"

#include <set>
#include <stdexcept>

#include "engine/core/storedReplies.hpp"
#include "engine/core/text.hpp"
#include "modules/system/timeMod.hpp"

namespace fakeData {
namespace {

/// By the module's name in lower case and the command. Filled before `main`, and only read from then on.
auto& codedFixtures() {
    static std::map<std::pair<std::string, std::string>, Fixture> fixtures;
    return fixtures;
}

/// The moments that a stored reply gives on purpose, the same on every day: the common boss dungeon's day that is
/// already over, the transfer candidates' last logins, the story's cool-down, the union expedition's stage end.
const std::map<std::string, storedReplies::Moments, std::less<>>& fixedMoments() {
    static const std::map<std::string, storedReplies::Moments, std::less<>> moments{
        {"UnionDungeon.Enter", {"endStamp"}},
        {"Family.TransferList", {"loginTimeStamp"}},
        {"MinisterStory.SelectMinister", {"cdTime"}},
        {"CrossAnabasis.Enter", {"stateEndStamp"}},
    };
    return moments;
}

/// Modules whose stored replies give every moment on purpose: the allied army's waves and windows, and the voyage's
/// records, which its countdown follows by two days.
bool isDatedAsWritten(std::string_view cmd) {
    const std::string_view module = cmd.substr(0, cmd.find('.'));
    return module == "BaGuoLianJun" || module == "Travel";
}

}

Json dated(std::string_view cmd, Json stored) {
    if (isDatedAsWritten(cmd)) return stored;
    const auto fixed = fixedMoments().find(cmd);
    return storedReplies::dated(std::move(stored), timeMod::getTime().seconds,
                                fixed == fixedMoments().end() ? storedReplies::Moments{} : fixed->second);
}

Module::Module(std::string_view name, std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        const bool isNew = codedFixtures().try_emplace({text::lower(name), entry.cmd}, entry.fixture).second;
        if (!isNew) throw std::logic_error("two fixtures for " + entry.cmd);
    }
}

Fixture findFixture(std::string_view cmd) {
    for (const std::string& module : storedReplies::modulesFor(cmd)) {
        if (const Fixture* coded = lookUp(codedFixtures(), std::pair(module, std::string(cmd)))) return *coded;
        if (const auto stored = storedReplies::findIn(module, cmd)) {
            return [cmd = std::string(cmd), stored = *stored](const Json&) {
                return Reply{dated(cmd, stored.envelope).dump(), stored.responseTime};
            };
        }
    }
    return {};
}

std::vector<std::string> commands() {
    const std::vector<std::string> stored = storedReplies::commands();
    std::set names(stored.begin(), stored.end());
    for (const auto& [key, fixture] : codedFixtures()) names.insert(key.second);
    return {names.begin(), names.end()};
}

}
