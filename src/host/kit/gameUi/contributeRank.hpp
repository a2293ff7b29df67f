// The ranking of the members of a union by what each contributed in an activity.
#pragma once

#include "engine/core/json.hpp"
#include "host/kit/uiMod.hpp"

namespace gameUiMod {

struct UnionContributeRankOptions {
    Group parent{};
    /// The block as it came: `myRank` (0 unranked), `myScore` and `rankList` of {`rank`, `name`, `score`}.
    Json data{};
    std::string scoreName = "贡献";  ///< The title of the score column.
    double top = 0;
    double height = 800;
};

/// The player's own place above the table; an empty table says so.
Group createUnionContributeRankView(const UnionContributeRankOptions& options);

}
