// What the feast's views share: the door opening, which a tap speeds up, and the strip behind a countdown.
#pragma once

#include <memory>

#include "engine/display/object.hpp"
#include "engine/motion/easing.hpp"

namespace playerFeast {

/// Every tween of the door opening carries the tag. A tap cancels them and runs every starter again, so that the
/// rest plays five times as fast, each part from where it stands.
class Transition : public std::enable_shared_from_this<Transition> {
public:
    static constexpr auto transTag = "playerFeastOpenDoorTransition";
    static std::string getTransTag() { return transTag; }
    static Easing getTransitionEasing() { return Easing::linear; }

    void addTransition(Fn<void()> starter) { starters.push_back(std::move(starter)); }
    void cleanTransition() { starters.clear(); }
    /// The whole time before a tap; after it, what was left of it when the tap came, a fifth of it.
    Millis getTransitionTime(Millis full) const;
    void playTransition();
    void cleanOpenDoorMaskLayer();

private:
    void speedUp();

    std::vector<Fn<void()>> starters;
    bool isSpeedUp = false;
    Millis startTime = 0;
    Millis tapTime = 0;
    Object tapLayer;
};

/// The dark strip with faded ends behind a countdown near the top edge.
Object createCdFadeBox(Group parent);

}
