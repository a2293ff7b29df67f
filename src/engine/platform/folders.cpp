#include "engine/platform/folders.hpp"

#include "engine/platform/environment.hpp"

namespace folders {

files::Path root(Directory directory) {
    return directory == Directory::documents ? environment().documentsFolder : environment().resourceFolder;
}

std::optional<files::Path> pathForFile(std::string_view relative, Directory directory) {
    return files::inside(root(directory), relative);
}

}
