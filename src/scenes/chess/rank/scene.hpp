// The overlay with the point ranking.
#pragma once

#include "scenes/chess/overlay.hpp"

namespace chess {

class RankScene : public Overlay {
    void build() override;
};

}
