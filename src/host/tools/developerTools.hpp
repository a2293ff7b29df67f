// Stand-ins for the tools of a developer build, which ships each in a folder of its resources.
#pragma once

#include <string_view>

namespace developerTools {

bool isPresent(std::string_view tool);
/// This stand-in only shows the tool's name in a corner of the screen.
void start(std::string_view tool);
bool startIfPresent(std::string_view tool);

}

namespace imgResourceDebug {

bool isAbleToUse();
void init();

}
