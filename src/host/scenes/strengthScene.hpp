// The strength screen lies outside the client. This stand-in shows what it hosts here: the achievement list, as
// the page of its second tab, told when the tab has shown.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "host/kit/tabPanel.hpp"

struct StrengthTab {
    Group page;
    Fn<void()> afterShowTab;
};
/// Fills the tab's page, which may hide the panel's bottom bar.
using StrengthTabMaker = StrengthTab (*)(Group page, Fn<void(bool isShown)> setShowBottom,
                                         std::optional<int> showAchieveIdx);

class StrengthScene : public SceneBase {
public:
    explicit StrengthScene(StrengthTabMaker achievementTab) : achievementTab(achievementTab) {}

    void create() override;

private:
    StrengthTabMaker achievementTab;
    Widget<tabPanel::TabPanel> panel;
    StrengthTab achievements;
};
