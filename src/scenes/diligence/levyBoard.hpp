// One levy: what it yields, its charges, and the button that levies or, without a charge, quickens.
#pragma once

#include "engine/display/display.hpp"
#include "scenes/diligence/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace diligence {

/// Centred on its position.
class LevyBoard : public ActivityView<Action> {
public:
    LevyBoard(Group parent, Delegate<Action> delegate, Shown model, Kind kind);

    void refresh() const;
    void showLevyValue(Count levyValue) const;

private:
    void addBackground() const;
    void addValues();
    Text addLine(int row, const std::string& caption, double value) const;
    void addControls();

    Shown model;
    Kind kind;
    Text yield, charges, coolDown;
    Image clock;
    Group levyButton, quickenButton;
};

}
