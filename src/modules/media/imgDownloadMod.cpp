#include "modules/media/imgDownloadMod.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "modules/media/pictureTransfer.hpp"

namespace imgDownloadMod {
namespace {

constexpr double successToastY = 1080;
/// The longest that the batch's mask may hold the player. A network that keeps above the transport's floor may still
/// take many minutes over the whole batch: at this point it ends as after a failed download, and the next batch that
/// lists them asks again for the pictures that it did not bring.
constexpr Millis batchDeadline = 90'000;

class ProgressView : public View {
public:
    explicit ProgressView(Group parent) : View(parent) {
        uiMod::createMaskLayer(root, {.alpha = 0.8});
        pictureTransfer::addBand(root);
        imgMod::newImage(root, "assets/unpack/box_new/download_msg_box.png", screenMW(), screenH()).anchor(0.5, 1);
        bar = gameUiMod::createProgressBar(root, {.width = 700,
                                                  .height = 39,
                                                  .bgPath = "assets/unpack/other/progress/bg_minister_uplv.png",
                                                  .fillPath = "assets/unpack/other/progress/minister_uplv.png",
                                                  .barSize = {615, 20}})
                  .at(screenMW(), screenH() - 45);
        label = uiMod::newText(root, {.size = 26, .color = "newColor1"}).at(screenMW(), screenH() - 92);
        root.setVisible(false);
    }

    void show(std::size_t progress, std::size_t maxProgress) const {
        const double share = static_cast<double>(progress) / static_cast<double>(maxProgress);
        root.setVisible(true);
        label.setText(text::cat("下载进度：", std::ceil(share * 100), "%"));
        bar->setBarScale(share);
    }

    /// Calls once the batch has stood that long, unless the view has gone first.
    void giveUpAfter(Millis delay, Fn<void()> onOverdue) const { timer::after(root, delay, std::move(onOverdue)); }

    /// The bar goes on through the file under way, as its bytes come; the text counts whole files.
    void move(double filesDone, std::size_t maxProgress) const {
        bar->setBarScale(std::min(filesDone / static_cast<double>(maxProgress), 1.0));
    }

private:
    Widget<gameUiMod::ProgressBar> bar;
    Text label;
};

struct Waiter {
    Ref<ImageView> view;  ///< none for the batch
    Fn<void(bool isSuccess)> onComplete;
};

struct Download {
    std::vector<Waiter> waiters;
    Lifetime request;
};

struct Batch {
    std::vector<ImageData> files;
    std::size_t progress = 0;  ///< downloads finished or running
    bool isRunning = false;
    bool hasFailure = false;
    bool isTooSlow = false;  ///< a download ran out of time: the rest would wait as long
    std::vector<Fn<void()>> onAllComplete;
    Ref<ProgressView> view;
    Group question;

    bool isFetching(const std::string& path) const {
        return isRunning && progress > 0 && files[progress - 1].pathUrl == path;
    }
};

struct State {
    std::map<std::string, Download> waiting;
    Batch batch;
};
ModuleState<State> state{"modules.imgDownloadMod", Until::restart};

void endDownload(const std::string& path, bool isSuccess) {
    // The entry goes first, so that a waiter who asks for the file again gets a download of its own.
    const std::vector<Waiter> waiters = std::move(state->waiting[path].waiters);
    state->waiting.erase(path);
    for (const Waiter& waiter : waiters) {
        if (isSuccess && waiter.view) waiter.view->showFile(path);
        func::tryCall(waiter.onComplete, isSuccess);
    }
}

void download(const ImageData& file, Waiter waiter) {
    const auto [entry, isNew] = state->waiting.try_emplace(file.pathUrl);
    entry->second.waiters.push_back(std::move(waiter));
    if (!isNew) return;
    const std::string& path = file.pathUrl;
    pictureTransfer::fetch(entry->second.request,
                           {.url = file.downloadUrl,
                            .path = path,
                            .onProgress =
                                [path](const HttpProgress& progress) {
                                    const Batch& batch = state->batch;
                                    if (batch.view && batch.isFetching(path))
                                        batch.view->move(batch.progress - 1 + progress.fraction(), batch.files.size());
                                },
                            .onComplete = [path](bool isSuccess) { endDownload(path, isSuccess); },
                            .onTimedOut =
                                [path] {
                                    if (state->batch.isFetching(path)) state->batch.isTooSlow = true;
                                }});
}

bool isStillWanted(const std::string& path) {
    const Download* entry = lookUp(state->waiting, path);
    const auto hasView = [](const Waiter& waiter) { return bool(waiter.view); };
    return state->batch.isFetching(path) || (entry && std::ranges::any_of(entry->waiters, hasView));
}

Batch closeBatch() {
    state->batch.view.remove();
    state->batch.question.remove();
    return std::exchange(state->batch, {});
}

void finishBatch() {
    const Batch batch = closeBatch();
    if (!batch.hasFailure) func::prompt("资源下载成功", {.ydeta = successToastY});
    for (const Fn<void()>& onAllComplete : batch.onAllComplete) func::tryCall(onAllComplete);
}

void downloadNextOfBatch() {
    Batch& batch = state->batch;
    if (batch.progress >= batch.files.size()) return finishBatch();
    if (batch.view) batch.view->show(batch.progress, batch.files.size());

    const auto goOn = [](bool isSuccess) {
        if (!state->batch.isRunning) return;  // an earlier waiter of the same file has ended it
        if (!isSuccess) {
            state->batch.hasFailure = true;
            func::prompt("部分资源下载失败");
        }
        // A network too slow for one file is too slow for the others: the batch ends as it does after its last file,
        // and those not fetched are asked for again by the next batch that lists them.
        if (state->batch.isTooSlow) return finishBatch();
        downloadNextOfBatch();
    };
    download(batch.files[batch.progress++], {.onComplete = goOn});
}

/// The batch's own wait for the file under way ends; the file still comes for the pictures on screen that wait for it.
void giveUpBatch() {
    Batch& batch = state->batch;
    if (!batch.isRunning) return;
    if (batch.progress > 0) {
        const std::string& path = batch.files[batch.progress - 1].pathUrl;
        if (Download* entry = lookUp(state->waiting, path)) {
            std::erase_if(entry->waiters, [](const Waiter& waiter) { return !waiter.view; });
            if (entry->waiters.empty()) state->waiting.erase(path);
        }
    }
    batch.hasFailure = true;
    func::prompt("部分资源下载失败");
    finishBatch();
}

void joinBatch(const Fn<void()>& onAllComplete) {
    state->batch.onAllComplete.push_back(onAllComplete);
    if (std::exchange(state->batch.isRunning, true)) return;
    func::prompt("正在下载资源！请稍等...");
    if (state->batch.view) state->batch.view->giveUpAfter(batchDeadline, giveUpBatch);
    downloadNextOfBatch();
}

void askAboutMobileData(const Fn<void()>& onAllComplete) {
    state->batch.question.remove();
    state->batch.question =
        popupMod::createPromptBox({.style = 4,
                                   .label = {"下载提示"},
                                   .container = {.text = "当前没有连接wifi，是否继续下载？", .color = "newColor4"},
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = [onAllComplete] { joinBatch(onAllComplete); }});
}

}

ImageView::ImageView(Group parent, ImageOptions given) : View(parent), options(std::move(given)) {
    update(options.pathUrl, options.downloadUrl);
}

void ImageView::update(const std::string& path, const std::string& address) {
    wantedPath = path;
    img.remove();
    imgCircle.remove();
    options.imgLoadingBg.setVisible(true);
    if (isImageExist(path)) return showFile(path);

    imgCircle = imgMod::newImage(root, pictureTransfer::spinnerPath);
    // It turns inside the place of the picture, however small that is.
    const Size place{options.width > 0 ? options.width : imgCircle.width(),
                     options.height > 0 ? options.height : imgCircle.height()};
    const double fit = std::min(place.width / imgCircle.width(), place.height / imgCircle.height());
    if (fit < 1) imgCircle.setScale(fit);
    // The spinner turns until the picture comes, and for ever when no address names it; the rest check knows.
    animations::repeatRatate({.target = imgCircle, .delRotate = 1});
    if (!address.empty()) download({path, address}, {this, options.onComplete});
}

void ImageView::showFile(const std::string& path) {
    if (path != wantedPath) return;
    options.imgLoadingBg.setVisible(false);
    imgCircle.remove();
    img.remove();
    img = imgMod::newImage(root, path, display::Source::documents);
    if (options.width > 0) img.setWidth(options.width);
    if (options.height > 0) img.setHeight(options.height);
}

void ImageView::remove() const {
    root.remove();
    if (!isStillWanted(options.pathUrl)) destroy(options.pathUrl);
}

Widget<ImageView> create(Group parent, ImageOptions options) { return makeView<ImageView>(parent, std::move(options)); }

bool isImageExist(const std::string& path) { return fileHandle::isFileExist(path); }

void preloadImageList(Preload preload) {
    Batch& batch = state->batch;
    for (const ImageData& file : preload.imgDataList) {
        const bool isListed = std::ranges::count(batch.files, file.pathUrl, &ImageData::pathUrl) > 0;
        if (!isListed && !isImageExist(file.pathUrl)) batch.files.push_back(file);
    }
    if (batch.files.empty()) return func::tryCall(preload.onAllComplete);
    if (!batch.view) batch.view = makeView<ProgressView>(mainGroup());

    const ConnectionStatus connection = http::connectionStatus();
    if (connection.isConnected && connection.isMobile && !batch.isRunning) {
        askAboutMobileData(preload.onAllComplete);
    } else {
        joinBatch(preload.onAllComplete);
    }
}

void destroy(const std::string& path) {
    Batch& batch = state->batch;
    const bool wasFetching = batch.isFetching(path);
    const auto listed = std::ranges::find(batch.files, path, &ImageData::pathUrl);
    state->waiting.erase(path);
    if (listed == batch.files.end()) return;

    if (std::cmp_less(listed - batch.files.begin(), batch.progress)) --batch.progress;
    batch.files.erase(listed);
    if (wasFetching) downloadNextOfBatch();
}

void destroy() {
    state->waiting.clear();
    closeBatch();
}

}
