// The player's gold in a small box that leads to recharging.
#pragma once

#include "engine/display/image.hpp"
#include "engine/display/text.hpp"
#include "host/kit/widget.hpp"

namespace func {

class GoldBox : public View {
public:
    /// All but `badge` hang from the middle of the screen's upper edge; the caller places a badge.
    enum class Style { banner = 1, badge, box, wideBox };

    GoldBox(Group parent, Style style);

    /// Shows the present amount. The event "onGoldChange" does so too.
    void changeGoldNum();

private:
    void addBanner();
    void addBadge();
    void addBox();
    void addWideBox();
    bool isPlusBehindAmount() const { return style == Style::banner || style == Style::box; }
    void recharge() const;

    Style style;
    Text amount;
    Image plus;
};

/// Empty for a style that there is not.
Widget<GoldBox> goldBox(Group parent, GoldBox::Style style = GoldBox::Style::banner);

}
