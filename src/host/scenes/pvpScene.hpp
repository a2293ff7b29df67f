// A stand-in for the app's fight replay: two sides trade blows until the side that the result names has won, and the
// scene beneath hears that the fight has been played.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "host/kit/gameUiMod.hpp"
#include "modules/navigation/params/pvp.hpp"

class PvpScene : public SceneBase {
public:
    void create() override;

private:
    struct Side {
        Group figure;
        Widget<gameUiMod::ProgressBar> blood;
        Point lunge;  ///< Towards the other side.
    };

    Side addSide(Point place, bool isOwn);
    /// One blow of the fight's script, and the next one after it.
    void strike(std::size_t blow);
    void showResult();
    void finish();

    PvpParams options;
    Side own;
    Side enemy;
    /// Holds the timers of the blows, so that skipping ends them all.
    Group clock;
    Group skipButton;
    Object versusMark;
    bool isOver = false;
};
