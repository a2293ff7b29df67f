// A dial of numbers on plates round a pointer: it spins to a number, or lets the finger pick one.
#pragma once

#include "host/kit/uiMod.hpp"

namespace gameUiMod {

struct CompassOptions {
    /// The numbers on the ring; a range of over 36 keeps its first 36.
    int minNum = 1;
    int maxNum = 6;
    double radius = 80;
    std::string bgPath{};
    std::string basePath{};
    Point baseOffset{};
    std::string pointerTopPath{};  ///< The cap over the pointer's axis, at `baseOffset`.
    std::string pointerPath{};
    Point pointerOffset{};
    bool isShowPointer = true;
    std::string itemDefault{};  ///< The plate under each number.
    std::string itemSelect{};   ///< The plate of the number pointed at.
    std::string numColor = "newColor1";
    double numSize = 28;
    /// Above 0, each number takes touches over an area of this size.
    Size touchSize{};
    double touchAlpha = 0.01;
    /// One revolution of the pointer.
    Millis cycleTime = 1500;
    /// Where the plates' ring is centred, and the turn of the ring.
    Point btnOffset{};
    double btnRotation = 0;
    Point numOffset{};  ///< The number's top left corner, from the plate's centre.
    Fn<void(int number)> onTouch{};
};

class Compass : public View {
public:
    Compass(Group parent, CompassOptions options);

    /// Spins a few revolutions and stops on the number, then calls back. A number outside the range stops on the
    /// nearest end.
    void rotate(int endIndex, Fn<void()> onComplete);
    int pointedAt() const { return current; }

    Group pointer;

private:
    double angleOf(int number) const;
    void select(int number);

    CompassOptions options;
    std::vector<Image> plates;
    int current = 0;
};

Widget<Compass> createCompass(Group parent, const CompassOptions& options);

}
