// The verification puzzles. Each covers the screen, and stays until it has reported the player's answer.
#pragma once

#include "engine/display/object.hpp"
#include "layer/verify/verify.hpp"

namespace globalFunction {

// ---- Set and judged by the server

/// Without an expression the group is empty.
Group showArithmeticVerify(Group parent, const PuzzleParams& params);
Group showChoiceQuestionVerify(Group parent, const PuzzleParams& params);

// ---- Made up and judged here

Group showRotateRotationImgVerify(Group parent, const PuzzleParams& params);
Group scaleImgVerify(Group parent, const PuzzleParams& params);
Group clickNumberVerify(Group parent, const PuzzleParams& params);
Group diceVerity(Group parent, const PuzzleParams& params);

// ---- Likewise, but no `examType` names them

Group showChooseOneRotationImgVerify(Group parent, const PuzzleParams& params);
Group showChooseManyRotationImgVerify(Group parent, const PuzzleParams& params);

}
