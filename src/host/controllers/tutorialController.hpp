// The tutorial of the screens around the client, which is offered every reply and may be waiting for one.
#pragma once

#include "engine/core/json.hpp"
#include "engine/core/owner.hpp"

namespace tutorialController {

/// Lives for the length of the call that hands it on: a step that keeps its data copies it.
struct Trigger {
    std::string_view type;  ///< "net" for a reply
    const Json& data;
};

/// Advances the steps that wait for that name, whatever the reply's `Stat`.
void dispatchNextGuide(std::string_view name, const Trigger& trigger);

/// A step that waits, for as long as its owner lives, for a trigger of that name.
void addStep(Owner owner, std::string name, Fn<void(const Trigger&)> step);

}
