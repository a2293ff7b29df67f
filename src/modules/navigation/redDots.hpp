// The red dots of the main screen and the throne room.
#pragma once

#include "engine/core/json.hpp"

namespace logicMod {

/// A key of `gEnum::RedDot_New` while the switch "gift" is on, else a small number.
using RedDotKind = Json;

/// The stored entry, or null: the value itself in the keyed form, [kind, value] in the list form.
Json* getRedDotState(const RedDotKind& kind);
/// A number, a table, or with an index (from 1) one element of a table; absent when there is none. It stands in the
/// data store, uncopied however long a table the server sent, until the store changes.
const Json& getRedDot(const RedDotKind& kind, std::optional<int> index = {});
/// Replaces a number, or with an index one element of a table. It never creates an entry.
void setRedDot(const RedDotKind& kind, const Json& value, std::optional<int> index = {});

/// The keyed form, whatever the switch says.
Json* getRedDotState_new(const RedDotKind& kind);
const Json& getRedDot_new(const RedDotKind& kind, std::optional<int> index = {});
void setRedDot_new(const RedDotKind& kind, const Json& value, std::optional<int> index = {});

bool isTempleNeedRedDot_new();

struct RedDotRequest {
    std::vector<std::string> t_redDot{};
    /// Storing the reply's `RedDotResult` is up to the caller.
    Fn<void(const Json& reply)> onSuccess{};
    bool needMask = false;
};
void request_redDot(const RedDotRequest& request);

}
