// What a reply costs the loop, from its arrival to its callback and to the screen that it fills.
#include <algorithm>
#include <cmath>

#include "bench/measures.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/text.hpp"
#include "host/bridge/libobjc.hpp"
#include "net/dataNetMod.hpp"
#include "net/netModule.hpp"
#include "support/rankings.hpp"
#include "support/roads.hpp"

namespace {

constexpr int rounds = 9;
constexpr std::size_t megabyte = 1 << 20;
constexpr auto compressedCommand = "GetUser";
/// The frames after the step that opens a screen that are timed.
constexpr int openingFrames = 90;

double bareTime(const std::string& packed) {
    // A fresh copy, as the server hands one to the pipeline before its clock starts.
    const std::string arrived = packed;
    const double before = cpuMs();
    const auto deciphered = libobjc::aesDecrypt(arrived);
    const auto text = libobjc::gzipDecompress(*deciphered);
    const auto reply = json::parseWithin(*text, netModule::replyBudget, netModule::longestReplyList);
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

/// The dearest frame of the step that opens the screen and of the second and a half after it, the frames that its
/// reply fills among them: long enough for a door that waits for a fade and a reply. The stand-in server's own work,
/// pictures included, is left out.
double openingTime(Client& game, const Road& road) {
    const LoopClock clock(game);
    double dearest = 0, inFrames = 0;
    game.surroundFrames([&](const Fn<void()>& frame) {
        const double before = clock.now();
        frame();
        const double spent = clock.now() - before;
        inFrames += spent;
        dearest = std::max(dearest, spent);
    });
    const double before = clock.now();
    road.open(game);
    // What the step does between frames, such as the handler of a tap, counts as a frame of its own.
    dearest = std::max(dearest, clock.now() - before - inFrames);
    for (int frame = 0; frame < openingFrames; ++frame) game.frame();
    game.surroundFrames({});
    return dearest;
}

}

void measureLargeReplies() {
    Client game = Client::inMainCity();
    const std::string small = rankings::packedReply(megabyte), large = rankings::packedReply(10 * megabyte);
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
    std::pair<double, std::string_view> slowest{};
    std::string restless;
    int restlessCount = 0;
    int faults = 0;
    for (const Road& road : roads) {
        try {
            Client game = Client::inMainCity();
            // So that an overlay rests over a city whose arrival is over.
            game.wait(restAfter("scenes.mainCity.main.scene"));
            walkUpTo(game, road, roads);
            const double time = openingTime(game, road);
            if (!isInFront(road)) game.fail("it is not in front");
            slowest = std::max(slowest, {time, road.path});

            game.wait(restAfter(road.path) - openingFrames * loop::frameTime);
            const int asked = framesAskedAtRest(game);
            if (restlessness(road.path)) {
                restless += text::cat(restlessCount++ == 0 ? "" : ", ", road.path);
            } else if (!isAtRest(asked)) {
                fmt::print(stderr, "screens: {} asks for {} of {} frames at rest\n", road.path, asked, restFrames);
                ++faults;
            }
        } catch (const StepFailed& failure) {
            fmt::print(stderr, "screens: {} did not open: {}\n", road.path, failure.what());
            ++faults;
        }
    }
    if (faults > 0) std::exit(EXIT_FAILURE);
    fmt::print("screens restless {}: {}\n", restlessCount, restless);
    fmt::print("screens opened {} slowest_ms {:.1f} screen {}", roads.size(), slowest.first, slowest.second);
    const std::optional<double> peerLoop = peerFigure("peer", "frame_loop_cpu_ms");
    if (!peerLoop) return fmt::print(" (no peer to compare with)\n");
    // A screen opens without a visible stall while its dearest frame costs no more than half of what the peer spends
    // on a frame of the list.
    const double share = slowest.first / *peerLoop;
    fmt::print(" peer_loop_ms {:.2f} ratio {:.2f}\n", *peerLoop, share);
    if (share > 0.5) std::exit(EXIT_FAILURE);
}
