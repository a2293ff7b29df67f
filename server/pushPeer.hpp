// The push server's end of one connection, as bytes in and bytes out.
#pragma once

#include <set>

#include "server/world.hpp"

namespace server {

class PushPeer {
public:
    /// A new connection, which the world can push to for as long as the caller keeps it.
    static std::shared_ptr<PushPeer> accept(World& world);
    explicit PushPeer(World& world) : world(world) {}

    /// False once the bytes announce a message longer than any that the client sends: the stream is broken, and what
    /// follows would only pile up.
    bool receive(std::string_view bytes);
    void send(const Json& message);
    /// Authenticated and, unless the label is empty, subscribed to it.
    bool listensTo(std::string_view label) const;

    /// What waits to go to the client; the transport erases what it has delivered.
    std::string output;

private:
    void handle(const Json& message);

    World& world;
    std::string input;
    bool isAuthenticated = false;
    std::set<std::string, std::less<>> labels;
};

}
