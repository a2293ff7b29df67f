// A vertical list that builds only the rows in sight.
#pragma once

#include "engine/widgets/scrollView.hpp"

/// Rows count from 1, and those below a deleted row move up in number.
class TableView : public ScrollView {
public:
    /// Fills an empty row, whose origin is its top left corner. It is called again whenever the row comes back in
    /// sight.
    using RowRenderer = Fn<void(Group row, int index)>;

    TableView(Group parent, Options options, RowRenderer onRowRender);

    /// Adds a row at the end.
    void insertRow(double rowHeight);
    /// The rows below slide up in `slideTime`.
    void deleteRows(std::vector<int> indexes, Millis slideTime = 0);
    void deleteAllRows();
    /// Builds the rows in sight again.
    void reloadData();
    /// Brings the row to the top, or as near to it as the list's end allows.
    void scrollToIndex(int index, Millis time = 400, Fn<void()> onComplete = {});

    int getNumRows() const { return static_cast<int>(rows.size()); }
    /// Empty while the row is out of sight.
    Group getRowAtIndex(int index) const;

private:
    struct Row {
        double top = 0;
        double height = 0;
        Group view{};
    };

    struct Span {
        int first = 1;
        int last = 0;
    };

    void onScrolled() override;
    void buildRowsInSight();
    void restack(Millis slideTime);

    RowRenderer onRowRender;
    std::vector<Row> rows;
    /// No row outside it has a view.
    Span built;
};
