/*
 * Runs the desktop window: it turns SDL events into game input and shows finished frames. The
 * game's screen is letterboxed into the window, and the same fitting serves drawing, pointer
 * positions and the caret. `open` comes first; then the loop calls `pollEvents` and `present`,
 * both of which check that the window is still there. A null window in the shared state means
 * closed, whether through `close` or a lost display.
 */
#include "engine/platform/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/display/input.hpp"
#include "engine/display/keyboard.hpp"
#include "engine/display/node.hpp"
#include "engine/display/screen.hpp"
#include "engine/platform/native.hpp"
#include "engine/platform/x11.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/renderer.hpp"

namespace window {
namespace {

using display::Transform;

/// Leaves room for the title bar.
constexpr double shareOfDesktop = 0.92;
constexpr int smallestSide = 160;

struct State {
    SDL_Window* window = nullptr;
    Options options;
    bool isMinimised = false;
    /// Where the input method was last told that the caret is.
    std::optional<Rect> caret;
    /// The loop's, which alone may run the program's own reaction to a lost display.
    std::thread::id opener;
};
ModuleState<State> state{"engine.window", Until::process};

/// The largest rectangle of the screen's shape in the middle of `room`, on whole pixels.
Rect letterboxed(Size room) {
    const Size screen = display::screenBounds().size();
    // The tighter side sets the scale. A screen of 750 by 1334 in a room of 1500 by 1334 gets
    // min(2, 1) = 1, so it keeps its size and starts at x = 375.
    const Size fitted = screen * std::min(room.width / screen.width, room.height / screen.height);
    const Size whole{std::round(fitted.width), std::round(fitted.height)};
    return {std::floor((room.width - whole.width) / 2), std::floor((room.height - whole.height) / 2), whole.width,
            whole.height};
}

// One helper for both of SDL's measures: window units, in which the mouse is reported, and
// drawable pixels, which may be more on a dense display.
Size sizeBy(void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    query(state->window, &width, &height);
    return {double(width), double(height)};
}

// The options count only if both sides are positive. Otherwise, a usable desktop of 1920 by 1000
// leaves 1766.4 by 920, in which a 750 by 1334 screen becomes 517 by 920.
Size startingSize(const Options& options) {
    if (options.width > 0 && options.height > 0) return {double(options.width), double(options.height)};
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return display::screenBounds().size();
    return letterboxed(Size{double(desktop.w), double(desktop.h)} * shareOfDesktop).size();
}

// Worked out afresh on each call, so a resized window needs no update here.
Transform contentToWindow() {
    return Transform::fitting(display::screenBounds(), letterboxed(sizeBy(SDL_GetWindowSize)));
}

Point contentPoint(int x, int y) { return contentToWindow().inverse()(Point{double(x), double(y)}); }

void handleButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Point point = contentPoint(button.x, button.y);
    // A release counts even outside the screen, so that a touch dragged into the bars still ends;
    // a press there starts none.
    if (button.state == SDL_RELEASED) return input::touchEnded(point);
    if (display::screenBounds().contains(point)) input::touchBegan(point);
}

std::string nameOf(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER ? "enter" : text::lower(SDL_GetKeyName(key));
}

/// Takes over a text that the library has allocated.
std::string takeText(char* allocated) {
    // The text is copied into the result before `owned` frees it; null gives an empty string.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(allocated, SDL_free);
    return owned ? owned.get() : "";
}

void handleKey(const SDL_KeyboardEvent& key) {
    const bool isDown = key.state == SDL_PRESSED;
    const bool isPaste = isDown && key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL) != 0;
    // Ctrl+V that `input::type` does not take goes on as an ordinary key.
    if (isPaste && input::type(takeText(SDL_GetClipboardText()))) return;
    // A held key repeats only while a field is edited; elsewhere it counts as one press.
    if (key.repeat && !state->caret) return;
    input::key({nameOf(key.keysym.sym), isDown ? Key::Phase::down : Key::Phase::up});
}

void setMinimised(bool isMinimised) {
    // SDL may report a restore with no minimising before it. Comparing with the old value keeps
    // suspend and resume strictly alternating.
    if (std::exchange(state->isMinimised, isMinimised) == isMinimised) return;
    input::touchCancelled();
    loop::protect(isMinimised ? state->options.onSuspend : state->options.onResume);
}

void handleWindowChange(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so both events resume it, and both then need
        // a new frame.
        case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return display::tree::requestFrame();
    }
}

void handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return loop::protect(state->options.onClose);
        case SDL_APP_LOWMEMORY: return native::sendAppEvent(AppEvent::lowMemory);
        case SDL_WINDOWEVENT: return handleWindowChange(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_MOUSEMOTION: return input::touchMoved(contentPoint(event.motion.x, event.motion.y));
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_TEXTINPUT: input::type(event.text.text); return;
        case SDL_TEXTEDITING: return input::compose(event.edit.text);
        case SDL_TEXTEDITING_EXT: return input::compose(takeText(event.editExt.text));
    }
}

/// Whatever the program runs in `onLost`, nothing more goes through the display.
void forgetLostDisplay() {
    // Cleared before `onLost` runs, so that a `close` called from there skips `closeGpu`, and
    // `present` draws nothing.
    state->window = nullptr;
    if (std::this_thread::get_id() == state->opener) loop::protect(state->options.onLost);
}

/// The input method is on only while a field is being edited.
void followCaret() {
    const std::optional<Rect> caret = display::keyboard::caretBounds();
    // SDL is told only of changes: a caret that appears, moves or goes away.
    if (std::exchange(state->caret, caret) == caret) return;
    if (!caret) return SDL_StopTextInput();
    const Rect inWindow = contentToWindow()(*caret);
    const SDL_Rect place{int(inWindow.x), int(inWindow.y), int(inWindow.width), int(inWindow.height)};
    SDL_SetTextInputRect(&place);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

}

bool open(Options options) {
    // Opening again replaces the window that is open.
    close();
    state->options = std::move(options);
    state->opener = std::this_thread::get_id();
    // Set before the GPU is opened, so that a connection lost during the opening is noticed too.
    x11::whenConnectionLost(forgetLostDisplay);
    const render::Gpu* gpu = render::openDesktopGpu();
    if (!gpu) return false;
    state->window = gpu->context->window();
    const Size size = startingSize(state->options);
    SDL_SetWindowTitle(state->window, state->options.title.c_str());
    SDL_SetWindowSize(state->window, int(size.width), int(size.height));
    SDL_SetWindowMinimumSize(state->window, smallestSide, smallestSide);
    SDL_SetWindowPosition(state->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(state->window);
    SDL_GL_SetSwapInterval(state->options.isSynced ? 1 : 0);
    // SDL 2 may start with text input on. `followCaret` would not stop it, since no caret before
    // and none now is no change.
    SDL_StopTextInput();
    display::tree::requestFrame();
    return true;
}

bool isOpen() { return state->window != nullptr; }

void close() {
    // The exchange makes a second call do nothing.
    if (std::exchange(state->window, nullptr)) render::closeGpu();
}

void pollEvents(int waitMs) {
    // Without a window the wait is still slept through, so a loop that relies on it does not spin.
    // A negative wait counts as 0; SDL would take it for an endless or a huge one.
    if (!isOpen()) return SDL_Delay(std::max(waitMs, 0));
    followCaret();
    SDL_Event event;
    bool hasEvent = SDL_WaitEventTimeout(&event, std::max(waitMs, 0)) != 0;
    while (hasEvent) {
        handle(event);
        // Only the first event is waited for; the rest are drained at once. A handler may have
        // closed the window, hence the check before each further poll.
        hasEvent = isOpen() && SDL_PollEvent(&event) != 0;
    }
}

bool present() {
    // The order matters: the frame request is taken last, so one made while minimised stays
    // pending until the window is back.
    if (!isOpen() || state->isMinimised || !display::tree::takeFrameRequest()) return false;
    // Pixels here, not window units, so that the scale suits the surface that is drawn on.
    const Size pixels = sizeBy(SDL_GL_GetDrawableSize);
    const Rect area = letterboxed(pixels);
    const double scale = Transform::fitting(display::screenBounds(), area).scale();
    render::drawScreen(*render::gpu(), {.width = int(pixels.width), .height = int(pixels.height), .scale = scale},
                       area);
    SDL_GL_SwapWindow(state->window);
    return true;
}

}
