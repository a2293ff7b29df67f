// The overlay with the point ranking.
#pragma once

#include "scenes/chess/overlay.hpp"

namespace chess {

class RankScene : public Overlay {
public:
    void willHide() override { page.removeChildren(); }

private:
    void build() override;

    Group page;
};

}
