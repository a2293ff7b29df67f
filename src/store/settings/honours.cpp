/*
 * Loads titles and three kinds of ornament from JSON, and holds a medal list that does not come
 * from this module. Head wear, chat bubbles and envelope skins share one struct and one row
 * reader, so a change to readOrnament reaches all three. The JSON tables are read-only, while the
 * medals are filled through their mutable accessor.
 */
#include "store/settings/honours.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

// customTitleType is read as an optional, so a title without one stays distinct from a title whose
// type is 0.
Title readTitle(const Json& row) {
    return {.name = row["name"].string(),
            .from = row["from"].string(),
            .customTitleType = row["customTitleType"].optInteger()};
}

Ornament readOrnament(const Json& row) {
    return {.title = row["title"].string(),
            .detail = row["detail"].string(),
            .effect = row["effect"].string(),
            .from = row["from"].string(),
            .timeLimit = row["timeLimit"].string(),
            .isSpriteHeadWear = row["isSpriteHeadWear"].boolean()};
}

struct Tables {
    const Json& data = dataModule("settings/honours");
    IdTable<Title> title = readIdTable(data["title"], readTitle);
    IdTable<Ornament> headWear = readIdTable(data["headWear"], readOrnament);
    IdTable<Ornament> chatBubble = readIdTable(data["chatBubble"], readOrnament);
    IdTable<Ornament> redBoxSkin = readIdTable(data["redBoxSkin"], readOrnament);
    std::vector<Medal> ahkMedal;
};
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

const IdTable<Title>& title() { return state->title; }
const IdTable<Ornament>& headWear() { return state->headWear; }
const IdTable<Ornament>& chatBubble() { return state->chatBubble; }
const IdTable<Ornament>& redBoxSkin() { return state->redBoxSkin; }
// Filling the list may reallocate it, so callers should not keep iterators or element pointers
// across such a change.
std::vector<Medal>& ahkMedal() { return state->ahkMedal; }

}  // namespace gSetting
