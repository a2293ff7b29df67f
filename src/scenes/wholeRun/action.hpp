// All that a view of the ranking races may ask of its scene.
#pragma once

#include "scenes/wholeRun/model.hpp"

namespace wholeRun {

struct Action {
    virtual void goBack() = 0;
    virtual void showList() = 0;
    /// By the race's position in the store. A race that has closed meanwhile ends the visit.
    virtual void enterRace(int position) = 0;
    virtual void changeStatus(int kind, RaceStatus status) = 0;
    virtual void claim(int kind, Fn<void(const Claim&)> onSuccess) = 0;
    virtual void showRanking(int kind) = 0;
};

}
