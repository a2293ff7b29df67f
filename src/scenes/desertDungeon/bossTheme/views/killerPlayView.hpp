// The killer's tapping game in the secret realm, 30 seconds from the first tap: the crystal that raises the
// exploration value through the box thresholds, or, in the older form, the lamp that raises a luck value.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/image.hpp"
#include "engine/display/text.hpp"
#include "engine/display/view.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "scenes/desertDungeon/bossTheme/model.hpp"

namespace desertDungeon::boss {

/// The tap's score: r from 1 to 100, up to 60 gives 1, up to 90 gives 3, else 10.
Count getRandomScore(int r);

struct KillerPlayOptions {
    bool isLamp = false;
    /// The crystal's thresholds, rising from 0; the lamp has none.
    std::vector<ScoreThreshold> thresholds;
    /// The game is over with this value; sent once a game.
    Fn<void(Count score)> onSubmit;
};

class KillerPlayView : public View {
public:
    KillerPlayView(Group parent, KillerPlayOptions options);

    Count totalScore = 0;
    int showSecond = 31;
    bool isPause = false;

private:
    void addCountdown();
    void addCrystalRows();
    void addHint(Point at);
    void onTap(const Touch& touch);
    void updateCdTime();
    void drawDigits();
    void updateTotalScore();
    void updateProgressBox();
    void updateThresholdRow();
    void updateCrystalShow();
    void makeCrystal();
    void onSpineBoom(bool isLast);
    void showScorePopup(Point at, Count score);
    void askLeave();
    void submitScore();

    KillerPlayOptions options;
    Point centre;
    Group digits;
    Timer countdown;
    Group hint;
    Text valueLine;
    Widget<gameUiMod::ProgressBar> progress;
    Group nextBox;
    int nextBoxPicture = 0;
    std::vector<Group> thresholdBoxes;
    Text leftBoxes;
    int stage = 2;
    Group crystalLayer;
    Group crystal;
    std::string crystalName;
    bool hasSubmitted = false;
};

}
