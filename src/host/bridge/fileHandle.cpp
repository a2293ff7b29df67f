#include "host/bridge/fileHandle.hpp"

#include <algorithm>

#include "engine/core/logging.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/timer.hpp"
#include "lib/func/calls.hpp"

namespace fileHandle {
namespace {

constexpr std::string_view stagingFolder = "unzipStaging";

std::optional<files::Path> inDocuments(std::string_view path) {
    return folders::pathForFile(path, Directory::documents);
}

// The work of a frame, and what each entry costs of it beside its bytes: about what writing a megabyte and making a
// file on the disk cost, so that a frame spends a few milliseconds on it.
constexpr std::size_t frameWork = std::size_t{1} << 20;
constexpr std::size_t entryWork = std::size_t{64} << 10;

/// The number of the unpacking that owns the staging folder.
ModuleState<std::uint64_t> latestUnpacking{"fileHandle.unpacking", Until::process};

class Unpacking {
public:
    explicit Unpacking(Unzip given) : unzip(std::move(given)), number(++*latestUnpacking) {}
    Unpacking(const Unpacking&) = delete;
    Unpacking& operator=(const Unpacking&) = delete;

    /// An owner that ends, or a kill, leaves no entries behind.
    ~Unpacking() {
        output.reset();
        if (!isHandedOver && isLatest()) deleteAllFile(stagingFolder);
    }

    void start(Owner owner, const std::shared_ptr<Unpacking>& self) {
        frames = timer::everyFrame(owner, [self] { self->frame(); });
    }

private:
    enum class Progress { going, done, failed };

    bool isLatest() const { return number == *latestUnpacking; }
    files::Path staging() const { return *inDocuments(stagingFolder); }

    void frame() {
        const Progress progress = isLatest() ? work() : Progress::failed;
        if (progress == Progress::going) return func::tryCall(unzip.onProgress, double(workDone) / double(workTotal));
        frames.cancel();
        if (reader && reader->isCut()) logging::print("refused ", unzip.fileName, ": an entry goes on beyond its size");
        reader.reset();
        if (progress == Progress::done) return handOver();
        output.reset();
        if (isLatest()) deleteAllFile(stagingFolder);
        func::tryCall(unzip.errorListener);
    }

    bool open() {
        const std::optional<files::Path> archive = inDocuments(unzip.fileName);
        zipArchive::Reader::Opened opened =
            archive ? zipArchive::Reader::open(*archive, archiveBounds) : zipArchive::Reader::Opened{};
        if (opened.isTooLarge) logging::print("refused ", unzip.fileName, ": it declares more than an update holds");
        if (!opened.reader || !deleteAllFile(stagingFolder) || !files::makeFolder(staging())) return false;
        reader = std::move(opened.reader);
        workTotal = std::max<std::size_t>(1, reader->declaredBytes() + reader->size() * entryWork);
        return true;
    }

    Progress work() {
        if (!reader && !open()) return Progress::failed;
        for (const std::size_t end = workDone + frameWork; workDone < end;) {
            if (index == reader->size()) return Progress::done;
            if (!output && !beginEntry()) return Progress::failed;
            if (!output) continue;  // a folder
            const std::optional<std::string_view> chunk = reader->read();
            if (!chunk || !output->append(*chunk)) return Progress::failed;
            workDone += chunk->size();
            if (!chunk->empty()) continue;
            if (!output->close()) return Progress::failed;
            output.reset();
            ++index;
        }
        // A long entry goes to the disk a frame's share at a time.
        return !output || output->sync() ? Progress::going : Progress::failed;
    }

    /// Makes a folder entry at once, or opens a file entry for writing.
    bool beginEntry() {
        const zipArchive::Header& header = reader->header(index);
        const std::optional<files::Path> path = files::inside(staging(), header.path);
        if (!path || header.isLink) return false;
        workDone += entryWork;
        response.push_back(header.path);
        if (header.isFolder()) return files::makeFolder(*path) && (++index, true);
        output = files::Stream::create(*path);
        return output && reader->begin(index);
    }

    void handOver() {
        isHandedOver = true;
        func::tryCall(unzip.funcCallBack, Unpacked{.folder = std::string(stagingFolder), .response = response});
    }

    const Unzip unzip;
    const std::uint64_t number;
    Timer frames;
    std::unique_ptr<zipArchive::Reader> reader;
    std::size_t index = 0;
    std::optional<files::Stream> output;  ///< of the entry being written
    std::size_t workDone = 0;
    std::size_t workTotal = 1;
    std::vector<std::string> response;
    bool isHandedOver = false;
};

}

std::optional<std::string> readFile(std::string_view path, Directory directory) {
    const std::optional<files::Path> file = folders::pathForFile(path, directory);
    return file ? files::read(*file) : std::nullopt;
}

bool writeFile(const JsonFile& file) {
    const std::optional<files::Path> path = inDocuments(file.fileName);
    const bool isWritten = path && files::write(*path, file.fileContent.dump());
    if (!isWritten && !file.isIgnore) logging::print("cannot write ", file.fileName);
    return isWritten;
}

bool isDirExist(std::string_view path, Directory directory) {
    const std::optional<files::Path> folder = folders::pathForFile(path, directory);
    return folder && files::isFolder(*folder);
}

bool isFileExist(std::string_view path) {
    const std::optional<files::Path> file = inDocuments(path);
    return file && files::isFile(*file);
}

bool createDir(std::string_view path) {
    const std::optional<files::Path> folder = inDocuments(path);
    return folder && files::makeFolder(*folder);
}

bool deleteFile(std::string_view path) { return isFileExist(path) && files::remove(*inDocuments(path)); }

bool deleteAllFile(std::string_view path) {
    const std::optional<files::Path> folder = inDocuments(path);
    const bool isWholeDirectory = path.find_first_not_of("./") == std::string_view::npos;
    return folder && !isWholeDirectory && files::remove(*folder);
}

bool moveFile(const Move& move) {
    const std::optional<files::Path> from = inDocuments(move.sourFilePath);
    const std::optional<files::Path> to = inDocuments(move.dstFilePath);
    return from && to && files::move(*from, *to);
}

bool linkFile(const Move& move) {
    const std::optional<files::Path> from = inDocuments(move.sourFilePath);
    const std::optional<files::Path> to = inDocuments(move.dstFilePath);
    return from && to && files::link(*from, *to);
}

std::string stagingDirOf(std::string_view path) { return files::stagingOf(std::string(path)); }

bool replaceDir(std::string_view path) {
    const std::optional<files::Path> folder = inDocuments(path);
    return folder && path.find_first_not_of("./") != std::string_view::npos && files::replaceFolder(*folder);
}

void settleDirs(std::string_view path) {
    const std::optional<files::Path> folder = inDocuments(path);
    if (!folder) return;
    files::settleFolders(*folder);
    for (const std::string& name : files::list(*folder)) {
        if (files::isFolder(*folder / name)) files::settleFolders(*folder / name);
    }
}

void iterateDir(const Walk& walk) {
    const std::optional<files::Path> folder = inDocuments(walk.path);
    if (!folder) return;
    for (const std::string& below : files::listFilesBelow(*folder)) {
        const files::Path path = files::Path(walk.path) / below;
        const std::string content = walk.notReadFileContent ? "" : files::read(*folder / below).value_or("");
        walk.listener(path.parent_path(), path.filename(), content);
    }
}

void unZipData(Owner owner, Unzip unzip) {
    const auto unpacking = std::make_shared<Unpacking>(std::move(unzip));
    unpacking->start(owner, unpacking);
}

void clearStaging() { deleteAllFile(stagingFolder); }

}
