/*
 * Answers whether a feature is open from a list of locks, which init() replaces as a whole. A
 * navigation to a locked scene starts a timer, the timer sends a quiet request, and the reply goes
 * back through init(), so that later answers rest on new data. Until the first init() the list is
 * empty and everything counts as open.
 */
#include "host/controllers/functionUnlockController.hpp"

#include <algorithm>

#include "engine/core/moduleState.hpp"
#include "engine/core/timer.hpp"
#include "net/dataNetMod.hpp"

namespace functionUnlockController {
namespace {

/// Repeated tries within this time share one request.
constexpr Millis synchronizationDelay = 1000;

struct Lock {
    std::optional<int> sceneId;
    std::optional<int> subIndex;  ///< none locks the whole scene
    std::string condition;
};

struct State {
    std::vector<Lock> locks;
    Timer synchronization;
};
ModuleState<State> state{"scenes.functionUnlock.controller", Until::login};

void synchronize() {
    dataNetMod::callNewServer({
        .data = roleCommand("FuncUnlock.Sync"),
        .isSend = true,
        .noLoading = true,
        .noShowErr = true,
        .funcCallBack = guard(state, [](const Json& reply) { init(reply["Body"]["funcUnlockData"]); }),
    });
}

}

void init(const Json& funcUnlockData) {
    state->locks = funcUnlockData.list([](const Json& row) {
        return Lock{row["sceneId"].optInteger(), row["subIndex"].optInteger(), row["condition"].string()};
    });
}

Answer funcIsOpen(Scene sceneId, std::optional<int> subIndex) {
    for (const Lock& lock : state->locks) {
        // A lock with subIndex 2 does not match a question asked without a subIndex; such a
        // question meets only locks on the whole scene.
        if (lock.sceneId == static_cast<int>(sceneId) && (!lock.subIndex || lock.subIndex == subIndex)) {
            return {.isOpen = false, .condition = lock.condition};
        }
    }
    return {};
}

void requestSynchronization(const std::vector<Visit>& t) {
    const bool isAnyLocked = std::ranges::any_of(t, [](Visit visit) { return !funcIsOpen(visit.sceneId).isOpen; });
    if (isAnyLocked && !state->synchronization) {
        state->synchronization = timer::after(state, synchronizationDelay, synchronize);
    }
}

void clearTimer() { state->synchronization.cancel(); }

}
