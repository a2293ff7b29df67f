/*
 * Reads the whole data module as one table of natural gifts and serves it by reference from one
 * shared state.
 */
#include "config/naturalGiftCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace naturalGiftCfg {
namespace {

// The id is a field of the row, separate from the table's key. A row without an id, type or target
// takes the fallback named here.
Gift readGift(const Json& row) {
    return {.id = row["id"].as(gEnum::Skill::ATTACT_A),
            .name = row["name"].string(),
            .details = row["details"].string(),
            .type = row["type"].as(GiftType::attack),
            .target = row["target"].as(GiftTarget::self),
            .value = row["value"].number(),
            .percentValue = row["percentValue"].number(),
            .isSpecialNaturalGift = row["isSpecialNaturalGift"].integer() == 1};
}

struct Tables {
    const Json& data = dataModule("config/naturalGiftCfg");
    IdTable<Gift> gifts = readIdTable(data, readGift);
};
ModuleState<Tables> state{"config.naturalGiftCfg", Until::restart};

}  // namespace

const IdTable<Gift>& gifts() { return state->gifts; }

}  // namespace naturalGiftCfg
