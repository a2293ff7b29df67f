// The central figure, the selected item and the two buttons that use it.
#pragma once

#include "engine/motion/skeleton.hpp"
#include "scenes/commonActivity/views/shopView.hpp"

namespace commonActivity {

class CenterView : public ActivityView<Action> {
public:
    struct Listeners {
        Fn<void(ShopTab tab)> openShop;
        Fn<void(const model::UseResult& result)> onUsed;
    };

    /// Where the item and the buttons stand on the screen.
    static Rect controlsArea();

    CenterView(Group parent, Delegate<Action> delegate, Listeners listeners);

    /// Shows the figure of the stage that the server-wide points have reached.
    void updateAvatar() const;
    void updateSelectItem();

    /// Takes the controls away and throws the selected item at the figure.
    void throwItem(Fn<void()> onArrival) const;
    void showUseButtons() const { useButtons.setVisible(true); }

private:
    void addFigure();
    void addUseButtons();
    void useOne() const;
    void useMany() const;
    void use(const ShopEntry& item, Count count) const;

    Listeners listeners;
    /// The figure is one or the other.
    Skeleton skeleton;
    Picture imgAvatar;
    Group useButtons;
    Object itemButton;
    Object itemToThrow;
};

}
