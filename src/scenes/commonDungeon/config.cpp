/*
 * Looks the type up under its number as text, and turns any result that is not an object into an
 * empty record, so callers can read fields without a check.
 */
#include "scenes/commonDungeon/config.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"

namespace commonDungeon {

Json configDetail(int dungeonType) {
    const Json& entry = dataModule("config/commonDungeon")[text::cat(dungeonType)];
    return entry.isObject() ? entry : Json::object();
}

}
