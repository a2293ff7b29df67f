// How a puzzle hands in the player's answer.
#pragma once

#include "engine/display/object.hpp"
#include "layer/verify/verify.hpp"

namespace verify {

/// Both operations remove the puzzle and send. While answers are locked they only say so, and the puzzle goes on.
struct Report {
    /// For the server to judge.
    void newCheckVerify(std::optional<double> answer) const;
    /// The client's own verdict.
    void checkVerify(bool isPassed) const;

    Group gVerify;
    std::string verifyName;
    globalFunction::PuzzleParams params;
};

}
