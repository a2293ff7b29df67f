/*
 * Paints a node and all beneath it, depth first, multiplying transforms and opacities on the way
 * down. drawNode sets the painter's scope where a node has a window, a mask or a blend,
 * drawContent chooses how the node is drawn, and drawChildren leaves out what cannot be seen and
 * calls drawNode again. A snapshot group goes through a surface of its own and comes back as one
 * quad. What is drawn counts as done only after the painter's flush.
 */
#include "engine/render/renderer.hpp"

#include "engine/display/node.hpp"
#include "engine/display/pictureStore.hpp"
#include "engine/display/screen.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/surface.hpp"

namespace render {
namespace {

using display::GroupNode;
using display::Node;
using display::Transform;

/// Strokes reach beyond the bounds of the groups that hold them by no more than this, in content units.
constexpr double groupOverhang = 16;

void drawNode(Painter& painter, const Node& node, const Transform& toPixels, double opacity);

// A flat transform has no inverse, so the return must come before the clip is brought back.
void drawChildren(Painter& painter, const GroupNode& group, const Transform& toPixels, double opacity) {
    if (toPixels.isFlat()) return;
    // The clip is brought into the group's coordinates once, so that a child out of sight costs little.
    const Rect inSight = toPixels.inverse()(painter.clip());
    for (const auto& child : group.children) {
        // Opacity multiplies down the tree: 0.5 within 0.5 gives 0.25. A child too faint takes its
        // whole subtree with it.
        const double childOpacity = opacity * child->alpha;
        if (!child->isVisible || childOpacity <= display::faintestAlpha) continue;
        const Transform toGroup = child->toParent();
        const Rect reach = child->bounds().grown(child->asGroup() ? groupOverhang : child->overhang());
        if (toGroup(reach).overlaps(inSight)) drawNode(painter, *child, toPixels * toGroup, childOpacity);
    }
}

// The children are drawn at full opacity and the group's opacity is applied once, to the finished
// picture. Two opaque children that overlap in a group at 0.5 thus cover the ground by half, where
// drawing each at 0.5 would cover it by three quarters.
void drawSnapshot(Painter& painter, const GroupNode& snapshot, const Transform& toPixels, double opacity) {
    const Rect box = snapshot.bounds();
    const Surface surface(box.size(), painter.target().scale, painter.target().isStill);
    Painter inner(painter.gpu(), surface.target(), Color::clear());
    drawChildren(inner, snapshot, Transform::fitting(box, surface.pixelBounds()), 1);
    inner.flush();

    painter.use({.region = surface.region(), .effect = snapshot.effect()});
    painter.addQuad(toPixels, box, surface.region().uv, premultiplied(snapshot.fill, opacity));
    // The quad must be drawn before `surface` goes out of scope, because its destructor deletes
    // the texture.
    painter.flush();
}

/// Keeps drawing within a local box and, with a picture, within its light parts. An upright box needs no mask.
void confine(Scope& scope, Textures& textures, const Transform& toPixels, const Rect& box,
             std::optional<Region> picture) {
    scope.clip = scope.clip.intersected(toPixels(box));
    if (!picture && toPixels.isUpright()) return;
    scope.masks.push_back(
        {picture ? *picture : textures.white(), Transform::fitting(box, {0, 0, 1, 1}) * toPixels.inverse()});
}

// Starts from a copy of the current scope, so that clips and masks add to those of the groups
// above. A normal blend leaves the outer one in force.
Scope scopeInside(const Painter& painter, const Node& node, const Transform& toPixels) {
    Scope scope = painter.scope();
    Textures& textures = painter.textures();
    if (node.blend != Blend::normal) scope.blend = node.blend;
    if (const GroupNode* group = node.asGroup(); group && group->window) {
        confine(scope, textures, toPixels, group->bounds(), std::nullopt);
    }
    // While the mask's picture has no region yet, the node is confined to the mask's box alone.
    if (const display::Picture* mask = node.maskPicture()) {
        confine(scope, textures, toPixels * node.maskToLocal(), Rect::around({}, mask->size),
                textures.picture(*mask, mask->size, painter.target().scale));
    }
    return scope;
}

void drawContent(Painter& painter, const Node& node, const Transform& toPixels, double opacity) {
    if (toPixels.isFlat() || painter.clip().isEmpty()) return;
    const GroupNode* group = node.asGroup();
    if (!group) return node.draw(painter, toPixels, opacity);
    if (group->isSnapshot) return drawSnapshot(painter, *group, toPixels, opacity);
    drawChildren(painter, *group, toPixels, opacity);
}

void drawNode(Painter& painter, const Node& node, const Transform& toPixels, double opacity) {
    const bool clips = node.maskPicture() || (node.asGroup() && node.asGroup()->window);
    const bool changesBlend = node.blend != Blend::normal && node.blend != painter.scope().blend;
    if (!clips && !changesBlend) return drawContent(painter, node, toPixels, opacity);

    // The outer scope is put back afterwards, or the node's siblings would be confined too.
    Scope outer = painter.scope();
    painter.setScope(scopeInside(painter, node, toPixels));
    drawContent(painter, node, toPixels, opacity);
    painter.setScope(std::move(outer));
}

}

// trim runs before anything asks for a region, and dropRetired after the last quad, since pictures
// drawn in between may be taken over from the retired textures.
void drawScreen(Gpu& gpu, const Target& target, const Rect& area) {
    gpu.textures.trim();
    Painter painter(gpu, target, display::backgroundColor().withAlpha(1));
    painter.setScope({.clip = area});
    const GroupNode& stage = display::tree::root();
    const Transform toPixels = Transform::fitting(display::screenBounds(), area) * stage.toParent();
    if (stage.isVisible) drawNode(painter, stage, toPixels, stage.alpha);
    painter.flush();
    gpu.textures.dropRetired();
}

void drawAlone(Gpu& gpu, const Target& target, const Node& node, const Transform& toPixels) {
    Painter painter(gpu, target, Color::clear());
    drawNode(painter, node, toPixels, node.alpha);
    painter.flush();
}

}
