// Short guides that introduce one screen, once: a dialogue, and then the finger on the control to use.
//
// Each is called by the screen that it introduces, and keeps a small state in the tutorial record. None shows while
// the switch "newTerritory" is on.
#pragma once

#include "engine/core/json.hpp"
#include "host/kit/dialogMod.hpp"

namespace guideMod {

/// Holds a dialogue of the nation-level guide.
class NationLvDialog : public View {
public:
    NationLvDialog(Group parent, Point target) : View(parent), target(target) {}

    /// For a main city whose task button stands further right. It counts until the dialogue closes.
    void resetGuideMask() { target.x = 190; }

    Point target;
    /// The mask that follows the first dialogue.
    Group maskG;
};

/// For the main city and the main-task screen. Gives the first and the second dialogue when it shows them.
Widget<NationLvDialog> stepNationLv();
/// The seven-day screen gives the height of its second day's row; the main city gives nothing.
void stepSevenDay(std::optional<double> postY = {});
/// Whether it showed.
bool stepExchangeSkin(Object wardrobeButton = {});
void stepLookFor();
void stepHaremBeauty();
void stepChuxiuCulture();
/// Each candidate is a list of her kind and, for a maid, her quality.
void stepChuxiuChoice(const Json& candidates = {});
void stepPrinceTrain();
void stepHaremOffical();
/// The video that introduced the new main scene of version 5.8.
void stepPrinceIntegration();

}
