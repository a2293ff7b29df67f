// A scene put together from handlers, for a screen too small to deserve a class.
#pragma once

#include <memory>

#include "engine/scene/sceneBase.hpp"

namespace ui {

/// A handler that is left out does nothing, except that `destroy` then removes the view with all that is in it.
struct SceneHandlers {
    enum class Phase { will, did };

    Fn<void(SceneBase&)> create{};
    Fn<void(SceneBase&, Phase)> show{};
    Fn<void(SceneBase&, Phase)> hide{};
    Fn<void(SceneBase&)> destroy{};
};

std::unique_ptr<SceneBase> newScene(SceneHandlers handlers = {});

}
