// The two guards of code that may outlive its screen: is it still there, and is anybody listening.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/basics.hpp"
#include "engine/core/owner.hpp"

namespace func {

/// Whether a display object, a view, a scene or any other owner is still alive.
inline bool isExist(Owner object) { return object.isAlive(); }

/// Calls an optional callback. Its result, if it has one, comes as an optional that is empty without a callback.
template <class Result, class... Params>
auto tryCall(const Fn<Result(Params...)>& callback, std::type_identity_t<Params>... arguments) {
    if constexpr (std::is_void_v<Result>) {
        if (callback) callback(std::forward<Params>(arguments)...);
    } else {
        return callback ? std::optional<Result>(callback(std::forward<Params>(arguments)...)) : std::nullopt;
    }
}

}
