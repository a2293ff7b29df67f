// What a frame costs in a real window.
#include <chrono>

#include "bench/measures.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/text.hpp"
#include "engine/display/bitmap.hpp"
#include "engine/display/display.hpp"
#include "engine/platform/window.hpp"
#include "engine/widgets/tableView.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/texts.hpp"
#include "support/client.hpp"

namespace {

constexpr Size screen{750, 1334}, card{675, 191};
// A row takes 191 + 5 = 196 units. A run of 600 frames at 7 units scrolls 4200, about 21 rows, so
// even a list of 100 rows, 19,600 long, does not reach its end.
constexpr double rowPitch = card.height + 5, scrollPerFrame = 7;
constexpr int frames = 600, iconsInRow = 4;

// Measures elapsed time from its construction, waiting included, where cpuMs() counts processor
// time.
class Stopwatch {
public:
    Millis elapsed() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

// Not synced, so that presenting does not wait for the display's refresh and measures can run at
// full speed.
void openWindow() {
    if (!window::open({.width = 750, .height = 1334, .isSynced = false})) throw std::runtime_error("no display");
}

/// The engine in a window, with the list's five pictures as real files.
struct ListBench {
    // Members are initialised in the order of their declaration, so `art` exists before `sandbox`
    // takes its path, and both exist here. The pictures are written before any row asks for them.
    ListBench() {
        saveSquare("card.png", 64, Color::bytes(240, 225, 190));
        // The red part goes 0, 60, 120, 180, which makes each icon a different picture and stays
        // within a byte.
        for (int icon = 0; icon < iconsInRow; ++icon) saveSquare(iconPath(icon), 82, Color::bytes(60 * icon, 90, 160));
        openWindow();
    }

    static std::string iconPath(int icon) { return text::cat("icon", icon, ".png"); }

    void saveSquare(const std::string& name, int side, Color color) const {
        Bitmap square(side, side);
        color.a = 250.0 / 255;
        square.fill(color);
        square.save(art.path + "/" + name);
    }

    // Used directly for the plain list and as the row drawer of the table, so both measures draw
    // the same content. The number gives each row a text of its own.
    static void drawRow(Group row, int number) {
        ui::newSprite9Image(
            {.group = row, .path = "card.png", .width = card.width, .height = card.height, .anchorX = 0, .anchorY = 0});
        ui::newText(row, {.text = text::cat("点赞人数：", number * 1000), .size = 28, .color = "ink"})
            .anchor(0, 0)
            .at(30, 14);
        ui::newText(row, {.text = "领  取", .size = 26, .color = "ink"}).anchor(0, 0).at(540, 100);
        for (int icon = 0; icon < iconsInRow; ++icon)
            display::newImage(row, iconPath(icon)).anchor(0, 0).at(30 + 100 * icon, 80);
    }

    void showFrame(ScrollView& list, int frame) {
        list.setContentPosition({0, -scrollPerFrame * frame});
        window::pollEvents();
        sandbox.frame();
        window::present();
    }

    /// The loop's processor time for one frame of scrolling.
    Millis scroll(ScrollView& list) {
        // Frame 0 is left out, as it is the resting position. A second call starts again near the
        // top, so repeated runs cover the same rows.
        const double before = cpuMs();
        for (int frame = 1; frame <= frames; ++frame) showFrame(list, frame);
        return (cpuMs() - before) / frames;
    }

    const ScrollView::Options wholeScreen{.left = 0, .top = 0, .width = screen.width, .height = screen.height};
    TemporaryFolder art;
    Sandbox sandbox{{.resourceFolder = art.path}};
};

}

void measureListScene() {
    constexpr int rows = 200;
    // Started before the bench, so the first frame's time includes writing the pictures and
    // opening the window.
    const Stopwatch sinceStart;
    ListBench bench;
    const double beforeBuild = cpuMs();
    const auto list = makeView<ScrollView>({}, bench.wholeScreen);
    // Rows are numbered from 1. At x = 37 the card is nearly centred: (750 - 675) / 2 = 37.5.
    for (int row = 0; row < rows; ++row)
        ListBench::drawRow(display::newGroup(list->getView()).at(37, row * rowPitch), row + 1);
    const double build = cpuMs() - beforeBuild;

    // Drawn before the processor time is read, so the one-time costs of the first frame stay out
    // of the averages.
    bench.showFrame(*list, 0);
    const Millis firstFrame = sinceStart.elapsed();
    // RUSAGE_SELF covers all threads of the process, so work done outside the loop's thread is
    // counted here.
    const double processBefore = cpuMs(RUSAGE_SELF);
    const Millis loopTime = bench.scroll(*list);
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const double processTime = (cpuMs(RUSAGE_SELF) - processBefore) / frames;
    // Linux gives the peak in KiB, so this is in whole MiB. It is the peak since the process
    // started and includes whatever ran before this measure.
    const double memory = static_cast<double>(use.ru_maxrss / 1024);
    fmt::print(
        "ours build_ms {:.1f} first_frame_ms {:.0f} frame_loop_cpu_ms {:.2f} frame_process_cpu_ms {:.2f} peak_rss_mb "
        "{}\n",
        build, firstFrame, loopTime, processTime, memory);
    const std::pair<const char*, double> ours[] = {{"build_ms", build},
                                                   {"frame_loop_cpu_ms", loopTime},
                                                   {"frame_process_cpu_ms", processTime},
                                                   {"first_frame_ms", firstFrame},
                                                   {"peak_rss_mb", memory}};
    // Ours as a share of each figure of the peer and of the floor, where they ran in this run.
    for (const char* side : {"peer", "floor"}) {
        std::string shares;
        for (const auto& [figure, value] : ours) {
            // A figure that is absent or zero is skipped, and a side without figures prints no
            // line. Below 1 ours costs less: 2 ms against 4 ms gives 0.50.
            const std::optional<double> theirs = peerFigure(side, figure);
            if (theirs && *theirs > 0) shares += fmt::format(" {} {:.2f}", figure, value / *theirs);
        }
        if (!shares.empty()) fmt::print("ours_of_{}{}\n", side, shares);
    }
}

// Scrolls the same distance through 100 and 10,000 rows. A ratio near 1 means that the cost of a
// frame does not grow with the rows outside the view.
void measureTableView() {
    ListBench bench;
    const auto costOf = [&bench](int rows) {
        const auto table = makeView<TableView>({}, bench.wholeScreen, ListBench::drawRow);
        for (int row = 0; row < rows; ++row) table->insertRow(rowPitch);
        bench.scroll(*table);  // uploads the glyphs
        const Millis cost = bench.scroll(*table);
        // Taken away so that the next table is not measured together with this one.
        table.remove();
        return cost;
    };
    const Millis few = costOf(100), many = costOf(10'000);
    fmt::print("table rows_100_ms {:.2f} rows_10000_ms {:.2f} ratio {:.2f}\n", few, many, many / few);
}

/// The login scene at the pace of the real loop.
void measureStillScreen() {
    constexpr int stillFrames = 300;
    Client game = Client::atLogin();
    openWindow();
    // One second of frames goes by unmeasured, so that the start of the scene does not count as a
    // still screen.
    for (int frame = 0; frame < loop::framesPerSecond; ++frame) {
        window::pollEvents(static_cast<int>(loop::frameTime));
        game.frame();
        window::present();
    }
    const Stopwatch watch;
    const double before = cpuMs(RUSAGE_SELF);
    int drawn = 0;
    // Each frame is due at a time reckoned from the start, so a late one does not push back those
    // after it. Events can end a wait early, hence the inner loop. The cast cuts fractions, so 1
    // is added: with 0.4 ms left it waits up to 1 ms instead of spinning at 0.
    for (int frame = 0; frame < stillFrames; ++frame) {
        while (watch.elapsed() < frame * loop::frameTime)
            window::pollEvents(static_cast<int>(frame * loop::frameTime - watch.elapsed()) + 1);
        game.frame();
        drawn += window::present();
    }
    // The share of one core: 50 ms of processor time in 5000 ms gives 1.00. Several busy threads
    // could bring it above 100.
    fmt::print("still frames_drawn {} core_percent {:.2f}\n", drawn,
               100 * (cpuMs(RUSAGE_SELF) - before) / watch.elapsed());
}
