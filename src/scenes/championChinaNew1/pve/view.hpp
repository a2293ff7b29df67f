// The exploration screen: the three regions, the own panel, the collection panel, the occupation zone, and the
// boxes, events and notices that explorations lead to.
#pragma once

#include "engine/core/timer.hpp"
#include "scenes/championChinaNew1/pve/exploreBox.hpp"

namespace championChinaNew1::pve {

class PveView : public ActivityView<Action> {
public:
    PveView(Group parent, Delegate<Action> delegate, int tripodId);

    void load();
    /// After every applied poll: the refreshers, then the two notices.
    void update();
    void updateMyInfo();
    void updateRegionInfo();
    void updateMyBlood();
    void updateRecoverPoints();
    void updateExploreRecoverPoints();
    void createEventAwardBox(const ExploreOutcome& outcome);
    void updateRegionCd(Count newCd);

private:
    // Standing panels.
    void createRegion();
    void createMyInfo();
    void createBuyTreatment();
    void createBuyExplore();
    void createProgressCur();
    void createCountDown(Group panel, Point at);
    void createTipBox();
    void createBtnGoPvP();
    void updateStoneInfo();
    void updatePvpState();
    Ref<ExploreBox> createExploreBox(const Area& area, const std::string& title);
    // Events and notices.
    void createPVPResult();
    void createAutoGoPvpTip();
    struct EventBgOptions {
        bool isHideHalfBg = false;
        std::string halfBgPath = "assets/scene/loulan_landmark/event_bg.png";
        Fn<void()> onTouchMask{};
        bool isTouchDisabled = false;
        double maskAlpha = 0.6;
    };
    struct EventBg {
        Group group;
        Fn<void(bool)> setTouchDisabled;
        Fn<double()> getHalfBgPosY;
    };
    EventBg createEventCommonBg(Group parent, EventBgOptions options);

    const int tripodId;
    /// The refreshers of the standing panels, by name, all run after each applied poll.
    std::map<std::string, Fn<void()>> updateFuncTable;
    Group contentG;
    Ref<ExploreBox> exploreBox;
    Count regionCd = 0;
    Timer tmrRegionCd;
    /// One handle for each notice, both ended with the view.
    Timer tmrGoPvpResult;
    Group resultNotice;  ///< The end-of-occupation notice, which leads on first.
    Timer tmrGoPvp;
    Timer tmrCountDown;
    bool isTipResult = false;
    bool isTipGoPvp = false;
    // Regions.
    struct RegionMarker {
        int areaType;
        std::vector<Image> stones;
    };
    std::vector<RegionMarker> regions;
    // Own panel.
    Group myPanel;
    Widget<gameUiMod::ProgressBar> bloodBar;
    Count bloodMax = 0;
    Text pointsText;
    Widget<myWidget::Button> btnPlus;
    Text recoverLine;
    int addPoints = 0;
    // Collection panel and occupation zone.
    Text stoneText;
    int stonesMaxAtBuild = 0;
    Group pvpState;
    Text pvpName;
    Text pvpStateText;
    Object pvpBar;
};

}
