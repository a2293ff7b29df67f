// What the screens of the nine-tripod contest are opened with.
#pragma once

namespace championChinaNew1 {

/// Exploration, occupation and the damage ranking.
struct TripodParams {
    int tripodId = 0;
    int isCanWatch = 0;  ///< 1 opens the occupation as a spectator.
};

/// The rankings.
struct RankParams {
    /// Where their back button leads: 1 the hub, 2 the map.
    int goType = 1;
    int showTabId = 1;
};

}
