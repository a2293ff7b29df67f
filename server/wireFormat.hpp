// How a command and its reply stand in an HTTP body.
#pragma once

#include "server/world.hpp"

namespace server {

struct Posted {
    Json fields;
    bool isPlain = false;  ///< it came as "swit=", and is answered in plain text too
};

/// Reads "data=" and cipher text, or "swit=" and JSON, either with an optional "&sid=" behind it.
std::optional<Posted> readPosted(std::string_view body, const aes::Key& key);

/// In the form that the command came in, and gzipped if it is one of the compressed commands.
Response writeReply(const Json& reply, const Posted& posted, const aes::Key& key);

}
