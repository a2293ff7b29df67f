// The lucky pool's screen: the map of boxes, the sliding list of teams, the prize, the countdowns and the result.
#pragma once

#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/board.hpp"
#include "lib/animations/counters.hpp"
#include "scenes/doubleAppraisal/luckPool/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace doubleAppraisal::luckPool {

class PoolView : public ActivityView<Action> {
public:
    PoolView(Group parent, Delegate<Action> delegate, const PoolModel& model);

    void updateCdTime(UnixStamp endStamp, const LuckPoolData& luckPoolData);
    void updateBoxList(const BoxList& boxList);
    void updateRoundCdTime(const LuckPoolData& luckPoolData);
    void createResultView(const std::optional<WinningTeam>& finalBigRewardTeam);

private:
    struct BoxItem {
        int posX = 0, posY = 0;
        Group group;
        Object closed;
        bool isShown = false;  ///< its content has been shown
        Object selectMark;
    };

    void addMap(const LuckPoolData& luckPoolData);
    void addTeamList(const LuckPoolData& luckPoolData);
    void addRoundDisplay();
    void updateBox(BoxItem& item, const PoolBox& box);
    /// The x of the first column's centre on the map.
    double firstColumnX(int columns, double curtainWidth);
    void clampMap();
    void slideTeams();

    Widget<gameUiMod::Board> gView;
    Group gMapLayer, gLuckPoolMap;
    Ref<ScrollView> scrollView;
    std::map<int, std::map<int, BoxItem>> items;
    Group gTeamList;
    struct TeamRow {
        Text name;
        Group marks;
        std::vector<Object> filled;
    };
    std::vector<TeamRow> teamRows;
    Object arrow;
    bool isTeamListIn = true;
    bool isSliding = false;
    Group gLuckPoolTime, gCurRoundTime;
    Text poolCountdown, roundTeam, roundPhase;
    Ref<animations::CountDown> roundCountdown;
};

}
