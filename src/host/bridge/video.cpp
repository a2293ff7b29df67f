#include "host/bridge/video.hpp"

#include "engine/platform/folders.hpp"
#include "engine/platform/native.hpp"

void video::play(const std::string& path) {
    const auto file = folders::pathForFile(path, Directory::resource);
    if (file && files::isFile(*file)) native::openURL("file://" + file->string());
}
