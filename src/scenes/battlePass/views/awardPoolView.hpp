// The prize pools of the roulette and of the deluxe box, with each prize's chance and what is left of it.
#pragma once

#include "engine/display/view.hpp"
#include "scenes/battlePass/records.hpp"

namespace battlePass {

class AwardPoolView : public View {
public:
    AwardPoolView(Group parent, const std::vector<Pool>& data);

private:
    double addPool(Group area, const Pool& pool, bool isSecond, double top);
};

}
