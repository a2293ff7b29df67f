// Where activity points are spent on items.
#pragma once

#include "scenes/commonActivity/component.hpp"

namespace commonActivity {

class ExchangeView : public View {
public:
    explicit ExchangeView(Group parent);

private:
    void addCells(Group parent, const Rect& area);
    void updateScore() const;

    Text score;
};

}
