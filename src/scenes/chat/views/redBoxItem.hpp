// A red envelope, as it lies in the message list.
#pragma once

#include "engine/display/display.hpp"
#include "scenes/chat/views/redBoxFlows.hpp"

namespace chat {

/// It is centred on its position.
class RedBoxItem : public View {
public:
    RedBoxItem(Group parent, const RedBox& redBox, Side side);

    void setShowState(RedBoxState state);

private:
    void addStamp(int propId) const;

    /// The envelope's point is towards the sender's head, so on the right it is mirrored.
    double facing;
    Image background;
    Image stateImage;
    Text greeting;
};

}
