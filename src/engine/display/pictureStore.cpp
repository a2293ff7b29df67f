#include "engine/display/pictureStore.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/core/work.hpp"
#include "engine/display/node.hpp"
#include "engine/platform/folders.hpp"
#include "engine/render/textures.hpp"

namespace display {
namespace {

using PicturesByKey = std::unordered_map<std::string, PicturePtr>;

struct State {
    Fn<std::optional<StandIn>(const MissingPicture&)> provider;
    Fn<std::string(const std::string&)> resolver;

    /// Failures are remembered too, as null.
    PicturesByKey packagedFiles;
    // Keyed by path, or for a frame by the sheet's path, "#" and the frame's name or index, as in
    // "a.png#3". Masks have a map of their own because the provider is told isMask and may answer
    // differently for the same path.
    PicturesByKey standIns;
    PicturesByKey maskStandIns;
    PicturesByKey paintings;
    /// By file name and version, since a download may replace a file.
    PicturesByKey documents;
    /// Documents whose pixels were kept from the check of their download, oldest first.
    std::vector<PicturePtr> keptDecoded;
    // Raised before each use, so the first id is 1. forgetPictures leaves it alone: a picture
    // loaded again must not share an id with an older one that a node still holds.
    std::uint64_t lastId = 0;
};
ModuleState<State> state{"engine.pictures", Until::process};

template <class Make>
PicturePtr remembered(PicturesByKey& known, const std::string& key, const Make& make) {
    if (const auto found = known.find(key); found != known.end()) return found->second;
    PicturePtr made = make();
    // Looks the key up afresh instead of reusing a place found earlier, since make may run the
    // provider or resolver, and a load from within those could rehash the map.
    known[key] = made;
    return made;
}

PicturePtr share(Picture picture) {
    picture.id = ++state->lastId;
    if (!picture.file.empty()) picture.reading = std::make_shared<Reading>();
    return std::make_shared<const Picture>(std::move(picture));
}

Size sizeOf(const Bitmap& bitmap) { return {double(bitmap.width), double(bitmap.height)}; }

// A frame whose fullSize was left at zero takes the size of its area.
Size fullSizeOf(const Frame& frame) { return frame.fullSize == Size{} ? frame.area.size() : frame.fullSize; }

/// A file that is quick to decode is decoded at once; any other has the size that its header names, and is decoded
/// beside the loop when it is first shown.
PicturePtr readFile(const std::string& path, const std::string& file) {
    if (!files::isFile(file)) return nullptr;
    // An unreadable header gives null at once, as do the pixels of a quick file when they fail to
    // decode. A slow file with a good header can still fail later, in land.
    const std::optional<Bitmap::Header> header = Bitmap::readHeader(file);
    if (!header) return nullptr;
    if (!header->isQuickToDecode()) {
        return share({.path = path, .size = {double(header->width), double(header->height)}, .file = file});
    }
    std::optional<Bitmap> bitmap = Bitmap::load(file);
    if (!bitmap) return nullptr;
    return share({.path = path, .size = sizeOf(*bitmap), .file = file, .pixels = std::move(*bitmap)});
}

/// A path whose file is broken loads as a missing one from now on.
void forgetBroken(const Picture& picture) {
    // Searches by address, because a picture does not know its key. The entry becomes null instead
    // of being erased, so that the next load does not read the same bad file again.
    for (PicturesByKey* known : {&state->packagedFiles, &state->documents}) {
        for (auto& [key, remembered] : *known) {
            if (remembered.get() == &picture) remembered = nullptr;
        }
    }
}

void boundKeptDecoded();

/// The picture lives as long as its reading, which nothing else holds.
void land(const Picture& picture, Reading& reading, Bitmap ready) {
    // The prepared bitmap must be two pixels larger each way than the picture: 102 by 52 for one
    // of 100 by 50. An empty bitmap, which a failed decode gives, or any other size marks the file
    // as broken.
    if (!ready.isEmpty() && Size{ready.width - 2.0, ready.height - 2.0} == picture.size) {
        picture.readyForCard = std::move(ready);
        // hasPixels tells that the pixels are here, so the stage goes back to unread. Once they
        // are gone, isComing can then decode the file again.
        reading.stage = Reading::Stage::unread;
    } else {
        reading.stage = Reading::Stage::broken;
        forgetBroken(picture);
    }
    tree::requestFrame();
    boundKeptDecoded();
    // The list is emptied before the first callback runs, so each is called once, and a callback
    // may call whenRead again without disturbing this loop.
    for (auto& [owner, callback] : std::exchange(reading.waiting, {})) {
        if (owner.isAlive()) callback();
    }
}

/// Its pixels, made ready for the card beside the loop by `job`: it draws nothing until they come.
void prepareBeside(const Picture& picture, Fn<Bitmap()> job) {
    // Set before the job starts, so that another isComing in the meantime does not start a second
    // one. If the picture is dropped first, the weak pointer no longer locks, and the result is
    // discarded without touching `shown`.
    picture.reading->stage = Reading::Stage::coming;
    work::offLoop<Bitmap>(state, std::move(job),
                          [shown = &picture, weakReading = std::weak_ptr(picture.reading)](Bitmap ready) {
                              if (const std::shared_ptr<Reading> reading = weakReading.lock()) {
                                  land(*shown, *reading, std::move(ready));
                              }
                          });
}

PicturePtr packagedFile(const std::string& path) {
    return remembered(state->packagedFiles, path, [&] {
        // The resolver has the first say, and an empty answer falls through to the resource
        // folder. The result is remembered by path and not by file, which is why a new resolver
        // has to clear the map.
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
    // A picture still coming has no pixels yet but must stay listed, or they would land without
    // being counted.
    const auto isGone = [](const PicturePtr& picture) {
        return !picture->hasPixels() && picture->reading->stage != Reading::Stage::coming;
    };
    std::erase_if(kept, isGone);
    std::size_t bytes = 0;
    // Runs from newest to oldest, and dropped pixels still count. With a bound of 100 and sizes of
    // 60, 50 and 10 the newest stays, while the others go at totals of 110 and 120. Their files
    // are decoded again when next needed.
    for (auto newer = kept.rbegin(); newer != kept.rend(); ++newer) {
        bytes += (*newer)->readyForCard.pixels.size();
        if (bytes > keptDecodedBytes) (*newer)->readyForCard = {};
    }
    std::erase_if(kept, isGone);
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
    // A frame with an area of 60 by 40 and an offset of 20, 30 fills 20, 30, 60, 40 of its size,
    // wherever it lies in the sheet.
    return sheet ? Rect{offset.x, offset.y, area.width, area.height} : Rect{0, 0, size.width, size.height};
}

int SheetData::indexOf(const std::string& frameName) const {
    // Of frames with the same name the first wins. An unknown name gives -1, which loadFrame
    // answers with null.
    const auto found = std::ranges::find(frames, frameName, &Frame::name);
    return found == frames.end() ? -1 : int(found - frames.begin());
}

Sheet newSheet(std::string path, std::vector<Frame> frames) {
    return std::make_shared<const SheetData>(SheetData{std::move(path), std::move(frames)});
}

Sheet newSheet(std::string path, Size frameSize, int count, int columns) {
    // Fewer than one column would divide by zero below. Frames run row by row: with 4 columns and
    // frames of 10 by 20, index 6 is column 2 of row 1, and its area starts at 20, 20.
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
    // The file must already be in place, since its size and write time make the key under which
    // documentFile will look for this picture.
    PicturePtr picture = share({.path = path, .size = sizeOf(pixels), .file = *file});
    prepareBeside(*picture, [decoded = std::make_shared<const Bitmap>(std::move(pixels))] {
        return render::preparedForCard(*decoded);
    });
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
    // Braced initializers run in order, so the size is taken before the bitmap is moved away.
    // Without a file there is no Reading, and isComing and isBroken answer false.
    return share({.size = sizeOf(bitmap), .pixels = std::move(bitmap)});
}

PicturePtr fromPainting(const std::string& key, StandIn painting) {
    // The key alone decides: another painting under a known key is ignored until forgetPictures.
    return remembered(state->paintings, key,
                      [&] { return share({.path = key, .size = painting.size, .standIn = painting}); });
}

bool isComing(const Picture& picture) {
    if (!picture.reading || picture.hasPixels()) return false;
    Reading& reading = *picture.reading;
    if (reading.stage == Reading::Stage::broken) return false;
    if (reading.stage == Reading::Stage::coming) return true;
    // Reached for a first showing and also after the pixels have gone. The file name is copied
    // because the picture may be dropped before the job runs.
    prepareBeside(picture, [file = picture.file] {
        const std::optional<Bitmap> bitmap = Bitmap::load(file);
        return bitmap ? render::preparedForCard(*bitmap) : Bitmap();
    });
    return true;
}

bool isBroken(const Picture& picture) { return picture.reading && picture.reading->stage == Reading::Stage::broken; }

void whenRead(const Picture& picture, Owner owner, Fn<void()> callback) {
    if (!picture.reading || picture.hasPixels() || isBroken(picture)) return;
    // Adding a waiter does not start the decoding, so a list may wait long. Clearing out dead
    // owners here keeps them from piling up.
    std::erase_if(picture.reading->waiting, [](const auto& waiter) { return !waiter.first.isAlive(); });
    picture.reading->waiting.emplace_back(owner, std::move(callback));
}

}

}
