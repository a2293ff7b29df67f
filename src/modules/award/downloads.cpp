/*
 * Fetches pictures one at a time and puts each into the groups that asked for it. A request joins
 * the entry already waiting for its path, fails at once without an address, or is appended to the
 * shared queue. The end of a transfer moves the index on, serves the entry's groups and starts the
 * next one, so the queue keeps itself going until the index reaches its end.
 */
#include "modules/award/downloads.hpp"

#include <deque>

#include "engine/core/moduleState.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "lib/common/display.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/pictureTransfer.hpp"

namespace goodsAwardMod {
namespace {

constexpr int mostDots = 3;

struct Entry {
    PictureDownload first;
    std::vector<PictureDownload> attached{};  ///< Those who asked for the same file later.
    bool isStarted = false;
    HttpProgress progress{};
};

struct Queue {
    // Finished entries stay in place. The status map and the transfer callbacks hold addresses of
    // entries, which appending to a deque leaves valid; a vector would move them.
    std::deque<Entry> dList;
    std::size_t dIndex = 0;                 ///< How many have finished.
    std::map<std::string, Entry*> dStatus;  ///< By path, while queued or running.
};
ModuleState<Queue> queue{"modules.goodsAwardMod", Until::restart};

std::string loadingWords(int dots) { return "图片下载中" + std::string(dots, '.'); }

void showFailure(Group imgObj) {
    imgObj.child("img").remove();
    uiMod::setFontColor(imgObj.child("loadTxt").as<Text>().setText("图片下载失败"), "color8");
}

void showPicture(const PictureDownload& download) {
    common::cleanGroups(download.imgObj, 0);
    const Image picture = imgMod::newImage(download.imgObj, download.pathStr, display::Source::documents);
    if (download.width && download.height) picture.setSize(*download.width, *download.height);
}

void finish(const PictureDownload& download, bool isSaved) {
    if (!download.imgObj) return;
    // A timer left running would soon write the loading words over the failure text.
    if (const auto loading = viewOf<LoadingText>(download.imgObj)) common::cancelTimer(loading->tmr);
    isSaved ? showPicture(download) : showFailure(download.imgObj);
}

void endDownload(Entry& entry, bool isSaved) {
    ++queue->dIndex;
    // Once the path is erased, a new request for it gets an entry of its own instead of joining
    // one that is being served.
    queue->dStatus.erase(entry.first.pathStr);
    for (const PictureDownload& waiting : entry.attached) finish(waiting, isSaved);
    finish(entry.first, isSaved);
    inDownload();
}

}

LoadingText::LoadingText(Group parent) : View(parent) {
    root.setAnchorChildren();
    display::newRect(root, 280, 40).setFillColor(Color::black(0.7));
    // Anchored by its left edge, so the words stay still while the number of dots changes.
    loadTxt = uiMod::newText(root, {loadingWords(mostDots), 25, "color2"}).anchor(0, 0.5).setX(-100).setName("loadTxt");
    // Fired counts 1, 2, 3 and 4 give 1, 2, 3 and 1 dots.
    tmr =
        timer::every(root, 1000.0 / mostDots, [this] { setText(loadingWords((tmr.firedCount() - 1) % mostDots + 1)); });
}

Object newLoadingBox(Group parent, Size size) {
    return imgMod::newImage(parent, "assets/unpack/box/treasure_box5.png").setSize(size);
}

void resetDownloadQueue() { queue.unload(); }

void tryDownloadImg(const PictureDownload& download) {
    if (Entry* running = valueOr(queue->dStatus, download.pathStr)) {
        running->attached.push_back(download);
    } else if (download.url.empty()) {
        finish(download, false);
    } else {
        queue->dStatus[download.pathStr] = &queue->dList.emplace_back(Entry{download});
        inDownload();
    }
}

void inDownload() {
    if (queue->dIndex == queue->dList.size()) return;
    Entry& entry = queue->dList[queue->dIndex];
    // The flag is set as it is read, so a call made while this entry is under way starts no second
    // transfer.
    if (std::exchange(entry.isStarted, true)) return;
    pictureTransfer::fetch(queue, {.url = entry.first.url,
                                   .path = entry.first.pathStr,
                                   .onProgress = [&entry](const HttpProgress& progress) { entry.progress = progress; },
                                   .onComplete = [&entry](bool isSaved) { endDownload(entry, isSaved); }});
}

}
