/*
 * Builds the shader programs that batches are drawn with and keeps each under its effect kind,
 * name and mask count. A fragment shader is assembled as text from a shared prelude, an optional
 * `shade` function and one factor per mask. `shade` comes from a built-in body or from a
 * definition registered by name, which has to be there before the first draw that uses it.
 * `Programs::get` compiles at the first request, so it needs a current context.
 */
#include "engine/render/programs.hpp"

#include <GLES2/gl2.h>

#include <array>
#include <stdexcept>

#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"

namespace render {
namespace {

struct State {
    std::map<std::string, display::EffectDefinition> namedEffects;
};
ModuleState<State> state{"engine.effects", Until::process};

constexpr const char* vertexSource = R"(
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    uniform vec4 projection;
    varying vec2 pixel;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        pixel = position;
        place = uv;
        tint = color;
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    })";

// `lookUp` clamps the place to 0..1 so that sampling stays inside the picture's own area of a
// shared texture. `within` is 1 inside the unit square and 0 outside, so `masking` hides
// everything beyond the mask's picture, and inside it lets through as much as the mask is light.
constexpr const char* fragmentPrelude = R"(
    precision highp float;
    uniform sampler2D pictureTexture, secondTexture;
    uniform vec4 region, secondRegion, parameters;
    uniform float amount, seconds;
    varying vec2 pixel;
    varying vec2 place;
    varying vec4 tint;

    vec4 lookUp(sampler2D page, vec4 area, vec2 at) { return texture2D(page, area.xy + clamp(at, 0.0, 1.0) * area.zw); }
    vec4 picture(vec2 at) { return lookUp(pictureTexture, region, at) * tint; }
    vec4 secondPicture(vec2 at) { return lookUp(secondTexture, secondRegion, at); }
    float lightness(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
    float within(vec2 at) { return step(0.0, at.x) * step(at.x, 1.0) * step(0.0, at.y) * step(at.y, 1.0); }
    float masking(sampler2D page, vec4 area, mat3 fromPixel) {
        vec2 at = (fromPixel * vec3(pixel, 1.0)).xy;
        return within(at) * lightness(lookUp(page, area, at));
    }
)";

/// The body of `shade`, which starts with the picture's `color` at the place `at`.
const char* builtInBody(Effect::Kind kind) {
    using enum Effect::Kind;
    switch (kind) {
        case grayscale: return "return vec4(vec3(lightness(color)), color.a);";
        // Premultiplied channels may not exceed alpha, hence the limit: at alpha 0.5 and an amount
        // of 1, a channel of 0.3 doubles to 0.6 and is cut to 0.5.
        case exposure: return "return vec4(min(color.rgb * exp2(amount), color.a), color.a);";
        case brightness: return "return vec4(clamp(color.rgb + amount * color.a, 0.0, color.a), color.a);";
        case monotone: return "return vec4(mix(color.rgb, lightness(color) * parameters.rgb, amount), color.a);";
        case composite: return "return color * secondPicture(at);";
        // `along` runs from 0 to 1 across the picture in the wipe's direction. With direction (1,
        // 0), amount 0.5 and softness 0.2, the factor is (0.6 - along) / 0.2: full up to 0.4, gone
        // from 0.6. Stretching the amount by the softness makes 0 hide everything and 1 show
        // everything.
        case linearWipe:
            return R"(
                float along = dot(at - 0.5, parameters.xy) / max(abs(parameters.x) + abs(parameters.y), 0.001) + 0.5;
                float softness = max(parameters.z, 0.0001);
                return color * clamp((amount * (1.0 + softness) - along) / softness, 0.0, 1.0);)";
        // Looks at eight points, 45 degrees apart, on a circle around the place. A point that is
        // transparent or outside the picture raises `rim`. The mixed-in colour is scaled by the
        // picture's own alpha, so the line lies inside its shape.
        case outline:
            return R"(
                float rim = 0.0;
                for (float eighth = 0.0; eighth < 8.0; eighth++) {
                    vec2 near = at + 0.1 * amount * vec2(cos(eighth * 0.7854), sin(eighth * 0.7854));
                    rim = max(rim, 1.0 - within(near) * lookUp(pictureTexture, region, near).a);
                }
                return mix(color, vec4(parameters.rgb, 1.0) * color.a, rim * parameters.a);)";
        case none:
        case named: break;
    }
    return "return color;";
}

std::string builtInShade(Effect::Kind kind) {
    return text::cat("vec4 shade(vec2 at) { vec4 color = picture(at); ", builtInBody(kind), " }\n");
}

/// Without a `shade` function this is the short program that draws nearly everything.
std::string fragmentSource(const std::string& shade, int maskCount) {
    std::string source = fragmentPrelude + shade;
    // `place` is a position in the texture, while `shade` expects one within the picture: with a
    // region that starts at 0.25 and is 0.5 wide, 0.5 becomes (0.5 - 0.25) / 0.5 = 0.5.
    std::string color =
        shade.empty() ? "texture2D(pictureTexture, place) * tint" : "shade((place - region.xy) / region.zw)";
    for (int mask = 0; mask < maskCount; ++mask) {
        source += text::format(
            "\nuniform sampler2D maskTexture{0}; uniform vec4 maskRegion{0}; uniform mat3 maskFromPixel{0};", mask);
        // The factors multiply, so nested masks show only what they all let through. Scaling all
        // four channels is right for premultiplied colour.
        color += text::format(" * masking(maskTexture{0}, maskRegion{0}, maskFromPixel{0})", mask);
    }
    return source + "\nvoid main() { gl_FragColor = " + color + "; }";
}

void attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    std::array<char, 1024> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes when the program does.
    glDeleteShader(shader);
    if (!isCompiled) throw std::logic_error(text::cat("a shader does not compile: ", complaint.data()));
}

Program compile(const std::string& shade, int maskCount) {
    const Program program{glCreateProgram()};
    attach(program.id, GL_VERTEX_SHADER, vertexSource);
    attach(program.id, GL_FRAGMENT_SHADER, fragmentSource(shade, maskCount).c_str());
    // Locations take effect at linking, so they must be bound before it. Fixed ones let the
    // painter set its vertex attributes alike for every program.
    glBindAttribLocation(program.id, GLuint(Attribute::position), "position");
    glBindAttribLocation(program.id, GLuint(Attribute::uv), "uv");
    glBindAttribLocation(program.id, GLuint(Attribute::color), "color");
    glLinkProgram(program.id);

    // `glUniform1i` acts on the program in use. The units are stored in the program, so setting
    // them once is enough; `pictureTexture` keeps the default, unit 0. A uniform that the shader
    // does not use has location -1, which OpenGL ignores.
    glUseProgram(program.id);
    glUniform1i(program.uniform("secondTexture"), 1);
    for (int mask = 0; mask < maskCount; ++mask) {
        glUniform1i(program.uniform(text::cat("maskTexture", mask)), firstMaskUnit + mask);
    }
    return program;
}

/// A named effect that is unknown or broken draws plainly.
Program compileNamed(const std::string& name, int maskCount) {
    Program program;
    if (const auto found = state->namedEffects.find(name); found != state->namedEffects.end()) {
        loop::protect([&] {
            // Assigned only once compiling has succeeded; after a throw the id is still 0, and the
            // plain program below takes its place.
            program = compile(found->second.source, maskCount);
            program.isAnimated = found->second.isAnimated;
        });
    }
    return program.id != 0 ? program : compile("", maskCount);
}

}

int Program::uniform(const std::string& name) const { return glGetUniformLocation(id, name.c_str()); }

const Program& Programs::get(const Effect& effect, int maskCount) {
    // A first request inserts an empty entry, whose id 0 means not compiled yet; if compiling
    // throws, the next request tries again. Amount and parameters are not in the key, since they
    // are uniforms.
    Program& program = compiled[{effect.kind, effect.name, maskCount}];
    if (program.id != 0) return program;
    if (effect.kind == Effect::Kind::named) return program = compileNamed(effect.name, maskCount);
    return program = compile(effect ? builtInShade(effect.kind) : "", maskCount);
}

bool dependsOnPlace(const Effect& effect) {
    using enum Effect::Kind;
    // These sample a second picture or compute with the position, and so need the region of the
    // one picture drawn. A named effect counts because its source may do either. A new built-in
    // kind that uses `at` belongs here too.
    return effect.kind == linearWipe || effect.kind == outline || effect.kind == composite || effect.kind == named;
}

}

void display::defineEffect(const std::string& name, EffectDefinition definition) {
    render::state->namedEffects[name] = std::move(definition);
}
