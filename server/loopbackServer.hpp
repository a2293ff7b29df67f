// The stand-in server on real sockets: HTTP and the push channel, each on a free port of the loopback interface.
#pragma once

#include "server/world.hpp"

namespace server {

/// The world is touched only inside `serve`, on the caller's thread, so features need no locks and a test may run the
/// client and this server in one loop.
class LoopbackServer {
public:
    /// Throws when it cannot listen.
    explicit LoopbackServer(aes::Key key);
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
