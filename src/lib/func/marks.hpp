// Head marks and skin marks: an id and four numbers for its decorations, "1008_0_2_0_1", or the id alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace func {

inline constexpr int defaultHeadId = 1001;
inline constexpr char defaultHeadMark[] = "1001_0_0_0_0";

struct Mark {
    /// None when the mark does not begin with a number; the caller then keeps its own default.
    std::optional<int> id;
    /// "default", or the four components as written: "0_2_0_1". Empty for an empty mark.
    std::string decorationKey;
};

Mark getHeadIdByHeadMark(std::string_view headMark);
Mark getSkinIdBySkinMark(std::string_view skinMark);

}
