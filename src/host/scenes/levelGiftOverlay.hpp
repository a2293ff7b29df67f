// The level-gift overlay lies outside the client. Like the real one, it tells its opener when it hides.
#pragma once

#include "host/scenes/placeholderScene.hpp"
#include "lib/func/calls.hpp"
#include "modules/navigation/params/levelGift.hpp"

class LevelGiftOverlay : public PlaceholderScene {
public:
    using PlaceholderScene::PlaceholderScene;

    void didHide() override { func::tryCall(params<LevelGiftParams>().onClose); }
};
