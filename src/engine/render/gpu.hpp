// The graphics context and all that lives in it. It is made when something is first drawn, never before.
#pragma once

#include <memory>

#include "engine/render/programs.hpp"
#include "engine/render/textures.hpp"

struct SDL_Window;

namespace render {

/// A window with an OpenGL ES 2 context. Closing it frees every texture and program.
class Context {
public:
    /// Null when there is no display. The window starts hidden.
    static std::unique_ptr<Context> onDesktop();
    static std::unique_ptr<Context> offScreen();

    Context() = default;
    Context(const Context&) = delete;
    ~Context();

    SDL_Window* window() const { return sdlWindow; }

private:
    bool createWindow();

    bool hasVideo = false;
    SDL_Window* sdlWindow = nullptr;
    void* glContext = nullptr;
};

struct Gpu {
    std::unique_ptr<Context> context;
    Textures textures{};
    Programs programs{};
};

/// Falls back on an off-screen context; null when not even that can be had.
Gpu* gpu();
/// The one in use, without making any.
Gpu* existingGpu();
/// Null when there is no display.
Gpu* openDesktopGpu();
void closeGpu();

}
