// Where the parts of the word-collecting screen stand; its animations travel between them.
#pragma once

#include <string>

#include "engine/display/geometry.hpp"
#include "launch/screen.hpp"

namespace collectWord {

inline std::string artPath(const std::string& name) { return "assets/scene/collect_word/" + name; }

inline constexpr double wordWidth = 91;

inline Point aboveCenter(double height) { return {screenMW(), screenMH() - height}; }
inline Point eggPlace() { return aboveCenter(330); }
inline Point wordRowPlace() { return aboveCenter(80); }

}
