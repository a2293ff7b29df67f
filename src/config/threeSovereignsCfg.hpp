// The pictures, descriptions and stage names of the contest of the three sovereigns.
#pragma once

#include "engine/display/geometry.hpp"
#include "store/idTable.hpp"

namespace threeSovereignsCfg {

/// In the place of a sovereign's number; it has a picture name only.
inline constexpr int trial = 0;

const IdTable<std::string>& ImgCfg();
const IdTable<std::string>& DetailCfg();
/// On a picture wider than the screen.
const IdTable<Point>& IconPosCfg();
/// The knockout stages 16, 8, 4, 2 and 1.
const IdTable<std::string>& rankStrConfig();

}
