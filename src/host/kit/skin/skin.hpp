// The skin paints every packaged picture that is missing, as `data/art/` describes it. See docs/art.md.
#pragma once

#include "host/kit/skin/look.hpp"

namespace skin {

/// Offers the skin to the engine as its provider of stand-ins.
void install();

/// How a packaged path is drawn; nothing when it does not count as packaged.
std::optional<Look> lookOf(const std::string& path);

/// The size of a kind of picture whose entries give none; nothing for a kind that the skin does not paint.
std::optional<Size> usualSize(std::string_view kind);

}
