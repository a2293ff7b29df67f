// Groups, containers and snapshots.
#include <algorithm>

#include "engine/display/node.hpp"

using display::GroupNode;
using display::Node;

namespace {

// A null node stays null through the cast, so callers either test the result or test the handle
// first.
GroupNode* nodeOf(const Group& group) { return static_cast<GroupNode*>(group.node()); }

// Walks the children from last to first, so of two with the same name the later one wins. A deeper
// search finishes everything below one child before it turns to the sibling before it.
const Node* findNamed(const GroupNode* group, std::string_view name, bool looksDeeper) {
    if (!group) return nullptr;
    for (auto child = group->children.rbegin(); child != group->children.rend(); ++child) {
        const Node& node = **child;
        if (node.extras && node.extras->name == name) return &node;
        // A child that is no group gives null from `asGroup`, and the null test at the top ends
        // the descent there.
        if (const Node* below = looksDeeper ? findNamed(node.asGroup(), name, true) : nullptr) return below;
    }
    return nullptr;
}

}

Group Group::insert(Object child) const { return insert(numChildren(), child); }

Group Group::insert(int index, Object child) const {
    // A removed group passes this test, but a handle that never named one does not. A child that
    // holds this group is refused, since the tree would become a loop.
    if (!child || (!*this && !isGone()) || isInside(child)) return *this;
    Node& moved = *child.node();
    // A node without a parent has no owner that could release it.
    if (!moved.parent) return *this;
    // What is put into a removed group goes with it.
    GroupNode& into = *this ? *nodeOf(*this) : display::tree::offStage();
    // The old parent lets go before the new one takes over, so within one group `index` applies to
    // the list without the moved child: with A, B, C, moving A to 1 means a place in B, C.
    into.adopt(moved.parent->release(moved), index);
    return *this;
}

Group Group::setAnchorChildren(bool isAnchored) const {
    if (GroupNode* group = nodeOf(*this)) {
        group->anchorsChildren = isAnchored;
        // The flag changes how the children are placed, so the group is reshaped at once.
        group->reshape();
    }
    return *this;
}

bool Group::anchorsChildren() const { return *this && nodeOf(*this)->anchorsChildren; }

int Group::numChildren() const { return *this ? int(nodeOf(*this)->children.size()) : 0; }

Object Group::child(int index) const {
    // `numChildren` is 0 for a handle without a group, so the range test also keeps a null node
    // from being read.
    return index >= 0 && index < numChildren() ? Object(nodeOf(*this)->children[index].get()) : Object();
}

Object Group::child(std::string_view name) const { return Object(findNamed(nodeOf(*this), name, false)); }

Object Group::find(std::string_view name) const { return Object(findNamed(nodeOf(*this), name, true)); }

int Group::indexOf(Object child) const { return *this && child ? nodeOf(*this)->indexOf(*child.node()) : -1; }

std::vector<Object> Group::children() const {
    std::vector<Object> list;
    if (const GroupNode* group = nodeOf(*this)) {
        list.reserve(group->children.size());
        for (const auto& node : group->children) list.emplace_back(node.get());
    }
    return list;
}

Rect Group::childBounds() const { return *this ? nodeOf(*this)->childBounds().value_or(Rect{}) : Rect{}; }

void Group::removeChildren() const {
    const std::vector<Object> doomed = children();
    // Goes through a copied list of handles, last child first, because removing children changes
    // the group's own list.
    std::for_each(doomed.rbegin(), doomed.rend(), [](Object object) { object.remove(); });
}

Container Container::setAnchorChildren(bool isAnchored) const {
    Group(*this).setAnchorChildren(isAnchored);
    return *this;
}

namespace display {

Group stage() { return Group(&tree::root()); }

Group newGroup(Group parent) { return Group(&tree::make<GroupNode>(parent, Kind::group)); }

Container newContainer(Group parent, double width, double height) {
    GroupNode& node = tree::make<GroupNode>(parent, Kind::container);
    // The window has to be there, still at zero size, before the anchoring reshapes the group and
    // `setSize` gives it its measure.
    node.window = Size{};
    return Container(&node).setAnchorChildren().setSize(width, height);
}

Container newSnapshot(Group parent, double width, double height) {
    const Container snapshot = newContainer(parent, width, height);
    // A snapshot is a container in every other way; only this flag tells them apart.
    nodeOf(snapshot)->isSnapshot = true;
    return snapshot;
}

}
