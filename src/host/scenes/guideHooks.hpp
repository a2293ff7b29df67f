// Where the stand-in screens meet the tutorial and the feature guides.
#pragma once

#include <vector>
#include "config/gEnum/scene.hpp"

#include "engine/display/object.hpp"

namespace guideHooks {

/// Resumes the tutorial after a login, or starts the guide that is due, and adds the control at which that points; what
/// of the city `givesWay` is hidden under it.
void onMainCityShown(Group city, const std::vector<Group>& givesWay);
/// While the tutorial leads out of the city this shows the way to the campaign, and gives true.
bool offerCampaign(Group city, const std::vector<Group>& givesWay);
void enterMinisterHall();

/// Whether the placeholder of this scene holds the controls at which its guide points.
bool hasGuidedControls(Scene scene);
/// Starts the guide of the feature that the placeholder stands for, if it has one.
void onPlaceholderShown();

}
