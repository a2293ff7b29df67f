// What the board's three overlays have in common.
#pragma once

#include "engine/scene/sceneManager.hpp"
#include "scenes/chess/scene.hpp"

namespace chess {

struct OverlayParams {
    int showTabId = 1;
};

class Overlay : public SceneBase {
public:
    void create() final {
        const ChessScene* board = parent<ChessScene>();
        model = board ? board->model : std::make_shared<Model>();
        build();
    }

protected:
    virtual void build() = 0;

    /// Closes this overlay, unless it has gone already.
    Fn<void()> goBack() const { return guard(&sceneManager::hideOverlay); }

    /// That of the board beneath.
    std::shared_ptr<Model> model;
};

}
