#include "lib/func/bubble.hpp"

#include "launch/screen.hpp"

namespace func {
namespace {

struct OpenBubble {
    Object bubble;
};

}

void setBubble(Object bubble) {
    cleanBubble();
    mainPopupGroup().attach(OpenBubble{bubble});
}

void cleanBubble() {
    if (const OpenBubble* open = mainPopupGroup().attached<OpenBubble>()) open->bubble.remove();
}

}
