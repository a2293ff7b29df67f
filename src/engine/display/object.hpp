// Handles to the objects of the display tree, and what every object can do.
//
// The tree owns its objects. A handle is cheap to copy and stays safe after its object has been removed: it then
// tests false, a write does nothing and a read gives a default.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/basics.hpp"
#include "engine/core/owner.hpp"
#include "engine/display/color.hpp"
#include "engine/display/effect.hpp"
#include "engine/display/geometry.hpp"

class Group;
struct Tap;
struct Touch;

/// A picture laid over an object, centred on its origin: white shows, black and all that lies outside hides.
struct Mask {
    std::string path;
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
};

namespace display {

struct Node;

enum class ListenerId { none };
enum class Kind { none, group, container, image, text, shape, mesh, textField };

/// The weak reference inside every handle.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Node* node);

    explicit operator bool() const { return node() != nullptr; }
    /// Named an object once, and that object has been removed since.
    bool isGone() const { return owner != Owner() && !owner.isAlive(); }
    /// Timers, tweens and listeners that name an object as their owner end with it.
    operator Owner() const { return owner; }
    /// Handles of removed objects all equal the empty handle.
    bool operator==(const Handle& other) const { return node() == other.node(); }

    /// For the engine alone; null once the object is gone.
    Node* node() const;

private:
    Owner owner;
};

/// The setters of every object. Each returns the handle in its own type, so that calls chain.
template <class Self, class Base>
class Setters : public Base {
public:
    using Base::Base;

    /// Puts the anchor point at this place of the parent.
    Self at(double x, double y) const;
    Self at(Point position) const;
    Self setX(double x) const;
    Self setY(double y) const;
    Self moveBy(double dx, double dy) const;
    /// Shares of the size, 0.5 at first. A plain group ignores them until `setAnchorChildren`.
    Self anchor(double x, double y) const;
    Self setAnchorX(double x) const;
    Self setAnchorY(double y) const;
    /// A negative scale mirrors.
    Self setScale(double scale) const;
    Self setScale(double x, double y) const;
    Self setXScale(double scale) const;
    Self setYScale(double scale) const;
    /// Degrees, clockwise.
    Self setRotation(double degrees) const;
    /// Stretches an image or shape, sets the box of a text or container, and scales a plain group.
    Self setSize(double width, double height) const;
    Self setSize(Size size) const;
    Self setWidth(double width) const;
    Self setHeight(double height) const;

    Self setAlpha(double alpha) const;
    Self setVisible(bool isVisible) const;
    /// The colour of a text or shape, the tint of a picture. Groups have no fill.
    Self setFillColor(Color color) const;
    Self setEffect(const Effect& effect) const;
    Self setEffectAmount(double amount) const;
    /// On a group it holds for all that the group draws.
    Self setBlend(Blend blend) const;
    /// A mask without a path takes the mask off.
    Self setMask(const Mask& mask) const;
    Self setMaskOffset(double x, double y) const;

    Self setName(std::string_view name) const;
    Self toFront() const;
    Self toBack() const;

    /// A listener that returns true takes the event, and nothing below gets it.
    Self onTouch(Fn<bool(const Touch&)> listener) const;
    Self onTap(Fn<bool(const Tap&)> listener) const;
    /// This form always takes the tap.
    Self onTap(Fn<void()> listener) const;
    /// Takes every touch and tap that reaches the object, as a sheet that covers what lies beneath: when it goes, the
    /// second tap of a double tap whose first it took does not reach what it hid (see `input::addCover`).
    Self swallowTouches() const;
    /// Takes every touch and tap that reaches the object, and is no cover: a shield that goes by itself, not by a tap.
    Self takeTouches() const;
    /// Lets the object be hit even while it is hidden or wholly transparent.
    Self setHitTestable(bool isHitTestable) const;
    /// Called just before the object goes, alone or with an ancestor; it can still be read then.
    Self onRemove(Fn<void()> listener) const;

protected:
    Self self() const;
};

}

class Object : public display::Setters<Object, display::Handle> {
public:
    using Setters::Setters;
    static constexpr bool accepts(display::Kind kind) { return kind != display::Kind::none; }

    double x() const;
    double y() const;
    Point position() const;
    double anchorX() const;
    double anchorY() const;
    double xScale() const;
    double yScale() const;
    double rotation() const;
    /// The size before the object's own scale and rotation. A group measures its children, hidden ones too.
    double width() const;
    double height() const;
    Size size() const;

    double alpha() const;
    bool isVisible() const;
    /// On the stage, visible and not wholly transparent, and so are all its ancestors.
    bool isShown() const;
    bool hasFill() const;
    Color fillColor() const;
    Effect effect() const;
    Mask mask() const;

    /// The upright box around the object on the screen.
    Rect contentBounds() const;
    double contentWidth() const;
    double contentHeight() const;
    /// The upright box around the object in its parent.
    Rect boundsInParent() const;
    /// Local coordinates are those of a group's children; any other object has its centre at 0, 0.
    Point localToContent(Point local = {}) const;
    Point contentToLocal(Point content) const;

    std::string name() const;
    Group parent() const;
    /// Whether the object is `ancestor` or lies somewhere below it.
    bool isInside(Object ancestor) const;
    /// Takes the object and all below it off the screen at once; their memory goes at the end of the frame.
    void remove() const;

    display::Kind kind() const;
    /// The same object as a `Group`, `Image`, `Text` and so on; empty when it is something else.
    template <class T>
    T as() const {
        return T::accepts(kind()) ? T(node()) : T();
    }

    display::ListenerId addTouchListener(Fn<bool(const Touch&)> listener) const;
    display::ListenerId addTapListener(Fn<bool(const Tap&)> listener) const;
    display::ListenerId addRemoveListener(Fn<void()> listener) const;
    /// Watches every touch that began on or inside the object, before anybody else hears it. By returning true the
    /// watcher seizes the touch: whoever had it hears it cancelled, the object gets the focus, and no tap follows.
    display::ListenerId addTouchWatcher(Fn<bool(const Touch&)> watcher) const;
    void removeListener(display::ListenerId id) const;
    /// Takes off every touch and tap listener and every watcher.
    void removeInputListeners() const;
    /// Hands a touch to this object's listeners alone; true when one took it.
    bool dispatchTouch(const Touch& touch) const;

    /// Keeps a value with the object for as long as it lives, one value of each type.
    template <class T>
    T& attach(T value) const {
        auto kept = std::make_shared<T>(std::move(value));
        keep(typeid(T), kept);
        return *kept;
    }
    /// The attached value of that type, or null.
    template <class T>
    T* attached() const {
        return static_cast<T*>(kept(typeid(T)));
    }
    template <class T>
    void detach() const {
        keep(typeid(T), nullptr);
    }
    /// `attach` without the types. What is replaced or cannot be kept lasts until the end of the frame.
    void keep(const std::type_info& type, std::shared_ptr<void> value) const;
    void* kept(const std::type_info& type) const;
};

/// Draws its children in order, the last on top.
class Group : public display::Setters<Group, Object> {
public:
    using Setters::Setters;
    static constexpr bool accepts(display::Kind kind) {
        return kind == display::Kind::group || kind == display::Kind::container;
    }

    /// Moves an object here, on top or at `index` (0 is the bottom). It keeps its own coordinates. Put into a removed
    /// group, it goes off the stage and is removed at the end of the frame.
    Group insert(Object child) const;
    Group insert(int index, Object child) const;
    /// Makes the anchor apply to the bounds of the children, which then move as one.
    Group setAnchorChildren(bool isAnchored = true) const;
    bool anchorsChildren() const;

    int numChildren() const;
    /// Counts from 0 at the bottom; empty when there is no such child.
    Object child(int index) const;
    /// The topmost child of that name.
    Object child(std::string_view name) const;
    /// The topmost object of that name anywhere below.
    Object find(std::string_view name) const;
    /// -1 when it is no child of this group.
    int indexOf(Object child) const;
    /// A copy of the list, so the loop over it may remove or add children.
    std::vector<Object> children() const;
    /// The box around the children in their own coordinates.
    Rect childBounds() const;
    void removeChildren() const;
};

/// A group of a fixed size that clips its children, whose origin is its centre.
class Container : public display::Setters<Container, Group> {
public:
    using Setters::Setters;
    static constexpr bool accepts(display::Kind kind) { return kind == display::Kind::container; }

    /// When off, the children's origin stays on the container's position and the anchor moves the window alone.
    Container setAnchorChildren(bool isAnchored = true) const;
};

namespace display {

/// The root of the tree. An object made without a parent stands here; one made in a removed group waits off the stage
/// and is removed at the end of the frame.
Group stage();

/// The parent that a caller gave, even one removed since (what is then made in it never reaches the stage); `fallback`
/// only when none was given.
inline Group parentOr(Group given, Group fallback) { return given || given.isGone() ? given : fallback; }

Group newGroup(Group parent = {});
Container newContainer(Group parent, double width, double height);
/// A container with a fill: its children are drawn into one picture, which its tint and effect then work on.
Container newSnapshot(Group parent, double width, double height);

}
