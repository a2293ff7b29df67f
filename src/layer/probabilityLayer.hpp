// The published drop rates of a box, a draw or an activity.
#pragma once

#include "layer/model.hpp"

namespace commonLayer {

struct ProbabilityLayerOptions {
    /// With them, nothing is requested.
    std::optional<layerModel::DropPools> probability{};
    /// Its callback is not read.
    layerModel::ProbabilityOptions request{};
    double boxHeight = 600;
};
void createProbabilityLayer(const ProbabilityLayerOptions& options);

}
