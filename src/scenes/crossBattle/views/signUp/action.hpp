// All that the sign-up screen may ask of its scene.
#pragma once

#include "scenes/crossBattle/views/signUp/model.hpp"

namespace crossBattle::signUp {

struct Action {
    virtual void goBack() = 0;
    virtual void goRank() = 0;
    virtual void goActivityAward() = 0;
    virtual void goBattleSet() = 0;
    /// Onto the battlefield: the hub, with its entrance.
    virtual void goBattleField() = 0;
    /// Loads the screen again; a poll keeps quiet about failures.
    virtual void enter(bool noShowErr) = 0;
    virtual const Json& chatId() const = 0;
};

}
