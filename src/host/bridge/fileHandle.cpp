#include "host/bridge/fileHandle.hpp"

#include <algorithm>

#include "engine/core/logging.hpp"
#include "engine/core/zipArchive.hpp"

namespace fileHandle {
namespace {

constexpr std::string_view stagingFolder = "unzipStaging";

std::optional<files::Path> inDocuments(std::string_view path) {
    return folders::pathForFile(path, Directory::documents);
}

bool writeEntry(const zipArchive::Entry& entry) {
    const std::optional<files::Path> path = files::inside(*inDocuments(stagingFolder), entry.path);
    if (!path || entry.isLink) return false;
    return entry.isFolder() ? files::makeFolder(*path) : files::write(*path, entry.content);
}

std::optional<Unpacked> unpackIntoStaging(std::string_view fileName) {
    const auto entries = zipArchive::unpack(readFile(fileName).value_or(""));
    if (!entries || !deleteAllFile(stagingFolder) || !std::ranges::all_of(*entries, writeEntry)) return std::nullopt;

    Unpacked unpacked{.folder = std::string(stagingFolder)};
    for (const zipArchive::Entry& entry : *entries) unpacked.response.push_back(entry.path);
    return unpacked;
}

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

void iterateDir(const Walk& walk) {
    const std::optional<files::Path> folder = inDocuments(walk.path);
    if (!folder) return;
    for (const std::string& below : files::listFilesBelow(*folder)) {
        const files::Path path = files::Path(walk.path) / below;
        const std::string content = walk.notReadFileContent ? "" : files::read(*folder / below).value_or("");
        walk.listener(path.parent_path(), path.filename(), content);
    }
}

void unZipData(const Unzip& unzip) {
    if (const std::optional<Unpacked> unpacked = unpackIntoStaging(unzip.fileName)) {
        if (unzip.funcCallBack) unzip.funcCallBack(*unpacked);
        return;
    }
    deleteAllFile(stagingFolder);
    if (unzip.errorListener) unzip.errorListener();
}

}
