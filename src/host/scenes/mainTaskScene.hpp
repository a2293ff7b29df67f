// A stand-in for the main-task screen: the nation task and the daily reward, at which the nation-level guide points.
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
    struct Claim {
        std::string_view flag;  ///< of the tutorial record, set once it is paid
        std::string_view caption;
        std::string_view command;
    };
    /// A button that asks the server for what it pays, or a stamp once its flag is set. One tap asks once.
    void addClaim(Group page, const Claim& claim, Point place);

    Widget<tabPanel::TabMenu> tabs;
    bool isClaiming = false;
};
