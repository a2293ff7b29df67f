/*
 * Turns the module's lists, keyed by number, into a map keyed by reference type.
 */
#include "config/chatCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace chatCfg {
namespace {

DefaultTexts readDefaultTexts(const Json& rows) {
    DefaultTexts texts;
    // The id becomes the enum value of the same number without a check against the named ones: 2
    // is filed under REFERENCE_FEAST.
    for (const auto& [type, list] : rows.byId()) texts[gEnum::Chat::Reference{type}] = list.strings();
    return texts;
}

struct Tables {
    const Json& data = dataModule("config/chatCfg");
    DefaultTexts refDefaultTexts = readDefaultTexts(data["refDefaultTexts"]);
};
ModuleState<Tables> state{"config.chatCfg", Until::restart};

}

const DefaultTexts& refDefaultTexts() { return state->refDefaultTexts; }

}
