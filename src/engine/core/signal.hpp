// A list of listeners, each of which ends with its owner.
#pragma once

#include "engine/core/loop.hpp"
#include "engine/core/owner.hpp"

template <class... Args>
class Signal {
public:
    void listen(Owner owner, Fn<void(Args...)> callback) {
        dropEnded();
        listeners.push_back({owner, std::move(callback)});
    }

    void forget(Owner owner) {
        std::erase_if(listeners, [owner](const Listener& listener) { return listener.owner == owner; });
    }

    /// Calls those who listen now, oldest first.
    void emit(Args... args) {
        dropEnded();
        for (const Listener& listener : std::vector(listeners)) {
            if (listener.owner.isAlive()) loop::protect([&] { listener.callback(args...); });
        }
    }

private:
    struct Listener {
        Owner owner;
        Fn<void(Args...)> callback;
    };

    void dropEnded() {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.isAlive(); });
    }

    std::vector<Listener> listeners;
};
