// One player of a year's ranking: the figure, the year's score, the rankings topped and the trophies. It closes itself.
#pragma once

#include "scenes/annualTop/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace annualHall {

class VisitView : public ActivityView<Action> {
public:
    VisitView(Group parent, Delegate<Action> delegate, const VisitData& data, const Json& year);
};

}
