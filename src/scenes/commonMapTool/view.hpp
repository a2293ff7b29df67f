// The editor's screen: the start page, and then the brush bar above the map.
#pragma once

#include "scenes/commonMapTool/action.hpp"
#include "scenes/commonMapTool/cellView.hpp"
#include "scenes/frame/activityView.hpp"

namespace commonMapTool {

class MapView : public ActivityView<Action> {
public:
    MapView(Group parent, Delegate<Action> delegate, Config config);

    void load(const std::map<Position, Cell>& mapData);
    void checkExitView(Group parent) const;
    /// One frame's worth of scrolling.
    void moveTopographyLayer(Point direction) const;

    // For the extra tool.

    /// Moves an object onto a cell, and gives the cell; nothing happens where no cell is shown.
    std::optional<Position> insertExtraObj(Object obj, Position position) const;
    /// The same for the cell under a point of the screen.
    std::optional<Position> insertExtraObj(Object obj, Point point) const;
    void setBrushToolVisible(bool isVisible) const { brushBar.setVisible(isVisible); }

private:
    void addBrushBar();
    void addMapArea();
    void selectBrush(int id) const;
    bool paint(const Touch& touch);
    void showCell(const Stroke& stroke);
    void resetTopographyLayer() const;
    void generateImage() const;

    Config config;
    Group editor;
    Group startButtons;
    Object imageButton;
    Group brushBar;
    std::map<int, Image> brushItems;
    Group gTopographyLayer;
    std::map<Position, Ref<CellView>> tTopography;
};

}
