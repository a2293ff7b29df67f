// Textured triangle meshes.
#include <algorithm>
#include <numeric>

#include "engine/display/node.hpp"
#include "engine/display/outline.hpp"
#include "engine/display/pictureStore.hpp"
#include "engine/display/shape.hpp"
#include "engine/render/painter.hpp"

namespace display {
namespace {

/// Whole triangles of vertices that exist.
std::vector<int> soundIndices(const MeshData& data) {
    // Seven vertices without indices become 0 to 6, and the cut below leaves 0 to 5, two
    // triangles.
    std::vector<int> indices = data.indices;
    const int vertexCount = int(data.vertices.size());
    if (indices.empty()) {
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
    }
    // A single bad index empties the list, so the mesh draws nothing rather than reading past its
    // vertices.
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= vertexCount; })) return {};
    indices.resize(indices.size() / 3 * 3);
    return indices;
}

struct MeshNode : Node {
    MeshNode() : Node(Kind::mesh) {}

    Rect bounds() const override { return Rect::around({}, size); }
    void resize(Size newSize) override { size = newSize; }
    const Picture* shownPicture() const override { return picture.get(); }

    void take(MeshData newData) {
        data = std::move(newData);
        // The indices are checked against the vertices just taken, so `draw` can use them
        // unchecked.
        data.indices = soundIndices(data);
        vertexBounds = outline::boundsOf(data.vertices);
        // New data brings its own size and replaces one set by `resize`.
        size = vertexBounds.size();
        // Vertices without texture coordinates get their place in the bounding box: x = 25 in a
        // box from 0 to 100 gives 0.25. Given ones stay, and afterwards each vertex has one, as
        // `draw` needs.
        const Transform toShares = Transform::fitting(vertexBounds, {0, 0, 1, 1});
        while (data.uvs.size() < data.vertices.size()) data.uvs.push_back(toShares(data.vertices[data.uvs.size()]));
        reshape();
    }

    void draw(render::Painter& painter, const Transform& toPixels, double opacity) const override {
        render::Material material{.effect = effect()};
        if (picture) material.region = painter.regionOf(*picture, picture->size, toPixels, sharpness);
        // Texture coordinates are shares of the picture, so 0 to 1 is mapped onto the region the
        // painter returns, with or without a picture.
        const Transform toTexture = Transform::fitting({0, 0, 1, 1}, painter.use(material).uv);
        // Vertices keep their given coordinates; a resize only changes the box they are fitted to
        // here.
        const Transform vertexToPixels = toPixels * Transform::fitting(vertexBounds, bounds());
        const render::Rgba tint = render::premultiplied(fill, opacity);
        for (const int index : data.indices) {
            painter.add(render::vertex(vertexToPixels(data.vertices[index]), toTexture(data.uvs[index]), tint));
        }
    }

    MeshData data;
    Rect vertexBounds;
    Size size;
    PicturePtr picture;
    mutable render::Sharpness sharpness;
};

}

Mesh newMesh(Group parent, MeshData data) { return Mesh(&tree::make<MeshNode>(parent)).setData(std::move(data)); }

}

Mesh Mesh::setData(MeshData data) const {
    if (*this) static_cast<display::MeshNode*>(node())->take(std::move(data));
    return *this;
}

Mesh Mesh::setFillPicture(const std::string& path) const {
    if (auto* mesh = static_cast<display::MeshNode*>(node())) {
        // A failed load leaves no picture, and the mesh is drawn with its fill alone. The size
        // comes from the vertices, so a repaint is enough.
        mesh->picture = display::pictures::load(path);
        mesh->repaint();
    }
    return *this;
}
