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
    /// Queues the message, unless the client has left more than `largestBacklog` unread: he is given up then, and
    /// what waits for him is let go.
    void send(const Json& message);
    /// Signed in by a token whose session lives and, unless the label is empty, subscribed to it; never once given up.
    bool listensTo(std::string_view label) const;
    /// Given up for a backlog beyond the bound: the transport hangs up on him.
    bool isGivenUp() const { return givenUp; }

    /// The most that may wait for one client: far more than the pushes of hours, which a client that reads at all
    /// takes in moments.
    static constexpr std::size_t largestBacklog = std::size_t{4} << 20;

    /// What waits to go to the client; the transport erases what it has delivered.
    std::string output;

private:
    void handle(const Json& message);
    /// The token that he signed in with is still one of a live session's.
    bool isSignedIn() const;

    World& world;
    std::string input;
    /// The token of his last sign-in: his session may have ended since.
    std::string token;
    bool givenUp = false;
    std::set<std::string, std::less<>> labels;
};

}
