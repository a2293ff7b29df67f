// Stands in for the visit to another player's capital.
#pragma once

#include "engine/display/object.hpp"

namespace capitalVisitController {

struct VisitOptions {
    Group parent{};  ///< The current scene's group when none is given.
    std::string userId{};
    std::string name{};
    std::optional<int> areaId{};
    bool isNotRequest = false;  ///< The stand-in asks the server nothing either way.
};
/// Shows that player's capital over the parent: its buildings, and the area it lies in when known.
void gotoVisitBeijing(const VisitOptions& options);

}
