// The drill ground's paged lists of cards: each reply's cards go below those shown, and a pull past the last card
// asks for the next page, which counts down from the reply's `currentPage`.
#pragma once

#include "host/kit/uiMod.hpp"
#include "lib/ui/lists.hpp"

namespace drillGround {

/// The page after a reply: `currentPage` − 1, while that is above 0 and below `totalPage`.
std::optional<int> nextPageOf(std::optional<int> currentPage, int totalPage);

class PagedCards : public View {
public:
    /// `onPull` is asked for the next page. `emptyText` shows when the first reply brings no card.
    PagedCards(Group parent, Rect area, std::string emptyText, Fn<void(int pageIndex)> onPull);

    /// A card of its own number, from 1 on, counting over the pages.
    using CardDrawer = Fn<Object(int number)>;
    void appendPage(int cardCount, const CardDrawer& drawCard, std::optional<int> currentPage, int totalPage);
    /// A page of rows, each drawn with its running number; the page is shared with whoever holds it.
    template <class Row>
    void appendRows(std::shared_ptr<const std::vector<Row>> page, Fn<Object(const Row& row, int number)> drawRow,
                    std::optional<int> currentPage, int totalPage) {
        const int first = shown + 1;
        appendPage(
            static_cast<int>(page->size()),
            [page, first, drawRow](int number) {
                return drawRow((*page)[static_cast<std::size_t>(number - first)], number);
            },
            currentPage, totalPage);
    }
    int cardCount() const { return shown; }

private:
    void onScroll(const ScrollEvent& event) const;

    Rect area;
    std::string emptyText;
    Fn<void(int)> onPull;
    Ref<ui::ScrollList> list;
    /// Each page's drawer, by the number of its first card: one for the page, however many cards it holds.
    std::map<int, CardDrawer> drawers;
    int shown = 0;
    bool hasReply = false;
    std::optional<int> nextPage;
    int totalPage = 0;
};

}
