/*
 * Builds a strip of tabs that scrolls sideways within the given area, and returns the menu so that
 * the caller can add the pages.
 */
#include "scenes/championChinaNew1/tabStrip.hpp"

namespace championChinaNew1 {

// The strip is inset by 30 on both sides, which is why the width loses 60: an area 600 wide
// starting at 20 gives a strip from 50 to 590.
Widget<tabPanel::TabMenu> createTabStrip(Group page, const std::vector<std::string>& labels, const Rect& area) {
    return tabPanel::createTabMenu(page, {.tabCfg = labels,
                                          .x = 80,
                                          .y = tabStripHeight / 2,
                                          .spacing = 150,
                                          .tabSize = {140, 56},
                                          .isAutoClean = true,
                                          .tScrParams = ScrollView::Options{.left = area.x + 30,
                                                                            .top = area.y,
                                                                            .width = area.width - 60,
                                                                            .height = tabStripHeight,
                                                                            .verticalScrollDisabled = true},
                                          .scrollViewCursorParams = ui::ArrowOptions{.isHorizontal = true}});
}

}
