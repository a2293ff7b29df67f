// What a reply costs the loop, from its arrival to its callback and to the screen that it fills.
#include "bench/measures.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "host/bridge/libobjc.hpp"
#include "net/dataNetMod.hpp"
#include "support/monkey.hpp"

namespace {

constexpr int rounds = 5;
constexpr std::size_t megabyte = 1 << 20;
constexpr auto compressedCommand = "GetUser";

double fastestOf(const Fn<double()>& measure) {
    double fastest = measure();
    for (int round = 1; round < rounds; ++round) fastest = std::min(fastest, measure());
    return fastest;
}

/// A ranking of about that many bytes, as it travels.
std::string packedReply(std::size_t bytes) {
    Json rows;
    for (std::size_t size = 0; size < bytes; size += rows.items().back().dump().size()) {
        rows.push({{"rank", rows.size()},
                   {"name", text::cat("玩家", rng::between(1, 99'999))},
                   {"score", rng::fraction() * 1e9},
                   {"awards", {{1, 4, 0, rng::between(1, 500)}, {2, rng::between(1, 300), 0, 1}}}});
    }
    return libobjc::gzipSecurity(Json{{"Stat", 1}, {"Body", {{"rows", rows}}}}.dump());
}

double bareTime(const std::string& packed) {
    const double before = cpuMs();
    const auto reply = Json::parse(*libobjc::gzipDecompress(*libobjc::aesDecrypt(packed)));
    return cpuMs() - before;
}

double pipelineTime(Client& game, const std::string& packed) {
    std::optional<double> reached;
    game.server().replyNextRaw(compressedCommand, {.body = packed});
    dataNetMod::callNewServer(
        {.data = command(compressedCommand), .isSend = true, .funcCallBack = [&](const Json&) { reached = cpuMs(); }});
    const double before = cpuMs();
    if (!game.waitUntil([&] { return reached.has_value(); })) game.fail("the reply did not arrive");
    return *reached - before;
}

/// The dearest frame of the first half second. The stand-in server's own work, pictures included, is left out.
double openingTime(Client& game, Scene id) {
    double serverTime = 0, dearest = 0;
    game.server().surroundServerWork([&serverTime](const Fn<void()>& work) {
        const double before = cpuMs();
        work();
        serverTime += cpuMs() - before;
    });
    const auto measure = [&](const Fn<void()>& work) {
        const double before = cpuMs() - serverTime;
        work();
        dearest = std::max(dearest, cpuMs() - serverTime - before);
    };
    measure([id] {
        if (convertMod::gotoScene(id) == convertMod::Result::unknownId) convertMod::showOverlay(id);
    });
    for (int frame = 0; frame < 30; ++frame) measure([&game] { game.frame(); });
    game.server().surroundServerWork({});
    return dearest;
}

}

void measureLargeReplies() {
    Client game = Client::inMainCity();
    const std::string small = packedReply(megabyte), large = packedReply(10 * megabyte);
    const double bare = fastestOf([&] { return bareTime(small); });
    const double one = fastestOf([&] { return pipelineTime(game, small); });
    const double ten = fastestOf([&] { return pipelineTime(game, large); });
    fmt::print("replies bare_1mb_ms {:.1f} ours_1mb_ms {:.1f} ratio {:.2f} ours_10mb_ms {:.1f} ratio {:.1f}\n", bare,
               one, one / bare, ten, ten / one);
}

void measureScreenOpening() {
    std::pair<double, Scene> slowest{};
    for (const Scene id : builtScreens()) {
        Client game = Client::inMainCity();
        slowest = std::max(slowest, {openingTime(game, id), id});
    }
    fmt::print("screens opened {} slowest_ms {:.1f} scene {}\n", builtScreens().size(), slowest.first,
               static_cast<int>(slowest.second));
}
