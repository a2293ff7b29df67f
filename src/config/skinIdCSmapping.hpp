// The server's skin ids, unique over all ministers, against each minister's own skin numbers.
#pragma once

#include "store/idTable.hpp"

namespace skinIdCSmapping {

/// Minister id, then server skin id, to the client's skin number.
const IdTable<IdTable<int>>& S2CMapMinister();
/// Minister id, then client skin number, to the server's skin id.
const IdTable<IdTable<int>>& C2SMapMinister();

}  // namespace skinIdCSmapping
