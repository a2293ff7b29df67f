// All that the matching screen and its boxes may ask of their scene.
#pragma once

#include "scenes/desertDungeon/gobiTheme/match/model.hpp"

namespace desertDungeon::gobiMatch {

struct Action {
    virtual ~Action() = default;
    virtual void goBack() = 0;
    virtual void enterActivityAwardView() = 0;
    virtual void matchingTeam(Difficulty data) = 0;
    virtual void exitTeam() = 0;
    virtual void singleGame() = 0;
};

}
