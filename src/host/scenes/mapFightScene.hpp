// A stand-in for the app's map fight of the drill ground: it has no map of its own, so it hands the fight that it was
// opened for to the drill ground's battle preparation, parameters and all.
#pragma once

#include "engine/scene/sceneBase.hpp"

class MapFightScene : public SceneBase {
public:
    void create() override;
};
