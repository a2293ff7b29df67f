/*
 * Saves small pictures and a text file while the disk still takes them, then makes the disk refuse
 * more and checks that larger saves over the same names report failure, leave the old bytes alone
 * and leave no extra file behind. RefusingFolder brings about the refusal in one of two ways, and
 * the single test runs once for each. The order matters: the old files must be written before
 * fill(), and the folder must go out of scope before the next round, since its destructor undoes
 * the mount or the limit.
 */
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/files.hpp"
#include "engine/core/rng.hpp"
#include "engine/display/capture.hpp"
#include "engine/display/display.hpp"
#include "engine/platform/folders.hpp"
#include "support/sandbox.hpp"

namespace {

/// The two ways a disk is found full: a tiny file system that has no room left, where the test may mount one, and a
/// limit on the size of the files that this process writes, which needs no rights.
enum class FullDisk { tinyFileSystem, fileSizeLimit };

/// A folder whose disk refuses more than a few kilobytes from `fill` to the end of the scope.
class RefusingFolder {
public:
    RefusingFolder(files::Path folder, FullDisk kind) : path(std::move(folder)), kind(kind) {
        files::makeFolder(path);
        // A process without the right to mount gets an error here, which isReady() reports so that
        // the test passes over this kind.
        if (kind == FullDisk::tinyFileSystem) isMounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;

    ~RefusingFolder() {
        // A lazy unmount takes the folder out of the tree even if something still holds a file in
        // it open.
        if (isMounted) ::umount2(path.c_str(), MNT_DETACH);
        if (isLimited) {
            ::setrlimit(RLIMIT_FSIZE, &usualLimit);
            std::signal(SIGXFSZ, usualSignal);
        }
    }

    // The size limit is set only in fill(), so that kind counts as ready from the start.
    bool isReady() const { return kind == FullDisk::fileSizeLimit || isMounted; }

    void fill() {
        if (isMounted) {
            std::ofstream filler(path / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            // Each block is flushed at once, so that the refusal shows in the loop's condition
            // rather than staying in the stream's buffer. With 64k and blocks of 4096 bytes, at
            // most 16 rounds succeed.
            while (filler.write(block.data(), block.size()) && filler.flush()) {
            }
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &usualLimit);
        // Exceeding the limit raises SIGXFSZ, which by default ends the process. Once it is
        // ignored, the write fails with an error instead.
        usualSignal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops. Lowering the hard one could not be undone by a process
        // without privileges, and the destructor has to restore the usual limit.
        const rlimit small{.rlim_cur = 4096, .rlim_max = usualLimit.rlim_max};
        isLimited = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }

    const files::Path path;

private:
    FullDisk kind;
    bool isMounted = false;
    bool isLimited = false;
    rlimit usualLimit{};
    void (*usualSignal)(int) = SIG_DFL;
};

/// Noise does not compress, so its file is far larger than what the full disk still takes.
Bitmap noise(int side) {
    Bitmap picture(side, side);
    for (std::uint8_t& byte : picture.pixels) byte = static_cast<std::uint8_t>(rng::between(0, 255));
    return picture;
}

std::vector<std::string> namesIn(const files::Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory is listed in no set order, so the names are sorted to compare with a fixed list.
    std::ranges::sort(names);
    return names;
}

}

TEST(Saving, OnAFullDiskFailsAndLeavesTheOldFileByteForByte) {
    const Sandbox sandbox;
    for (const FullDisk kind : {FullDisk::tinyFileSystem, FullDisk::fileSizeLimit}) {
        RefusingFolder folder(folders::root(Directory::documents) / "full", kind);
        if (!folder.isReady()) continue;
        ASSERT_TRUE(noise(8).save(folder.path / "screenshot.png"));
        ASSERT_TRUE(noise(8).save(folder.path / "photo.jpg"));
        ASSERT_TRUE(files::write(folder.path / "save.json", R"({"gold":5})"));
        std::map<std::string, std::string> before;
        for (const char* name : {"screenshot.png", "photo.jpg", "save.json"})
            before[name] = files::read(folder.path / name).value();

        folder.fill();
        const Group scene = display::newGroup();
        display::newRect(scene, 600, 600).setFillColor(Color::rgb(0x8b1a1a));
        EXPECT_FALSE(noise(300).save(folder.path / "screenshot.png")) << int(kind);
        EXPECT_FALSE(noise(300).save(folder.path / "photo.jpg")) << int(kind);
        EXPECT_FALSE(display::save(scene, folder.path / "photo.jpg")) << int(kind);
        // The text is 100,002 bytes long, far beyond the limit of 4096.
        EXPECT_FALSE(files::write(folder.path / "save.json", std::string(100'000, ' ') + "{}")) << int(kind);

        for (const auto& [name, content] : before) EXPECT_EQ(files::read(folder.path / name), content) << name;
        const std::vector<std::string> expected = {"filler", "photo.jpg", "save.json", "screenshot.png"};
        // Only the tiny file system holds the file "filler", which sorts first, so the other kind
        // compares with the list from its second name on.
        EXPECT_EQ(namesIn(folder.path), kind == FullDisk::tinyFileSystem
                                            ? expected
                                            : std::vector<std::string>(expected.begin() + 1, expected.end()));
    }
}
