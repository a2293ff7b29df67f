// The bar at the top of the festival: the server-wide points with their chest, or the player's own track of chests.
#pragma once

#include "scenes/commonActivity/component.hpp"

namespace commonActivity {

/// Centred on its position. Its pop-ups open in its parent.
class ScoreBar : public ActivityView<Action> {
public:
    /// Redraws the bar from the model.
    virtual void updateAccumulate() = 0;

protected:
    using ActivityView::ActivityView;
};

Ref<ScoreBar> createTopAccumulate(Group parent, Delegate<Action> delegate);
/// The personal track; the server-wide bar when the festival has no personal rewards.
Ref<ScoreBar> createNewTopAccumulate(Group parent, Delegate<Action> delegate);

/// The filled share of the personal track, on which every chest ends a segment of equal length.
double trackFill(const model::PersonAwardList& awards);

}
