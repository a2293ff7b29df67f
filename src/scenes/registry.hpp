// The one place that knows every screen.
#pragma once

/// Tells the scene manager which screen each path stands for.
void registerScenes();
