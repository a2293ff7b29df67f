// Weak tokens that tie a callback to the life of something else.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

/// Names a `Lifetime` without prolonging it. Display handles, views, scenes and module states all convert to one.
class Owner {
public:
    /// Names nothing, so it is never alive.
    Owner() = default;

    bool isAlive() const;
    /// What the lifetime was made for; null once it has ended.
    void* subject() const;

    friend bool operator==(Owner, Owner) = default;

private:
    friend class Lifetime;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// A member that makes its object an owner: whatever names it ends when the object does.
class Lifetime {
public:
    explicit Lifetime(void* subject = nullptr);
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    void end();
    /// Ends everything that names this lifetime so far, and begins anew.
    void renew();

    bool isAlive() const { return token.isAlive(); }
    operator Owner() const { return token; }

private:
    void begin();

    void* subject;
    Owner token;
};

/// The same callback, but it does nothing (and gives a default result) once the owner is gone.
template <class Callback>
auto guard(Owner owner, Callback callback) {
    return [owner, callback = std::move(callback)]<class... Args>(
               Args&&... args) -> std::invoke_result_t<const Callback&, Args...> {
        if (owner.isAlive()) return callback(std::forward<Args>(args)...);
        return std::invoke_result_t<const Callback&, Args...>();
    };
}
