// The column of the awards won last, into which new ones fly.
#pragma once

#include <deque>

#include "engine/display/view.hpp"
#include "store/award.hpp"

namespace chess {

/// Its root stands at the centre of its panel, and is hidden until there is an award.
class AwardColumn : public View {
public:
    AwardColumn(Group parent, const Awards& getAwards, Fn<void()> onTouch);

    void addAward(const Awards& awards, Fn<void()> onComplete);
    bool isEmpty() const { return icons.empty(); }

private:
    struct Arrival {
        AwardTuple award;
        Object flyer;
        int followers = 0;  ///< how many new awards come after it
        Fn<void()> onSettled;
    };

    void drop(const Arrival& arrival);
    void makeRoom();
    void settle(const Arrival& arrival);

    Group column;
    /// From the top.
    std::deque<Object> icons;
};

}
