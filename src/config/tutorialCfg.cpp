#include "config/tutorialCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace tutorialCfg {
namespace {

TextPiece readPiece(const Json& piece) { return {piece["content"].string(), piece["size"].number(24)}; }

PageSet readPageSet(const Json& pages) {
    return {pages["tImg"].strings(), pages["tText"].list([](const Json& text) { return text.list(readPiece); })};
}

struct State {
    State() {
        for (const auto& [key, row] : dataModule("config/tutorialCfg")["tutorial"].members())
            tutorials[key] = {.sTitle = row["sTitle"].string(),
                              .tabCfg = row["tabCfg"].list([](const Json& tab) { return tab["text"].string(); }),
                              .path = row["path"].list(readPageSet)};
    }

    std::map<std::string, Tutorial> tutorials;
};
ModuleState<State> state{"config.tutorialCfg", Until::restart};

}

const std::map<std::string, Tutorial>& tutorial() { return state->tutorials; }

}
