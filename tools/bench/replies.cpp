// What a reply costs the loop, from its arrival to its callback and to the screen that it fills.
#include <algorithm>
#include <iterator>

#include "bench/measures.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/bridge/libobjc.hpp"
#include "host/scenes/territoryDoors.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/updateVersion.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/chess/scene.hpp"
#include "scenes/registry.hpp"
#include "support/monkey.hpp"

namespace {

constexpr int rounds = 9;
constexpr std::size_t megabyte = 1 << 20;
constexpr auto compressedCommand = "GetUser";

/// The text of a ranking that grows by rows until it holds that many bytes.
std::string rankingText(std::size_t bytes) {
    std::string text = R"({"Stat":1,"Body":{"rows":[)";
    for (int rank = 0; text.size() < bytes; ++rank) {
        if (rank > 0) text += ',';
        fmt::format_to(std::back_inserter(text),
                       R"({{"rank":{},"name":"玩家{}","score":{},"awards":[[1,4,0,{}],[2,{},0,1]]}})", rank,
                       rng::between(1, 99'999), rng::fraction() * 1e9, rng::between(1, 500), rng::between(1, 300));
    }
    return text + "]}}";
}

/// A ranking of about that many bytes as it travels, compressed and enciphered.
std::string packedReply(std::size_t bytes) {
    // A ranking shrinks by about the same share whatever its length.
    const double share = static_cast<double>(libobjc::gzipSecurity(rankingText(bytes)).size()) / bytes;
    return libobjc::gzipSecurity(rankingText(static_cast<std::size_t>(bytes / share)));
}

double bareTime(const std::string& packed) {
    // A fresh copy, as the server hands one to the pipeline before its clock starts.
    const std::string arrived = packed;
    const double before = cpuMs();
    const auto deciphered = libobjc::aesDecrypt(arrived);
    const auto text = libobjc::gzipDecompress(*deciphered);
    const auto reply = Json::parse(*text);
    // As on the pipeline's side, what is left is freed after the clock has stopped.
    return cpuMs() - before;
}

/// The loop's processor time, less what the stand-in server does inside it.
class LoopClock {
public:
    explicit LoopClock(Client& game) : game(game) {
        game.server().surroundServerWork([this](const Fn<void()>& work) {
            const double before = cpuMs();
            work();
            serverTime += cpuMs() - before;
        });
    }
    ~LoopClock() { game.server().surroundServerWork({}); }

    double now() const { return cpuMs() - serverTime; }

private:
    Client& game;
    double serverTime = 0;
};

/// From the bytes that the server has put on the wire to the caller's callback.
double pipelineTime(Client& game, const std::string& packed) {
    const LoopClock clock(game);
    std::optional<double> reached;
    std::size_t rows = 0;
    game.server().replyNextRaw(compressedCommand, {.body = packed});
    dataNetMod::callNewServer(
        {.data = command(compressedCommand), .isSend = true, .funcCallBack = [&](const Json& reply) {
             reached = clock.now();
             rows = reply["Body"]["rows"].size();
         }});
    const double before = clock.now();
    if (!game.waitUntil([&] { return reached.has_value(); })) game.fail("the reply did not arrive");
    if (rows == 0) game.fail("the reply arrived without its rows");
    return *reached - before;
}

/// The dearest frame of the first half second. The stand-in server's own work, pictures included, is left out.
double openingTime(Client& game, const Fn<void()>& open) {
    const LoopClock clock(game);
    double dearest = 0;
    const auto measure = [&](const Fn<void()>& work) {
        const double before = clock.now();
        work();
        dearest = std::max(dearest, clock.now() - before);
    };
    measure(open);
    for (int frame = 0; frame < 30; ++frame) measure([&game] { game.frame(); });
    return dearest;
}

/// A screen as the player reaches it: what comes first, then the step that is measured.
struct Road {
    std::string_view path;
    Fn<void(Client&)> before;
    Fn<void()> open;
};

Road overlayOverChess(std::string_view path) {
    return {path,
            [](Client& game) {
                convertMod::gotoScene(Scene::SCENE_CHESS);
                game.wait(1000);
            },
            [path] { sceneManager::showOverlay(std::string(path)); }};
}

/// The screens that no id leads to, and the one whose id is closed to a player, opened as the game opens them.
std::vector<Road> ownRoads() {
    return {{convertMod::loginScenePath, {}, [] { convertMod::gotoLoginScene(); }},
            {updateVersionPath, {}, [] { sceneManager::showOverlay(updateVersionPath); }},
            {mainCity::mapToolPath, {}, mainCity::openMapTool},
            // Closed to everybody but the tutorial, which opens it so.
            {"scenes.map.mapOld.view",
             {},
             [] { convertMod::gotoScene(Scene::SCENE_CONQUER_OLD, {}, convertMod::alwaysPasses); }},
            overlayOverChess(chess::achievePath),
            overlayOverChess(chess::historyPath),
            overlayOverChess(chess::rankPath)};
}

/// Every id of the scene and overlay tables that has a screen of its own, and the screens that need a road of their
/// own.
std::vector<Road> roadsToEveryScreen() {
    const std::vector<Road> own = ownRoads();
    std::vector<Road> roads = own;
    for (const Scene id : builtScreens()) {
        const convertMod::SceneRow* overlay = findRow(convertMod::tOverlays(), id);
        const std::string_view path = (overlay ? overlay : findRow(convertMod::tScenesNew(), id))->path;
        if (std::ranges::find(own, path, &Road::path) != own.end()) continue;
        roads.push_back(
            {path, {}, [id, overlay] { overlay ? convertMod::showOverlay(id) : convertMod::gotoScene(id); }});
    }
    return roads;
}

}

void measureLargeReplies() {
    Client game = Client::inMainCity();
    const std::string small = packedReply(megabyte), large = packedReply(10 * megabyte);
    // In turns, so that a spell of load on the machine falls on every figure alike, and after a first large reply, so
    // that every round finds the heap as warm.
    pipelineTime(game, large);
    double bare = INFINITY, one = INFINITY, ten = INFINITY;
    for (int round = 0; round < rounds; ++round) {
        bare = std::min(bare, bareTime(small));
        one = std::min(one, pipelineTime(game, small));
        ten = std::min(ten, pipelineTime(game, large));
    }
    fmt::print("replies bare_1mb_ms {:.1f} ours_1mb_ms {:.1f} ratio {:.2f} ours_10mb_ms {:.1f} ratio {:.1f}\n", bare,
               one, one / bare, ten, ten / one);
}

void measureScreenOpening() {
    const std::vector<Road> roads = roadsToEveryScreen();
    for (const std::string_view path : screenPaths()) {
        if (std::ranges::find(roads, path, &Road::path) != roads.end()) continue;
        fmt::print(stderr, "screens: the bench has no road to {}\n", path);
        std::exit(EXIT_FAILURE);
    }
    std::pair<double, std::string_view> slowest{};
    for (const Road& road : roads) {
        Client game = Client::inMainCity();
        if (road.before) road.before(game);
        slowest = std::max(slowest, {openingTime(game, road.open), road.path});
        if (sceneManager::currentSceneName() != road.path && sceneManager::overlayName() != road.path) {
            fmt::print(stderr, "screens: {} did not open\n", road.path);
            std::exit(EXIT_FAILURE);
        }
    }
    fmt::print("screens opened {} slowest_ms {:.1f} screen {}\n", roads.size(), slowest.first, slowest.second);
}
