// Small ready-made effects.
#pragma once

#include "engine/display/object.hpp"

namespace effectMod {

struct LoadingOptions {
    std::string tag{};   ///< Carried by its tweens.
    double alpha = 0.3;  ///< Of the shade over the screen.
};

/// Both cover the screen, and run until they are removed.
Group createLoadingEffect(Group parent, const LoadingOptions& options = {});
Group createGovernanceMonthlyCardLoading(Group parent);

enum class Trend { up, down };

/// Announces above the screen that the empire's strength has changed, and removes itself.
Group strength(Trend direction, Millis time = 500);

/// Stars that twinkle within a box around the group's position.
Group createStars(Group parent, int count, Size area);

/// Copies of a picture that drift down the screen for ever.
Group createDropDecorationGroup(Group parent, const std::string& leafPath, int count);

struct BarrageOptions {
    std::vector<Group> tGroup{};  ///< The rows; the effect takes them into `parent`.
    Group parent{};
    double intervalY = 130;  ///< Between two lanes.
    /// The band of the lanes, from the top of the screen.
    double minY = 0;
    double maxY = 0;
};

/// Rows that cross the screen from right to left in lanes within the band, one after another, again and again, until
/// the parent is gone.
void barrageGroupEffect(const BarrageOptions& options);

}
