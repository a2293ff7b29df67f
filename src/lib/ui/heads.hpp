// The head of a minister or of the crown prince, by an id that may be either's.
#pragma once

#include "engine/display/object.hpp"

namespace ui {

/// 180 units square, without a background.
Object newNoBgHead(Group parent, int id, std::optional<int> skinId = {});

/// A minister's frame and marks are the kit's choice, whoever owns him.
Group drawMinisterHead(Group parent, int id, double size = 160);

}
