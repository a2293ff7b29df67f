// The tutorials as the screens see them: how far the player has come, one-time guides, and what he has just done.
//
// The mask is in guideMask.hpp, the steps of the novice tutorial in steps.hpp, and the short introductions of single
// screens in featureGuides.hpp.
#pragma once

#include "engine/display/object.hpp"
#include "store/idTable.hpp"

namespace guideMod {

// ---- The novice tutorial

inline constexpr int lastStep = 22;
/// Progress to this row ends the tutorial.
inline constexpr int finished = 23;

struct StepRow {
    void (*action)() = nullptr;
    std::optional<int> jump{};  ///< The row that its skip button leads to.
    bool isSend = false;        ///< A save point: the next login resumes at the last one that was reached.
};
const IdTable<StepRow>& getGuideCfg();

/// 0 when the tutorial does not run.
int getGuideStep();
bool isTutorialRunning();

/// Notes the step, and saves the record if it is a save point.
void updateProgress(int step);
/// Saves the record now, under a step from which the tutorial can resume.
void updateProgress();
/// Runs the current step, or the given one if the player has reached it. Guided screens call this when they open.
void loadGuide2(std::optional<int> step = {});

// ---- One-time guides. Each gives an empty handle when it is not due.

/// Marks a screen's guide as shown, which ends an unfinished tutorial. `onRelease` follows the successful save.
Group loadGuide(const std::string& sceneName, int index = 1, Fn<void()> onRelease = {});
/// Shows the illustrated rules of a screen, in `mainGroup` unless there is a parent.
Group firstGuideView(const std::string& sceneName, Group parent = {});
/// Retires the guides that lead to the wardrobe, for a player who has been there.
void guideInit();

// ---- The guide layer, above every scene and pop-up

/// Made on first use.
Group guideG();
/// Empties the layer and stops all audio. Nothing happens when the layer was never made.
void cleanGuideLayer();

/// Tells the masks on screen what the player has done: "oneKey", "point", "close" ...
void dispatchEvent(const std::string& tag, Object target = {});

}
