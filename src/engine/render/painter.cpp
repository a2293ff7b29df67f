/*
 * Gathers vertices into one batch and draws it when something that the whole batch shares is about
 * to change. A caller sets the scope, calls `use` for a material, and adds corners whose uv lie in
 * the region that `use` returned. `setScope` and `use` flush what was gathered under the old
 * settings before they replace them; the last batch is drawn by the caller's own `flush`. Vertex
 * colours are premultiplied by alpha, which the blend factors and the built-in shaders rely on.
 */
#include "engine/render/painter.hpp"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/clocks.hpp"
#include "engine/core/text.hpp"
#include "engine/display/node.hpp"
#include "engine/display/pictureStore.hpp"
#include "engine/render/gpu.hpp"

namespace render {
namespace {

constexpr std::size_t usualVertexCount = 2048;
/// A turning object's scale wavers in its last digits; that must not count as a change.
constexpr double scaleSteps = 4096;

// Adding 0.5 rounds to the nearest byte: a share of 0.5 gives 127.5 + 0.5 = 128. Negative shares
// and NaN fail the comparison and give 0.
std::uint8_t toByte(double share) { return share > 0 ? std::uint8_t(std::min(share, 1.0) * 255 + 0.5) : 0; }

void bindTexture(int unit, TextureId texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Unit 0 is made active again, so that a later bind that names no unit lands there.
    glActiveTexture(GL_TEXTURE0);
}

void setUniform(int location, const std::array<double, 4>& values) {
    glUniform4f(location, float(values[0]), float(values[1]), float(values[2]), float(values[3]));
}

void setUniform(int location, const Rect& rect) {
    setUniform(location, std::array{rect.x, rect.y, rect.width, rect.height});
}

void setUniform(int location, const display::Transform& map) {
    // OpenGL takes the matrix column by column, and ES 2 cannot transpose it on the way.
    const float columns[] = {float(map.xAxis.x),  float(map.xAxis.y),  0, float(map.yAxis.x), float(map.yAxis.y), 0,
                             float(map.origin.x), float(map.origin.y), 1};
    glUniformMatrix3fv(location, 1, GL_FALSE, columns);
}

void setBlend(Blend blend) {
    glEnable(GL_BLEND);
    switch (blend) {
        case Blend::normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::add: return glBlendFunc(GL_ONE, GL_ONE);
        // The second factor keeps what lies under transparent parts. White at half opacity has
        // colour and alpha 0.5, so the result is 0.5 + 0.5 of the destination: unchanged.
        case Blend::multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    }
}

void setAttribute(Attribute attribute, int size, GLenum type, const void* start) {
    glEnableVertexAttribArray(GLuint(attribute));
    // Only the colour's bytes are normalised, from 0..255 to 0..1. `start` points into the vertex
    // vector itself, which must therefore not change before the draw call.
    glVertexAttribPointer(GLuint(attribute), size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
}

/// A window counts its rows from the bottom. Textures are drawn top row first, as pictures are kept.
bool isUpsideDown(const Target& target) { return target.framebuffer == 0; }

}

Rgba premultiplied(const Color& color, double opacity) {
    // Alpha is capped before the opacity applies: an alpha of 2 at opacity 0.5 gives 0.5, not 1.
    const double alpha = std::min(color.a, 1.0) * opacity;
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha), toByte(alpha)};
}

Painter::Painter(Gpu& device, const Target& paintedTarget, Color ground)
    : graphics(device),
      destination(paintedTarget),
      currentScope{{0, 0, double(destination.width), double(destination.height)}} {
    vertices.reserve(usualVertexCount);
    bindTarget();
    // `glClear` obeys the scissor, which `bindTarget` has just enabled; the next flush enables it
    // again.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(float(ground.r), float(ground.g), float(ground.b), float(ground.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

Textures& Painter::textures() const { return graphics.textures; }

void Painter::setScope(Scope scope) {
    // The triangles gathered so far belong to the old clip, blend and masks.
    flush();
    currentScope = std::move(scope);
}

Resolution Painter::settle(Sharpness& sharpness, Size shown, const display::Transform& toPixels) const {
    const auto rounded = [](double scale) { return std::round(scale * scaleSteps) / scaleSteps; };
    const Resolution wanted{shown, rounded(toPixels.scale())};
    if (destination.isStill) return wanted;

    // Much appears by growing or shrinking to its natural scale, so that is the best first guess.
    if (!sharpness.inUse) sharpness.inUse = Resolution{shown, rounded(destination.scale)};
    // A new resolution is adopted at its second request in a row. If the scale goes from 1 to 1.5,
    // the first frame still paints at 1 and asks for another frame; the second wants 1.5 again and
    // gets it. While the scale keeps changing, the old resolution stays in use.
    if (std::exchange(sharpness.lastWanted, wanted) == wanted) sharpness.inUse = wanted;
    if (sharpness.inUse != wanted) display::tree::requestFrame();
    return *sharpness.inUse;
}

std::optional<Region> Painter::regionOf(const display::Picture& picture, Size shown, const display::Transform& toPixels,
                                        Sharpness& sharpness) const {
    // Only a picture with a `standIn` has its resolution settled; for others `sharpness` is left
    // untouched.
    const Resolution resolution = picture.standIn ? settle(sharpness, shown, toPixels) : Resolution{};
    return textures().picture(picture, resolution.shown, resolution.scale);
}

Region Painter::use(const Material& material) {
    // The batch's texture is passed along because a white region on that same texture lets a plain
    // fill join the batch.
    const Region region = material.region ? *material.region : textures().white(first.texture);
    // An effect that depends on place reads its region from a uniform, of which a draw call has
    // just one, so it starts a new batch at each use. Two grayscale pictures on one texture can
    // share a call; two outlined ones cannot.
    const bool hasSameEffect = material.effect ? *material.effect == effect && !dependsOnPlace(effect) : !effect;
    if (region.texture == first.texture && hasSameEffect) return region;

    flush();
    effect = material.effect ? *material.effect : Effect{};
    first = dependsOnPlace(effect) ? region : Region{region.texture};
    // Without a second picture the first stands in, so the second texture unit has something to
    // sample.
    second = material.second.value_or(region);
    return region;
}

void Painter::addQuad(const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomLeft,
                      const Vertex& bottomRight) {
    // Two triangles that share the diagonal from top right to bottom left.
    vertices.insert(vertices.end(), {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft});
}

void Painter::addQuad(const display::Transform& toPixels, const Rect& box, const Rect& uv, Rgba color) {
    addQuad(vertex(toPixels(Point{box.left(), box.top()}), {uv.left(), uv.top()}, color),
            vertex(toPixels(Point{box.right(), box.top()}), {uv.right(), uv.top()}, color),
            vertex(toPixels(Point{box.left(), box.bottom()}), {uv.left(), uv.bottom()}, color),
            vertex(toPixels(Point{box.right(), box.bottom()}), {uv.right(), uv.bottom()}, color));
}

// All state is set anew each time, because uploads and the painters of snapshots come in between.
void Painter::flush() {
    if (vertices.empty()) return;
    const int maskCount = std::min(int(currentScope.masks.size()), mostMasks);
    const Program& program = graphics.programs.get(effect, maskCount);
    glUseProgram(program.id);
    const double down = isUpsideDown(destination) ? -1 : 1;
    // Maps pixels to clip space, -1 to 1: in a target 800 wide, x = 400 becomes 400 * 2 / 800 - 1
    // = 0. For the window the y terms change sign, so that row 0 lands at +1, the top.
    setUniform(program.uniform("projection"),
               std::array{2.0 / destination.width, 2 * down / destination.height, -1.0, -down});

    bindTarget();
    setBlend(currentScope.blend);
    bindTexture(0, first.texture);
    if (effect) bindEffect(program);
    bindMasks(program, maskCount);
    setAttribute(Attribute::position, 2, GL_FLOAT, &vertices[0].x);
    setAttribute(Attribute::uv, 2, GL_FLOAT, &vertices[0].u);
    setAttribute(Attribute::color, 4, GL_UNSIGNED_BYTE, &vertices[0].color);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    vertices.clear();
}

void Painter::bindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
    glViewport(0, 0, destination.width, destination.height);
    const auto whole = [](double pixels) { return int(std::lround(pixels)); };
    // The edges are rounded rather than the size, so that neighbouring clips meet without a gap:
    // 10.4 to 20.6 becomes 10 to 21, a width of 11.
    const int left = whole(clip().left());
    const int top = whole(clip().top());
    const int bottom = whole(clip().bottom());
    glEnable(GL_SCISSOR_TEST);
    // In a window 600 high, a clip from 100 to 250 starts at 600 - 250 = 350 from the bottom.
    glScissor(left, isUpsideDown(destination) ? destination.height - bottom : top, whole(clip().right()) - left,
              bottom - top);
}

void Painter::bindEffect(const Program& program) const {
    bindTexture(1, second.texture);
    setUniform(program.uniform("region"), first.uv);
    setUniform(program.uniform("secondRegion"), second.uv);
    setUniform(program.uniform("parameters"), effect.parameters);
    glUniform1f(program.uniform("amount"), float(effect.amount));
    glUniform1f(program.uniform("seconds"), float(clocks::uptime() / 1000));
    // An animated effect keeps frames coming for as long as it is drawn.
    if (program.isAnimated) display::tree::requestFrame();
}

/// Of too many masks the innermost count; the others still clip to their boxes.
void Painter::bindMasks(const Program& program, int count) const {
    for (int index = 0; index < count; ++index) {
        // The last mask in the list is the innermost: of a, b and c, index 0 takes c.
        const Scope::Mask& mask = currentScope.masks.rbegin()[index];
        bindTexture(firstMaskUnit + index, mask.region.texture);
        setUniform(program.uniform(text::cat("maskRegion", index)), mask.region.uv);
        setUniform(program.uniform(text::cat("maskFromPixel", index)), mask.fromPixels);
    }
}

}
