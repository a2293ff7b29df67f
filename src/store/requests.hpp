// Store sections: what the request pipeline and the error reports remember.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/section.hpp"

namespace gConfigure {

/// Command name -> the server's counter of its last reply, which the next request echoes.
inline std::map<std::string, Count>& CTimes() { return field<std::map<std::string, Count>, CTimes>(); }

struct Exchange {
    Json request;
    std::string callBack;  ///< The text of the reply, secrets and all: a report blanks them as it is made.
};
using Exchanges = std::deque<Exchange>;

/// The latest exchanges, oldest first. Absent until the store has been initialised.
inline std::optional<Exchanges>& last3RequestData() { return field<std::optional<Exchanges>, last3RequestData>(); }

struct ErrorInfo {
    UnixStamp time;
    std::string errorMessage;
    std::string stackTrace;
    Json request;
    bool isSend = false;
};
inline ErrorInfo& errorInfo() { return section<ErrorInfo>(); }

inline bool& requestCmd4009() { return field<bool, requestCmd4009>(); }

}  // namespace gConfigure
