// A command that no feature handles gets its constant reply, at once, dated by the server's clock. A union's command
// is refused to one in no union, but for those by which he looks for a union to join.
#include "engine/core/storedReplies.hpp"

#include <algorithm>

#include "server/feature.hpp"
#include "server/me.hpp"

namespace server {
namespace {

bool isMembersOnly(std::string_view cmd) {
    std::string lower(cmd);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("union") != std::string::npos && cmd != "Union.Apply" && cmd != "Union.Search";
}

const Feature constantReplies([] {
    onUnknown([](Call& call) -> std::optional<Json> {
        const auto stored = storedReplies::find(call.cmd());
        if (!stored) return std::nullopt;
        if (isMembersOnly(call.cmd()) && me(call).unionName.empty()) return refuse(outsideAnyUnion);
        return storedReplies::dated(stored->envelope, call.world.now());
    });
});

}
}
