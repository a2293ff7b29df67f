/*
 * Reads where the guests sit and ministers stand, and what is said in the foreign office, into
 * tables by id. Places are converted for the screen as they are read, so later users take them as
 * they are.
 */
#include "config/foreignOfficeCfg.hpp"

#include "config/rows.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace foreignOfficeCfg {
namespace {

// Both scales fall back to 1 on their own: a row may shrink the guest and leave the food at full
// size.
Seat readSeat(const Json& row) {
    return {.position = configRows::readScreenPoint(row),
            .scale = row["scale"].number(1),
            .foodScale = row["foodScale"].number(1)};
}

// The speech bubble's offset is taken as plain numbers, without the screen conversion, because it
// is relative to a position that has already been converted.
MinisterPlace readPlace(const Json& row) {
    return {.position = configRows::readScreenPoint(row),
            .scale = row["scale"].number(1),
            .dialogOffset = {row["dialogX"].number(), row["dialogY"].number()},
            .dialogType = row["dialogType"].integer()};
}

struct Tables {
    const Json& data = dataModule("config/foreignOfficeCfg");
    IdTable<Seat> tSeatCfg = readIdTable(data["tSeatCfg"], readSeat);
    IdTable<MinisterPlace> tMinisterCfg = readIdTable(data["tMinisterCfg"], readPlace);
    // The member function itself serves as the row reader, so a kind told in one piece is still a
    // list, with one element.
    IdTable<std::vector<std::string>> tSpecical = readIdTable(data["tSpecical"], &Json::strings);
    IdTable<std::string> tLimit = readTextTable(data["tLimit"]);
    IdTable<std::string> tThanks = readTextTable(data["tThanks"]);
    IdTable<std::string> tUnlock = readTextTable(data["tUnlock"]);
    IdTable<std::string> tAward = readTextTable(data["tAward"]);
};
ModuleState<Tables> state{"config.foreignOfficeCfg", Until::restart};

}

const IdTable<Seat>& tSeatCfg() { return state->tSeatCfg; }
const IdTable<MinisterPlace>& tMinisterCfg() { return state->tMinisterCfg; }
const IdTable<std::vector<std::string>>& tSpecical() { return state->tSpecical; }
const IdTable<std::string>& tLimit() { return state->tLimit; }
const IdTable<std::string>& tThanks() { return state->tThanks; }
const IdTable<std::string>& tUnlock() { return state->tUnlock; }
const IdTable<std::string>& tAward() { return state->tAward; }

}
