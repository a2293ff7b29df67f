/*
 * Plays queues of clips on numbered tracks and hands each clip's progress to a poser function that
 * moves the figure. The state is attached to the skeleton's group; a frame listener, present
 * between `play` and `pause`, advances the tracks. Within a step all tracks advance first, then
 * emptied ones are erased, and listeners are told last, when they are free to change the tracks.
 */
#include "engine/motion/skeleton.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/setters.hpp"
#include "engine/display/shape.hpp"
#include "engine/motion/frameClock.hpp"

template class display::Setters<Skeleton, Group>;

namespace {

constexpr Millis roundingSlack = 0.001;

// The front clip is the one playing and the rest wait behind it; `elapsed` and `hasStarted`
// concern the front one.
struct Track {
    std::vector<SkeletonClip> clips;
    Millis elapsed = 0;
    bool hasStarted = false;
};

/// Kept with the skeleton's group.
struct Player {
    SkeletonOptions options;
    SkeletonPoser pose;
    std::map<int, Track> tracks{};
    double speed = 1;
    Timer ticker{};
    Fn<void(const SkeletonClip&)> onStart{};
    Fn<void(const SkeletonClip&)> onComplete{};

    Millis timeOf(const SkeletonClip& clip) const {
        // The floor of 1 ms keeps the division and the remainder in `advance` away from zero.
        return std::max(valueOr(options.clipTimes, clip.animationName, options.defaultClipTime), 1.0);
    }
};

/// A listener ends with the skeleton as its owner knew it, as every callback that names an object does.
Fn<void(const SkeletonClip&)> endsWithIt(Owner skeleton, Fn<void(const SkeletonClip&)> callback) {
    // An empty callback stays empty, so that `step` can tell there is nothing to call.
    if (!callback) return {};
    return guard(skeleton, std::move(callback));
}

// Names the listener by member, so it is looked up on delivery and a replacement made by an
// earlier event of the same frame takes effect.
struct Event {
    Fn<void(const SkeletonClip&)> Player::*listener;
    SkeletonClip clip;
};

/// Rings that widen and fade one after the other. A loop is scenery, and so much fainter than a clip that plays once.
SkeletonPoser drawRingsOfLight(Group body) {
    constexpr int ringCount = 3;
    constexpr double radius = 110;
    for (int ring = 0; ring < ringCount; ++ring) {
        display::newCircle(body, radius).setFillColor(Color::clear()).setStroke(Color::rgb(0xffd98a), 5).setAlpha(0);
    }
    return [body](const SkeletonClip& clip, double progress) {
        const double strength = clip.isLoop ? 0.25 : std::sin(progress * std::numbers::pi);
        for (int ring = 0; ring < ringCount; ++ring) {
            // The rings are a third of a cycle apart: at progress 0.5 their ages are 0.5, 0.83 and
            // 0.17.
            const double age = std::fmod(progress + static_cast<double>(ring) / ringCount, 1);
            // Finds the rings by child index, so `body` must hold them first and in order.
            body.child(ring).setScale(std::lerp(0.3, 1.0, age)).setAlpha(strength * std::sin(age * std::numbers::pi));
        }
    };
}

/// At most one run ends in a frame. Listeners may change the tracks, so their events are only collected here.
void advance(Player& player, Track& track, Millis passed, std::vector<Event>& events) {
    // A copy, because the clip is still needed after its place in the queue may have changed.
    const SkeletonClip clip = track.clips.front();
    if (!std::exchange(track.hasStarted, true)) events.push_back({&Player::onStart, clip});
    const Millis time = player.timeOf(clip);
    track.elapsed += passed;
    if (player.pose) player.pose(clip, std::min(track.elapsed / time, 1.0));
    if (track.elapsed + roundingSlack < time) return;

    events.push_back({&Player::onComplete, clip});
    // The excess goes to the next run or clip: 510 elapsed of 500 leaves 10. After a long stall,
    // whole runs are dropped, so 1700 leaves 200 and reports a single completion.
    track.elapsed = std::fmod(std::max(track.elapsed - time, 0.0), time);
    // A loop gives way at the end of its run once another clip is queued. A loop on its own keeps
    // `hasStarted`, so its repeats report completion but no new start.
    if (!clip.isLoop || track.clips.size() > 1) {
        track.clips.erase(track.clips.begin());
        track.hasStarted = false;
    }
}

void step(Skeleton skeleton, Millis passed) {
    Player& player = *skeleton.attached<Player>();
    std::vector<Event> events;
    for (auto& [index, track] : player.tracks) advance(player, track, passed * player.speed, events);
    std::erase_if(player.tracks, [](const auto& entry) { return entry.second.clips.empty(); });
    for (const Event& event : events) {
        // Held as a copy, so that a listener may replace itself while it runs.
        const auto listener = player.*event.listener;
        if (listener && skeleton) listener(event.clip);
    }
}

}

Skeleton Skeleton::show(SkeletonClip clip) const {
    // Drops the playing clip and its queue without reporting completion; other tracks go on.
    if (Player* player = attached<Player>()) player->tracks.erase(clip.trackIndex);
    return add(std::move(clip));
}

Skeleton Skeleton::add(SkeletonClip clip) const {
    if (Player* player = attached<Player>()) {
        Track& track = player->tracks[clip.trackIndex];
        // Shows the first pose at once, even while paused, instead of waiting for a frame.
        if (track.clips.empty() && player->pose) player->pose(clip, 0);
        track.clips.push_back(std::move(clip));
    }
    return *this;
}

Skeleton Skeleton::clearTracks() const {
    if (Player* player = attached<Player>()) player->tracks.clear();
    return *this;
}

Skeleton Skeleton::play() const {
    Player* player = attached<Player>();
    if (player && !player->ticker) {
        // The listener counts from its creation, so time spent paused does not make the clips
        // jump.
        player->ticker = onFrameTime(*this, [skeleton = *this](Millis passed) { step(skeleton, passed); });
    }
    return *this;
}

Skeleton Skeleton::pause() const {
    if (Player* player = attached<Player>()) player->ticker.cancel();
    return *this;
}

Skeleton Skeleton::setSpeed(double speed) const {
    // Zero freezes the pose while the ticker runs on, and `isPlaying` can still be true.
    if (Player* player = attached<Player>()) player->speed = std::max(speed, 0.0);
    return *this;
}

Skeleton Skeleton::onStart(Fn<void(const SkeletonClip&)> callback) const {
    if (Player* player = attached<Player>()) player->onStart = endsWithIt(*this, std::move(callback));
    return *this;
}

Skeleton Skeleton::onComplete(Fn<void(const SkeletonClip&)> callback) const {
    if (Player* player = attached<Player>()) player->onComplete = endsWithIt(*this, std::move(callback));
    return *this;
}

bool Skeleton::isPlaying() const {
    const Player* player = attached<Player>();
    // The ticker outlives the last clip, so one added later plays without another `play`.
    return player && player->ticker && !player->tracks.empty();
}

std::optional<SkeletonClip> Skeleton::currentClip(int trackIndex) const {
    const Player* player = attached<Player>();
    const Track* track = player ? lookUp(player->tracks, trackIndex) : nullptr;
    // `front` relies on tracks having a clip: `add` fills those it creates, and `step` erases
    // emptied ones before listeners run.
    return track ? std::optional(track->clips.front()) : std::nullopt;
}

Skeleton display::newSkeleton(Group parent, SkeletonOptions options) {
    const auto skeleton = newGroup(parent).as<Skeleton>();
    const Group body = newGroup(skeleton);
    // Must come before `options` is moved into the player, as it reads `options.figure`.
    SkeletonPoser pose = options.figure ? options.figure(body) : drawRingsOfLight(body);
    skeleton.attach(Player{.options = std::move(options), .pose = std::move(pose)});
    return skeleton;
}
