// The player's silver, food and soldiers: as numbers beside the treasury, as bars against the caps without it.
#pragma once

#include "host/kit/gameUi/controls.hpp"
#include "scenes/diligence/action.hpp"

namespace diligence {

class StockBar : public View {
public:
    StockBar(Group parent, Shown model);

    void refreshTopResource() const;
    /// Of the kind's amount, on the screen.
    Point placeOf(Kind kind) const { return root.localToContent(amounts[kind].position()); }

private:
    Shown model;
    PerKind<Text> amounts;
    PerKind<Widget<gameUiMod::ProgressBar>> bars;
};

}
