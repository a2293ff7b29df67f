/*
 * Reads the biographies from a data module into a table and serves it by reference from one shared
 * state. Each row turns into a Biography through readBiography, which in turn uses readChapter for
 * the entries of its title list.
 */
#include "config/ministerBiographiesCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace ministerBiographiesCfg {
namespace {

Chapter readChapter(const Json& row) { return {.title = row["title"].string()}; }

Biography readBiography(const Json& row) {
    return {.dialogue = row["dialogue"].strings(), .chapterTitle = row["chapterTitle"].list(readChapter)};
}

struct Tables {
    // Declared before the table because the table's initialiser reads from it.
    const Json& data = dataModule("config/ministerBiographiesCfg");
    IdTable<Biography> chapters = readIdTable(data["chapters"], readBiography);
};
ModuleState<Tables> state{"config.ministerBiographiesCfg", Until::restart};

}  // namespace

const IdTable<Biography>& chapters() { return state->chapters; }

}  // namespace ministerBiographiesCfg
