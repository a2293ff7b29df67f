// Pictures by path: packaged files, frames of atlases, and files of the documents directory.
#pragma once

#include "engine/display/image.hpp"

namespace imgMod {

/// "assets/scene/<area>/<atlas>/<frame>.png" is a frame when that atlas has it, else a file like any other path.
/// The handle is empty when the picture cannot be loaded.
Image newImage(Group parent, const std::string& path, display::Source source = display::Source::packaged);
Image newImage(Group parent, const std::string& path, double x, double y);
Image newImageRect(Group parent, const std::string& path, double width, double height,
                   display::Source source = display::Source::packaged);

struct PackOptions {
    bool isSprImg = false;  ///< Looks among the sprite atlases, not the scene atlases.
};

/// One frame of an atlas.
Image newPackImage(Group parent, const std::string& atlas, const std::string& frame, PackOptions options = {});

/// One of the kit's own pictures ("panel", "card", "inset", "paper", "slot", "pill" ... see data/art/kit.json).
Image newKitImage(Group parent, std::string_view name);
/// The same at any size, with its corners kept.
Image newKitImage(Group parent, std::string_view name, Size size);

/// A picture that covers the whole screen without being distorted.
Image newBackdrop(Group parent, const std::string& path);

}
