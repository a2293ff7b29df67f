// All that the challenge screen may ask of its scene.
#pragma once

#include "scenes/crossBattle/views/challenge/model.hpp"

namespace crossBattle::challenge {

struct Action {
    virtual void goBack() = 0;
    virtual void goRank() = 0;
    virtual void goFight(const Json& id) = 0;
    virtual void updateChallenge() = 0;
};

}
