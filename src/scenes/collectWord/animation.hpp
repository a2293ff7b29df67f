// The curtain, the hammer, and the flight of a won word.
#pragma once

#include "host/kit/animateMod.hpp"
#include "scenes/collectWord/wordList.hpp"

namespace collectWord {

class Animation : public animateMod::Animation {
public:
    /// It hangs from its position.
    Group showCurtain(Group parent);
    /// Raises the curtain, if there is one, and then removes it.
    void raiseCurtain() const;

    /// Replaces the hammer with a new, hidden one.
    void renewHammer(Group parent);
    /// `onStrike` runs when the hammer meets the egg, and the mask is removed when it has gone.
    void showHammerEffect(Object maskLayer, Fn<void()> onStrike);

private:
    void swingHammer(Object maskLayer, Fn<void()> onStrike);

    Group curtain;
};

/// The word springs out of the egg and flies into its slot. An item without a slot gets no flight and no group, and
/// `onComplete` does not run.
Group showGetWordItemEffect(Group parent, const AwardTuple& getItem, const WordSlots& tItemEffect,
                            Fn<void()> onComplete);

}
