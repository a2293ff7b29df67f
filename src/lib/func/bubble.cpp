/*
 * Keeps the open bubble attached to the main popup group, and removes the old one before attaching
 * a new one.
 */
#include "lib/func/bubble.hpp"

#include "launch/screen.hpp"

namespace func {
namespace {

struct OpenBubble {
    Object dialogBox;
};

}

void setBubble(Object bubble) {
    cleanBubble();
    mainPopupGroup().attach(OpenBubble{.dialogBox = bubble});
}

void cleanBubble() {
    if (const OpenBubble* open = mainPopupGroup().attached<OpenBubble>()) open->dialogBox.remove();
}

}
