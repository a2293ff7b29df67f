// The photos that players upload for their beauties: their views, and the queue that runs one transfer at a time.
#pragma once

#include "engine/display/object.hpp"

namespace imgdownMod {

/// Checks that the documents directory can take folders.
void init();
/// Starts an empty queue. Without one, nothing is transferred.
void createView();
/// Cancels every transfer and ends the queue.
void cleanUp();

// ---- Showing a photo

/// How a photo is shown. The card shows the life photo.
enum class ImgType { card, life, privatePhoto };
enum class SmallType { small = 1, large = 2 };

struct Photo {
    int beautyId = 0;
    ImgType imgType = ImgType::card;
    SmallType smallType = SmallType::large;
    double width = 258;
    double height = 312;
    /// For another player's photo. What is left out comes from the player's own record.
    std::optional<Count> userId{};
    std::optional<int> ver{};
    std::optional<std::string> url{};
};

/// The photo in its frame; while it is missing, the beauty's card, which gives way to it when it arrives.
Group loadImg(Group parent, const Photo& photo);
/// `loadImg` without a view: only queues the download.
void download(const Photo& photo);
/// Whether the photo's file is still missing, be it one that can be fetched or not.
bool checkDownload(const Photo& photo);

// ---- The queue

struct Task {
    std::string dir;
    std::string fileName;
    std::string PostStr;  ///< names the photo to the server; it travels enciphered
    std::string str;      ///< the label in the band

    std::string path() const { return dir + "/" + fileName; }
};

struct DownloadTask {
    Task file;
    std::string url;
    Fn<void(bool isSuccess)> afterFunc;
};

/// Names the stored files of one version of a photo: "<delVer><preName><size digit>.jpg".
struct StoredPhoto {
    int delVer = 0;
    std::string preName;
    std::optional<Count> userId{};
};

struct UploadResult {
    static constexpr int success = 1;

    int code = success;  ///< or the task's `failCode`
    std::string message{};
    std::optional<StoredPhoto> failedVersion{};  ///< for `delPic`
    int failCode = 0;
};

struct UploadTask {
    Task file;
    /// Whose version and address the outcome is written to.
    int beautyId = 0;
    ImgType imgType = ImgType::life;
    int oldVer = 0;
    std::string preName;
    int failCode = 0;
    Fn<void(const UploadResult&)> uploadFail;  ///< hears of a success too
};

void addTask(DownloadTask task);
void addTask(UploadTask task);
/// Lets one more view hear the end of a file's download. False when that file is not queued.
bool awaitDownload(const std::string& path, Fn<void(bool isSuccess)> afterFunc);
/// Starts the next transfer when none runs: uploads first.
void networkImg();

/// The folder of a player's photos; by default the player's own.
std::string folderOf(std::optional<Count> userId = {});
/// Makes a folder, once for each login.
void mkdir(const std::string& folder);
/// Deletes both sizes.
void delPic(const StoredPhoto& photo);

}
