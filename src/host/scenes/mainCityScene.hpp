// The stand-in main city: the emperor and his stocks, the palace, and the doors to every screen.
#pragma once

#include "engine/display/text.hpp"
#include "engine/scene/sceneBase.hpp"

class MainCityScene : public SceneBase {
public:
    void create() override;
    void didShow() override;

private:
    void addPalace(double groundY) const;
    void addEmperor();
    void addStocks();
    void addDoors(Rect area);
    void addGates();
    void showFigures();
    /// His name and, beside it, the VIP level that the store holds.
    void showTitle();

    /// A text that follows the store.
    struct Figure {
        Text text;
        Fn<std::string()> read;
    };
    std::vector<Figure> figures;
    /// The name and the VIP badge, drawn again when a recharge or a login changes the level.
    Group title;
    int shownVip = -1;
    /// The shelf of doors and the two gates, which give way to the entry of a guide that stands over them.
    Group doorShelf, gates;
};
