// The shader programs: one for each effect and number of masks, compiled when first needed.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/display/effect.hpp"

namespace render {

/// The attributes of every program, in the order of their locations.
enum class Attribute { position, uv, color };

/// Texture units: the picture, the second picture, then the masks.
inline constexpr int firstMaskUnit = 2;
inline constexpr int mostMasks = 4;

struct Program {
    unsigned id = 0;
    bool isAnimated = false;

    int uniform(const std::string& name) const;
};

class Programs {
public:
    const Program& get(const Effect& effect, int maskCount);

private:
    std::map<std::tuple<Effect::Kind, std::string, int>, Program> compiled;
};

/// An effect that looks only at each pixel's colour lets different pictures share a batch.
bool dependsOnPlace(const Effect& effect);

}
