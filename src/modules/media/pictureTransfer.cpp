/*
 * Fetches one picture into the documents directory for the download queues, and draws the band and
 * bar in which they show progress. `fetch` hands the request to `http::download` together with a
 * judge that decides from the reply whether the file is worth keeping. The judge leaves the
 * decoded pixels in a holder shared with the completion step, which passes them to the display
 * before it tells the caller. Queueing is left to the callers.
 */
#include "modules/media/pictureTransfer.hpp"

#include <algorithm>

#include "engine/core/timer.hpp"
#include "engine/core/work.hpp"
#include "engine/display/bitmap.hpp"
#include "engine/platform/folders.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"

namespace pictureTransfer {
namespace {

/// Anything shorter is taken for an error page, whatever its status says.
constexpr std::size_t smallestPicture = 1024;
/// The skeletal figures of an activity come with their pictures, and these two of their files are texts.
constexpr std::string_view skeletonTexts[] = {".atlas", ".json"};

// The fill is 4 smaller in both directions, which leaves a rim of 2 all round.
constexpr Size troughSize{680, 12};
constexpr Size fillSize{676, 8};

bool isSkeletonText(std::string_view path) {
    return std::ranges::any_of(skeletonTexts, [path](std::string_view ending) { return path.ends_with(ending); });
}

/// What a host sends is saved only when it is what the file is named for: a picture, unless it is a skeleton's text. A
/// picture is decoded off the loop, and its pixels are handed to the picture that the file becomes.
Fn<void(std::shared_ptr<const HttpResponse>, Fn<void(bool)>)> judge(Owner owner, const std::string& path,
                                                                    std::shared_ptr<std::optional<Bitmap>> decoded) {
    return [owner, isText = isSkeletonText(path), decoded](std::shared_ptr<const HttpResponse> response,
                                                           Fn<void(bool)> verdict) {
        // Needs a status from 200 to 299 and at least 1024 bytes; a body of 1023 bytes is refused
        // even with status 200.
        const bool isWhole = !response->isError && response->status >= 200 && response->status <= 299 &&
                             response->response.size() >= smallestPicture;
        // Texts are judged by status and length alone, and a failed reply is refused without
        // decoding.
        if (!isWhole || isText) return verdict(isWhole);
        // The work holds the shared response, so the body stays alive while it is being decoded.
        work::offLoop<std::optional<Bitmap>>(
            owner, [response] { return Bitmap::decode(response->response, largestPicturePixels); },
            [decoded, verdict](std::optional<Bitmap> bitmap) {
                const bool isPicture = bitmap.has_value();
                *decoded = std::move(bitmap);
                // Given after `decoded` is filled, because the completion step reads it once the
                // verdict is in.
                verdict(isPicture);
            });
    };
}

}

void fetch(Owner owner, Fetch picture) {
    const std::optional<files::Path> file = folders::pathForFile(picture.path, Directory::documents);
    if (!file || !file->has_filename()) {
        // Reported on a later turn and not from within the call: the photo queue is still visiting
        // its running task here, and its completion handler empties that task.
        timer::after(owner, 0, [onComplete = picture.onComplete] { onComplete(false); });
        return;
    }
    files::makeFolder(file->parent_path());
    // Stays empty for skeleton texts and refused replies, in which case no pixels are handed on.
    const auto decoded = std::make_shared<std::optional<Bitmap>>();
    const auto report = [onComplete = picture.onComplete, onTimedOut = picture.onTimedOut, path = picture.path,
                         decoded](const HttpResponse& response) {
        // A timeout is told in addition to `onComplete`, and before it.
        if (response.isTimedOut && onTimedOut) onTimedOut();
        // Comes before `onComplete`, whose listeners may put the picture on the screen straight
        // away.
        if (!response.isError && *decoded) display::keepDecoded(path, std::move(**decoded));
        onComplete(!response.isError);
    };
    http::download(owner, {.url = picture.url,
                           .file = picture.path,
                           .largestResponse = largestPicture,
                           .onProgress = picture.onProgress,
                           .judges = judge(owner, picture.path, decoded),
                           .onComplete = report});
}

// Returns the ground, so that a caller can attach a tap to it. It is added first and lies beneath
// the lines and ornaments.
Shape addBand(Group parent) {
    const double top = screenH() - bandHeight;
    const Shape ground =
        display::newRect(parent, Rect::fromEdges(0, top, screenW(), screenH())).setFillColor(Color::bytes(9, 50, 53));
    imgMod::newImage(parent, "assets/unpack/other/gold_line.png", screenMW(), top);
    for (const double y : {top + 2, screenH() - 2}) {
        uiMod::createFadeLine(parent, {.normal = 1, .width = screenW() - 40, .height = 1}).at(screenMW(), y);
    }
    const auto addOrnament = [&](double x) {
        return imgMod::newImage(parent, "assets/unpack/other/arrow5.png", x, top).anchor(1, 0);
    };
    // Both ornaments are anchored at their right edge; mirroring turns the left one inwards from x
    // = 0.
    addOrnament(0).setXScale(-1);
    addOrnament(screenW());
    return ground;
}

Image addBar(Group parent, double y, double share) {
    uiMod::createRegularNinePatchImage(parent, {.imgPath = "assets/unpack/other/scale_bar_bg.png",
                                                .width = troughSize.width,
                                                .height = troughSize.height,
                                                .cornerWidth = 6,
                                                .cornerHeight = 4})
        .at(screenMW(), y);
    // Anchored at its left end, 338 left of the middle, so a change of scale moves only the right
    // end. A share of 0.5 gives a width of 338. The callers keep the returned image and set its
    // scale as the transfer advances.
    return imgMod::newImageRect(parent, "assets/unpack/other/scale_bar.png", fillSize.width, fillSize.height)
        .anchor(0, 0.5)
        .at(screenMW() - fillSize.width / 2, y)
        .setXScale(share);
}

}
