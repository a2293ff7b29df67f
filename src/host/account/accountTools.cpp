#include "host/account/accountTools.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/core/signal.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"

namespace accountTools {
namespace {

struct State {
    Group loading;
    Signal<bool> visibilityChanged;
};
ModuleState<State> state{"sdks.accountSys.tools", Until::process};

}

void showLoading() {
    if (state->loading) return;
    state->loading = display::newGroup(mainGroup());
    uiMod::createMaskLayer(state->loading, {.alpha = 0.3});
    spriteMod::createSprite(state->loading, {.sprName = "loading"}).at(HALF_W(), HALF_H()).play();
}

void cancelLoading() { state->loading.remove(); }

void showStateInfo(const std::string& message) { func::prompt(message); }

void setVisible(bool isVisible) { state->visibilityChanged.emit(isVisible); }

void onVisibilityChange(Owner owner, Fn<void(bool)> listener) {
    state->visibilityChanged.listen(owner, std::move(listener));
}

}
