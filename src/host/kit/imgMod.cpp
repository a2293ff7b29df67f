/*
 * Turns picture paths and names into images, trying a frame of an atlas before a loose file. Scene
 * paths and pack images go through one frame lookup, which returns an empty handle on a miss so
 * that the caller can load by path instead. Kit pictures, and those from a source other than the
 * package, skip the atlases.
 */
#include "host/kit/imgMod.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/sheetInfo.hpp"
#include "launch/screen.hpp"

namespace imgMod {
namespace {

Image newAtlasFrame(Group parent, SheetInfo::Folder folder, const std::string& atlas, const std::string& frame) {
    const SheetInfo* info = SheetInfo::find(folder, atlas);
    const auto position = info ? info->getFrameIndex(frame) : std::nullopt;
    // Without a sheet there is no position either, so the first test also guards the use of
    // `info`.
    if (!position || !display::hasPictureFile(info->imageSheet()->path)) return {};
    // The sheet counts frames from 1 and the image from 0, so position 1 becomes index 0.
    return display::newImage(parent, info->imageSheet(), *position - 1);
}

Image newSceneFrame(Group parent, std::string_view path) {
    constexpr std::string_view extension = ".png";
    constexpr std::size_t fewestParts = 5;
    if (!path.starts_with("assets/scene/") || !path.ends_with(extension)) return {};
    // "assets/scene/city/gate/door.png" has five parts and gives frame "door" of atlas "gate". In
    // a deeper path the last two parts still decide.
    const auto parts = text::split(path.substr(0, path.size() - extension.size()), "/");
    if (parts.size() < fewestParts) return {};
    return newAtlasFrame(parent, SheetInfo::Folder::scene, parts[parts.size() - 2], parts.back());
}

}

Image newImage(Group parent, const std::string& path, display::Source source) {
    const Image frame = source == display::Source::packaged ? newSceneFrame(parent, path) : Image();
    return frame ? frame : display::newImage(parent, path, source);
}

Image newImage(Group parent, const std::string& path, double x, double y) {
    return imgMod::newImage(parent, path).at(x, y);
}

Image newImageRect(Group parent, const std::string& path, double width, double height, display::Source source) {
    return imgMod::newImage(parent, path, source).setSize(width, height);
}

Image newPackImage(Group parent, const std::string& atlas, const std::string& frame, PackOptions options) {
    const auto folder = options.isSprImg ? SheetInfo::Folder::sprite : SheetInfo::Folder::scene;
    if (const Image packed = newAtlasFrame(parent, folder, atlas, frame)) return packed;
    return display::newImage(parent,
                             text::format("assets/{}/{}/{}.png", options.isSprImg ? "sprite" : "scene", atlas, frame));
}

Image newKitImage(Group parent, std::string_view name) {
    return display::newImage(parent, text::format("assets/kit/{}.png", name));
}

Image newKitImage(Group parent, std::string_view name, Size size) {
    const Image image = newKitImage(parent, name);
    // For a picture of 90 by 60 drawn at 300 by 45 the corners are 15, so two of them always fit
    // along a side.
    const double corner = std::min({image.width(), image.height(), size.width, size.height}) / 3;
    return image.setSlices({corner, corner, corner, corner}).setSize(size);
}

Image newBackdrop(Group parent, const std::string& path) {
    const Image image = imgMod::newImage(parent, path, screenMW(), screenMH());
    if (!image) return image;
    // The larger ratio covers both sides: a picture of 800 by 1000 on a screen of 750 by 1500
    // grows by 1.5 to 1200 by 1500.
    return image.setSize(image.size() * std::max(screenW() / image.width(), screenH() / image.height()));
}

}
