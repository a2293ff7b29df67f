#include "net/fakeData/fixture.hpp"

#include <set>
#include <stdexcept>

#include "engine/core/clocks.hpp"
#include "engine/core/storedReplies.hpp"
#include "engine/core/text.hpp"

namespace fakeData {
namespace {

/// By the module's name in lower case and the command. Filled before `main`, and only read from then on.
auto& codedFixtures() {
    static std::map<std::pair<std::string, std::string>, Fixture> fixtures;
    return fixtures;
}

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
            return [stored = *stored](const Json&) {
                return Reply{storedReplies::dated(stored.envelope, clocks::now()).dump(), stored.responseTime};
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
