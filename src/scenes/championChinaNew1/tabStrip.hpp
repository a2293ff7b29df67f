// The contest's second row of tabs: across the top of a page's area, scrolling sideways once they outgrow it.
#pragma once

#include <string>
#include <vector>

#include "host/kit/tabPanel.hpp"

namespace championChinaNew1 {

inline constexpr double tabStripHeight = 76;

Widget<tabPanel::TabMenu> createTabStrip(Group page, const std::vector<std::string>& labels, const Rect& area);

}
