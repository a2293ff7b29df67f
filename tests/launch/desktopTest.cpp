// The desktop program itself, built beside this test, as the desktop around it ends it: its display goes (a logout, a
// dropped remote session), or it is told to stop. Each case has an X server of its own and skips where there is none.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "engine/core/text.hpp"
#include "support/sandbox.hpp"

extern char** environ;

using testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

/// Its display is ended this many times: a program that waits on the lost connection stays in about one try of three.
constexpr int displayRounds = 10;
constexpr auto promptEnd = 10s;
constexpr auto longestStart = 90s;
constexpr auto windowTitle = "Imperial Court";
constexpr auto lostDisplayLine = "the connection to the display";
/// The login scene's "继续理政", in a window of 414 × 736 pixels that shows 750 × 1334 units: 375 and 1334 - 400 units.
constexpr auto establishedButton = "207 515";
/// The client prints it as the reply that opens the session arrives.
constexpr auto sessionOpened = "SendOut.Enter: ";

files::Path besideThisTest(std::string_view program) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

bool hasVirtualDisplays() { return std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") == 0; }

std::string describe(int status) {
    if (WIFSIGNALED(status)) return text::cat("ended by signal ", WTERMSIG(status));
    return text::cat("exited with ", WEXITSTATUS(status));
}

/// An X server of the test's own, on whichever display number is free.
class VirtualDisplay {
public:
    VirtualDisplay()
        : server(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1000x800x24 2>/dev/null", "r")) {
        if (!server || std::fscanf(server, "%d %d", &processId, &number) != 2)
            throw std::runtime_error("Xvfb did not start");
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        end();
        pclose(server);
    }

    std::string name() const { return text::cat(":", number); }

    /// Runs xdotool on the program's window once it shows; false when it has not shown in time.
    bool onWindow(const std::string& steps = "") const {
        return std::system(text::cat("DISPLAY=", name(), " timeout ", longestStart.count(),
                                     " xdotool search --sync --onlyvisible --name '", windowTitle, "' ", steps,
                                     " >/dev/null 2>&1")
                               .c_str()) == 0;
    }

    /// Alive, but it answers nothing.
    void stop() const { kill(processId, SIGSTOP); }

    /// At once, as a dropped session ends it.
    void end() {
        if (processId > 0) kill(std::exchange(processId, 0), SIGKILL);
    }

private:
    std::FILE* server;
    int processId = 0;
    int number = 0;
};

/// The stand-in server, pointing the settings file at itself.
class StandInServer {
public:
    explicit StandInServer(const files::Path& settings)
        : output(
              popen(text::cat("echo $$; exec '", besideThisTest("court-server").string(), "' '", settings.string(), "'")
                        .c_str(),
                    "r")) {
        char announcement[256] = {};
        if (!output || std::fscanf(output, "%d\n", &processId) != 1 ||
            !std::fgets(announcement, sizeof announcement, output))
            throw std::runtime_error("the stand-in server did not start");
    }
    StandInServer(const StandInServer&) = delete;
    ~StandInServer() {
        kill(processId, SIGTERM);
        pclose(output);
    }

private:
    std::FILE* output;
    int processId = 0;
};

/// The desktop program on that display, with a documents folder of its own; what it prints is kept there.
class DesktopProgram {
public:
    DesktopProgram(const VirtualDisplay& display, const TemporaryFolder& documents,
                   std::vector<std::string> options = {})
        : folder(documents.path) {
        options.insert(options.begin(), {besideThisTest("imperial-court").string(), "--documents", folder.string()});
        std::vector<char*> arguments;
        for (std::string& option : options) arguments.push_back(option.data());
        arguments.push_back(nullptr);

        // The tests' own drivers are for the off-screen engine: this one is to draw on the display.
        std::vector<std::string> settings{"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11"};
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view variable(*entry);
            if (!variable.starts_with("DISPLAY=") && !variable.starts_with("SDL_VIDEODRIVER="))
                settings.emplace_back(variable);
        }
        std::vector<char*> environment;
        for (std::string& setting : settings) environment.push_back(setting.data());
        environment.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / "out").c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder / "err").c_str(), O_WRONLY | O_CREAT, 0600);
        const int failure =
            posix_spawn(&processId, arguments.front(), &actions, nullptr, arguments.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) throw std::runtime_error("cannot start the desktop program");
    }
    DesktopProgram(const DesktopProgram&) = delete;
    ~DesktopProgram() {
        if (!status) {
            kill(processId, SIGKILL);
            waitpid(processId, nullptr, 0);
        }
    }

    void signal(int number) const { kill(processId, number); }

    /// How it ended, if it has by then.
    std::optional<int> waitForEnd(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!status && std::chrono::steady_clock::now() < deadline) {
            int ended = 0;
            if (waitpid(processId, &ended, WNOHANG) == processId) {
                status = ended;
            } else {
                std::this_thread::sleep_for(20ms);
            }
        }
        return status;
    }

    bool hasPrinted(std::string_view text) const { return read("out").find(text) != std::string::npos; }
    std::string errors() const { return read("err"); }

    /// What the player's time in the game, saved when the client leaves, says in the files of the servers.
    std::vector<Count> savedTimesInGame() const {
        std::vector<Count> times;
        for (const std::string& file : files::listFilesBelow(folder / "sIdCfgDatas")) {
            const Json record = Json::parse(read("sIdCfgDatas/" + file)).value_or(Json());
            if (const auto time = record["timeOut"].optCount()) times.push_back(*time);
        }
        return times;
    }

private:
    std::string read(const std::string& file) const { return files::read(folder / file).value_or(""); }

    files::Path folder;
    pid_t processId = 0;
    std::optional<int> status;
};

/// Settings that lead nowhere: the client stays on its login screen.
std::vector<std::string> atNoServer(const TemporaryFolder& documents) {
    const files::Path settings = files::Path(documents.path) / "settings.json";
    files::write(settings, "{}");
    return {"--settings", settings.string()};
}

class Desktop : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(hasVirtualDisplays()) << "Xvfb and xdotool are missing: tools/install.sh installs them.";
    }
};

/// The client logged in at the stand-in server, with its session open.
void logIn(const VirtualDisplay& display, const DesktopProgram& program) {
    const auto deadline = std::chrono::steady_clock::now() + longestStart;
    while (!program.hasPrinted(sessionOpened) && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(display.onWindow(text::cat("mousemove --window %1 ", establishedButton, " click 1")));
        std::this_thread::sleep_for(300ms);
    }
    ASSERT_TRUE(program.hasPrinted(sessionOpened)) << "the client did not log in";
    // The session opens in the frame that takes the reply.
    std::this_thread::sleep_for(500ms);
}

}

TEST_F(Desktop, EndsAtOnceWithAFailureAndSaysWhyWhenItsDisplayGoes) {
    for (int round = 1; round <= displayRounds; ++round) {
        SCOPED_TRACE(text::cat("round ", round));
        VirtualDisplay display;
        TemporaryFolder documents;
        DesktopProgram program(display, documents, atNoServer(documents));
        ASSERT_TRUE(display.onWindow()) << program.errors();

        display.end();
        const std::optional<int> status = program.waitForEnd(promptEnd);
        ASSERT_TRUE(status) << "still there " << promptEnd.count() << " s after its display had gone";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != EXIT_SUCCESS) << describe(*status);
        EXPECT_THAT(program.errors(), HasSubstr(lostDisplayLine));
    }
}

TEST_F(Desktop, EndsByATerminationSignalAtAnyMomentOfItsRun) {
    struct Case {
        int signal;
        /// After its start; none: once its window shows.
        std::optional<std::chrono::milliseconds> moment;
        /// The display's server stops answering first, so that the program is stuck in a call to it.
        bool isDisplayStuck = false;
    };
    const Case cases[] = {{SIGTERM, 0ms},
                          {SIGINT, 100ms},
                          {SIGHUP, 400ms},
                          {SIGTERM, 1000ms},
                          {SIGTERM, std::nullopt},
                          {SIGTERM, std::nullopt, true},
                          {SIGINT, std::nullopt, true},
                          {SIGHUP, std::nullopt, true}};
    for (const Case& which : cases) {
        SCOPED_TRACE(text::cat(strsignal(which.signal),
                               which.moment ? text::cat(" after ", which.moment->count(), " ms") : " once it shows",
                               which.isDisplayStuck ? " on a display that has stopped" : ""));
        VirtualDisplay display;
        TemporaryFolder documents;
        DesktopProgram program(display, documents, atNoServer(documents));
        if (which.moment) {
            std::this_thread::sleep_for(*which.moment);
        } else {
            ASSERT_TRUE(display.onWindow()) << program.errors();
        }
        if (which.isDisplayStuck) {
            display.stop();
            std::this_thread::sleep_for(500ms);
        }

        program.signal(which.signal);
        const std::optional<int> status = program.waitForEnd(promptEnd);
        ASSERT_TRUE(status) << "still there " << promptEnd.count() << " s after the signal";
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == which.signal) << describe(*status);
    }
}

TEST_F(Desktop, SavesWhatAQuitSavesBeforeItEndsBySignalOrForALostDisplay) {
    for (const bool isDisplayLost : {true, false}) {
        SCOPED_TRACE(isDisplayLost ? "the display went" : "SIGTERM");
        VirtualDisplay display;
        TemporaryFolder documents;
        const files::Path settings = files::Path(documents.path) / "settings.json";
        ASSERT_TRUE(files::write(settings, R"({"rt": {"canPrint": 1}})"));
        const StandInServer server(settings);
        DesktopProgram program(display, documents);
        ASSERT_NO_FATAL_FAILURE(logIn(display, program));
        ASSERT_THAT(program.savedTimesInGame(), testing::IsEmpty());

        isDisplayLost ? display.end() : program.signal(SIGTERM);
        ASSERT_TRUE(program.waitForEnd(promptEnd));
        EXPECT_THAT(program.savedTimesInGame(), testing::ElementsAre(testing::Ge(0)));
    }
}
