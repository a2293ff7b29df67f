// The file utility. Paths are relative to the documents directory, and one that would lead out of it names nothing.
#pragma once

#include "engine/core/json.hpp"
#include "engine/core/owner.hpp"
#include "engine/core/zipArchive.hpp"
#include "engine/platform/folders.hpp"

namespace fileHandle {

std::optional<std::string> readFile(std::string_view path, Directory directory = Directory::documents);

struct JsonFile {
    std::string fileName;
    Json fileContent;
    bool isIgnore = false;  ///< a failure is not even logged
};
bool writeFile(const JsonFile& file);

bool isDirExist(std::string_view path, Directory directory = Directory::documents);
bool isFileExist(std::string_view path);

bool createDir(std::string_view path);
bool deleteFile(std::string_view path);
/// Deletes a folder with everything in it, but never the documents directory itself.
bool deleteAllFile(std::string_view path);

struct Move {
    std::string sourFilePath;
    std::string dstFilePath;
};
bool moveFile(const Move& move);
/// The file also at `dstFilePath`, for a set of files that are replaced whole and never written in place.
bool linkFile(const Move& move);

/// A folder replaced whole: its new content is gathered in `stagingDirOf(path)`, which `replaceDir` puts in its place
/// at once, the old content standing until then. A kill leaves the old content or the new one, and `settleDirs` at the
/// next start, of the folder that holds it or of the one above, ends what the kill cut short.
std::string stagingDirOf(std::string_view path);
bool replaceDir(std::string_view path);
void settleDirs(std::string_view path);

struct Walk {
    std::string path;
    /// `folder`/`fileName` is the file's path.
    Fn<void(const std::string& folder, const std::string& fileName, const std::string& content)> listener;
    bool notReadFileContent = false;
};
/// Visits every file below the folder, in the order of their paths.
void iterateDir(const Walk& walk);

struct Unpacked {
    std::string folder;                 ///< the staging folder; move its files away and delete it
    std::vector<std::string> response;  ///< the entries' paths in that folder; a folder's ends in "/"
};

/// The most that an archive may hold, as its directory declares it; each entry is cut where its own size ends. Far
/// above an update (tables and pictures for a few screens: some hundred files, a few megabytes), far below what would
/// fill the device or keep the player waiting.
inline constexpr zipArchive::Bounds archiveBounds{.entries = 5000, .bytes = std::size_t{64} << 20};

struct Unzip {
    std::string fileName;
    Fn<void(const Unpacked&)> funcCallBack;
    Fn<void()> errorListener;
    Fn<void(double fraction)> onProgress;  ///< of the work done
};
/// Unpacks into an empty staging folder, so that no entry can replace a file of the player's. An archive that is
/// broken, or has an entry that is absolute, climbs or is a link, fails as a whole; one that exceeds `archiveBounds`
/// fails before anything is inflated, and one whose entry inflates beyond its declared size fails there. One entry is
/// inflated and written at a time, over as many frames as it takes; it calls back in a later frame, unless its owner
/// has ended. Whatever ends it but success clears the staging folder, and a later unpacking ends an earlier one.
void unZipData(Owner owner, Unzip unzip);
/// Clears what an unpacking that was cut short left, as a kill may.
void clearStaging();

}
