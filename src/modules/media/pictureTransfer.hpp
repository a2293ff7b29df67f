// What the three picture services share: the rules of one download, and the band that shows progress.
#pragma once

#include "engine/display/display.hpp"
#include "engine/net/http.hpp"

namespace pictureTransfer {

struct Fetch {
    std::string url;
    std::string path;  ///< in the documents directory
    http::ProgressListener onProgress;
    Fn<void(bool isSuccess)> onComplete;
    /// Before `onComplete`, when the network was too slow to bring the picture in time: the next one would wait as
    /// long.
    Fn<void()> onTimedOut;
};

/// The longest picture that a host may send, and the most pixels that it may name, which would take 64 MB to read: a
/// larger one, and whatever else it sends that does not read as a picture, is a failed download.
inline constexpr std::size_t largestPicture = 8 << 20;
inline constexpr std::size_t largestPicturePixels = 4096 * 4096;

/// Makes the picture's folders and downloads it; the end of `owner` cancels that. The transfer is given up once it
/// falls below the network's floor, however large the picture. Only a success leaves a file, and a
/// failure leaves an older one as it was. A path that would lead out of the documents directory fails without a
/// request. It never calls back at once.
void fetch(Owner owner, Fetch picture);

inline constexpr double bandHeight = 135;

/// The band along the bottom edge of the screen. Its rectangle is returned, for the caller to listen to.
Shape addBand(Group parent);
/// A thin bar near the band's bottom edge. Its fill is returned, which `setXScale` moves.
Image addBar(Group parent, double y, double share);

inline constexpr const char* spinnerPath = "assets/unpack/other/loading.png";

}
