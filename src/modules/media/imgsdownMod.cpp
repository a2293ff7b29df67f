/*
 * Downloads an activity's pictures one at a time and shows in a band at the screen's foot how many
 * have succeeded. `init` sets up the queue; `loadImg` then adds a task for a picture whose file is
 * missing and calls `networkImg`, which starts a task only while none is running. Each finished
 * download passes through `endDownload` back into `networkImg`, so the list works itself off. The
 * store's `downloadImgList` holds the paths on order, which keeps a picture from being queued
 * twice.
 */
#include "modules/media/imgsdownMod.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/maskLayer.hpp"
#include "modules/media/pictureTransfer.hpp"
#include "store/looks.hpp"

namespace imgsdownMod {
namespace {

constexpr double barAboveBottom = 40;
constexpr double captionAboveBottom = 85;
constexpr double dimmedAlpha = 0.25;

/// Empty until the first task.
class Band : public View {
public:
    explicit Band(Group parent) : View(parent) {}

    /// The new bar is empty until the next download ends.
    void addFreshBar() {
        // Drawn on the first task, so a queue that gets no task shows nothing. `addTask` comes
        // here before a download can start, so `fill` and `percentText` exist by the time `show`
        // uses them.
        if (!bars) draw();
        bars.removeChildren();
        fill = pictureTransfer::addBar(bars, screenH() - barAboveBottom, 0.001);
    }

    void show(double share) const {
        // The bar keeps a sliver at 0 while the text says 0%. With 3 of 4 pictures fetched the
        // share is 0.75, the scale 0.75 and the text 75%.
        fill.setXScale(std::clamp(share, 0.0001, 1.0));
        percentText.setText(text::cat(std::round(share * 100), "%"));
    }

private:
    void draw() {
        // Centred 40 above the bottom and 70 high, the strip takes touches from 75 to 5 above the
        // bottom edge.
        const Shape strip = ui::newMaskLayer(
            root, {.center = Point{screenMW(), screenH() - barAboveBottom}, .size = Size{screenW(), 70}});
        uiMod::touchDelegate(strip,
                             {.onRelease = [this](const Touch&) { root.setAlpha(dimmedAlpha); }, .isNotMusic = true});
        pictureTransfer::addBand(root);
        const double y = screenH() - captionAboveBottom;
        const Text caption = uiMod::newText(root, {"活动下载进度：", 26, "color15"}).anchor(0, 0.5).at(40, y);
        percentText = uiMod::newText(root, {"0%", 26, "color15"}).anchor(0, 0.5);
        percentText.at(caption.x() + caption.width() + 20, y);
        bars = display::newGroup(root);
    }

    Group bars;
    Image fill;
    Text percentText;
};

struct Queue {
    std::vector<Task> downloadImg;
    std::size_t downloadIndex = 0;  ///< downloads started
    /// Both count over the whole list, batches without a notice included, so that a list that succeeds ends at 100%.
    std::size_t nTotal = 0;
    std::size_t nSuccess = 0;
    bool isBusy = false;
    Ref<Band> band;
    // Owns the running download; it ends with the queue, and `endDownload` relies on that when it
    // uses the queue unchecked.
    Lifetime life;
};

struct State {
    std::optional<Queue> queue;
    bool isDowning = false;
    bool isActShow = false;
};
ModuleState<State> state{"modules.imgsdownMod", Until::restart};

std::string folderOf(const Picture& picture) { return picture.docName + picture.bigType; }

std::string pathOf(const Picture& picture) {
    return text::cat(folderOf(picture), "/", picture.ver, "_", picture.name, ".png");
}

// A failed picture is not tried again: it stays in `nTotal` but not in `nSuccess`, so the bar
// cannot reach 100%. `networkImg` comes last because it may destroy the queue.
void endDownload(const std::string& path, bool isSuccess) {
    Queue& queue = *state->queue;
    queue.isBusy = false;
    if (isSuccess) ++queue.nSuccess;
    if (queue.band) queue.band->show(static_cast<double>(queue.nSuccess) / static_cast<double>(queue.nTotal));
    gConfigure::downloadImgList().erase(path);
    networkImg(isSuccess);
}

void startNextDownload(Queue& queue) {
    const Task& task = queue.downloadImg[queue.downloadIndex++];
    queue.isBusy = true;
    pictureTransfer::fetch(queue.life,
                           {.url = task.url, .path = task.pathStr, .onComplete = [path = task.pathStr](bool isSuccess) {
                                endDownload(path, isSuccess);
                            }});
}

}

void init() {
    if (state->isDowning && state->queue) {
        // A batch that has been started keeps its queue and progress; only its band is put back in
        // place.
        state->queue->band.root().at(0, 0);
        return;
    }
    cleanUp();
    state->queue.emplace().band = makeView<Band>(mainGroup());
}

void cleanUp() {
    state->isDowning = false;
    if (!state->queue) return;
    // Paths still on order are released, or a later `loadImg` would take them for running
    // downloads and never fetch them.
    for (const Task& task : state->queue->downloadImg) gConfigure::downloadImgList().erase(task.pathStr);
    state->queue->band.remove();
    state->queue.reset();
}

Loaded loadImg(const Picture& picture) {
    const Loaded loaded{pathOf(picture), picture.name};
    // Set before the early returns, so a picture that is already on order or on the device still
    // decides about the notice.
    state->isActShow = picture.isShow;
    if (gConfigure::downloadImgList().contains(loaded.path)) return loaded;
    state->isDowning = true;
    if (!state->queue || fileHandle::isFileExist(loaded.path)) return loaded;

    gConfigure::downloadImgList().insert(loaded.path);
    addTask({picture.url, loaded.path});
    networkImg();
    return loaded;
}

bool checkDown(const Picture& picture) {
    // Tested before the folder is made, so a path that does not resolve inside the documents
    // directory creates nothing.
    if (!folders::pathForFile(pathOf(picture), Directory::documents)) return false;
    fileHandle::createDir(folderOf(picture));
    return fileHandle::isFileExist(pathOf(picture));
}

void addTask(Task task) {
    if (!state->queue) return;
    Queue& queue = *state->queue;
    queue.downloadImg.push_back(std::move(task));
    queue.nTotal = std::max(queue.nTotal, queue.downloadImg.size());
    if (queue.band) queue.band->addFreshBar();
}

void networkImg(std::optional<bool> result) {
    if (!state->queue || state->queue->isBusy) return;
    Queue& queue = *state->queue;
    if (queue.downloadIndex < queue.downloadImg.size()) return startNextDownload(queue);
    // A call without a result, as from `loadImg`, never ends the batch.
    if (!result.has_value() || !state->isActShow) return;
    showMessage(queue.nSuccess == queue.nTotal ? "活动下载成功" : "活动下载失败");
    // `queue` refers to what this destroys, so the counts are compared before it.
    cleanUp();
}

// The notice hangs in the main group and not in the band, so it outlasts the `cleanUp` that
// follows it in `networkImg`. It removes itself after sinking.
void showMessage(const std::string& message) {
    constexpr double rise = 200;
    const Group notice = display::newGroup(mainGroup()).at(screenMW(), screenH());
    imgMod::newImageRect(notice, "assets/unpack/box_draw/prompt_box.png", 420, 80);
    display::newText(
        notice, {.text = message, .size = 26, .color = palette::color("color15"), .font = display::systemFontBold});
    tween::chain(notice, {{.time = 600, .dy = -rise}, {.time = 500, .delay = 1000, .dy = rise}},
                 [notice] { notice.remove(); });
}

}
