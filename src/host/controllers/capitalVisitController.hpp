// Stands in for the visit to another player's capital.
#pragma once

#include "engine/display/object.hpp"

namespace capitalVisitController {

struct VisitOptions {
    Group parent{};
    std::string userId{};
    std::string name{};
    std::optional<int> areaId{};
};
void gotoVisitBeijing(const VisitOptions& options);

}
