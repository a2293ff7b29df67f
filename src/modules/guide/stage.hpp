// The cast, scenery and props that the steps of the tutorial share. Everything here goes into the guide layer.
#pragma once

#include "host/kit/dialogMod.hpp"
#include "modules/guide/guideMask.hpp"

namespace guideMod {

inline constexpr int chancellorId = 1, scholarId = 3, generalId = 4;
inline constexpr int toTheLeft = -1, toTheRight = 1;

/// One of the fifteen lines of the story, from 1, with its speaker.
dialogMod::Line line(int number);
dialogMod::Line emperorSays(std::string text);
Widget<dialogMod::DialogView> showDialogue(std::vector<dialogMod::Line> lines, Fn<void()> onClose,
                                           bool isFigureShown = true);

/// It fills the screen and takes every touch.
Image addBackdrop(const std::string& path);
enum class Backdrop { full, tall };
void addThroneBackdrop(Backdrop form);

/// A mask that waits for one guide event, and is gone when `then` runs.
void pointAt(Point target, int dir, std::string tag, Fn<void()> then);
/// A mask whose target is only touched; the layer is empty when `then` runs.
Widget<GuideMask> pointUntilTouched(MaskOptions options, Fn<void()> then = {});
/// Puts a return button in the corner and points at it; the layer is empty when `then` runs.
void pointAtReturnButton(Point target, Fn<void()> then);
Point returnButtonTarget();

/// Clears the layer, notes that step and runs it.
void advanceTo(int step);

}
