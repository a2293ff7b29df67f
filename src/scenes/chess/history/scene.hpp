// The overlay that lists what every throw has won.
#pragma once

#include "scenes/chess/overlay.hpp"

namespace chess {

class HistoryScene : public Overlay {
    void build() override;
};

}
