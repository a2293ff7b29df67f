// The older dragon-boat overlay lies outside the client. Like the real one, it lets the scene beneath refresh when
// it hides, since the race may have changed that scene's red dots.
#pragma once

#include "host/scenes/placeholderScene.hpp"
#include "modules/navigation/params/resumable.hpp"

class DragonBoatOverlay : public PlaceholderScene {
public:
    using PlaceholderScene::PlaceholderScene;

    void didHide() override {
        if (auto* beneath = parent<ResumableScene>()) beneath->resume();
    }
};
