#include "engine/core/owner.hpp"

#include <vector>

namespace {

struct Slot {
    void* subject = nullptr;
    std::uint32_t generation = 1;
};

// Not module state: a token must stay safe to ask after every module is gone, even during static destruction.
struct Slots {
    std::vector<Slot> all{1};  // slot 0 belongs to the owner that names nothing
    std::vector<std::uint32_t> free;
};

Slots& slots() {
    static Slots& table = *new Slots;
    return table;
}

}

bool Owner::isAlive() const { return slots().all[slot].generation == generation; }

void* Owner::subject() const {
    const Slot& entry = slots().all[slot];
    return entry.generation == generation ? entry.subject : nullptr;
}

Lifetime::Lifetime(void* subject) : subject(subject) { begin(); }

void Lifetime::begin() {
    auto& [all, free] = slots();
    if (free.empty()) {
        token.slot = static_cast<std::uint32_t>(all.size());
        all.emplace_back();
    } else {
        token.slot = free.back();
        free.pop_back();
    }
    all[token.slot].subject = subject;
    token.generation = all[token.slot].generation;
}

void Lifetime::end() {
    if (!token.isAlive()) return;
    ++slots().all[token.slot].generation;
    slots().free.push_back(token.slot);
}

void Lifetime::renew() {
    end();
    begin();
}
