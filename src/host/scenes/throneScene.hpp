// A stand-in for the throne room: the way to the levy, and the place where the tutorial goes on after it.
#pragma once

#include "engine/scene/sceneBase.hpp"

class ThroneScene : public SceneBase {
public:
    void create() override;
    void didShow() override;
};
