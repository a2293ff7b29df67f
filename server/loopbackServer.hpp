// The stand-in server on real sockets: HTTP and the push channel, each on a port of the loopback interface.
#pragma once

#include "server/world.hpp"

namespace server {

/// The loopback ports to listen on; 0 takes any free one.
struct Ports {
    int http = 0, push = 0;

    /// The ports that the client's settings file points at, so that a server that comes back is found again.
    static Ports namedIn(const Json& settings);
};

/// The longest request body that is taken, as it arrives or as it inflates from a compressed one: a photo of the
/// largest size that the client uploads fits with room to spare, and anything longer is refused before it is held
/// whole.
inline constexpr std::size_t largestRequestBody = std::size_t{16} << 20;

/// The world is touched only inside `serve`, on the caller's thread, so features need no locks and a test may run the
/// client and this server in one loop.
class LoopbackServer {
public:
    /// Listens on the ports wanted where they are free, and on others where not. Throws when it cannot listen.
    explicit LoopbackServer(aes::Key key, Ports wanted = {});
    ~LoopbackServer();

    /// Answers what has arrived, waiting up to that long for an HTTP request when there is none.
    void serve(Millis patience = 0);
    /// Answers HTTP from another server's world, as a second address of that server.
    void serveFor(World& other, Millis patience = 0);
    /// Hangs up on every push client; they may connect again.
    void dropPushConnections();

    World world;

private:
    class HttpDoor;
    class PushDoor;

    std::unique_ptr<HttpDoor> http;
    std::unique_ptr<PushDoor> push;
};

}
