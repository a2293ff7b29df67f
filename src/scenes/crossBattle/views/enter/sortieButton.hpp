// The sortie button: what it shows follows the sortie and challenge states it was made with.
#pragma once

#include "scenes/crossBattle/views/enter/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace crossBattle::enter {

class SortieButton : public ActivityView<Action> {
public:
    SortieButton(Group parent, Delegate<Action> delegate, const HubRecord& record);

    /// A purchase brings a new count and free count.
    void reloadView(Count totalNum, Count freeNum);

private:
    void draw();

    int fightState, challengeState;
    std::optional<int> fightId;
    Count fightNum, freeNum;
};

}
