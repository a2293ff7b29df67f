// A road to every screen that has one of its own, as the player reaches it: the screen that he comes from first, by
// its own road, then the step that opens this one.
#pragma once

#include "support/client.hpp"

struct Road {
    std::string_view path;
    /// The screen that the step is taken on; empty for the main city.
    std::string_view from;
    /// Before the screen that the step is taken on opens: the switches and replies that lead this way.
    Fn<void(Client&)> arrange;
    /// On that screen, before the step: what must be open or in sight for it.
    Fn<void(Client&)> ready;
    /// The step that opens the screen.
    Fn<void(Client&)> open;
    /// The screen in front once it has opened, for one that hands on at once; empty for the screen itself.
    std::string_view landsOn;
    /// It closes by itself once it has played, as a fight does; what it leaves in front is the one that rests.
    bool endsItself = false;
};

/// The player did not reign on the day of the contest's first tripod: he masters no tripod this week, and may sign up
/// for one.
void mastersNoTripod(Client& game);

/// One for every path of `screenPaths()`, in that order; throws for a path without one.
std::vector<Road> roadsToEveryScreen();

/// Plays the roads of the screens before this one, so that only `road.open` is left to play.
void walkUpTo(Client& game, const Road& road, const std::vector<Road>& roads);

/// Whether the screen that the road leads to is the scene or the overlay in front.
bool isInFront(const Road& road);

/// How long after its step a screen has had its replies and played what it plays once on opening.
Millis restAfter(std::string_view path);
/// The frames that the rest is watched for: three seconds.
inline constexpr int restFrames = 180;
/// A screen rests when it asks for no more than a frame a second, as a countdown of seconds does.
bool isAtRest(int framesAsked);

/// How many of the next `restFrames` frames asked to be drawn.
int framesAskedAtRest(Client& game);

/// What the screen plays without end, for the few screens whose activity asks for such an animation; none for a
/// screen that rests.
std::optional<std::string_view> restlessness(std::string_view path);
