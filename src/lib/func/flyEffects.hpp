// Gains that pop up one after another and float upwards.
#pragma once

#include "engine/display/object.hpp"
#include "store/award.hpp"

namespace func {

/// Shown as the text, a plus sign and the amount.
struct Gain {
    std::string text{};
    Count amount = 0;
};

struct ListAwardOptions {
    Fn<void()> afterFunc{};  ///< Called once, when the effect ends or is skipped.
    bool isHide = false;     ///< A tap skips it.
};

/// Plays over a dark layer that takes all touches. `group` is removed at the end, with everything in it.
void showListAward(Group group, const std::vector<Gain>& gains, const ListAwardOptions& options = {});

struct AwardEffectOptions {
    Awards awardTable{};
    Fn<void()> listener{};
    Millis time = 2000;  ///< Of each row's rise.
};

/// The same for awards, in a group of its own; `parent` stays.
void showEffect(Group parent, const AwardEffectOptions& options);

struct GroupFlyOptions {
    Fn<void()> afterFunc{};     ///< The last row is half way up.
    Fn<void()> afterAllFunc{};  ///< The last row is gone.
    double moveY = 100;
    Millis moveTime = 500;
    double fadeOutY = 100;
    Millis fadeOutTime = 500;
    bool isNoPlayMusic = false;
};

/// The motion alone, for rows that are already placed. All rise from the height of the last, and remove themselves.
void groupFlyEffect(const std::vector<Object>& t_group, const GroupFlyOptions& options = {});

struct FlyOptions {
    double posX = 320;
    double posY = 610;
    std::string color = "white";
    Fn<void()> afterFunc{};
};

void flyEffect(Group parent, const std::vector<Gain>& gains, const FlyOptions& options = {});

}
