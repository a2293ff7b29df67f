// The daily almanac: a calendar sheet with today's week day, lunar date, fitting activities, one special-day panel,
// a seasonal backdrop and falling seasonal leaves. The caller places it: as a pop-up that a tap anywhere fades away,
// or embedded in another screen (`isGift`), where taps do nothing.
#pragma once

#include "engine/display/image.hpp"
#include "engine/display/view.hpp"
#include "lib/timelib/timelib.hpp"
#include "scenes/almanac/model.hpp"

namespace almanacView {

class Almanac : public View {
public:
    Almanac(Group parent, bool isGift);

    /// Draws what today's reply tells.
    void init();
    /// Moves the falling leaves by one frame.
    void enterFrameListener();

private:
    struct Leaf {
        Image sprite;
        double speed = 0;
        int direction = 0;  ///< 1 drifts right, 0 left
        double stopHeight = 0;
    };

    void addBackground();
    void addSheet();
    void addFit(const std::string& fit);
    void addSpecialDay();
    void addFallingEffect();
    void startLeaf(Leaf& leaf, double lowestStop, double highestStop) const;
    void close();

    const bool isGift;
    const timelib::DateTable today;
    const almanacModel::SolarTermOfDay term;
    Group sheetG;
    Rect sheet;
    std::vector<Leaf> leaves;
    bool isFading = false;
};

/// Builds the almanac in `parent`, remembers it as the current one, and asks for today's texts.
Ref<Almanac> create(Group parent, bool isGift = false);

}
