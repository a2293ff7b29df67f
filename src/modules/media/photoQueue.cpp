// The transfer queue of the beauties' photos, and its band.
#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/encoding.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/bridge/libobjc.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "modules/media/imgdownMod.hpp"
#include "modules/media/pictureTransfer.hpp"
#include "net/netModule.hpp"
#include "net/netParams.hpp"
#include "net/netTestMod.hpp"
#include "net/routeRtUtils.hpp"
#include "store/beauty.hpp"
#include "store/looks.hpp"
#include "store/role.hpp"

namespace imgdownMod {
namespace {

constexpr std::int64_t uploadTimeoutMs = 60'000;
/// A task with what the queue knows about it.
struct Transfer {
    std::variant<DownloadTask, UploadTask> task;
    // Added by `awaitDownload` for views that want a photo already on order; called before the
    // task's own `afterFunc`.
    std::vector<Fn<void(bool isSuccess)>> laterViews;
    HttpProgress progress;
    // Place in the band's count, from 1; `enqueue` writes it anew for all unfinished transfers.
    int tIndex = 0;
    // Empty until the transfer has ended; the band shows a percentage as long as it is.
    std::optional<bool> result;

    const Task& file() const {
        return std::visit([](const auto& either) -> const Task& { return either.file; }, task);
    }
    bool isUpload() const { return std::holds_alternative<UploadTask>(task); }
};

class Band : public View {
public:
    explicit Band(Group parent) : View(parent) {}

    // Rebuilds the whole band, which also undoes the dimming by a tap. The removed children take
    // the old texts and bar with them, so each handle is assigned again before `show` may use it.
    void redraw(int taskCount) {
        total = taskCount;
        root.setAlpha(1).at(0, 0).removeChildren();
        pictureTransfer::addBand(root).onTap([this] { root.setAlpha(0.2); });
        label = uiMod::newText(root, {.size = 26, .color = "color15"}).anchor(0, 0.5).at(left, screenH() - 100);
        counter = uiMod::newText(root, {.size = 26, .color = "color14"}).anchor(0, 0.5);
        status = uiMod::newText(root, {.size = 26}).at(screenMW(), screenH() - 60);
        fill = pictureTransfer::addBar(root, screenH() - 28, leastShare);
    }

    void show(const Transfer& transfer) const {
        const double share = transfer.progress.fraction();
        label.setText(transfer.file().str);
        // Placed after the label has its new text, because the counter starts where the label
        // ends.
        counter.setText(text::cat("(", transfer.tIndex, "/", total, ")")).at(left + label.width(), label.y());
        fill.setXScale(std::max(share, leastShare));
        // Rounded up, so that 0.403 reads 41% and a transfer that has barely begun already reads
        // 1%.
        if (!transfer.result) return showStatus(text::cat(std::ceil(share * 100), "%"), "color15");
        *transfer.result ? showStatus("成功", "color3") : showStatus("失败", "color8");
    }

private:
    static constexpr double left = 40;
    static constexpr double leastShare = 0.0001;

    void showStatus(std::string_view words, std::string_view color) const {
        uiMod::setFontColor(status.setText(words), color);
    }

    int total = 0;
    Text label, counter, status;
    Image fill;
};

struct Queue {
    std::optional<Transfer> running;
    std::deque<Transfer> waiting;  ///< in the order of running
    Ref<Band> band;
    Lifetime life;

    // The running transfer comes first, then the waiting ones in order. The pointers lead into the
    // queue itself and hold only until `running` or `waiting` changes.
    std::vector<Transfer*> unfinished() {
        std::vector<Transfer*> transfers;
        if (running) transfers.push_back(&*running);
        for (Transfer& transfer : waiting) transfers.push_back(&transfer);
        return transfers;
    }
    void show(const Transfer& transfer) const {
        if (band) band->show(transfer);
    }
};

struct State {
    bool success = false;
    std::optional<Queue> queue;
};
ModuleState<State> state{"modules.imgdownMod", Until::restart};

std::string sealed(const std::string& postStr) { return url::escape(libobjc::aesSecurity(postStr)); }

// Uploads overtake waiting downloads but keep their own order, and the running transfer is never
// displaced. With U1, D1, D2 waiting, a new U2 gives U1, U2, D1, D2. Without a queue the transfer
// is dropped.
void enqueue(Transfer transfer) {
    if (!state->queue) return;
    Queue& queue = *state->queue;
    const auto place =
        transfer.isUpload() ? std::ranges::find_if_not(queue.waiting, &Transfer::isUpload) : queue.waiting.end();
    queue.waiting.insert(place, std::move(transfer));

    // Gathered after the insertion, which would invalidate earlier pointers. It holds at least the
    // new transfer, so `front` is valid.
    const std::vector<Transfer*> listed = queue.unfinished();
    // Numbers start again at 1 with each addition: after one of three has ended, a new task makes
    // the remaining ones 1/3 to 3/3.
    for (int position = 0; Transfer * each : listed) each->tIndex = ++position;
    if (queue.band) queue.band->redraw(static_cast<int>(listed.size()));
    queue.show(*listed.front());
}

void showProgress(const HttpProgress& progress) {
    state->queue->running->progress = progress;
    state->queue->show(*state->queue->running);
}

/// The result stays in the band for a moment before the next transfer starts.
Transfer endRunning(bool isSuccess) {
    Queue& queue = *state->queue;
    // Emptying `running` is what lets `networkImg` start another transfer. The ended one is moved
    // out, so its callbacks outlive its place in the queue.
    Transfer ended = *std::exchange(queue.running, std::nullopt);
    ended.result = isSuccess;
    queue.show(ended);
    // A task added during this pause may start at once through `networkImg`; the delayed call then
    // finds `running` set and returns. The wait belongs to the queue's `life`.
    tween::wait(queue.life, 350, networkImg);
    return ended;
}

void endDownload(bool isSuccess) {
    const Transfer ended = endRunning(isSuccess);
    // Released before the listeners run, so that one of them can order the same photo again after
    // a failure.
    gConfigure::downloadImgList().erase(ended.file().path());
    for (const auto& afterFunc : ended.laterViews) afterFunc(isSuccess);
    func::tryCall(std::get<DownloadTask>(ended.task).afterFunc, isSuccess);
}

void start(const DownloadTask& task) {
    // A path that does not resolve gets no folder. `fetch` reports it as failed, and the queue
    // moves on.
    if (folders::pathForFile(task.file.path(), Directory::documents)) mkdir(task.file.dir);
    pictureTransfer::fetch(state->queue->life, {.url = task.url + "?PostStr=" + sealed(task.file.PostStr),
                                                .path = task.file.path(),
                                                .onProgress = showProgress,
                                                .onComplete = endDownload});
}

// Gives a transport error and an unreadable reply the shape of a server's refusal, so that
// `endUpload` has one path for every failure.
Json readUploadReply(const HttpResponse& response) {
    const auto refusal = [](const char* message) { return Json{{"Stat", Stat::refused}, {"Message", message}}; };
    if (response.isError) return refusal("网络连接超时！");
    return netModule::parseReply(response.response, response.response.size()).value_or(refusal("数据异常,请稍后重试!"));
}

void endUpload(const HttpResponse& response) {
    // Until the listener is done, within the one budget of the reply.
    const netModule::ReplyBudget budget;
    const Json reply = readUploadReply(response);
    const bool isSuccess = reply["Stat"].as(Stat::refused) == Stat::success;
    // Taken by value, because the transfer that `endRunning` returns is gone at the end of this
    // statement.
    const UploadTask task = std::get<UploadTask>(endRunning(isSuccess).task);
    gConfigure::Beauty& beauty = gConfigure::beauty()[task.beautyId];
    gConfigure::BeautyPhoto& photo = task.imgType == ImgType::privatePhoto ? beauty.privatePhoto : beauty.lifePhoto;

    UploadResult result{.failCode = task.failCode};
    // With an `oldVer` of 3, success makes the photo version 4 and failure leaves it at 3.
    photo.version = isSuccess ? task.oldVer + 1 : task.oldVer;
    if (isSuccess) {
        // Must come before the address is set: without an address the stored files count as
        // version 0, as in `sourceOf`, and afterwards that could no longer be told.
        delPic({photo.url.empty() ? 0 : task.oldVer, task.preName});
        if (photo.url.empty()) photo.url = gConfigure::BeautyPhoto::addressToFollow;
    } else {
        result.code = task.failCode;
        result.message = reply["Message"].string();
        // Names the version that was to be uploaded, so the listener can find its files.
        result.failedVersion = {task.oldVer + 1, task.preName};
    }
    gConfigure::downloadImgList().erase(task.preName);
    func::tryCall(task.uploadFail, result);
}

// Works in two steps, first asking for the server's address and then posting the file. `running`
// stays set throughout, so nothing else starts in between. `post` holds its own copy of the file's
// data, and both steps are tied to the queue's `life`.
void start(const UploadTask& task) {
    const Owner queue = state->queue->life;
    const auto post = [queue, file = task.file](const std::string& address) {
        http::upload(queue, {.url = address,
                             .file = file.path(),
                             .contentType = "image/jpeg",
                             // The photo server keeps a photo only for the session of the player whom it names.
                             .headers = {{"PostStr", sealed(file.PostStr)}, {"Session", rt->Session.value_or("")}},
                             .timeoutMs = uploadTimeoutMs,
                             .largestResponse = netModule::largestBody,
                             .onProgress = showProgress,
                             .onComplete = endUpload});
    };
    netTestMod::getRequestUrl({.urlKey = "picUrl", .funcCallBack = guard(queue, post)});
}

}

// The outcome is kept for `mkdir`, which makes no folders without a documents directory.
void init() { state->success = files::makeFolder(folders::root(Directory::documents)); }

void createView() {
    cleanUp();
    state->queue.emplace().band = makeView<Band>(mainGroup());
}

// Releases the paths of unfinished downloads so that they can be ordered again. The listeners of
// dropped transfers go with the queue and are not called.
void cleanUp() {
    if (!state->queue) return;
    for (const Transfer* transfer : state->queue->unfinished()) {
        gConfigure::downloadImgList().erase(transfer->file().path());
    }
    state->queue->band.remove();
    state->queue.reset();
}

void addTask(DownloadTask task) {
    // Marked only when there is a queue to take the task; otherwise nothing would ever remove the
    // mark, and the photo could not be ordered again.
    if (state->queue) gConfigure::downloadImgList().insert(task.file.path());
    enqueue({.task = std::move(task)});
}

void addTask(UploadTask task) { enqueue({.task = std::move(task)}); }

// False means that no unfinished download has this path and that `afterFunc` will not be called,
// so the caller must not wait.
bool awaitDownload(const std::string& path, Fn<void(bool)> afterFunc) {
    if (!state->queue) return false;
    for (Transfer* transfer : state->queue->unfinished()) {
        if (transfer->isUpload() || transfer->file().path() != path) continue;
        transfer->laterViews.push_back(std::move(afterFunc));
        return true;
    }
    return false;
}

void networkImg() {
    if (!state->queue || state->queue->running) return;
    Queue& queue = *state->queue;
    // Clears the band's contents but keeps its root, which `redraw` fills again on the next task.
    if (queue.waiting.empty()) return queue.band.root().removeChildren();
    queue.running = std::move(queue.waiting.front());
    queue.waiting.pop_front();
    queue.show(*queue.running);
    std::visit([](const auto& task) { start(task); }, queue.running->task);
}

std::string folderOf(std::optional<Count> userId) {
    return text::cat(userId.value_or(gConfigure::rank().userId), "_", routeRtUtils::getCurServersId());
}

void mkdir(const std::string& folder) {
    // `downloadImgList` also remembers the folders: `second` is true only on the first insertion,
    // so each folder is made once.
    if (state->success && gConfigure::downloadImgList().insert(folder).second) fileHandle::createDir(folder);
}

// Deletes both sizes. Nothing is put between version and name, so `preName` has to begin with the
// underscore to match a file named as in `sourceOf`.
void delPic(const StoredPhoto& photo) {
    for (const SmallType size : {SmallType::small, SmallType::large}) {
        fileHandle::deleteFile(text::cat(folderOf(photo.userId), "/", photo.delVer, photo.preName, size, ".jpg"));
    }
}

}
