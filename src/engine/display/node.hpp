// The objects behind the handles. Only the engine includes this.
#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/display/object.hpp"
#include "engine/display/transform.hpp"

namespace render {
class Painter;
}

namespace display {

struct GroupNode;
struct Picture;

/// Screens lay touch catchers of this opacity over everything. They are hit, but neither seen nor drawn.
inline constexpr double faintestAlpha = 0.011;

template <class Signature>
struct Listener {
    ListenerId id;
    Fn<Signature> call;
};
template <class Signature>
using Listeners = std::vector<Listener<Signature>>;

/// What most objects never have.
struct Extras {
    std::string name;
    Effect effect;
    Mask mask;
    std::shared_ptr<const Picture> maskPicture;

    Listeners<bool(const Touch&)> touchListeners;
    Listeners<bool(const Touch&)> touchWatchers;
    Listeners<bool(const Tap&)> tapListeners;
    Listeners<void()> removeListeners;
    int listenersAdded = 0;

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> attachments;
};

struct Node {
    explicit Node(Kind nodeKind) : kind(nodeKind) {}
    virtual ~Node() = default;

    /// The box around what it draws, in local coordinates.
    virtual Rect bounds() const = 0;
    /// The local point that stands on `position`.
    virtual Point pivot() const;
    virtual void resize(Size size) = 0;
    /// Whether a local point within the bounds is really on the object.
    virtual bool covers(Point) const { return true; }
    /// Draws the object itself; the renderer takes care of children.
    virtual void draw(render::Painter&, const Transform& /*toPixels*/, double /*opacity*/) const {}
    /// How far it may draw beyond its bounds.
    virtual double overhang() const { return 0; }
    virtual const Picture* shownPicture() const { return nullptr; }

    const GroupNode* asGroup() const;
    GroupNode* asGroup();
    Transform toParent() const { return Transform::placing(pivot(), position, scale, rotation); }
    Transform toContent() const;
    /// From the mask's picture, centred on its origin, to local coordinates.
    Transform maskToLocal() const;
    const Picture* maskPicture() const { return extras ? extras->maskPicture.get() : nullptr; }
    const Effect* effect() const { return extras && extras->effect ? &extras->effect : nullptr; }
    Extras& ensureExtras();

    /// To be called after a change of looks, and after a change of place or size.
    void repaint() const;
    void reshape() const;

    Lifetime life{this};
    const Kind kind;
    GroupNode* parent = nullptr;
    Point position;
    Point anchor{0.5, 0.5};
    Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    Color fill;
    Blend blend = Blend::normal;
    bool isVisible = true;
    bool isHitTestable = false;
    std::unique_ptr<Extras> extras;
};

struct GroupNode : Node {
    using Node::Node;

    Rect bounds() const override;
    Point pivot() const override;
    void resize(Size size) override;

    /// Nothing when no child has any extent.
    const std::optional<Rect>& childBounds() const;
    int indexOf(const Node& child) const;
    void adopt(std::unique_ptr<Node> child, int index);
    std::unique_ptr<Node> release(const Node& child);

    std::vector<std::unique_ptr<Node>> children;
    /// The size that it clips to; a plain group has none.
    std::optional<Size> window;
    bool anchorsChildren = false;
    bool isSnapshot = false;

    mutable bool areBoundsStale = false;
    mutable std::optional<Rect> cachedChildBounds;
};

inline GroupNode* Node::asGroup() { return const_cast<GroupNode*>(std::as_const(*this).asGroup()); }

inline const GroupNode* Node::asGroup() const {
    const bool hasChildren = kind == Kind::group || kind == Kind::container || kind == Kind::textField;
    return hasChildren ? static_cast<const GroupNode*>(this) : nullptr;
}

namespace tree {

GroupNode& root();
/// Puts a new object on top of `parent`, or of the stage when it has none. A late callback may still build into a
/// group that its screen took away: what it makes there waits off the stage and is removed at the end of the frame.
void add(Group parent, std::unique_ptr<Node> node);
void remove(Node& node);
GroupNode& offStage();
/// Removes what waits off the stage.
void clearOffStage();

template <class NodeType, class... Arguments>
NodeType& make(Group parent, Arguments&&... arguments) {
    auto node = std::make_unique<NodeType>(std::forward<Arguments>(arguments)...);
    NodeType& made = *node;
    add(parent, std::move(node));
    return made;
}

/// Calls `visit` with the node and everything below it, parents first.
template <class Visit>
void forEach(Node& node, const Visit& visit) {
    visit(node);
    if (GroupNode* group = node.asGroup()) {
        for (const auto& child : group->children) forEach(*child, visit);
    }
}

void requestFrame();
/// Whether a frame has been requested since the last call.
bool takeFrameRequest();

}

}
