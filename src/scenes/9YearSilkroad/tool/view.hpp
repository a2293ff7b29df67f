// The editor's screen: the road's background with one cell per id, and the controls above it.
#pragma once

#include <map>

#include "host/kit/myWidget.hpp"
#include "scenes/9YearSilkroad/tool/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace silkRoad::tool {

class EditorView : public ActivityView<Action> {
public:
    EditorView(Group parent, Delegate<Action> delegate);

    void load(const std::map<int, GridPos>& mapData);
    void onNewGrid(int id);
    void onRemoveGrid(int id);
    /// One frame's pan of the map layer for an arrow key.
    void moveTopographyLayer(const std::string& key);

private:
    struct CellView {
        int id = 0;
        Group group;
        Image picture;
        Text label;
        TextField field;
    };
    void addControls();
    void addCell(int id);
    void place(CellView& cell);
    void select(int id);
    void jumpTo(int id);
    void onCellTouch(std::shared_ptr<CellView> cell, const Touch& touch);
    /// The stored place that shows at this point of the screen.
    Point storedAt(Point screen) const;

    Group topography;
    std::map<int, std::shared_ptr<CellView>> cells;
    std::optional<int> selected;
    bool isLoaded = false;
    Point dragStart;
    GridPos dragFrom;

    TextField goField;
    Widget<myWidget::Button> goButton;
    int goId = 1;
    bool isNext = false;
    std::string heldKey;
};

}
