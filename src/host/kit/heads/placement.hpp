// The tables that put real portraits right in their frames. The skin's figures are all framed alike and need none.
#pragma once

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "engine/display/image.hpp"

namespace placement {

inline const Json& table(std::string_view name) { return dataModule(text::cat("config/", name)); }

/// Scales and shifts a picture by a row {scale, offsetX, offsetY}; what the row lacks changes nothing.
inline Image apply(Image picture, const Json& row) {
    if (picture.isStandIn()) return picture;
    return picture.setScale(picture.xScale() * row["scale"].number(1))
        .moveBy(row["offsetX"].number(), row["offsetY"].number());
}

}
