// The festival's scene. The festival has been entered before it opens, and the views call the model themselves.
#pragma once

#include "engine/scene/sceneBase.hpp"

namespace commonActivity {

class FestivalScene : public SceneBase {
public:
    void willShow() override;
    void destroy() override;
};

}
