// The appraisal's screens without a scene id: the hub opens them by path and hands them the reply's `Body`.
#pragma once

#include "engine/core/json.hpp"

inline constexpr const char* doubleAppraisalBoardPath = "scenes.doubleAppraisal.game.scene";
inline constexpr const char* doubleAppraisalLuckPoolPath = "scenes.doubleAppraisal.luckPool.scene";

/// The reply that the board or the pool starts from.
struct DoubleAppraisalBody {
    Json body{};
};
