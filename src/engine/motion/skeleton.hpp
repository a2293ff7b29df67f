// Skeletal animation as screens drive it: named clips queued on tracks, with their start and end events. What is seen
// is a figure that is posed in every frame.
#pragma once

#include <map>

#include "engine/core/basics.hpp"
#include "engine/display/object.hpp"

struct SkeletonClip {
    int trackIndex = 0;
    std::string animationName{};
    bool isLoop = false;
};

/// Draws a figure into a group and gives what poses it; `progress` runs from 0 to 1 through each run of a clip.
using SkeletonPoser = Fn<void(const SkeletonClip& clip, double progress)>;
using SkeletonFigure = Fn<SkeletonPoser(Group body)>;

struct SkeletonOptions {
    std::map<std::string, Millis> clipTimes{};
    /// For every clip that `clipTimes` lacks.
    Millis defaultClipTime = 1000;
    /// Without one, rings of light stand in. The clip of the highest track poses the figure.
    SkeletonFigure figure{};
};

class Skeleton : public display::Setters<Skeleton, Group> {
public:
    using Setters::Setters;

    /// Replaces whatever the clip's track holds.
    Skeleton show(SkeletonClip clip) const;
    /// Queues the clip behind those of its track. A looping clip gives way at the end of its run.
    Skeleton add(SkeletonClip clip) const;
    Skeleton clearTracks() const;
    Skeleton play() const;
    Skeleton pause() const;
    /// 2 runs twice as fast.
    Skeleton setSpeed(double speed) const;

    /// Each replaces the earlier callback. `onComplete` follows every run of a clip, a looping one too.
    Skeleton onStart(Fn<void(const SkeletonClip&)> callback) const;
    Skeleton onComplete(Fn<void(const SkeletonClip&)> callback) const;

    /// Not paused, and with a clip on some track.
    bool isPlaying() const;
    std::optional<SkeletonClip> currentClip(int trackIndex = 0) const;
};

namespace display {

/// Has no clip and is paused.
Skeleton newSkeleton(Group parent, SkeletonOptions options = {});

}
