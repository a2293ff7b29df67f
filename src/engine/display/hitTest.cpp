/*
 * Lists the objects under a point by walking the tree down from the root. Each node turns the
 * point from its parent's space into its own, then tests its bounds and mask before its children
 * or shape. Hits are added on the way back up, front children first, so a group follows the
 * children that were hit in it.
 */
#include "engine/display/hitTest.hpp"

#include "engine/display/node.hpp"
#include "engine/display/pictureStore.hpp"

namespace display {
namespace {

bool isWithinMask(const Node& node, Point local) {
    const Picture* mask = node.maskPicture();
    // The mask's rectangle is centred on its own origin, so the point is taken into the mask's
    // space first.
    return !mask || Rect::around({}, mask->size).contains(node.maskToLocal().inverse()(local));
}

bool collectHits(const Node& node, Point inParent, std::vector<Object>& hits);

bool collectHitChildren(const GroupNode& group, Point local, std::vector<Object>& hits) {
    bool isAnyHit = false;
    for (auto child = group.children.rbegin(); child != group.children.rend(); ++child) {
        // `|=` does not stop at the first hit, so objects further back are listed as well.
        isAnyHit |= collectHits(**child, local, hits);
    }
    return isAnyHit;
}

bool collectHits(const Node& node, Point inParent, std::vector<Object>& hits) {
    // A hidden or fully transparent node is skipped with all its children, unless it is marked hit
    // testable.
    if ((!node.isVisible || node.alpha == 0) && !node.isHitTestable) return false;
    const Transform toParent = node.toParent();
    // A flat transform has no inverse to carry the point through.
    if (toParent.isFlat()) return false;
    const Point local = toParent.inverse()(inParent);
    if (!node.bounds().contains(local) || !isWithinMask(node, local)) return false;

    const GroupNode* group = node.asGroup();
    // A group counts as hit only through a child, except a text field, for which its bounds and
    // mask are enough.
    const bool isHit =
        group ? collectHitChildren(*group, local, hits) || node.kind == Kind::textField : node.covers(local);
    if (isHit) hits.emplace_back(&node);
    return isHit;
}

}

std::vector<Object> objectsAt(Point point) {
    std::vector<Object> hits;
    // The stage stands in when nothing is hit, so the list is never empty.
    if (!collectHits(tree::root(), point, hits)) hits.push_back(stage());
    return hits;
}

}
