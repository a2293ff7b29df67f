// The hub's zoom towards its battle line when a new sortie sets out. The hub registers the objects that move.
#pragma once

#include <map>
#include <string>

#include "engine/core/basics.hpp"
#include "engine/display/object.hpp"

namespace crossBattle {

class Animation {
public:
    void addObj(const std::string& name, Object object) { objects[name] = object; }
    /// Empty when none of that name was registered, or it has gone.
    Object getObj(const std::string& name) const;
    void cleanAll() { objects.clear(); }

    /// All steps start together; the callback follows the leading soldier's second step, 600 ms on. Without a
    /// leading soldier it never runs.
    void gotoFightAni(Fn<void()> onAniComplete = {});

    /// The members of "battle_spine" that rise.
    struct SpineMembers {
        Object imgYun, imgQi, imgQi2;
    };
    SpineMembers spine;

private:
    std::map<std::string, Object> objects;
};

}
