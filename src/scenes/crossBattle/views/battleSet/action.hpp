// All that the line-up screen may ask of its scene.
#pragma once

#include "scenes/crossBattle/views/battleSet/model.hpp"

namespace crossBattle::battleSet {

struct Action {
    virtual void goBack() = 0;
    /// The four edits; each recomputes the line-up.
    virtual void masterAdd(int chooseIndex) = 0;
    virtual void secondAdd(int addIndex, int chooseIndex) = 0;
    virtual void masterSub(int index) = 0;
    virtual void secondSub(int index) = 0;
    /// 0 the line-up as set, 1 the server's own choice.
    virtual void saveInfo(int postType) = 0;
    virtual void defendList(Fn<void(DefendRows)> reloadData) = 0;
    virtual void nextPage(Fn<void(DefendRows)> reloadData) = 0;
};

}
