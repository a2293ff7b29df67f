/*
 * Creates an SDL window with its OpenGL ES context and holds the one Gpu that drawing shares.
 * `gpu` makes an off-screen one at the first need, while `openDesktopGpu` first drops the one in
 * use. A context that fails halfway is destroyed by its owning pointer, and the destructor undoes
 * just the steps that succeeded.
 */
#include "engine/render/gpu.hpp"

#include <SDL.h>

#include "engine/core/moduleState.hpp"

namespace render {
namespace {

constexpr const char* offScreenDriver = "offscreen";
constexpr int firstWindowSide = 64;

struct State {
    std::unique_ptr<Gpu> gpu;
};
ModuleState<State> state{"engine.gpu", Until::process};

Gpu* adopt(std::unique_ptr<Context> context) {
    // A null context leaves the state as it was, so the result is then whatever Gpu is already
    // held, or null.
    if (context) state->gpu = std::make_unique<Gpu>(Gpu{std::move(context)});
    return state->gpu.get();
}

}

std::unique_ptr<Context> Context::onDesktop() {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return nullptr;
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Its own would only post a quit, which a stuck loop never reads: the program that runs the loop takes them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto context = std::make_unique<Context>();
    context->hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!context->hasVideo) return nullptr;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL may have settled on a driver that shows nothing; that counts as having no display.
    if (driver == offScreenDriver || driver == "dummy" || !context->createWindow()) return nullptr;
    return context;
}

std::unique_ptr<Context> Context::offScreen() {
    // Nobody polls for events off screen, so an interrupt must keep its usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offScreenDriver, SDL_HINT_OVERRIDE);
    auto context = std::make_unique<Context>();
    context->hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint matters only during the initialisation above. Left in place, it would force a later
    // desktop context off screen as well.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!context->hasVideo || !context->createWindow()) return nullptr;
    return context;
}

bool Context::createWindow() {
    // Some drivers refuse anything but exactly 2.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    sdlWindow =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, firstWindowSide, firstWindowSide,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (sdlWindow) glContext = SDL_GL_CreateContext(sdlWindow);
    return glContext != nullptr;
}

Context::~Context() {
    // The order is the reverse of creation: the context needs its window, and the window needs the
    // video subsystem.
    if (glContext) SDL_GL_DeleteContext(glContext);
    if (sdlWindow) SDL_DestroyWindow(sdlWindow);
    if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Gpu* gpu() { return state->gpu ? state->gpu.get() : adopt(Context::offScreen()); }

Gpu* existingGpu() { return state->gpu.get(); }

Gpu* openDesktopGpu() {
    // The old Gpu goes even if no desktop one can be made; the next call of `gpu` then starts an
    // off-screen one.
    closeGpu();
    return adopt(Context::onDesktop());
}

void closeGpu() { state->gpu.reset(); }

}
