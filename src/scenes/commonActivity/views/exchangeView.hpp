// Where activity points are spent on items.
#pragma once

#include "scenes/commonActivity/component.hpp"

namespace commonActivity {

class ExchangeView : public ActivityView<Action> {
public:
    ExchangeView(Group parent, Delegate<Action> delegate);

private:
    void addCells(Group parent, const Rect& area);
    void updateScore() const;

    Text score;
};

}
