// A stand-in for the main-task screen, with the two controls at which the nation-level guide points.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "host/kit/tabPanel.hpp"

class MainTaskScene : public SceneBase {
public:
    void create() override;
    void didShow() override;

    /// From 1.
    int getShowTabId() const { return tabs->currentTab(); }

private:
    void addNationPage(Group page);
    /// A button that sets a flag of the tutorial record, or a stamp once it is set.
    void addClaim(Group page, const std::string& flag, const std::string& caption, Point place);

    Widget<tabPanel::TabMenu> tabs;
};
