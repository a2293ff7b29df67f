// The constant replies of `data/fakeData/`, which the simulated server and the stand-in server both answer from.
// `docs/fixtures.md` describes the files.
#pragma once

#include <set>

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

/// When a reply was written, as its own dates tell: at its latest record and not before its first beginning, or
/// within the day before its first end when that comes before anything begins. Absent when it names no moment. Dates
/// are texts
/// ("2023.9.11 0:00 - 2023.9.13 12:00", "2022-07-27 14:41:57") and Unix seconds or milliseconds under a key that names
/// a moment (`startTime`, `countDownStamp`, `activityEndedOn`).
/// The keys of `fixed` name moments that stand as they are written wherever they lie in the reply: they neither
/// move nor count.
using Moments = std::set<std::string, std::less<>>;
std::optional<Count> writtenAt(const Json& reply, const Moments& fixed = {});
/// The reply as if it had been written on the day of `now`: every date moves by the same whole days, so that periods
/// keep their lengths and hours, records their order, and countdowns their spans.
Json dated(Json reply, Count now, const Moments& fixed = {});

}
