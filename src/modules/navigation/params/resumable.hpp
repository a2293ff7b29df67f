// A scene that an overlay over it asks to refresh when the overlay hides.
#pragma once

struct ResumableScene {
    virtual void resume() = 0;

protected:
    ~ResumableScene() = default;
};
