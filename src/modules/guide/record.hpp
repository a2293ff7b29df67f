// The tutorial record, as the guides read and save it. It stays `Json`, since it goes back to the server with every
// key that it came with.
#pragma once

#include "store/guide.hpp"

namespace guideMod {

/// Null for a player who has no guides at all.
Json* record();
/// Nothing when the field, or the whole record, is absent.
std::optional<int> readState(std::string_view field);
void writeState(std::string_view field, int value);

/// As it stands now.
void sendRecord(Fn<void()> onSaved = {});

}
