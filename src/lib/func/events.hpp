// The app-wide event bus and the events that travel on it.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/basics.hpp"
#include "engine/core/json.hpp"
#include "engine/core/owner.hpp"
#include "lib/func/calls.hpp"

/// An event's name together with the type of its payload, so that sender and listener cannot disagree.
template <class... Payload>
struct BusEvent {
    using Listener = Fn<void(const Payload&...)>;
    std::string_view name;
};

namespace events {

struct ItemCountChange {
    int id = 0;
    Count addNum = 0;
};

struct MinisterTalentChange {
    /// None when every minister is affected.
    std::optional<int> ministerId;
};

struct TaiheFeastVisit {
    Count sideUserId = 0;
};

struct SpecifiedAppoint {
    Json princeData;
};

/// Gold changed in chat; heard by the gold box.
inline constexpr BusEvent<> onGoldChange{"onGoldChange"};
/// Gold or diamonds were paid; heard by the resource bars.
inline constexpr BusEvent<> goldNumChange{"gold_num_change"};
inline constexpr BusEvent<> diamondNumChange{"diamond_num_change"};
/// An award changed a base item that has no field of its own in the store.
inline constexpr BusEvent<ItemCountChange> roleItemNumChange{"role_item_num_change"};
inline constexpr BusEvent<> onTreasureChange{"onTreasureChange"};
inline constexpr BusEvent<MinisterTalentChange> onMinisterTalentChange{"onMinisterTalentChange"};
inline constexpr BusEvent<> commonStoreBuy{"common_store_buy_listener"};

/// The map tool entered edit mode, or changed a building's skin.
inline constexpr BusEvent<> onEnterEdit{"onEnterEdit"};
inline constexpr BusEvent<> updateSkin{"updateSkin"};

/// The number of monsters left; -1 means no change.
inline constexpr BusEvent<Count> catastropheMonsterNum{"catastrophe_fight_view_update_monster_num"};
inline constexpr BusEvent<> catastropheRepairItemNum{"catastrophe_update_fight_repair_item_num"};

/// Chat sent the player to a feast, or to the marriage hall for a prince.
inline constexpr BusEvent<TaiheFeastVisit> onGoingToTaiheFeast{"onGoingToTaiheFeast"};
inline constexpr BusEvent<SpecifiedAppoint> onSpecifiedAppoint{"onSpecifiedAppoint"};

}  // namespace events

namespace func {
namespace bus {

void listen(Owner owner, std::string_view name, Fn<void(const void* payload)> listener);
void send(std::string_view name, const void* payload);

}  // namespace bus

/// Listens for as long as `owner` lives. A listener that is added twice is called twice.
inline void addEventListener(Owner owner, BusEvent<> event, Fn<void()> listener) {
    bus::listen(owner, event.name, [listener](const void*) { tryCall(listener); });
}

template <class Payload>
void addEventListener(Owner owner, BusEvent<Payload> event, typename BusEvent<Payload>::Listener listener) {
    bus::listen(owner, event.name,
                [listener](const void* data) { tryCall(listener, *static_cast<const Payload*>(data)); });
}

/// Calls every listener, in the order they were added, before it returns.
inline void dispatchEvent(BusEvent<> event) { bus::send(event.name, nullptr); }

template <class Payload>
void dispatchEvent(BusEvent<Payload> event, const std::type_identity_t<Payload>& data) {
    bus::send(event.name, &data);
}

}  // namespace func
