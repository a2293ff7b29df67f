#include "engine/display/pictureStore.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/folders.hpp"

namespace display {
namespace {

using PicturesByKey = std::unordered_map<std::string, PicturePtr>;

struct State {
    Fn<std::optional<StandIn>(const MissingPicture&)> provider;
    Fn<std::string(const std::string&)> resolver;

    /// Failures are remembered too, as null.
    PicturesByKey packagedFiles;
    PicturesByKey standIns;
    PicturesByKey maskStandIns;
    PicturesByKey paintings;
    /// By file name and version, since a download may replace a file.
    PicturesByKey documents;
    /// Documents whose pixels were kept from the check of their download, oldest first.
    std::vector<PicturePtr> keptDecoded;
    std::uint64_t lastId = 0;
};
ModuleState<State> state{"engine.pictures", Until::process};

template <class Make>
PicturePtr remembered(PicturesByKey& known, const std::string& key, const Make& make) {
    if (const auto found = known.find(key); found != known.end()) return found->second;
    PicturePtr made = make();
    known[key] = made;
    return made;
}

PicturePtr share(Picture picture) {
    picture.id = ++state->lastId;
    return std::make_shared<const Picture>(std::move(picture));
}

Size sizeOf(const Bitmap& bitmap) { return {double(bitmap.width), double(bitmap.height)}; }

Size fullSizeOf(const Frame& frame) { return frame.fullSize == Size{} ? frame.area.size() : frame.fullSize; }

PicturePtr readFile(const std::string& path, const std::string& file) {
    if (!files::isFile(file)) return nullptr;
    std::optional<Bitmap> bitmap = Bitmap::load(file);
    if (!bitmap) return nullptr;
    return share({.path = path, .size = sizeOf(*bitmap), .file = file, .pixels = std::move(*bitmap)});
}

PicturePtr packagedFile(const std::string& path) {
    return remembered(state->packagedFiles, path, [&] {
        std::string file = state->resolver ? state->resolver(path) : "";
        if (file.empty()) file = folders::pathForFile(path, Directory::resource).value_or("");
        return readFile(path, file);
    });
}

/// The pixels of a largest picture.
constexpr std::size_t keptDecodedBytes = Bitmap::largestLoadedPixels * 4;

std::string versionOf(const files::Path& file) {
    std::error_code ignored;
    return fmt::format("{}|{}|{}", file.string(), file_size(file, ignored),
                       last_write_time(file, ignored).time_since_epoch().count());
}

PicturePtr documentFile(const std::string& path) {
    const std::optional<files::Path> file = folders::pathForFile(path, Directory::documents);
    if (!file || !files::isFile(*file)) return nullptr;
    return remembered(state->documents, versionOf(*file), [&] { return readFile(path, *file); });
}

/// Those whose pixels are gone to the card go from the list, and the oldest let theirs go beyond the bound.
void boundKeptDecoded() {
    std::vector<PicturePtr>& kept = state->keptDecoded;
    std::erase_if(kept, [](const PicturePtr& picture) { return picture->pixels.isEmpty(); });
    std::size_t bytes = 0;
    for (auto newer = kept.rbegin(); newer != kept.rend(); ++newer) {
        bytes += (*newer)->pixels.pixels.size();
        if (bytes > keptDecodedBytes) (*newer)->pixels = {};
    }
    std::erase_if(kept, [](const PicturePtr& picture) { return picture->pixels.isEmpty(); });
}

PicturePtr standInFor(const MissingPicture& missing, const std::string& path, Size fixedSize = {}) {
    std::optional<StandIn> standIn = state->provider ? state->provider(missing) : std::nullopt;
    if (!standIn) return nullptr;
    return share({.path = path, .size = fixedSize == Size{} ? standIn->size : fixedSize, .standIn = standIn});
}

PicturePtr packaged(const std::string& path, bool isMask) {
    if (path.empty()) return nullptr;
    if (PicturePtr picture = packagedFile(path)) return picture;
    return remembered(isMask ? state->maskStandIns : state->standIns, path,
                      [&] { return standInFor({.path = path, .isMask = isMask}, path); });
}

}

Rect Picture::filledPart() const {
    return sheet ? Rect{offset.x, offset.y, area.width, area.height} : Rect{0, 0, size.width, size.height};
}

int SheetData::indexOf(const std::string& frameName) const {
    const auto found = std::ranges::find(frames, frameName, &Frame::name);
    return found == frames.end() ? -1 : int(found - frames.begin());
}

Sheet newSheet(std::string path, std::vector<Frame> frames) {
    return std::make_shared<const SheetData>(SheetData{std::move(path), std::move(frames)});
}

Sheet newSheet(std::string path, Size frameSize, int count, int columns) {
    columns = std::max(columns, 1);
    std::vector<Frame> frames;
    for (int index = 0; index < count; ++index) {
        const int column = index % columns;
        const int row = index / columns;
        frames.push_back(
            {.area = {column * frameSize.width, row * frameSize.height, frameSize.width, frameSize.height}});
    }
    return newSheet(std::move(path), std::move(frames));
}

void setStandInProvider(Fn<std::optional<StandIn>(const MissingPicture&)> provider) {
    state->provider = std::move(provider);
    forgetPictures();
}

void setPictureResolver(Fn<std::string(const std::string& path)> resolver) {
    state->resolver = std::move(resolver);
    forgetPictures();
}

std::optional<Size> pictureSize(const std::string& path, Source source) {
    const PicturePtr picture = pictures::load(path, source);
    return picture ? std::optional(picture->size) : std::nullopt;
}

bool hasPictureFile(const std::string& path) { return packagedFile(path) != nullptr; }

void forgetPictures() {
    for (PicturesByKey* known :
         {&state->packagedFiles, &state->standIns, &state->maskStandIns, &state->paintings, &state->documents}) {
        known->clear();
    }
    state->keptDecoded.clear();
}

void keepDecoded(const std::string& path, Bitmap pixels) {
    const std::optional<files::Path> file = folders::pathForFile(path, Directory::documents);
    if (!file || !files::isFile(*file) || pixels.isEmpty()) return;
    PicturePtr picture = share({.path = path, .size = sizeOf(pixels), .file = *file, .pixels = std::move(pixels)});
    state->documents[versionOf(*file)] = picture;
    state->keptDecoded.push_back(std::move(picture));
    boundKeptDecoded();
}

namespace pictures {

PicturePtr load(const std::string& path, Source source) {
    return source == Source::documents ? documentFile(path) : packaged(path, false);
}

PicturePtr loadMask(const std::string& path) { return packaged(path, true); }

PicturePtr loadFrame(const SheetData& sheet, int index) {
    if (index < 0 || index >= int(sheet.frames.size())) return nullptr;
    const Frame& frame = sheet.frames[index];
    const std::string path = sheet.path + "#" + (frame.name.empty() ? std::to_string(index) : frame.name);
    if (PicturePtr whole = packagedFile(sheet.path)) {
        return share(
            {.path = path, .size = fullSizeOf(frame), .sheet = whole, .area = frame.area, .offset = frame.offset});
    }
    return remembered(state->standIns, path, [&] {
        return standInFor({.path = sheet.path, .sheet = &sheet, .frame = index}, path, fullSizeOf(frame));
    });
}

PicturePtr fromBitmap(Bitmap bitmap) {
    if (bitmap.isEmpty()) return nullptr;
    return share({.size = sizeOf(bitmap), .pixels = std::move(bitmap)});
}

PicturePtr fromPainting(const std::string& key, StandIn painting) {
    return remembered(state->paintings, key,
                      [&] { return share({.path = key, .size = painting.size, .standIn = painting}); });
}

}

}
