// One pack: its name, its contents, its limit, and the button that buys or claims it.
#pragma once

#include "host/kit/myWidget.hpp"
#include "scenes/commonStore/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace commonStore {

inline constexpr const char* goldIcon = "assets/unpack/icon/prop_small/gold.png";

class PackCard : public ActivityView<Action> {
public:
    static constexpr double width = 682;

    PackCard(Group parent, Delegate<Action> delegate, const Pack& shown);

    /// Shows the pack's count and state.
    void update(const Pack& changed);

private:
    /// Gives the height of the grid.
    double addContents() const;
    void addButtons(double y);
    void buy() const;

    Pack pack;
    Text limit;
    Widget<myWidget::Button> buyButton;
    Widget<myWidget::Button> claimButton;
};

}
