// What the tests of the reply mappings share.
#pragma once

#include "net/mappings/mappings.hpp"
#include "support/freshStore.hpp"

/// A reply as it stands on the wire.
inline Json wire(std::string_view text) { return Json::parse(text).value(); }

inline Json withBody(std::string_view text) { return Json::object().set("Body", wire(text)); }
