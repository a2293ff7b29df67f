// Loaded pictures, shared by all the objects that show them. Only the engine includes this.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/owner.hpp"
#include "engine/display/picture.hpp"

namespace display {

struct Picture;
using PicturePtr = std::shared_ptr<const Picture>;

/// The decoding of a file's pixels, which begins when a screen first shows it and runs beside the loop, unless the file
/// is quick to decode.
struct Reading {
    enum class Stage { unread, coming, broken };
    Stage stage = Stage::unread;
    /// Told on the loop, while their owners live, that the pixels came or that the file was found broken.
    std::vector<std::pair<Owner, Fn<void()>>> waiting{};
};

/// One of: a file, pixels in memory, a stand-in, or a frame of another picture.
struct Picture {
    /// Names its textures; never used twice.
    std::uint64_t id = 0;
    std::string path{};
    Size size{};

    std::string file{};
    /// A file's pixels wait here only until they are first uploaded.
    mutable Bitmap pixels{};
    /// Or, for a file decoded beside the loop, as the card takes them.
    mutable Bitmap readyForCard{};
    /// Every file has one.
    std::shared_ptr<Reading> reading{};

    bool hasPixels() const { return !pixels.isEmpty() || !readyForCard.isEmpty(); }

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

/// Whether a file's pixels are on their way, so that it draws nothing yet: this begins their decoding beside the loop,
/// and the screen is drawn again when they come.
bool isComing(const Picture& picture);
/// Whether its file turned out not to decode: it draws nothing, and a load of its path gives what a missing file gives.
bool isBroken(const Picture& picture);
/// Calls back once, on the loop, when the pixels on their way come or the file is found broken; never for a picture
/// whose pixels are here.
void whenRead(const Picture& picture, Owner owner, Fn<void()> callback);

}

}
