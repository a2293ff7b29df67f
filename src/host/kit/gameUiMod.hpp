// The game's own widgets, a header for each theme.
#pragma once

#include "host/kit/gameUi/badges.hpp"
#include "host/kit/gameUi/billboard.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/bottomBox.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/compass.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/flowers.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/gameUi/rewardLists.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
