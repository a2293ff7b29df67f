// The ranking screen's tabs: the players (one list or two), the unions, whose members a tap shows, and the union
// contributions when there are any.
#pragma once

#include "host/kit/popupMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/rank/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace drillGround::rank {

/// One row of a table as the ranking draws it.
struct RankRow {
    Count rank = 1;
    std::string name;
    int areaId = 0;
    Count score = 0;
    /// The number of the hidden player's sign, counting the hidden rows from 1.
    std::optional<int> lazyNumber{};
    Json unionId{};
};

/// Numbers the rows flagged `isLazy` 1 in list order.
std::vector<RankRow> personRows(const Json& list);

class RankViewNew : public ActivityView<Action> {
public:
    RankViewNew(Group parent, Delegate<Action> delegate);

    void load(std::shared_ptr<const Json> person, std::shared_ptr<const UnionRanking> tUnion,
              const std::optional<Json>& unionContributeRank, bool isSignUp, int seasonChoice);
    Widget<popupMod::PromptBox> createScoreDetailView(const std::vector<Member>& members);

private:
    void addPersonTab(Group page);
    void addUnionTab(Group page);
    void addRows(Group parent, double top, std::shared_ptr<const std::vector<RankRow>> rows, bool isUnion);
    Object drawRow(const RankRow& row, int position, int count, bool isUnion);

    Widget<gameUiMod::Board> placeholder;
    Widget<tabPanel::TabPanel> panel;
    std::shared_ptr<const Json> person = std::make_shared<const Json>(Json::object());
    std::shared_ptr<const UnionRanking> tUnion = std::make_shared<const UnionRanking>();
    std::optional<Json> unionContributeRank;
    bool isSignUp = false;
    int seasonChoice = 0;
};

}
