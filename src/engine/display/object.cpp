/*
 * Resolves a handle to its node at each call, and reads from the node or works on it only while
 * the object lives. Plain properties go through `read`, which takes a pointer to a field of the
 * node or of its optional extras; derived ones, such as the bounds in the content, start from the
 * node's local box and a transform. Listeners and attachments sit in the extras, which adding one
 * creates on demand, while reading leaves them absent.
 */
#include "engine/display/object.hpp"

#include <algorithm>

#include "engine/core/loop.hpp"
#include "engine/display/node.hpp"

using display::Extras;
using display::ListenerId;
using display::Node;

namespace {

/// A field of the object's node, or its default when the object is gone.
template <class Value>
Value read(const Object& object, Value Node::*field) {
    const Node* node = object.node();
    // The fallback is the default of the value's type, not the one a new node starts with: a
    // removed object reads alpha 0 and invisible, though a fresh node has alpha 1 and is visible.
    return node ? node->*field : Value{};
}

// Null both for a removed object and for one that has needed no extras so far.
Extras* extrasOf(const Object& object) {
    const Node* node = object.node();
    return node ? node->extras.get() : nullptr;
}

template <class Value>
Value read(const Object& object, Value Extras::*field) {
    const Extras* extras = extrasOf(object);
    return extras ? extras->*field : Value{};
}

template <class Signature>
ListenerId addListener(const Object& object, display::Listeners<Signature> Extras::*list, Fn<Signature> listener) {
    Node* node = object.node();
    if (!node || !listener) return ListenerId::none;
    Extras& extras = node->ensureExtras();
    // One counter serves all four lists of the object, so an id names a single listener whatever
    // its kind. It is raised before use: the first id is 1, and 0 stays reserved for `none`.
    // Removing a listener does not lower it, so an old id cannot hit a later listener.
    const ListenerId id{++extras.listenersAdded};
    (extras.*list).push_back({id, std::move(listener)});
    return id;
}

}

namespace display {

Handle::Handle(const Node* node) : owner(node ? Owner(node->life) : Owner()) {}

// The cast relies on `life` having been set up with a `Node*`.
Node* Handle::node() const { return owner.isAlive() ? static_cast<Node*>(owner.subject()) : nullptr; }

}

double Object::x() const { return position().x; }
double Object::y() const { return position().y; }
Point Object::position() const { return read(*this, &Node::position); }
double Object::anchorX() const { return read(*this, &Node::anchor).x; }
double Object::anchorY() const { return read(*this, &Node::anchor).y; }
double Object::xScale() const { return read(*this, &Node::scale).x; }
double Object::yScale() const { return read(*this, &Node::scale).y; }
double Object::rotation() const { return read(*this, &Node::rotation); }
double Object::width() const { return size().width; }
double Object::height() const { return size().height; }
Size Object::size() const { return *this ? node()->bounds().size() : Size{}; }

double Object::alpha() const { return read(*this, &Node::alpha); }
bool Object::isVisible() const { return read(*this, &Node::isVisible); }

// Climbs to the topmost ancestor and compares it with the root, since a group waiting off the
// stage has parents and visible flags too. A removed object leaves `top` null and so is not shown.
bool Object::isShown() const {
    const Node* top = nullptr;
    for (const Node* above = node(); above; above = above->parent) {
        if (!above->isVisible || above->alpha == 0) return false;
        top = above;
    }
    return top == &display::tree::root();
}

// `asGroup` also answers for containers and text fields, so of all these only a snapshot has a
// fill.
bool Object::hasFill() const { return *this && (!node()->asGroup() || node()->asGroup()->isSnapshot); }
Color Object::fillColor() const { return read(*this, &Node::fill); }
Effect Object::effect() const { return read(*this, &Extras::effect); }
Mask Object::mask() const { return read(*this, &Extras::mask); }

Rect Object::contentBounds() const { return *this ? node()->toContent()(node()->bounds()) : Rect{}; }
double Object::contentWidth() const { return contentBounds().width; }
double Object::contentHeight() const { return contentBounds().height; }
Rect Object::boundsInParent() const { return *this ? node()->toParent()(node()->bounds()) : Rect{}; }
// For a removed object the point comes back unchanged, not as 0, 0.
Point Object::localToContent(Point local) const { return *this ? node()->toContent()(local) : local; }
Point Object::contentToLocal(Point content) const { return *this ? node()->toContent().inverse()(content) : content; }

std::string Object::name() const { return read(*this, &Extras::name); }
Group Object::parent() const { return Group(read(*this, &Node::parent)); }
display::Kind Object::kind() const { return *this ? node()->kind : display::Kind::none; }

// The object counts as inside itself. An empty or removed `ancestor` gives false, because the loop
// ends before `above` could equal null.
bool Object::isInside(Object ancestor) const {
    const Node* wanted = ancestor.node();
    for (const Node* above = node(); above; above = above->parent) {
        if (above == wanted) return true;
    }
    return false;
}

void Object::remove() const {
    if (*this) display::tree::remove(*node());
}

ListenerId Object::addTouchListener(Fn<bool(const Touch&)> listener) const {
    return addListener(*this, &Extras::touchListeners, std::move(listener));
}

ListenerId Object::addTapListener(Fn<bool(const Tap&)> listener) const {
    return addListener(*this, &Extras::tapListeners, std::move(listener));
}

ListenerId Object::addRemoveListener(Fn<void()> listener) const {
    return addListener(*this, &Extras::removeListeners, std::move(listener));
}

ListenerId Object::addTouchWatcher(Fn<bool(const Touch&)> watcher) const {
    return addListener(*this, &Extras::touchWatchers, std::move(watcher));
}

// The id does not tell its list, so all four are searched; ids are unique only within one object,
// and one from another object may match a different listener here.
void Object::removeListener(ListenerId id) const {
    Extras* extras = extrasOf(*this);
    if (!extras) return;
    const auto hasThatId = [id](const auto& listener) { return listener.id == id; };
    std::erase_if(extras->touchListeners, hasThatId);
    std::erase_if(extras->touchWatchers, hasThatId);
    std::erase_if(extras->tapListeners, hasThatId);
    std::erase_if(extras->removeListeners, hasThatId);
}

void Object::keep(const std::type_info& type, std::shared_ptr<void> value) const {
    if (!*this) return loop::retire(std::move(value));
    auto& attachments = node()->ensureExtras().attachments;
    for (auto& [keptType, keptValue] : attachments) {
        // The old value goes to the loop instead of being destroyed here, so a reference that
        // `attach` gave out earlier lasts out the frame. Detaching takes this path with a null
        // value: the entry remains, `kept` answers null for it, and the next value of that type
        // fills it again.
        if (keptType == type) return loop::retire(std::exchange(keptValue, std::move(value)));
    }
    if (value) attachments.emplace_back(type, std::move(value));
}

void* Object::kept(const std::type_info& type) const {
    const Extras* extras = extrasOf(*this);
    if (!extras) return nullptr;
    for (const auto& [keptType, keptValue] : extras->attachments) {
        if (keptType == type) return keptValue.get();
    }
    return nullptr;
}

// Remove listeners and attachments stay, so clean-up tied to the object's end still runs.
void Object::removeInputListeners() const {
    if (Extras* extras = extrasOf(*this)) {
        extras->touchListeners.clear();
        extras->tapListeners.clear();
        extras->touchWatchers.clear();
    }
}
