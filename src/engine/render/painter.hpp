// Gathers triangles in pixels and draws them in as few calls as their textures and effects allow.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/display/effect.hpp"
#include "engine/display/transform.hpp"
#include "engine/render/sharpness.hpp"
#include "engine/render/textures.hpp"

namespace render {

struct Gpu;
struct Program;

using Rgba = std::array<std::uint8_t, 4>;
Rgba premultiplied(const Color& color, double opacity);

struct Vertex {
    float x, y, u, v;
    Rgba color;
};

inline Vertex vertex(Point pixel, Point uv, Rgba color) {
    return {float(pixel.x), float(pixel.y), float(uv.x), float(uv.y), color};
}

struct Material {
    /// Plain white when there is none.
    std::optional<Region> region{};
    std::optional<Region> second{};
    const Effect* effect = nullptr;
};

struct Target {
    /// 0 is the window.
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
    /// Pixels to a content unit, for an object that is not scaled.
    double scale = 1;
    /// A picture that is taken once has no later frame in which to sharpen.
    bool isStill = false;
};

/// What holds for an object because of its ancestors.
struct Scope {
    struct Mask {
        Region region;
        /// To the mask's picture, from 0 to 1.
        display::Transform fromPixels;
    };

    Rect clip;
    Blend blend = Blend::normal;
    std::vector<Mask> masks{};
};

class Painter {
public:
    /// Starts by clearing the target.
    Painter(Gpu& device, const Target& paintedTarget, Color ground);

    Gpu& gpu() const { return graphics; }
    Textures& textures() const;
    const Target& target() const { return destination; }
    const Rect& clip() const { return currentScope.clip; }
    const Scope& scope() const { return currentScope; }
    void setScope(Scope scope);

    /// The resolution to paint at: the wanted one as soon as that has held for two frames.
    Resolution settle(Sharpness& sharpness, Size shown, const display::Transform& toPixels) const;
    std::optional<Region> regionOf(const display::Picture& picture, Size shown, const display::Transform& toPixels,
                                   Sharpness& sharpness) const;

    /// Sets the material of what is added next, and gives the region that stands for its picture.
    Region use(const Material& material);
    void add(const Vertex& corner) { vertices.push_back(corner); }
    void addQuad(const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomLeft, const Vertex& bottomRight);
    void addQuad(const display::Transform& toPixels, const Rect& box, const Rect& uv, Rgba color);

    void flush();

private:
    void bindTarget() const;
    void bindEffect(const Program& program) const;
    void bindMasks(const Program& program, int count) const;

    Gpu& graphics;
    Target destination;
    Scope currentScope;

    /// The batch being gathered.
    Region first;
    Region second;
    Effect effect;
    std::vector<Vertex> vertices;
};

}
