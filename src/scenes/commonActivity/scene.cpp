#include "scenes/commonActivity/scene.hpp"

#include "scenes/commonActivity/views/mainView.hpp"

namespace commonActivity {

void FestivalScene::willShow() { makeView<MainView>(view()); }

void FestivalScene::destroy() { model::unload(); }

}
