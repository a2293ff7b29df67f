/*
 * Owns the display tree and keeps handles, cached bounds and the frame request in step with it.
 * Parents own their children, and plain pointers lead back up. A change marks the bounds of the
 * groups above it stale, and they are computed anew only when asked for. Removal tells the
 * listeners first, then ends the handles, and only then takes the node out of its parent.
 */
#include "engine/display/node.hpp"

#include <algorithm>

#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/display/carry.hpp"

namespace display {
namespace {

void endLives(Node& top) {
    tree::forEach(top, [](Node& node) { node.life.end(); });
}

struct State {
    /// Destructors of views and callbacks may still use handles, which must all be dead by then.
    ~State() {
        if (stage) endLives(*stage);
        if (offStage) endLives(*offStage);
    }

    std::unique_ptr<GroupNode> stage = std::make_unique<GroupNode>(Kind::group);
    /// What was made in or put into a removed group, till the end of the frame; nothing there is drawn or touched.
    std::unique_ptr<GroupNode> offStage = std::make_unique<GroupNode>(Kind::group);
    bool needsFrame = true;
};
ModuleState<State> state{"engine.display", Until::process};

// Empties the lists of the whole subtree before anything is called, so a listener is heard once
// and may change the tree freely.
Listeners<void()> takeRemoveListeners(Node& top) {
    Listeners<void()> taken;
    tree::forEach(top, [&](Node& node) {
        if (!node.extras) return;
        for (auto& listener : std::exchange(node.extras->removeListeners, {})) taken.push_back(std::move(listener));
    });
    return taken;
}

/// A listener may add listeners, or remove the object itself or an ancestor.
void announceRemoval(Object object) {
    // Runs again until a round finds no listeners, which catches those added during the last one.
    // The handle is asked anew each time, as a listener may have ended it.
    while (Node* node = object.node()) {
        const Listeners<void()> listeners = takeRemoveListeners(*node);
        if (listeners.empty()) return;
        for (const auto& listener : listeners) loop::protect(listener.call);
    }
}

// A box from -50 with width 200 and a share of 0.25 gives 0.
Point pointAt(const Rect& box, Point shares) { return {box.x + box.width * shares.x, box.y + box.height * shares.y}; }

// A group with neither window nor content would otherwise add an empty box at its position and
// stretch its parent's bounds.
bool hasExtent(const Node& node) {
    const GroupNode* group = node.asGroup();
    return !group || group->window || group->childBounds();
}

}

Point Node::pivot() const { return pointAt(bounds(), anchor); }

Transform Node::toContent() const { return parent ? parent->toContent() * toParent() : toParent(); }

Transform Node::maskToLocal() const {
    // Needs extras to exist; ask `maskPicture` first.
    const Mask& mask = extras->mask;
    return Transform::placing({}, {mask.x, mask.y}, {mask.xScale, mask.yScale}, mask.rotation);
}

Extras& Node::ensureExtras() {
    if (!extras) extras = std::make_unique<Extras>();
    return *extras;
}

void Node::repaint() const {
    // Under a hidden ancestor the change cannot be seen, so no frame is requested.
    for (const Node* node = this; node; node = node->parent) {
        if (!node->isVisible) return;
    }
    tree::requestFrame();
}

void Node::reshape() const {
    for (const GroupNode* group = parent; group; group = group->parent) group->areBoundsStale = true;
    // Even a hidden object moves its siblings when their group is anchored by its content.
    (isVisible || !parent ? this : parent)->repaint();
}

Rect GroupNode::bounds() const {
    if (!window) return childBounds().value_or(Rect{});
    if (anchorsChildren) return Rect::around({}, *window);
    // With an anchor of 0.5 a window 200 wide spans -100 to 100, so the anchor point lies at the
    // origin, where `pivot` puts it.
    return {-anchor.x * window->width, -anchor.y * window->height, window->width, window->height};
}

Point GroupNode::pivot() const { return anchorsChildren ? Node::pivot() : Point{}; }

void GroupNode::resize(Size size) {
    if (window) {
        window = size;
        return;
    }
    const Rect box = bounds();
    // Without a window the size is reached by scaling: content 50 wide asked to be 100 gets a
    // scale of 2. An extent of 0 is left alone, as it would divide by zero.
    if (box.width > 0 && size.width != box.width) scale.x = size.width / box.width;
    if (box.height > 0 && size.height != box.height) scale.y = size.height / box.height;
}

const std::optional<Rect>& GroupNode::childBounds() const {
    // Clears the mark as it tests it. An empty result is cached too and means that no child has an
    // extent.
    if (!std::exchange(areBoundsStale, false)) return cachedChildBounds;
    cachedChildBounds.reset();
    for (const auto& child : children) {
        if (!hasExtent(*child)) continue;
        const Rect box = child->toParent()(child->bounds());
        cachedChildBounds = cachedChildBounds ? cachedChildBounds->united(box) : box;
    }
    return cachedChildBounds;
}

// Gives -1 when the node is not a child.
int GroupNode::indexOf(const Node& child) const {
    int index = int(children.size()) - 1;
    while (index >= 0 && children[index].get() != &child) --index;
    return index;
}

void GroupNode::adopt(std::unique_ptr<Node> child, int index) {
    child->parent = this;
    // Must follow the setting of `parent`, since the stale marks travel up through it.
    child->reshape();
    // An index out of range is clamped: in a group of three, 9 appends and -1 puts the child
    // first.
    children.insert(children.begin() + std::clamp(index, 0, int(children.size())), std::move(child));
}

std::unique_ptr<Node> GroupNode::release(const Node& child) {
    // Must come before the parent is cleared, or the old ancestors would keep stale bounds
    // unmarked. The node has to be a child of this group, as the index is not checked.
    child.reshape();
    const auto place = children.begin() + indexOf(child);
    std::unique_ptr<Node> released = std::move(*place);
    children.erase(place);
    released->parent = nullptr;
    return released;
}

Object carry(Object carried, Group into) {
    if (!carried || !carried.node()->parent) return {};
    announceRemoval(carried);
    // A removal listener may have removed the object itself.
    if (!carried) return {};
    Node& node = *carried.node();
    (into || into.isGone() ? into : stage()).insert(carried);
    tree::forEach(node, [](Node& each) {
        if (each.extras) {
            each.extras->touchListeners.clear();
            each.extras->touchWatchers.clear();
            each.extras->tapListeners.clear();
            each.extras->removeListeners.clear();
        }
        // The listeners were dropped above, and the new handle is made from the node after its
        // life is renewed, not copied from `carried`.
        each.life.renew();
    });
    return Object(&node).takeTouches();
}

namespace tree {

GroupNode& root() { return *state->stage; }

GroupNode& offStage() { return *state->offStage; }

void add(Group parent, std::unique_ptr<Node> node) {
    // A live parent takes the node, one that is gone sends it off stage, and an empty handle means
    // the stage.
    GroupNode& group = parent ? *parent.node()->asGroup() : parent.isGone() ? offStage() : root();
    group.adopt(std::move(node), int(group.children.size()));
}

void clearOffStage() {
    GroupNode& waiting = offStage();
    while (!waiting.children.empty()) remove(*waiting.children.back());
}

void remove(Node& node) {
    // Covers both roots and nodes already released.
    if (!node.parent) return;
    const Object object(&node);
    announceRemoval(object);
    // A listener may have removed the node already; going on would release it twice.
    if (!object) return;
    // Handles die before the node leaves its parent, and ownership then passes to `loop::retire`.
    endLives(node);
    loop::retire(std::shared_ptr<Node>(node.parent->release(node)));
}

void requestFrame() { state->needsFrame = true; }

// Reading clears the request, so several changes between two calls ask for one frame.
bool takeFrameRequest() { return std::exchange(state->needsFrame, false); }

}

}
