// A stand-in for the minister hall: the four founding ministers, each with a page on which he can be promoted.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "host/kit/gameUi/controls.hpp"

namespace ministerHall {

class HallScene : public SceneBase {
public:
    void create() override;
    void didShow() override;

private:
    void drawCards();
    void switchLayout();
    void drawPage(int ministerId);
    void promote(int ministerId);

    Group cards;
    Group page;
    Widget<gameUiMod::CheckBox> layoutBox;
};

}
