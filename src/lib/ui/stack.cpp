#include "lib/ui/stack.hpp"

namespace ui {

void stackInReach(Ref<ScrollView> view, ColumnOptions options) {
    struct Column {
        ColumnOptions options;
        int made = 0;
        double y = 0;
        bool isMaking = false;
    };
    const auto column = std::make_shared<Column>(Column{.options = std::move(options)});
    const auto fill = [view, column] {
        const ColumnOptions& given = column->options;
        if (!view || column->isMaking) return;
        column->isMaking = true;
        const Rect sight = view->visibleArea();
        const double reach = sight.bottom() + reachInLengths * sight.height;
        while (view && column->made < given.totalMember && column->y <= reach) {
            const int index = ++column->made;
            const Object item = given.createItem(index);
            if (!view) return item.remove();
            item.at(given.x, column->y);
            const std::optional<double> height = given.heightOf ? given.heightOf(index) : std::nullopt;
            column->y += height.value_or(item.height()) + given.addY;
            if (given.isScrollHeightSet) view->setScrollHeight(column->y);
        }
        column->isMaking = false;
    };
    view->setSightListener(fill);
    fill();
}

}
