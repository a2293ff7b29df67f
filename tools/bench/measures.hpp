// The measurements of `./dev bench`. Each prints one line.
#pragma once

#include <sys/resource.h>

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
