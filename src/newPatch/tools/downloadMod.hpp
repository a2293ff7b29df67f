// Named queues that fetch files into the documents directory, one at a time each. A started download runs to its end.
#pragma once

#include "engine/core/basics.hpp"

namespace newPatch::downloadMod {

struct Listeners {
    Fn<void()> onComplete;
    Fn<void()> onFail;  ///< no whole response, or status 404; any other status counts as complete
    Fn<void(double fraction)> onProgress;
};

struct Task {
    std::string queueId = "default";
    std::string url;
    std::string savePath;
    Listeners listeners;
};

/// A task for a path that is already queued only takes over its listeners. So ask for a new attempt after `onFail`
/// has returned, not from inside it.
void addTaskAndDownload(Task task);

}
