/*
 * Finds and changes red-dot values in two store sections, main screen and throne room, each in one
 * of two layouts: keyed while the switch "gift" is on, a list of pairs otherwise. Getters and
 * setters first locate the stored value, then share `read` and `write`, which work on it in place.
 * The `_new` functions go straight to the keyed layout. `request_redDot` only fetches: it hands
 * the reply to the caller and leaves the store as it was.
 */
#include "modules/navigation/redDots.hpp"

#include "config/gEnum/redDot.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/search.hpp"
#include "lib/common/tables.hpp"
#include "lib/func/calls.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/dataNetMod.hpp"
#include "store/switches.hpp"

namespace logicMod {
namespace {

using namespace gEnum::RedDot_New;

// A kind that both places have is looked for on the main screen first.
constexpr std::string_view mainKeys[] = {SORTITION, MAILBOX, FEAST, RECHARGE, FIRSTRECHARGE, WEEKARENA};
constexpr std::string_view throneKeys[] = {LIMITAWARD,  FEAST,           DRAGONBOAT,  LIMITGIFT,      RECHARGE,
                                           PUNISH,      MONTHCARD,       LOTTERY,     FESTIVAL,       CHESS,
                                           HUNTING,     WATCHDRAGONVEIN, OFFICEFEAST, COMMONACTIVITY, ZhengJunZhiGuo,
                                           CollectWord, NEW_LIMIT_AWARD};
constexpr int mainKinds[] = {2, 3, 4, 5, 6, 7, 13, 15};
constexpr int throneKinds[] = {1, 6, 9, 10, 11, 12, 13, 14, 17};

bool isKeyed() { return isKgOn("gift"); }

// The key lists alone choose the section, not what it holds. `FEAST` is in both, so it gives the
// main section even when only the throne section has an entry, and the lookup then ends in null.
Json* keyedSectionOf(const std::string& key) {
    if (holds(mainKeys, key)) return &gConfigure::mainRedDot();
    if (holds(throneKeys, key)) return &gConfigure::throneRedDot();
    logging::print("红点类型错误", key);
    return nullptr;
}

/// A list of one entry counts as none.
Json* listSectionOf(int kind) {
    // Unlike the keyed form, this falls through: kinds 6 and 13 are in both lists, and go to the
    // throne section when the main one has fewer than two entries.
    if (holds(mainKinds, kind) && gConfigure::mainRedDot().items().size() > 1) return &gConfigure::mainRedDot();
    if (holds(throneKinds, kind) && gConfigure::throneRedDot().items().size() > 1) return &gConfigure::throneRedDot();
    logging::print("红点类型错误");
    return nullptr;
}

// In the list form the entry is a pair, and `nth` counts from 1, so 2 picks the value behind the
// kind.
Json* storedValue(const RedDotKind& kind) {
    Json* entry = getRedDotState(kind);
    return entry && !isKeyed() ? nth(entry->editItems(), 2) : entry;
}

// Returns a reference, hence the static `none` for a missing entry. A plain number is returned
// even when an index is given; a table without an index comes back whole.
const Json& read(const Json* stored, std::optional<int> index) {
    static const Json none;
    if (!stored) return none;
    if (common::isTable(*stored)) return index ? stored->nth(*index) : *stored;
    return stored->isNumber() ? *stored : none;
}

// In an object the index becomes a text key, 3 turning into "3". A list is first padded with
// nulls: index 5 in a list of two pushes three, then fills the last. An index below 1 leaves a
// list unchanged.
void writeElement(Json& table, int index, const Json& value) {
    if (table.isObject()) {
        table.set(text::cat(index), value);
    } else if (index >= 1) {
        while (std::ssize(table) < index) table.push(nullptr);
        table.editItems()[index - 1] = value;
    }
}

// The shape must match the call, or nothing happens: a table needs an index, a number must have
// none. A value that is not truthy is dropped, so null cannot clear a dot.
void write(Json* stored, const Json& value, std::optional<int> index) {
    if (!stored || !value.isTruthy()) return;
    if (index && common::isTable(*stored)) writeElement(*stored, *index, value);
    if (!index && stored->isNumber()) *stored = value;
}

}

Json* getRedDotState_new(const RedDotKind& kind) {
    const std::string key = kind.string();
    Json* section = keyedSectionOf(key);
    // `has` comes first, so `edit` is reached only for a key that exists, and a lookup adds none.
    return section && section->has(key) ? &section->edit(key) : nullptr;
}

Json* getRedDotState(const RedDotKind& kind) {
    if (isKeyed()) return getRedDotState_new(kind);
    Json* section = listSectionOf(kind.integer());
    return section ? findBy(
                         section->editItems(), [](const Json& entry) { return entry[0]; }, kind)
                   : nullptr;
}

const Json& getRedDot(const RedDotKind& kind, std::optional<int> index) { return read(storedValue(kind), index); }
const Json& getRedDot_new(const RedDotKind& kind, std::optional<int> index) {
    return read(getRedDotState_new(kind), index);
}

void setRedDot(const RedDotKind& kind, const Json& value, std::optional<int> index) {
    // A kind that is not found gives null here, which `write` ignores.
    write(storedValue(kind), value, index);
}

void setRedDot_new(const RedDotKind& kind, const Json& value, std::optional<int> index) {
    write(getRedDotState_new(kind), value, index);
}

bool isTempleNeedRedDot_new() { return getRedDot(SORTITION) == 1; }

// Without `needMask` the request runs unseen, with neither the loading sign nor error messages.
// `onSuccess` is copied into the callback, as `request` may be gone when the reply arrives.
void request_redDot(const RedDotRequest& request) {
    dataNetMod::callNewServer({
        .data = roleCommand("RedDot.NewRedDotEnter", {{"RedDot", request.t_redDot}}),
        .isSend = true,
        .noLoading = !request.needMask,
        .noShowErr = !request.needMask,
        .funcCallBack = [onSuccess = request.onSuccess](const Json& reply) { func::tryCall(onSuccess, reply); },
    });
}

}
