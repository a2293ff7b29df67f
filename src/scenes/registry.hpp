// The one place that knows every screen.
#pragma once

#include <string_view>
#include <vector>

/// Tells the scene manager which screen each path stands for.
void registerScenes();

/// False for a path that only has a placeholder.
bool hasOwnScreen(std::string_view path);
/// Every path that has a screen of its own, in the order of registration.
std::vector<std::string_view> screenPaths();
