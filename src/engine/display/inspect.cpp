/*
 * Reports what is in sight by walking the tree from the stage, carrying transform, clip and
 * opacity down by value so that siblings do not affect each other. Children are visited from last
 * to first and before their parent, which gives the topmost first order. The counts instead go
 * through the whole stage, hidden objects included.
 */
#include "engine/display/inspect.hpp"

#include "engine/display/hitTest.hpp"
#include "engine/display/pictureStore.hpp"
#include "engine/display/screen.hpp"
#include "engine/display/textNode.hpp"

namespace display {
namespace {

/// What an object inherits from its ancestors.
struct Setting {
    Transform toContent;
    Rect clip;
    double opacity = 1;
};

/// Calls `visit` with every object that has a part on the screen, that part and its opacity, topmost first.
template <class Visit>
void walkInSight(const Node& node, Setting setting, const Visit& visit) {
    // Opacities multiply: 0.5 inside 0.5 arrives as 0.25.
    setting.opacity *= node.isVisible ? node.alpha : 0;
    // A hidden object that can still be hit is walked on with opacity 0, since `touchTargets`
    // ignores opacity. Otherwise its whole subtree is skipped.
    if ((!node.isVisible || node.alpha == 0) && !node.isHitTestable) return;
    setting.toContent = setting.toContent * node.toParent();
    if (const Picture* mask = node.maskPicture()) {
        // The node's own transform must already be in `toContent` here. The clip can only shrink
        // on the way down, and it binds the node as well as its children.
        setting.clip = setting.clip.intersected((setting.toContent * node.maskToLocal())(Rect::around({}, mask->size)));
    }
    const Rect part = setting.clip.intersected(setting.toContent(node.bounds()));
    // Leaving out the children too is sound, because a group's bounds enclose its children or are
    // the window that clips them.
    if (part.isEmpty()) return;

    if (const GroupNode* group = node.asGroup()) {
        // Only a group with a window clips its children to itself; others pass on the clip they
        // got.
        if (group->window) setting.clip = part;
        for (auto child = group->children.rbegin(); child != group->children.rend(); ++child) {
            walkInSight(**child, setting, visit);
        }
    }
    visit(node, part, setting.opacity);
}

template <class Visit>
void walkInSight(const Visit& visit) {
    walkInSight(tree::root(), {.toContent = {}, .clip = screenBounds()}, visit);
}

// Watchers and removal listeners do not count here, though `listenerCount` includes them.
bool listensForInput(const Node& node) {
    return node.extras && !(node.extras->touchListeners.empty() && node.extras->tapListeners.empty());
}

}

std::vector<Sight> sights() {
    std::vector<Sight> found;
    walkInSight([&](const Node& node, const Rect& part, double opacity) {
        const auto add = [&](Sight::Kind kind, const std::string& text) {
            if (!text.empty() && opacity > faintestAlpha) found.push_back({kind, text, part, Object(&node)});
        };
        if (node.kind == Kind::text) add(Sight::Kind::text, static_cast<const TextNode&>(node).options.text);
        if (const Picture* picture = node.shownPicture()) {
            if (picture->standIn) add(Sight::Kind::caption, picture->standIn->caption);
            add(Sight::Kind::picturePath, picture->path);
        }
    });
    return found;
}

std::vector<TouchTarget> touchTargets() {
    std::vector<TouchTarget> found;
    walkInSight([&](const Node& node, const Rect& part, double) {
        if (listensForInput(node)) found.push_back({part, Object(&node)});
    });
    return found;
}

std::vector<Object> listenersAt(Point point) {
    std::vector<Object> objects = objectsAt(point);
    std::erase_if(objects, [](Object object) { return !listensForInput(*object.node()); });
    return objects;
}

int objectCount() {
    int count = 0;
    // The stage has no parent and so adds 0.
    tree::forEach(tree::root(), [&](const Node& node) { count += node.parent ? 1 : 0; });
    return count;
}

int listenerCount() {
    std::size_t count = 0;
    tree::forEach(tree::root(), [&](const Node& node) {
        if (!node.extras || !node.parent) return;
        count += node.extras->touchListeners.size() + node.extras->touchWatchers.size() +
                 node.extras->tapListeners.size() + node.extras->removeListeners.size();
    });
    return int(count);
}

}
