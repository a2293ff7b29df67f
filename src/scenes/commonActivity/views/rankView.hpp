// The festival's rankings of players and of unions.
#pragma once

#include "engine/display/view.hpp"

namespace commonActivity {

class RankView : public View {
public:
    explicit RankView(Group parent);
};

}
