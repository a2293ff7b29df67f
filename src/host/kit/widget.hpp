// The handle by which the kit hands out a widget that has operations of its own.
#pragma once

#include "engine/display/view.hpp"

/// It is the widget's root group, to be placed, tweened and removed like any other; `->` reaches the operations.
/// As with a `Ref`, test it wherever the widget may have gone.
///
///     claimButton = myWidget::newButton(card, {.label = {"领  取"}, .onRelease = ...}).at(560, 96);
///     claimButton->setIsGray(true);
template <class T>
class Widget : public Group {
public:
    Widget() = default;
    Widget(const Ref<T>& view) : Group(view.root()) {}

    T* operator->() const { return viewOf<T>(*this).operator->(); }

    Widget at(double x, double y) const { return at({x, y}); }
    Widget at(Point position) const { return after(Group::at(position)); }
    Widget anchor(double x, double y) const { return after(setAnchorChildren().anchor(x, y)); }
    Widget setScale(double scale) const { return setScale(scale, scale); }
    Widget setScale(double x, double y) const { return after(Group::setScale(x, y)); }
    Widget setVisible(bool isVisible) const { return after(Group::setVisible(isVisible)); }

private:
    Widget after(const Group&) const { return *this; }
};
