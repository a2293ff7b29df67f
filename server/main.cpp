// The stand-in server as a program. It runs until it is interrupted or terminated.
#include <csignal>

#include "engine/core/files.hpp"
#include "engine/core/text.hpp"
#include "server/dispatch.hpp"
#include "server/loopbackServer.hpp"
#include "server/patches.hpp"

namespace {

constexpr std::string_view usage =
    "usage: court-server SETTINGS_FILE [PATCH_FOLDER]\n"
    "Listens on the loopback ports that the client's settings file names, or on others where they are taken, and\n"
    "points the settings file at them before it prints its address.\n"
    "The files below data/ and assets/ of PATCH_FOLDER are offered to the client as a hot update.\n";

// `serve` looks at the push sockets only after its wait for an HTTP request, so with no request
// coming a push message can wait these 20 ms.
constexpr Millis pushPollInterval = 20;

// A signal handler may portably write little more than a flag of this type; `volatile` makes the
// loop in `run` read it afresh on each turn.
volatile std::sig_atomic_t isStopping = 0;

/// The key must outlast the run, since the client's cached configurations are enciphered under it.
aes::Key developmentKey(const Json& settings) {
    const aes::Key key{.secret = settings["cipher"]["key"].string(), .vector = settings["cipher"]["iv"].string()};
    // The trial encryption tells whether the key from the settings can be used; if not, a new one
    // is made, which `run` then saves.
    return aes::encrypt("", key) ? key : aes::generateKey();
}

void run(const files::Path& settingsFile, const std::string& patchFolder) {
    // A settings file that cannot be read counts as an empty object, while one that holds broken
    // JSON stops the program instead of being overwritten.
    std::optional<Json> settings = Json::parse(files::read(settingsFile).value_or("{}"));
    if (!settings) throw std::runtime_error(settingsFile.string() + " is not JSON");

    server::LoopbackServer server(developmentKey(*settings), server::Ports::namedIn(*settings));
    if (!patchFolder.empty()) {
        // The archive is packed under the key that the server took, so the server has to exist
        // first.
        const std::string archive = packPatch(server::readPatchFolder(patchFolder), server.world.config.key);
        publishPatch(server.world, server::startUpPatchName, server.world.now(), archive);
    }
    // This comes after the sockets are bound, since only then are the real ports known.
    if (!files::write(settingsFile, settings->merge(clientSettings(server.world)).dump())) {
        throw std::runtime_error("cannot write " + settingsFile.string());
    }
    fmt::print("The stand-in server listens at {}\n", server.world.config.baseUrl);
    // Output to a pipe is buffered in blocks, so without the flush a waiting parent process might
    // not see the address.
    std::fflush(stdout);
    while (!isStopping) server.serve(pushPollInterval);
}

}

int main(int argumentCount, char** arguments) {
    if (argumentCount < 2 || argumentCount > 3 || arguments[1][0] == '-') {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
    // The handler only sets the flag, so `run` returns normally and the server's destructor still
    // answers the requests that wait.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isStopping = 1; });
    try {
        run(arguments[1], argumentCount == 3 ? arguments[2] : "");
        return 0;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "court-server: {}\n", fault.what());
        return 1;
    }
}
