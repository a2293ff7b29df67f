/*
 * Draws label and value pairs in two columns inside a panel and returns the rectangle left below
 * it, so a caller can chain the next block under the summary.
 */
#include "scenes/commonActivity/views/summary.hpp"

#include "engine/core/text.hpp"

namespace commonActivity {
namespace {

constexpr const char* none = "无";
constexpr double margin = 16, lineHeight = 44;

}

Rect addSummary(Group page, const Rect& area, const std::vector<Fact>& facts) {
    // Rounds up, so an odd fact gets a line of its own: 3 facts give 2 lines and a box 2 * 44 + 32
    // = 120 high.
    const auto lines = (facts.size() + 1) / 2;
    const Rect box{area.x + margin, area.y + margin, area.width - 2 * margin, lines * lineHeight + 2 * margin};
    addPanel(page, "assets/unpack/box_draw/classify_bg_box_new.png", box);
    std::vector<Object> texts;
    for (const auto& [label, value] : facts) texts.push_back(newFact(page, label, value, 26).anchor(0, 0.5));
    uiMod::gridLayout(texts, {.numOfLine = 2,
                              .x = box.x + 2 * margin,
                              .y = box.y + margin + lineHeight / 2,
                              .xPadding = box.width / 2 - margin,
                              .yPadding = lineHeight});
    // The sides are already inset by the margin through the box; only top and bottom need it here.
    return Rect::fromEdges(box.left(), box.bottom() + margin, box.right(), area.bottom() - margin);
}

Rect addPersonalSummary(Group page, const Rect& area, const model::Standing& standing) {
    return addSummary(page, area,
                      {{"我的排名 : ", rankText(standing.myRank)}, {"当前分数 : ", text::cat(standing.myScore)}});
}

// Rank 0 stands for not being ranked.
std::string rankText(int rank) { return rank == 0 ? none : text::cat(rank); }

std::string unionText(const model::Standing& standing) { return standing.myUnion.empty() ? none : standing.myUnion; }

}
