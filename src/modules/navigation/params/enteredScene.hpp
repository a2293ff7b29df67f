// A scene whose door enters its activity with the server before it opens the scene, and which forgets that entry
// when it goes: opened again bare, it would find nothing entered. A screen that it leads to goes back through the
// door that it gives.
#pragma once

#include "engine/core/basics.hpp"

struct EnteredScene {
    /// Enters the activity again and opens the scene, as its door does.
    virtual Fn<void()> doorBack() const = 0;

protected:
    ~EnteredScene() = default;
};
