// A tab of achievements. One of them at a time unfolds into its levels.
#pragma once

#include <map>

#include "engine/widgets/scrollView.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/chess/achieve/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace chess {

class AchieveView : public ActivityView<AchieveAction> {
public:
    AchieveView(Group parent, Delegate<AchieveAction> delegate, TabAreas areas, AchieveType type,
                const Achievements& list);

private:
    struct Item {
        Group row;
        Object redDot;
    };

    void fill(const Achievements& list);
    /// Makes the item, which the column places in its band; its row stands below the detail when that is above it.
    Object addItem(std::size_t index);
    /// How far an item stands below its band.
    double shiftOf(std::size_t index) const;
    void toggle(std::size_t index);
    void buildDetail(std::size_t index);
    /// Gives the y below the level.
    double addLevel(std::size_t index, int position, double top);
    /// Puts the items in their places around the detail.
    void restack(Millis time);
    void claim(std::size_t index, int position);
    void showClaimed(std::size_t index, int position);
    void claimAll();
    void updateDots();

    TabAreas areas;
    AchieveType type;
    Achievements records;
    /// The items made so far: those that have come near the window.
    std::map<std::size_t, Item> items;
    std::optional<std::size_t> openItem;
    Group detail;
    double detailHeight = 0;
    Ref<ScrollView> scroll;
    Widget<myWidget::Button> oneKeyButton;
};

}
