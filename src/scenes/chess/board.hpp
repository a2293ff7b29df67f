// The three boards side by side, a page each, with their cells and connectors.
#pragma once

#include "engine/widgets/scrollView.hpp"
#include "scenes/chess/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace chess {

class Board : public ActivityView<Action> {
public:
    static constexpr Millis pagingTime = 300;

    Board(Group parent, Delegate<Action> delegate, const Visit& visit);

    /// Makes that page the current one.
    void turnTo(int page, Millis time = 0);
    int currentPage() const { return _currentPage; }
    /// Greys the cells of every other level.
    void fillChessColor(int level) const;

    /// Only scrolls: the current page and the arrows stay as they are.
    void glideTo(int page, Millis time);
    /// Shows the arrows that lead away from that page.
    void showArrow(int page) const;
    void setZoom(double scale);

    /// In the coordinates of `surface`.
    Point positionOf(Place place) const { return valueOr(_tChess, place).position(); }
    /// The highest step of a level.
    int lastStep(int level) const;

    /// What scrolls.
    Group surface;

private:
    void addLevel(int level, const std::map<Place, CellContent>& contents);
    void addCell(Place place, Point position, const CellContent& content);
    void showLine(const chessCfg::Board& grid, int row, int column, Point position) const;
    Object addArrow(double x, double facing) const;
    void onScroll(const ScrollEvent& event);
    void showChest(Place place, Special kind);

    std::vector<chessCfg::Board> maps;
    std::map<Place, Group> _tChess;
    int _currentPage = 1;
    double dragStartX = 0;
    Ref<ScrollView> scroll;
    Group lines;
    Object leftArrow;
    Object rightArrow;
};

}
