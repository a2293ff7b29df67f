// A progress bar that scrolls sideways, with a chest at the end of each of its equal segments.
#pragma once

#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/controls.hpp"

namespace commonActivity {

struct ChestTrackOptions {
    Size window{450, 120};
    int numberMember = 0;  ///< how many chests
    int progress = 1;      ///< how many of them are reached; the track scrolls to the last of those
    /// Builds a chest, counted from 1.
    Fn<Object(Group parent, int position)> createItem{};
    /// The track starts filled to this share; an empty maximum leaves it empty.
    double curScore = 0;
    double maxScore = 1;
};

/// Centred on its position.
class ChestTrack : public View {
public:
    ChestTrack(Group parent, const ChestTrackOptions& options);

    /// From 0 to 1.
    void updateProgressBar(double fill) const { bar->setBarScale(fill); }

private:
    void updateArrows() const;
    void scrollToChest(int position, bool isLast) const;

    double length;
    Ref<ScrollView> scroll;
    Widget<gameUiMod::ProgressBar> bar;
    Image leftArrow;
    Image rightArrow;
};

Widget<ChestTrack> createCrosswiseScrollAward(Group parent, const ChestTrackOptions& options);

}
