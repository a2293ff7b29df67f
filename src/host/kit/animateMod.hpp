// A base for the animations of an activity: its moving objects by name, each with the step that it has reached.
#pragma once

#include <map>

#include "engine/display/object.hpp"
#include "engine/motion/tween.hpp"

namespace animateMod {

class Animation {
public:
    /// The object starts at step 0.
    void add(const std::string& name, Object object) { actors[name] = {object}; }
    /// Empty when there is none of that name, or it has gone.
    Object get(const std::string& name) const { return valueOr(actors, name).object; }

    int getState(const std::string& name) const { return valueOr(actors, name).state; }
    void setState(const std::string& name, int state) { actors[name].state = state; }
    /// Stops every object where it is.
    void cleanAll() const {
        for (const auto& [name, actor] : actors) tween::cancel(actor.object);
    }

private:
    struct Actor {
        Object object;
        int state = 0;
    };

    std::map<std::string, Actor> actors;
};

}
