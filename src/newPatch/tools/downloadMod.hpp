// Named queues that fetch files into the documents directory, one at a time each. A started download runs to its end
// or to its deadline, whichever comes first.
#pragma once

#include "engine/core/basics.hpp"

namespace newPatch::downloadMod {

/// The longest that one download may take; then it fails as a lost connection does. The transport gives up only a
/// transfer that falls below its floor, and just above it a 3 MB archive takes most of an hour, which the start-up
/// check would spend holding the player with nothing to tap. In two minutes the same archive comes at 25 KB a second,
/// a pace that even slow mobile data keeps; on a slower network the player is offered another try, or the game
/// without the update.
inline constexpr Millis taskDeadline = 120'000;
/// The longest file that a download takes: a body that its server announces longer is refused before it travels,
/// and one of unknown length is cut there, both as a failure. The body is held in memory until it is whole, and an
/// archive of tables and the pictures of a few screens is a few megabytes, far below this.
inline constexpr std::size_t largestFile = std::size_t{32} << 20;

struct Listeners {
    Fn<void()> onComplete;
    Fn<void()> onFail;  ///< no whole response, status 404, or the deadline passed; any other status counts as complete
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
