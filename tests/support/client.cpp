/*
 * Drives the whole client for a test, from a prepared installation folder to a screen in front.
 * Construction builds the environment, adjusts the server, launches, and then goes on as far as
 * the goal asks. The steps that move between screens wait on the scene manager's state and fail
 * the test when a limit passes. Opening a screen or logging in ends with a short wait and a
 * tourStop().
 */
#include "support/client.hpp"

#include <filesystem>
#include <set>

#include "engine/core/dataModules.hpp"
#include "engine/core/loop.hpp"
#include "host/scenes/loginScene.hpp"
#include "launch/launcher.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "scenes/9YearSilkroad/tool/model.hpp"
#include "store/switches.hpp"
#include "support/devices.hpp"

namespace {

constexpr Millis longestStart = 60'000;
constexpr Millis momentAfterOpening = 200;

namespace fs = std::filesystem;

/// The shipped files that the client writes into its resource folder.
constexpr std::string_view rewrittenFiles[] = {silkRoad::tool::mapConfigPath};

/// Every entry of the installation as a link, but the folders above a rewritten file are real and the file a copy.
void mirrorInstallation(const fs::path& mirror) {
    const fs::path installation = dataModules::installFolder();
    std::set<fs::path> realFolders;
    for (const std::string_view file : rewrittenFiles) {
        // Collects all the folders above the file: "a/b/c" would give "a/b" and "a". The listed
        // paths must be relative, since the parent of a root is the root itself and the loop would
        // never reach an empty path.
        for (fs::path folder = fs::path(file).parent_path(); !folder.empty(); folder = folder.parent_path())
            realFolders.insert(folder);
    }
    const auto link = [&](const fs::path& relative) {
        for (const fs::directory_entry& entry : fs::directory_iterator(installation / relative)) {
            const fs::path name = relative / entry.path().filename();
            // A folder that must be real is left out here; linking it would send writes inside it
            // through to the installation.
            if (!realFolders.contains(name)) fs::create_symlink(entry.path(), mirror / name);
        }
    };
    link({});
    for (const fs::path& folder : realFolders) {
        // The folder has to exist before link() can place entries in it.
        fs::create_directories(mirror / folder);
        link(folder);
    }
    for (const std::string_view file : rewrittenFiles) {
        // link() has just made a link for this file too. It must go first, because copy_file
        // refuses an existing target; remove() deletes the link and not the file behind it.
        fs::remove(mirror / file);
        if (fs::is_regular_file(installation / file)) fs::copy_file(installation / file, mirror / file);
    }
}

/// The tour looks at every screen on the phone that the test asks for, or with `COURT_TOUR_SIZE` on a tall phone with
/// a notch and a home bar ("tall") or on a tablet ("tablet").
Device deviceFor(const ClientOptions& options) {
    const char* size = std::getenv("COURT_TOUR_SIZE");
    // The size counts only while COURT_TOUR is set as well, and any value other than the two below
    // leaves the test's device as it is.
    if (!std::getenv("COURT_TOUR") || !size) return options.device;
    Device device = options.device;
    if (std::string_view(size) == "tall") {
        const Device tall = phoneOfHeight(1624);
        // Only height and insets are taken over, so the test's width stays. At 1624, above the
        // usual 1334, the insets are 60 at the top and 40 at the bottom.
        device.pixelHeight = tall.pixelHeight;
        device.insets = tall.insets;
    } else if (std::string_view(size) == "tablet") {
        device.pixelWidth = 1536;
        device.pixelHeight = 2048;
    }
    return device;
}

Environment surroundingsFor(const ClientOptions& options, const TestServer& server, const TemporaryFolder& own) {
    // The mirror is filled only when the test names no folder of its own, and before the
    // environment that points to it is built.
    if (options.resourceFolder.empty()) mirrorInstallation(own.path);
    const Environment bare{.seed = options.seed,
                           .resourceFolder = options.resourceFolder.empty() ? own.path : options.resourceFolder,
                           .device = deviceFor(options),
                           .settings = options.settings};
    return options.connect ? options.connect(bare) : server.connect(bare);
}

}

Client::Client(const ClientOptions& options, Goal goal) : Phone(surroundingsFor(options, testServer, resources)) {
    // Its world was made before the phone's clock began; it begins to run with it.
    testServer.world().began = testServer.world().now();
    if (options.prepare) options.prepare(testServer);
    launcher::launch();
    if (goal == Goal::login) waitForLoginScene();
    // logIn() waits for the login scene itself, so this goal needs no wait before it; the splash
    // goal returns right after launch().
    if (goal == Goal::mainCity) logIn(options.player);
}

void Client::waitForLoginScene() {
    if (!waitUntil([this] { return isAtLogin(); }, longestStart)) fail("the login scene did not open");
}

void Client::logIn(login::PlayerKind player) {
    waitForLoginScene();
    tap(player == login::PlayerKind::newPlayer ? LoginScene::newPlayerLabel : LoginScene::establishedLabel);
    // Leaving the login scene is all that counts as success here, since a new player and an
    // established one may arrive at different screens.
    if (!waitUntil([this] { return !isAtLogin(); }, longestStart)) fail("the login did not end");
    wait(momentAfterOpening);
    tourStop();
}

void Client::backToLogin() {
    convertMod::gotoLoginScene();
    waitForLoginScene();
}

// Returns without waiting for a scene. logIn() can follow directly, as it begins by waiting for
// the login scene.
void Client::relaunch() {
    restartEngine();
    launcher::launch();
}

void Client::open(Scene id, SceneParams params) {
    const auto go = findRow(convertMod::tOverlays(), id) ? convertMod::showOverlay : convertMod::gotoScene;
    // Only an unknown id fails the test. Any other result passes quietly, so a test that depends
    // on the screen being open should ask isIn().
    if (go(id, std::move(params), {}) == convertMod::Result::unknownId) fail("no screen has that id");
    wait(momentAfterOpening);
    tourStop();
}

void Client::open(const std::string& path, SceneParams params) {
    if (!sceneManager::isRegistered(path)) fail("no screen has the path " + path);
    const bool isOverlay = std::ranges::count(convertMod::tOverlays(), path, &convertMod::SceneRow::path) > 0;
    // Done for scenes and overlays alike, so that an overlay opened earlier does not stay in front
    // of the new screen.
    convertMod::hideOverlay();
    if (isOverlay) {
        sceneManager::showOverlay(path, {.params = std::move(params)});
    } else {
        sceneManager::gotoScene(path, {.params = std::move(params)});
    }
    wait(momentAfterOpening);
    tourStop();
}

bool Client::isIn(Scene id) const {
    // An overlay hides the scene beneath: while one shows, asking for that scene's id gives false.
    if (sceneManager::currentOverlay()) return convertMod::getOverlayId() == id;
    return !isAtLogin() && convertMod::getCurrentSceneId() == id;
}

bool Client::isAtLogin() const { return sceneManager::currentSceneName() == convertMod::loginScenePath; }

// Adds the key if it is missing. gConfigure::init() empties these switches, so a value set before
// it runs is lost.
void Client::setSwitch(const std::string& name, int value) { gConfigure::activityKg()[name] = value; }
