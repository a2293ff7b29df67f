// The opponent of a send or a pursuit, and the button that takes the fight up.
#pragma once

#include "scenes/drillGroundCrossServiceUnionNew/enter/action.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/ministerLists.hpp"
#include "scenes/frame/activityView.hpp"

namespace drillGround::enter {

/// What the match reply says of the fight, and whether every minister has been sent.
struct EnemyData {
    std::string name;
    int areaId = 0;
    int gradeId = component::lowestGrade;
    Count maxMinister = 0;
    std::string headMark = "1001";
    int roleType = 1;  ///< 1 a player, 2 an NPC
    double strong = 0;
    std::vector<Beast> beastList;
    std::vector<component::ListMinister> ministerList;  ///< the player's own for this send
    bool isPursuit = false;
    bool isAllsent = false;
};

EnemyData readEnemyData(const Json& body, bool isAllsent);

class EnemyView : public ActivityView<Action> {
public:
    /// `updateContent` redraws what abandoning the send changes.
    EnemyView(Group parent, Delegate<Action> delegate, EnemyData data, Fn<void()> updateContent);

private:
    void addFigure(Group upper) const;
    void addGreeting(Group upper) const;
    Group addButton();
    void takeUp();
    void showIn(Shape mask, Group upper, Group button) const;

    const EnemyData data;
    const Fn<void()> updateContent;
};

}
