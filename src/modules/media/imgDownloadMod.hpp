// Pictures that are not packaged: fetched once into the documents directory, and shown from there.
#pragma once

#include "engine/display/image.hpp"
#include "host/kit/widget.hpp"

namespace imgDownloadMod {

struct ImageOptions {
    std::string downloadUrl{};  ///< Without one nothing is fetched, and the spinner stays.
    std::string pathUrl{};      ///< in the documents directory
    Object imgLoadingBg{};      ///< The caller's own; shown while the picture is missing.
    /// After a download, even when the view has gone; not for a file that was there already.
    Fn<void(bool isSuccess)> onComplete{};
    /// Without them the picture has its own size.
    double width = 0;
    double height = 0;
};

/// Shows a file, or a spinner while it is fetched. Views of one file share one download.
class ImageView : public View {
public:
    ImageView(Group parent, ImageOptions options);

    /// Shows another file in the same view.
    void update(const std::string& path, const std::string& address);
    /// Removes the view, and gives up the download of its first file unless somebody else waits for it.
    void remove() const;
    /// The file has arrived. One that the view no longer asks for is ignored.
    void showFile(const std::string& path);

    Image img;
    Image imgCircle;

private:
    ImageOptions options;
    std::string wantedPath;
};

Widget<ImageView> create(Group parent, ImageOptions options);

bool isImageExist(const std::string& path);

struct ImageData {
    std::string pathUrl;
    std::string downloadUrl;
};

struct Preload {
    std::vector<ImageData> imgDataList;
    /// After the last file, failed or not. It is not called when the player declines to use mobile data.
    Fn<void()> onAllComplete;
};

/// Fetches the missing files one by one behind a progress view. Files join a batch that is running, and end with it.
void preloadImageList(Preload preload);

/// Cancels the download of one file; a running batch goes on without it.
void destroy(const std::string& path);
/// Cancels every download, and the batch.
void destroy();

}
