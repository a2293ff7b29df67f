/*
 * Tests that files and folders are replaced as a whole or not at all, that paths from outside stay
 * in their directory, and that length-prefixed frames are cut correctly from a stream. The two
 * kill tests fork a child that rewrites the same target without pause, kill it after a growing
 * delay and then look at what is on disk. The parent waits for the child's death before it reads,
 * so nothing changes under its eyes.
 */
#include "engine/core/files.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "engine/core/frames.hpp"
#include "engine/core/text.hpp"
#include "support/sandbox.hpp"

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(Files, APathFromOutsideCannotLeaveItsDirectory) {
    // "a/.." is refused although it would lead back to the directory itself, and sv keeps the zero
    // byte in the last path. Dots within a name, as in "a..b", are no step upward.
    for (const auto path :
         {".."sv, "../a"sv, "a/../../b"sv, "a/.."sv, "a\\..\\b"sv, "/etc/passwd"sv, "\\a"sv, "a\0b"sv}) {
        EXPECT_FALSE(files::inside("/documents", path)) << path;
    }
    EXPECT_EQ(files::inside("/documents", "a..b/..c.json"), "/documents/a..b/..c.json");
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const TemporaryFolder folder;
    const files::Path file = folder.path + "/saves/one.json";
    ASSERT_TRUE(files::write(file, "old"));

    // A folder now stands where the draft would be written, which makes the next write fail before
    // the old file is touched.
    files::makeFolder(folder.path + "/saves/one.json.draft~");
    EXPECT_FALSE(files::write(file, "new"));

    EXPECT_EQ(files::read(file), "old");
    EXPECT_THAT(files::list(folder.path + "/saves"), ElementsAre("one.json"));
    EXPECT_THAT(files::listFilesBelow(folder.path), ElementsAre("saves/one.json"));
    EXPECT_FALSE(files::read(folder.path));
}

TEST(Files, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    const TemporaryFolder folder;
    const files::Path file = folder.path + "/save.json";
    // Length and letter both differ, so a cut or mixed file matches neither version.
    const std::string versions[] = {std::string(1 << 20, 'a'), std::string(1 << 19, 'b')};
    ASSERT_TRUE(files::write(file, versions[0]));
    for (int attempt = 1; attempt <= 20; ++attempt) {
        const pid_t writer = fork();
        // Only the child sees 0 from fork(), and there the loop has no end: it never returns into
        // the test and stops only when killed.
        for (int round = 0; writer == 0; ++round) files::write(file, versions[round % 2]);
        usleep(attempt * 1'300);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string content = files::read(file).value_or("");
        ASSERT_TRUE(content == versions[0] || content == versions[1]) << attempt << ": " << content.size() << " bytes";
    }
    EXPECT_THAT(files::list(folder.path), ElementsAre("save.json"));
}

// A set is gathered beside the folder and put in its place; the next start settles whatever a kill cut short.
TEST(Files, AFolderReplacedWhileKilledAtAnyMomentHoldsTheOldSetOrTheNew) {
    constexpr int setSize = 40;
    const TemporaryFolder folder;
    const files::Path set = folder.path + "/patches/act";
    const files::Path sources[] = {folder.path + "/a", folder.path + "/b"};
    files::write(sources[0], "a");
    files::write(sources[1], "b");
    const auto gather = [&](int round) {
        // A killed round may have left part of the other set in the staging folder, so it is
        // emptied before gathering.
        files::remove(files::stagingOf(set));
        for (int file = 0; file < setSize; ++file)
            files::link(sources[round % 2], files::stagingOf(set) / text::cat("res/", file));
        return files::replaceFolder(set);
    };
    ASSERT_TRUE(gather(0));
    for (int attempt = 1; attempt <= 40; ++attempt) {
        const pid_t replacer = fork();
        // Round 0 has already placed the "a" files, so starting at 1 makes the child's first
        // replacement a real change.
        for (int round = 1; replacer == 0; ++round) gather(round);
        usleep(attempt * 700);
        kill(replacer, SIGKILL);
        waitpid(replacer, nullptr, 0);
        // This stands in for the next start and must come before the checks, as a kill may have
        // struck in the middle of the exchange.
        files::settleFolders(folder.path + "/patches");
        ASSERT_THAT(files::list(folder.path + "/patches"), ElementsAre("act")) << attempt;
        std::set<std::string> contents;
        const std::vector<std::string> held = files::listFilesBelow(set);
        // An unreadable file counts as empty content, which would show up as a second entry in the
        // set.
        for (const std::string& file : held) contents.insert(files::read(set / file).value_or(""));
        ASSERT_EQ(held.size(), setSize) << attempt;
        ASSERT_EQ(contents.size(), 1u) << attempt << ": files of two sets";
    }
}

TEST(Frames, CarryABigEndianLengthAndWaitForTheirLastByte) {
    // 300 is 0x012C and 70,000 is 0x011170, written with the highest byte first.
    EXPECT_EQ(frames::pack(std::string(300, 'a')).substr(0, 4), "\0\0\x01\x2C"sv);
    EXPECT_EQ(frames::pack(std::string(70'000, 'a')).substr(0, 4), "\0\x01\x11\x70"sv);

    // The second frame has four length bytes and six of text; seven of them end just after the
    // first character. The failed take must leave them in place, so that the missing three bytes
    // complete the message.
    std::string received = frames::pack(std::string(200, 'a')) + frames::pack("圣旨").substr(0, 7);
    EXPECT_EQ(frames::take(received), std::string(200, 'a'));
    EXPECT_FALSE(frames::take(received));
    received += "旨";
    EXPECT_EQ(frames::take(received), "圣旨");
}

TEST(Frames, ALengthAboveTheLongestMessageBreaksTheStreamWhateverFollows) {
    const std::string longest = frames::pack(std::string(frames::longestMessage, 'a'));
    std::string received;
    for (const char byte : longest.substr(0, 8)) {
        received += byte;
        EXPECT_FALSE(frames::isBroken(received));
    }
    // Three bytes do not settle the length yet, so the stream is not called broken until the
    // fourth arrives.
    EXPECT_FALSE(frames::isBroken(frames::pack(std::string(frames::longestMessage + 1, 'a')).substr(0, 3)));
    EXPECT_TRUE(frames::isBroken(frames::pack(std::string(frames::longestMessage + 1, 'a')).substr(0, 4)));
    EXPECT_TRUE(frames::isBroken("\xFF\xFF\xFF\xF0{\"code\":0}"sv));
}
