// All that the annual hall's views may ask of their scene.
#pragma once

#include "old_scenes/annualTop/model.hpp"

namespace annualTop {

struct Action {
    virtual void goBack() = 0;
    virtual void enter() = 0;
    virtual void exchange(const Json& year, Fn<void(const Awards& rewards)> funcCallBack) = 0;
    virtual void visit(const Json& year, const Json& userId) = 0;
};

}
