/*
 * Carries out the changes behind the chaining setters and instantiates those setters for the kinds
 * of handle listed at the end. Changes to a node's geometry end in reshape, changes to its look in
 * repaint.
 */
#include "engine/display/setters.hpp"

#include <cmath>

#include "engine/display/display.hpp"
#include "engine/display/pictureStore.hpp"
#include "engine/display/textField.hpp"
#include "engine/display/textNode.hpp"

namespace display {
namespace change {

/// A number that is none would spread to the bounds of every ancestor, so it is ignored.
void place(Node* node, Point Node::*field, Point value) {
    // An infinity or NaN in either part shows in the sum, so one test covers both.
    if (!node || node->*field == value || !std::isfinite(value.x + value.y)) return;
    node->*field = value;
    node->reshape();
}

void rotate(Node* node, double degrees) {
    if (!node || node->rotation == degrees || !std::isfinite(degrees)) return;
    node->rotation = degrees;
    node->reshape();
}

void resize(Node* node, Size size) {
    if (!node || !std::isfinite(size.width + size.height)) return;
    node->resize({std::max(size.width, 0.0), std::max(size.height, 0.0)});
    node->reshape();
}

Size keptSize(Object object) {
    if (object.kind() != Kind::text) return object.size();
    // The options hold the box that was asked for, so setWidth does not turn the height of the
    // words into a fixed one.
    const TextOptions& options = static_cast<const TextNode*>(object.node())->options;
    return {options.width, options.height};
}

void show(Node* node, bool isVisible) {
    if (!node || node->isVisible == isVisible) return;
    node->isVisible = isVisible;
    // The parent is repainted, since its drawing gains or loses this node.
    if (node->parent) return node->parent->repaint();
    tree::requestFrame();
}

void applyEffect(Object object, const Effect& effect) {
    if (!object.hasFill() || object.effect() == effect) return;
    object.node()->ensureExtras().effect = effect;
    object.node()->repaint();
}

void applyMask(Node* node, const Mask& mask) {
    if (!node) return;
    Extras& extras = node->ensureExtras();
    // Compared before the old mask is overwritten. A change of offset alone keeps the loaded
    // picture.
    if (mask.path != extras.mask.path) extras.maskPicture = pictures::loadMask(mask.path);
    extras.mask = mask;
    node->repaint();
}

Fn<bool(const Tap&)> takingTheTap(Fn<void()> listener) {
    return [listener = std::move(listener)](const Tap&) {
        // Even an empty listener takes the tap.
        if (listener) listener();
        return true;
    };
}

}

template class Setters<Object, Handle>;
template class Setters<Group, Object>;
template class Setters<Container, Group>;
template class Setters<Image, Object>;
template class Setters<Text, Object>;
template class Setters<Shape, Object>;
template class Setters<Mesh, Object>;
template class Setters<TextField, Object>;

}
