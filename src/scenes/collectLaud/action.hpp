// Like collecting: players like the activity's web page, and every tier that their total reaches can be claimed.
#pragma once

#include "store/award.hpp"

namespace collectLaud {

struct Tier;

/// All that a view may ask of its scene.
struct Action {
    virtual void goBack() = 0;
    /// The tier at that place of the list, from 1, as the scene keeps it; none past its ends.
    virtual const Tier* tierAt(int index) = 0;
    virtual void refresh(Fn<void(Count curLaud)> onSuccess) = 0;
    virtual void getAward(int index, Fn<void(const Awards&)> onSuccess) = 0;
};

}
