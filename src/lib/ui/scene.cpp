/*
 * Wraps a set of handlers in a scene, passing each of the scene's calls on to the handler for it.
 */
#include "lib/ui/scene.hpp"

#include "lib/func/calls.hpp"

namespace ui {
namespace {

class HandlerScene : public SceneBase {
public:
    explicit HandlerScene(SceneHandlers handlers) : handlers(std::move(handlers)) {}

private:
    using Phase = SceneHandlers::Phase;

    void create() override { func::tryCall(handlers.create, *this); }
    // One `show` handler serves both calls and tells them apart by the phase; `hide` works
    // likewise.
    void willShow() override { func::tryCall(handlers.show, *this, Phase::will); }
    void didShow() override { func::tryCall(handlers.show, *this, Phase::did); }
    void willHide() override { func::tryCall(handlers.hide, *this, Phase::will); }
    void didHide() override { func::tryCall(handlers.hide, *this, Phase::did); }
    // A given handler replaces the removal of the view rather than adding to it.
    void destroy() override { handlers.destroy ? handlers.destroy(*this) : view().remove(); }

    SceneHandlers handlers;
};

}

std::unique_ptr<SceneBase> newScene(SceneHandlers handlers) {
    return std::make_unique<HandlerScene>(std::move(handlers));
}

}
