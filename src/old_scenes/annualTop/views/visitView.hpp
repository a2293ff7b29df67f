// One champion of the annual hall: the figure, the score of the year, the rankings topped and the honour trophies.
#pragma once

#include "engine/display/view.hpp"
#include "old_scenes/annualTop/model.hpp"

namespace annualTop {

/// The spot of the trophy at a place, from 1; beyond the third, the origin.
Point trophySpot(int place);

class VisitView : public View {
public:
    VisitView(Group parent, const VisitData& data);
};

}
