// The poster with the like count, above the list of tiers.
#pragma once

#include "scenes/collectLaud/tierCard.hpp"

namespace collectLaud {

class MainView : public ActivityView<Action> {
public:
    /// Builds the frame, which shows until the server has answered.
    MainView(Group parent, Delegate<Action> delegate);

    void reload(const EnterData& data);

private:
    void addTip(const EnterData& data);
    void addTierList(const EnterData& data);
    void showCount(Count curLaud);
    void refresh();

    double posterBottom = 0;
    Group content;
    Group countLine;
    std::vector<Ref<TierCard>> cards;
};

}
