// The bodies of the chaining setters, for the one file that instantiates them for a kind of handle.
#pragma once

#include <algorithm>

#include "engine/display/input.hpp"
#include "engine/display/node.hpp"

namespace display {

/// All of these accept a removed object.
namespace change {

// Position, anchor and scale all pass through here, chosen by the member pointer, so they share
// one check for equal and non-finite values.
void place(Node* node, Point Node::*field, Point value);
void rotate(Node* node, double degrees);
void resize(Node* node, Size size);
/// The size whose other side stays when one side is set: a text that had no box on that side still has none.
Size keptSize(Object object);
void show(Node* node, bool isVisible);
void applyEffect(Object object, const Effect& effect);
void applyMask(Node* node, const Mask& mask);
Fn<bool(const Tap&)> takingTheTap(Fn<void()> listener);

// For fields that change only the look: the node is repainted but not reshaped, so a field that
// affects the bounds must not be set this way.
template <class Value>
void restyle(Node* node, Value Node::*field, const Value& value) {
    if (!node || node->*field == value) return;
    node->*field = value;
    node->repaint();
}

}

template <class Self, class Base>
Self Setters<Self, Base>::at(double x, double y) const {
    return at(Point{x, y});
}

template <class Self, class Base>
Self Setters<Self, Base>::at(Point position) const {
    change::place(this->node(), &Node::position, position);
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::setX(double x) const {
    // Reads the other coordinate back and sets both, so a bad number leaves the whole position as
    // it was.
    return at(x, self().y());
}

template <class Self, class Base>
Self Setters<Self, Base>::setY(double y) const {
    return at(self().x(), y);
}

template <class Self, class Base>
Self Setters<Self, Base>::moveBy(double dx, double dy) const {
    // Counts from the present position: 10, 20 moved by 5, -5 becomes 15, 15.
    return at(self().position() + Point{dx, dy});
}

template <class Self, class Base>
Self Setters<Self, Base>::anchor(double x, double y) const {
    change::place(this->node(), &Node::anchor, {x, y});
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::setAnchorX(double x) const {
    return anchor(x, self().anchorY());
}

template <class Self, class Base>
Self Setters<Self, Base>::setAnchorY(double y) const {
    return anchor(self().anchorX(), y);
}

template <class Self, class Base>
Self Setters<Self, Base>::setScale(double scale) const {
    // One number serves both axes. Zero and negative scales pass, since place turns away only
    // numbers that are not finite.
    return setScale(scale, scale);
}

template <class Self, class Base>
Self Setters<Self, Base>::setScale(double x, double y) const {
    change::place(this->node(), &Node::scale, {x, y});
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::setXScale(double scale) const {
    return setScale(scale, self().yScale());
}

template <class Self, class Base>
Self Setters<Self, Base>::setYScale(double scale) const {
    return setScale(self().xScale(), scale);
}

template <class Self, class Base>
Self Setters<Self, Base>::setRotation(double degrees) const {
    // The angle is kept as given and not brought into one turn, so 370 stays 370 and counts as a
    // change from 10.
    change::rotate(this->node(), degrees);
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::setSize(double width, double height) const {
    return setSize(Size{width, height});
}

template <class Self, class Base>
Self Setters<Self, Base>::setSize(Size size) const {
    change::resize(this->node(), size);
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::setWidth(double width) const {
    // Ends in change::resize, which raises a negative width to 0 and leaves the kept height alone.
    return setSize(width, change::keptSize(self()).height);
}

template <class Self, class Base>
Self Setters<Self, Base>::setHeight(double height) const {
    return setSize(change::keptSize(self()).width, height);
}

template <class Self, class Base>
Self Setters<Self, Base>::setAlpha(double alpha) const {
    // Held between 0 and 1: 1.7 becomes 1 and -0.2 becomes 0. The comparison comes first because
    // it is false for NaN, which therefore gives 0 and does not reach the node.
    change::restyle(this->node(), &Node::alpha, alpha > 0 ? std::min(alpha, 1.0) : 0.0);
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::setVisible(bool isVisible) const {
    change::show(this->node(), isVisible);
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::setFillColor(Color color) const {
    change::restyle(this->node(), &Node::fill, color);
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::setEffect(const Effect& effect) const {
    change::applyEffect(self(), effect);
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::setEffectAmount(double amount) const {
    Effect effect = self().effect();
    effect.amount = amount;
    // Tested with the new amount already in place. An object whose effect does not count as one is
    // left alone, so an amount by itself never adds an effect.
    return effect ? setEffect(effect) : self();
}

template <class Self, class Base>
Self Setters<Self, Base>::setBlend(Blend blend) const {
    change::restyle(this->node(), &Node::blend, blend);
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::setMask(const Mask& mask) const {
    change::applyMask(this->node(), mask);
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::setMaskOffset(double x, double y) const {
    Mask mask = self().mask();
    mask.x = x;
    mask.y = y;
    // Only the offset differs from the mask already set, so applyMask does not load the picture
    // again.
    return setMask(mask);
}

template <class Self, class Base>
Self Setters<Self, Base>::setName(std::string_view name) const {
    // A name is not drawn, so nothing is repainted. A removed object has no node to name, and the
    // chain simply goes on.
    if (Node* node = this->node()) node->ensureExtras().name = name;
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::toFront() const {
    // The object changes its place among its siblings by being inserted again into the parent it
    // already has.
    self().parent().insert(self());
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::toBack() const {
    // Index 0 puts it before its siblings.
    self().parent().insert(0, self());
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::onTouch(Fn<bool(const Touch&)> listener) const {
    self().addTouchListener(std::move(listener));
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::onTap(Fn<bool(const Tap&)> listener) const {
    self().addTapListener(std::move(listener));
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::onTap(Fn<void()> listener) const {
    // For a listener that does not say whether it took the tap: the wrapper answers true for it. A
    // listener that returns bool decides for itself.
    self().addTapListener(change::takingTheTap(std::move(listener)));
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::swallowTouches() const {
    // Being a cover is what sets this apart from takeTouches, which only adds listeners.
    input::addCover(self());
    return takeTouches();
}

template <class Self, class Base>
Self Setters<Self, Base>::takeTouches() const {
    // Touches and taps have separate listeners, so both are needed. The second lambda takes no Tap
    // and returns nothing, which picks the overload that wraps it to answer true.
    return onTouch([](const Touch&) { return true; }).onTap([] {});
}

template <class Self, class Base>
Self Setters<Self, Base>::setHitTestable(bool isHitTestable) const {
    // Changes nothing that is drawn, so no repaint is asked for.
    if (Node* node = this->node()) node->isHitTestable = isHitTestable;
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::onRemove(Fn<void()> listener) const {
    self().addRemoveListener(std::move(listener));
    return self();
}

template <class Self, class Base>
Self Setters<Self, Base>::self() const {
    // Rebuilds the handle of the object's own kind around the same node, so that a chain can go on
    // from a shared setter to one of that kind, as from at to setStroke on a Shape. A null node
    // passes through, and the chain still works.
    return Self(this->node());
}

}
