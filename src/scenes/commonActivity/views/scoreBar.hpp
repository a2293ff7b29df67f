// The bar at the top of the festival: the server-wide points with their chest, or the player's own track of chests.
#pragma once

#include "scenes/commonActivity/component.hpp"

namespace commonActivity {

/// Centred on its position. Its pop-ups open in its parent.
class ScoreBar : public View {
public:
    /// Redraws the bar from the model.
    virtual void updateAccumulate() = 0;

protected:
    using View::View;
};

Ref<ScoreBar> createTopAccumulate(Group parent);
/// The personal track; the server-wide bar when the festival has no personal rewards.
Ref<ScoreBar> createNewTopAccumulate(Group parent);

/// The filled share of the personal track, on which every chest ends a segment of equal length.
double trackFill(const model::PersonAwardList& awards);

}
