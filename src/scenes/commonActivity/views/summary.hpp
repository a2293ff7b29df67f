// The box above a ranking that tells where the player stands.
#pragma once

#include "scenes/commonActivity/component.hpp"

namespace commonActivity {

struct Fact {
    std::string label;
    std::string value;
};

/// Fills the top of an area, two facts to a line, and gives what is left below.
Rect addSummary(Group page, const Rect& area, const std::vector<Fact>& facts);
Rect addPersonalSummary(Group page, const Rect& area, const model::Standing& standing);

/// Both give "无" for none.
std::string rankText(int rank);
std::string unionText(const model::Standing& standing);

}
