/*
 * Makes the root groups on first request and keeps their handles in state that lasts as long as
 * the process. The pop-up and main groups are made together inside the parent group, so their
 * stacking doesn't depend on which accessor is called first.
 */
#include "launch/screen.hpp"

#include <cmath>

#include "engine/core/moduleState.hpp"
#include "engine/display/screen.hpp"

namespace {

struct State {
    bool isTopInsetIgnored = false;
    Group parent, popups, main, debug;
    MainGroupSlots slots;
};
ModuleState<State> state{"launch.screen", Until::process};

void makeMainGroups() {
    // Testing `main` is enough, because both groups are made here together and removed together.
    if (state->main) return;
    state->popups = display::newGroup(globalParentGroup());
    state->main = display::newGroup(globalParentGroup());
    // Assigning the whole struct also clears the other slots, so none keeps a handle into a
    // removed group.
    state->slots = {.gLoading = display::newGroup(state->main)};
}

}

double screenH() { return display::contentSize().height; }
double EX_T() { return state->isTopInsetIgnored ? 0 : std::abs(display::safeAreaInsets().top); }
double EX_B() { return std::abs(display::safeAreaInsets().bottom); }

Group globalParentGroup() {
    if (!state->parent) state->parent = display::newGroup();
    return state->parent;
}

Group mainPopupGroup() {
    makeMainGroups();
    return state->popups;
}

Group mainGroup() {
    makeMainGroups();
    return state->main;
}

MainGroupSlots& mainSlots() {
    makeMainGroups();
    return state->slots;
}

Group globalDebugGroup() {
    if (!state->debug) state->debug = display::newGroup();
    return state->debug;
}

namespace screen {

void ignoreTopInset() { state->isTopInsetIgnored = true; }

void removeMainGroups() {
    state->popups.remove();
    state->main.remove();
}

}
