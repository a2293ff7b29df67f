#include "engine/platform/native.hpp"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/clocks.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/display.hpp"
#include "engine/platform/environment.hpp"
#include "engine/platform/window.hpp"
#include "engine/widgets/scrollView.hpp"

namespace native {
namespace {

constexpr double alertWidth = 560, alertMargin = 36, buttonHeight = 88;
constexpr int indicatorDots = 8;

struct State {
    Signal<AppEvent> events;
    bool isSuspended = false;
    bool isExitRequested = false;
    Group indicator;
    std::vector<std::string> openedURLs;
};
ModuleState<State> state{"engine.native", Until::process};

constexpr int terminationSignals[] = {SIGINT, SIGTERM, SIGHUP};

/// A signal handler may touch nothing but this, so it stands outside the module's state: the process has one. Each
/// signal goes to whichever thread does not block it, so two may be handled at once: only one of them is the first.
std::atomic<int> caughtSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may use only an atomic without a lock");

/// As if the signal had not been caught. Safe in a signal handler, as all that these handlers call.
[[noreturn]] void dieBy(int signal) {
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigaction(signal, &usual, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);
}

/// The first asks the loop to end and starts the grace; a second, or the end of the grace, ends the process where it
/// is.
void onTerminationSignal(int signal) {
    int none = 0;
    if (!caughtSignal.compare_exchange_strong(none, signal)) dieBy(signal);
    alarm(terminationGrace);
}

void onGraceOver(int) {
    constexpr std::string_view line = "The program had not ended a while after a termination signal, so it ends now.\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    dieBy(caughtSignal);
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int other : terminationSignals) sigaddset(&action.sa_mask, other);
    sigaction(signal, &action, nullptr);
}

/// The desktop hands addresses on through its opener; where there is none, a call for it would fail unseen.
bool hasBrowserHandler() {
#if defined(__linux__)
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::filesystem::path folder(rest.substr(0, colon));
        std::error_code error;
        if (!folder.empty() && std::filesystem::exists(folder / "xdg-open", error)) return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
#else
    return true;
#endif
}

/// A group in the middle of the screen that blocks all below it.
Group newModalLayer() {
    const Size content = display::contentSize();
    const Rect screen = display::screenBounds();
    const Group layer = display::newGroup().at(content.width / 2, content.height / 2);
    display::newRect(layer, screen.width, screen.height).setFillColor(Color::black()).setAlpha(0.5).swallowTouches();
    return layer;
}

Text newAlertText(Group box, std::string_view text, double size, double top) {
    const display::TextOptions options{.text = std::string(text),
                                       .size = size,
                                       .width = alertWidth - 2 * alertMargin,
                                       .align = Align::center,
                                       .color = Color::rgb(0x222222)};
    return display::newText(box, options).anchor(0.5, 0).at(0, top);
}

}

void onAppEvent(Owner owner, Fn<void(AppEvent)> listener) { state->events.listen(owner, std::move(listener)); }

void sendAppEvent(AppEvent event) {
    if (event == AppEvent::suspend || event == AppEvent::resume) {
        if (state->isSuspended == (event == AppEvent::suspend)) return;
        state->isSuspended = !state->isSuspended;
        clocks::setSuspended(state->isSuspended);
    }
    state->events.emit(event);
}

bool isSuspended() { return state->isSuspended; }
void requestExit() { state->isExitRequested = true; }
bool isExitRequested() { return state->isExitRequested || caughtSignal != 0; }

void takeTerminationSignals() {
    handle(SIGALRM, onGraceOver);
    for (const int signal : terminationSignals) handle(signal, onTerminationSignal);
}

void endByTerminationSignal() {
    if (caughtSignal == 0) return;
    std::fflush(nullptr);
    dieBy(caughtSignal);
}

void showAlert(std::string_view title, std::string_view message, const std::vector<std::string>& buttons,
               Fn<void(int button)> onChoice) {
    const Group layer = newModalLayer();
    const Group box = display::newGroup(layer);
    const Text heading = newAlertText(box, title, 32, alertMargin);
    const double bodyTop = heading.y() + heading.height() + 20;
    const Text body = newAlertText(box, message, 26, bodyTop);
    // However long the message, the buttons stay on the screen: what does not fit above them scrolls.
    const double room = display::contentSize().height - 2 * alertMargin - bodyTop - alertMargin - buttonHeight;
    double bodyHeight = body.height();
    if (bodyHeight > room) {
        const auto window = makeView<ScrollView>(box, ScrollView::Options{.left = -alertWidth / 2,
                                                                          .top = bodyTop,
                                                                          .width = alertWidth,
                                                                          .height = room,
                                                                          .horizontalScrollDisabled = true});
        window->insert(body.at(alertWidth / 2, 0));
        bodyHeight = room;
    }
    const double buttonsTop = bodyTop + bodyHeight + alertMargin;
    const double height = buttonsTop + buttonHeight;
    display::newRoundedRect(box, alertWidth, height, 24).at(0, height / 2).setFillColor(Color::rgb(0xF5F2EC)).toBack();
    display::newRect(box, alertWidth, 2).at(0, buttonsTop).setFillColor(Color::rgb(0xD5D0C6));

    const double buttonWidth = alertWidth / static_cast<double>(std::max<std::size_t>(buttons.size(), 1));
    for (int number = 0; const std::string& label : buttons) {
        const Point center{(++number - 0.5) * buttonWidth - alertWidth / 2, buttonsTop + buttonHeight / 2};
        display::newText(box, label, 30).at(center).setFillColor(Color::rgb(0x1F5FBF));
        display::newRect(box, buttonWidth, buttonHeight).at(center).setAlpha(0.01).onTap([=] {
            layer.remove();
            if (onChoice) onChoice(number);
        });
    }
    box.setY(-height / 2);
}

void setActivityIndicator(bool isShown) {
    state->indicator.remove();
    if (!isShown) return;
    state->indicator = newModalLayer();
    const Group ring = display::newGroup(state->indicator);
    for (int dot = 1; dot <= indicatorDots; ++dot) {
        const Group spoke = display::newGroup(ring).setRotation(360.0 * dot / indicatorDots);
        display::newCircle(spoke, 7).at(0, -32).setAlpha(1.0 * dot / indicatorDots);
    }
    timer::every(ring, 100, [ring] { ring.setRotation(ring.rotation() + 360.0 / indicatorDots); });
}

void openURL(const std::string& url) {
    state->openedURLs.push_back(url);
    if (url.empty()) return showAlert("", "没有可以打开的网址。", {"确定"});
    if (!window::isOpen()) return;
    if (!hasBrowserHandler() || SDL_OpenURL(url.c_str()) != 0) {
        // Whole, since a page may know him only by its parameters: the box is his screen alone, and no log holds it.
        showAlert("", "未能打开浏览器，请自行前往：\n" + url, {"确定"});
    }
}

const std::vector<std::string>& openedURLs() { return state->openedURLs; }

void deferEdgeGestures() {
    const char* const dimmedAndDeferred = "2";
    SDL_SetHint(SDL_HINT_IOS_HIDE_HOME_INDICATOR, dimmedAndDeferred);
}

void mixAudioWithOthers() { SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient"); }
bool isOtherAudioPlaying() { return setting("device")["isOtherAudioPlaying"].boolean(); }
std::string advertisingIdentifier() { return setting("device")["advertisingId"].string(); }

void keepScreenAwake() {
    if (window::isOpen()) SDL_DisableScreenSaver();
}

double memoryUsed() { return static_cast<double>(mallinfo2().uordblks) / 1024; }

}
