// The constant replies of `data/fakeData/`, which the simulated server and the stand-in server both answer from.
// `docs/fixtures.md` describes the files.
#pragma once

#include "engine/core/json.hpp"

namespace storedReplies {

/// Holds the legacy commands, and answers before the module that a prefix names.
inline constexpr std::string_view legacyModule = "OldServer";

struct StoredReply {
    Json envelope;
    Millis responseTime = 0;
};

/// The modules that may answer a command, in the order in which they are asked, in lower case.
std::vector<std::string> modulesFor(std::string_view cmd);

/// The module is named without regard to letter case, the command exactly.
std::optional<StoredReply> findIn(std::string_view module, std::string_view cmd);
std::optional<StoredReply> find(std::string_view cmd);

/// A value of a module with its shorthands written out: "#guard", "Beast.Enter/Body/beastList/0".
Json sample(std::string_view module, std::string_view path);

/// Every command that any module holds.
std::vector<std::string> commands();

}
