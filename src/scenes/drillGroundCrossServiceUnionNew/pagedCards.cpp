/*
 * Grows one scroll list page by page: a reply's cards are appended under a running number, and a
 * pull up past the limit asks the callback for the page that the last reply left to fetch. Drawing
 * goes from the row's number back to the page that holds it.
 */
#include "scenes/drillGroundCrossServiceUnionNew/pagedCards.hpp"

#include "host/kit/gameUiMod.hpp"
#include "lib/func/calls.hpp"

namespace drillGround {
namespace {

constexpr double cardGap = 20;

}

std::optional<int> nextPageOf(std::optional<int> currentPage, int totalPage) {
    if (!currentPage) return std::nullopt;
    const int next = *currentPage - 1;
    // With 6 pages, page 5 leads to 4; page 1 would lead to 0, so nothing follows it.
    if (next <= 0 || next >= totalPage) return std::nullopt;
    return next;
}

PagedCards::PagedCards(Group parent, Rect area, std::string emptyText, Fn<void(int pageIndex)> onPull)
    : View(parent), area(area), emptyText(std::move(emptyText)), onPull(std::move(onPull)) {
    list = ui::drawScrollList({.parent = root,
                               .left = area.left(),
                               .top = area.top(),
                               .width = area.width,
                               .height = area.height,
                               .addY = cardGap,
                               .drawViewG = [this](int index) -> Object {
                                   // The page is the one with the greatest first number not above
                                   // `index`. With pages starting at 1 and 11, row 10 finds 1 and
                                   // row 12 finds 11.
                                   const auto after = drawers.upper_bound(index);
                                   if (after == drawers.begin() || index > shown) return display::newGroup();
                                   return std::prev(after)->second(index);
                               },
                               .listener = [this](const ScrollEvent& event) { onScroll(event); }});
}

void PagedCards::appendPage(int cardCount, const CardDrawer& drawCard, std::optional<int> currentPage, int total) {
    if (!hasReply && cardCount <= 0) gameUiMod::showGuideBox(root, {.normal = 2, .label = {emptyText}});
    hasReply = true;
    nextPage = nextPageOf(currentPage, total);
    totalPage = total;
    if (cardCount > 0) {
        // Keyed before `shown` grows, so the key is the page's first card.
        drawers[shown + 1] = drawCard;
        shown += cardCount;
    }
    if (list) list->allowRows(shown);
}

void PagedCards::onScroll(const ScrollEvent& event) const {
    if (event.phase != ScrollEvent::Phase::limitReached || event.direction != ScrollEvent::Direction::up) return;
    if (nextPage && *nextPage > 0 && *nextPage < totalPage) func::tryCall(onPull, *nextPage);
}

}
