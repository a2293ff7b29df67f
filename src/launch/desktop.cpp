#include "launch/desktop.hpp"

#include <cstdlib>

#include "engine/audio/audio.hpp"
#include "engine/core/clocks.hpp"
#include "engine/core/files.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/capture.hpp"
#include "engine/display/input.hpp"
#include "engine/display/inspect.hpp"
#include "engine/engine.hpp"
#include "engine/net/httpTransport.hpp"
#include "engine/net/tcp.hpp"
#include "engine/platform/native.hpp"
#include "engine/platform/window.hpp"
#include "host/scenes/loginScene.hpp"
#include "launch/launcher.hpp"
#include "modules/navigation/convertMod.hpp"

namespace desktop {
namespace {

constexpr std::string_view usage = R"(usage: imperial-court [--documents FOLDER] [--settings FILE] [--simulate]
  --documents FOLDER  where the player's files are kept (default: imperial-court in the user's data folder)
  --settings FILE     hosts, keys, device and build switches (default: settings.json among the documents)
  --simulate          answer every command that has a fixture from the simulated server
)";

/// After a stall the loop catches up this many frames at most.
constexpr int longestCatchUp = 4;
constexpr Millis offScreenLimit = 60'000, offScreenLinger = 1500;

struct Options {
    files::Path documents;
    files::Path settings;
    bool isSimulated = false;
};

files::Path usersDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
    const char* home = std::getenv("HOME");
    return files::Path(home ? home : ".") / ".local" / "share";
}

std::optional<Options> readOptions(const std::vector<std::string>& arguments) {
    Options options{.documents = usersDataFolder() / "imperial-court"};
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const bool hasValue = argument + 1 != arguments.end();
        if (*argument == "--simulate") {
            options.isSimulated = true;
        } else if (*argument == "--documents" && hasValue) {
            options.documents = *++argument;
        } else if (*argument == "--settings" && hasValue) {
            options.settings = *++argument;
        } else {
            return std::nullopt;
        }
    }
    if (options.settings.empty()) options.settings = options.documents / "settings.json";
    return options;
}

Environment realEnvironment(const Options& options) {
    auto settings = Json::parse(files::read(options.settings).value_or("{}"));
    if (!settings) throw std::runtime_error(options.settings.string() + " is not JSON");
    if (!files::makeFolder(options.documents)) throw std::runtime_error("cannot make " + options.documents.string());
    if (options.isSimulated) settings->set("simulate", true).edit("rt").set("canPrint", 1);
    return {.http = makeCurlTransport(),
            .tcp = makeSocketTransport(),
            .documentsFolder = std::filesystem::absolute(options.documents),
            .resourceFolder = (*settings)["resourceFolder"].string(),
            .device = readDevice((*settings)["device"]),
            .settings = *settings};
}

/// Sixty steps a second, however fast the screen is drawn; between them it sleeps until there is input.
void runLoop(Engine& engine) {
    constexpr int suspendedPoll = 250;
    Millis nextFrame = clocks::uptime();
    while (!native::isExitRequested()) {
        const Millis untilNext = std::max(0.0, std::ceil(nextFrame - clocks::uptime()));
        window::pollEvents(native::isSuspended() ? suspendedPoll : static_cast<int>(untilNext));
        if (native::isSuspended()) continue;
        nextFrame = std::max(nextFrame, clocks::uptime() - longestCatchUp * loop::frameTime);
        if (nextFrame > clocks::uptime()) continue;
        for (; nextFrame <= clocks::uptime(); nextFrame += loop::frameTime) engine.step();
        window::present();
    }
}

/// With nobody to tap, it logs in by itself and stops soon after it has reached the main city.
void playToMainCity(Owner owner) {
    timer::after(owner, offScreenLimit, native::requestExit);
    timer::every(owner, 500, [owner] {
        if (convertMod::getCurrentSceneId() == Scene::SCENE_MAIN_CITY)
            timer::after(owner, offScreenLinger, native::requestExit);
        for (const display::Sight& sight : display::sights()) {
            if (sight.text == LoginScene::establishedLabel) return input::tap(sight.bounds.center());
        }
    });
}

int reportOffScreenRun() {
    const bool hasArrived = convertMod::getCurrentSceneId() == Scene::SCENE_MAIN_CITY && loop::errors().empty();
    const std::string file = std::filesystem::absolute("screenshot.png");
    if (!display::saveScreenshot(file)) throw std::runtime_error("cannot save " + file);
    fmt::print("{} The screenshot is {}\n", hasArrived ? "Reached the main city." : "Something went wrong on the way.",
               file);
    return hasArrived ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// What a quit saves: what listens for the app's exit saves, the player's time in the game among it.
void saveForTheExit() { native::sendAppEvent(AppEvent::exit); }

int play(const Options& options) {
    Engine engine(realEnvironment(options));
    const bool hasWindow = window::open({.title = "皇朝 Imperial Court",
                                         .onClose = native::requestExit,
                                         .onSuspend = [] { native::sendAppEvent(AppEvent::suspend); },
                                         .onResume = [] { native::sendAppEvent(AppEvent::resume); },
                                         .onLost = saveForTheExit});
    const Lifetime running;
    if (hasWindow) {
        audio::openDevice();
    } else {
        fmt::print("There is no display, so the client runs off screen as far as the main city.\n");
        playToMainCity(running);
    }
    loop::protect(launcher::launch);
    runLoop(engine);
    const int status = hasWindow ? EXIT_SUCCESS : reportOffScreenRun();
    saveForTheExit();
    return status;
}

}

int run(const std::vector<std::string>& arguments) {
    const auto options = readOptions(arguments);
    if (!options) {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
    // A termination signal ends the loop as a quit does; the program then ends by that signal.
    native::takeTerminationSignals();
    int status = EXIT_FAILURE;
    try {
        status = play(*options);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "imperial-court: {}\n", fault.what());
    }
    native::endByTerminationSignal();
    return status;
}

}
