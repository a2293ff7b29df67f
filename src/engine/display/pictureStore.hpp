// Loaded pictures, shared by all the objects that show them. Only the engine includes this.
#pragma once

#include <cstdint>

#include "engine/display/picture.hpp"

namespace display {

struct Picture;
using PicturePtr = std::shared_ptr<const Picture>;

/// One of: a file, pixels in memory, a stand-in, or a frame of another picture.
struct Picture {
    /// Names its textures; never used twice.
    std::uint64_t id = 0;
    std::string path{};
    Size size{};

    std::string file{};
    /// A file's pixels wait here only until they are first uploaded.
    mutable Bitmap pixels{};

    std::optional<StandIn> standIn{};

    PicturePtr sheet{};
    /// Where a frame lies in `sheet`, and where that lies within `size`.
    Rect area{};
    Point offset{};

    /// The part of `size` that has pixels.
    Rect filledPart() const;
};

/// All of these give null for a picture that cannot be loaded.
namespace pictures {

PicturePtr load(const std::string& path, Source source = Source::packaged);
PicturePtr loadMask(const std::string& path);
PicturePtr loadFrame(const SheetData& sheet, int index);
PicturePtr fromBitmap(Bitmap bitmap);
PicturePtr fromPainting(const std::string& key, StandIn painting);

}

}
