// A scene that an overlay can ask to bring itself up to date when the overlay goes.
#pragma once

struct Resumable {
    virtual void resume() = 0;

protected:
    ~Resumable() = default;
};
