// The measurements of `./dev bench`. Each prints one line.
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string_view>

/// A figure that the peer or the floor printed earlier in this run, such as ("peer", "frame_loop_cpu_ms"); none
/// unless `--peer` named the program that measures them.
std::optional<double> peerFigure(std::string_view side, std::string_view figure);

/// Processor time in milliseconds: `RUSAGE_THREAD` is the loop's own, `RUSAGE_SELF` includes the rasteriser's threads.
double cpuMs(int who = RUSAGE_THREAD);

// These need a display.
void measureListScene();
void measureStillScreen();
void measureTableView();

void measureLargeReplies();
void measureScreenOpening();
/// Lays out texts of 1,000 and 100,000 characters.
void measureTextLayout();
