// Where pictures come from: files, sheets, and stand-ins for packaged files that are missing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/basics.hpp"
#include "engine/display/bitmap.hpp"
#include "engine/display/geometry.hpp"

namespace display {

enum class Source { packaged, documents };

struct Frame {
    std::string name{};
    /// Its pixels in the sheet's picture.
    Rect area{};
    /// For a trimmed frame: the size before trimming, and where `area` lay in it.
    Size fullSize{};
    Point offset{};
};

/// Many frames in one picture.
struct SheetData {
    std::string path;
    std::vector<Frame> frames;

    /// -1 when no frame has that name.
    int indexOf(const std::string& frameName) const;
};
using Sheet = std::shared_ptr<const SheetData>;

Sheet newSheet(std::string path, std::vector<Frame> frames);
/// `count` frames of one size, `columns` to a row.
Sheet newSheet(std::string path, Size frameSize, int count, int columns);

/// What is asked of the provider when a packaged file is missing.
struct MissingPicture {
    std::string path;
    bool isMask = false;
    /// For a frame of a sheet: the sheet and the frame's index from 0. The frame keeps its own size, if it has one.
    const SheetData* sheet = nullptr;
    int frame = 0;
};

struct StandIn {
    Size size;
    /// What the picture says, for the driver to find it by.
    std::string caption{};
    /// Fills a transparent bitmap that will be shown at `shown` content units, which need not be `size`. It is called
    /// only when the picture is first drawn at that size, and may put a smaller bitmap in its place. A mask without a
    /// painter clips to its rectangle.
    Fn<void(Bitmap& pixels, Size shown)> paint{};
};

/// The provider is asked once for each picture; without an answer the picture fails to load.
void setStandInProvider(Fn<std::optional<StandIn>(const MissingPicture&)> provider);

/// Turns a packaged path into the full name of the file to use. Without a resolver, or when it answers with an empty
/// text, the path is taken from the resource directory.
void setPictureResolver(Fn<std::string(const std::string& path)> resolver);

/// The natural size; nothing when the picture cannot be loaded. A file too large to decode within a frame has the size
/// that its header names until it is first shown and decoded.
std::optional<Size> pictureSize(const std::string& path, Source source = Source::packaged);
/// Whether a real file, not a stand-in, lies behind a packaged path.
bool hasPictureFile(const std::string& path);
/// Looks every path up anew from now on, as after a patch. Objects on the screen keep what they show.
void forgetPictures();
/// The pixels of the picture just written among the documents at `path`, as they were decoded to check it: its first
/// load takes them, made ready for the card beside the loop, rather than decoding the file again. The newest are kept
/// so, up to a largest picture's bytes; an older one is decoded from its file, beside the loop, when it is first shown.
void keepDecoded(const std::string& path, Bitmap pixels);

}
