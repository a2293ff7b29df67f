// What the reply mappings share: how a sent value is taken into the store.
#pragma once

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/beauty.hpp"

namespace mappings {

/// Stores the value when it was sent, and leaves the field alone otherwise.
inline void take(int& field, const Json& sent) { field = sent.integer(field); }
inline void take(Count& field, const Json& sent) { field = sent.count(field); }
inline void take(double& field, const Json& sent) { field = sent.number(field); }

/// The servers send a flag as a boolean or as 0 and 1.
inline bool readFlag(const Json& sent) { return sent.isBool() ? sent.boolean() : sent.number() != 0; }

/// A value that the servers send as a text or as a number, as its text: a number exactly as it was written.
inline std::string readText(const Json& sent) { return sent.isString() ? sent.string() : sent.dump(); }

inline UnixStamp readUnix(const Json& sent) { return UnixStamp(sent.count()); }

/// A time that was sent in UTC, on the scale of the server stamp.
ServerStamp readUTCAsServer(const Json& sent);

/// The older timers are stored as the moment at which the running period began.
void takeCoolingStart(Stamp2010& start, Count period, const Json& secondsLeft);

gConfigure::DestinySkill readDestinySkill(const Json& sent);

/// Rows of [big type, small type, level, experience].
void takeVisitSkills(const Json& rows);

}  // namespace mappings
