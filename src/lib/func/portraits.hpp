// Square portraits of ministers and of the crown prince.
#pragma once

#include "engine/display/object.hpp"

namespace func {

/// The kit chooses the frame and the marks of nobility and strengthening for that minister.
Group getCusMinisterHead(Group parent, int id, double size);
/// The same for a minister who has a record; empty for any other id.
Group getMinisterHead(Group parent, int id, double size);

/// In the plain frame, without a mark of nobility.
Group getCrownPrinceHead(Group parent, int imageNum, double size);
Object getCrownPrinceNoBGHead(Group parent, int imageNum, double size = 82);

}
