// The pop-ups of word collecting.
#pragma once

#include "engine/display/view.hpp"
#include "store/award.hpp"

namespace collectWord {

/// Its boxes open beside its root, over the whole scene. It remembers for the visit which questions the player has
/// asked to be spared.
class Component : public View {
public:
    explicit Component(Group parent) : View(parent) {}

    void createBuyPop(const AwardTuple& egg, Count singlePrice, Fn<void(Count)> okListener);
    void showComposeTip(const std::optional<AwardTuple>& aimsItem, Fn<void()> okListener);
    void createComposePop(const std::optional<AwardTuple>& aimsItem, Count maxLimit, Fn<void(Count)> okListener) const;

private:
    void confirmCost(const AwardTuple& egg, Count total, Fn<void()> okListener);

    bool skipsCostTip = false;
    bool skipsComposeTip = false;
};

}
