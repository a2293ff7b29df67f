// One levy: what it yields, its charges, and the button that levies or, without a charge, quickens.
#pragma once

#include "engine/display/display.hpp"
#include "engine/display/view.hpp"
#include "scenes/diligence/action.hpp"

namespace diligence {

/// Centred on its position.
class LevyBoard : public View {
public:
    /// The buttons call `onLevy` and `onQuicken`.
    LevyBoard(Group parent, Shown model, Kind kind, Fn<void()> onLevy, Fn<void()> onQuicken);

    void refresh() const;
    void showLevyValue(Count levyValue) const;

private:
    void addBackground() const;
    void addValues();
    Text addLine(int row, const std::string& caption, double value) const;
    void addControls(Fn<void()> onLevy, Fn<void()> onQuicken);

    Shown model;
    Kind kind;
    Text yield, charges, coolDown;
    Image clock;
    Group levyButton, quickenButton;
};

}
