// The check that the servers may demand of an account that looks abnormal: a puzzle stands before the player's next
// step.
#pragma once

#include "engine/core/json.hpp"

namespace globalFunction {

enum class JudgeType { role = 1, registration = 2 };

struct VerifyRequest {
    JudgeType judgeType = JudgeType::role;
    /// Runs at most once, when the player may go on. A check that cannot be made lets him.
    Fn<void()> verifySuccessAfter{};
};

/// Asks whether a puzzle is due, and goes on asking after every wrong answer.
void judgeShowVerify(const VerifyRequest& request);

struct PuzzleParams {
    JudgeType verifyType = JudgeType::role;
    Fn<void()> verifySuccessAfter{};
    Json eventId{};
    Json examData{};
};

/// Shows the puzzle that `examType` names, above everything. An unknown kind shows nothing.
void showOneVerify(const PuzzleParams& params);

}
