// The East Palace's page module belongs to the app; screens that show a crown prince ask it for his figure.
#pragma once

#include "engine/display/object.hpp"

namespace eastPalacePage {

/// The crown prince's whole figure by his picture number, standing on its centre.
Group createWholeBody(Group parent, int imageNum);

}
