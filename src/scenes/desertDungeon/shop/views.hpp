// The mall's two tabs: items for the desert score, and items for the points of the zombie war.
#pragma once

#include "host/kit/myWidget.hpp"
#include "scenes/desertDungeon/shop/action.hpp"
#include "scenes/desertDungeon/shop/model.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::shop {

/// A tab's page: where its list goes, and the group over the mall where its boxes open.
struct TabPlace {
    // Parent of the tab's own content, kept apart from popupParent so that a box opened from the
    // tab can lie over the whole mall.
    Group page;
    Rect area;
    Group popupParent;
};

class ScoreView : public ActivityView<Action> {
public:
    ScoreView(Group parent, Delegate<Action> delegate, const TabPlace& place);

    void load(MallData data);

private:
    struct Card {
        Group group;
        Object frame;
        Image stamp;
        Group icon;
        Text price;
        Group redDot;
        Text redDotText;
        Widget<myWidget::Button> button;
    };

    // Takes an int while refreshCard and the keys of cards are std::size_t, so a negative index
    // must not be passed on: it would turn into a huge key.
    Group drawCard(int index);
    void refreshCard(std::size_t index);
    void showHeader();
    void tapExchange(std::size_t index);
    void exchange(std::size_t index, Count num, Count cost);

    // Held by value, so it does not refer to the constructor's argument, which may be a temporary.
    TabPlace place;
    Group content;
    Text header;
    Count myScore = 0;
    std::vector<ShopEntry> entries;
    // Keyed by index, so an entry may be without a card. Look one up with find, since operator[]
    // would insert an empty Card.
    std::map<std::size_t, Card> cards;
};

class ZombieShopView : public ActivityView<Action> {
public:
    ZombieShopView(Group parent, Delegate<Action> delegate, const TabPlace& place);

    void load();

private:
    // A default-built row has a limit of 1, while the other two fields stay 0.
    struct Row {
        int propsID = 0;
        Count integral = 0;
        Count limitTimes = 1;
    };
    struct Card {
        Group group;
        Object frame;
        Image stamp;
        Group icon;
        Text name, price;
        Group point;
        Text pointText;
        Widget<myWidget::Button> button;
    };

    Group drawCard(int index);
    void refreshCard(std::size_t index);
    void tapExchange(std::size_t index);
    void exchange(std::size_t index, Count number, Count cost);
    Count made(int propsID) const;

    TabPlace place;
    Text header;
    std::vector<Row> rows;
    std::map<std::size_t, Card> cards;
    Group popupGroup;
};

}
