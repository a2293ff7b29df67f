#include "i18n/i18n.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/moduleState.hpp"

namespace i18n {
namespace {

constexpr int sampleTextId = 10000006;

struct State {
    std::string langFlag = defaultLangFlag;
    StringTable texts;
};
ModuleState<State> state{"i18n", Until::restart};

}

void load() {
    init();
    logging::write(get(sampleTextId).value_or(""));
}

void init(std::optional<std::string> langFlag) {
    if (langFlag) state->langFlag = std::move(*langFlag);
    dispose();
    assignFrom(state->texts, moduleOf(state->langFlag, "data_part_0"));
}

void dispose() { state->texts.clear(); }

std::optional<std::string> get(int id) {
    if (const std::string* found = lookUp(state->texts, id)) return *found;
    return std::nullopt;
}

void assignFrom(StringTable& target, std::string_view module) {
    for (const auto& [id, entry] : dataModule(module).byId()) target[id] = entry.string();
    dataModules::unload(module);
}

std::string moduleOf(std::string_view langFlag, std::string_view name) {
    return text::cat("i18n/", langFlag, "/", name);
}

}
