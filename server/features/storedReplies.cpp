// A command that no feature handles gets its constant reply, at once, dated by the server's clock.
#include "engine/core/storedReplies.hpp"

#include "server/feature.hpp"

namespace server {
namespace {

const Feature constantReplies([] {
    onUnknown([](Call& call) -> std::optional<Json> {
        const auto stored = storedReplies::find(call.cmd());
        if (!stored) return std::nullopt;
        return storedReplies::dated(stored->envelope, call.world.now());
    });
});

}
}
