// Presets that show a number changing over time.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/display/view.hpp"

namespace animations {

struct NumEffectOptions {
    /// A `Text`, or any object together with `setText`.
    Object target{};
    Fn<void(const std::string&)> setText{};
    /// Unless given, the number that the text shows now, or 0.
    std::optional<double> beginNum{};
    double endNum = 0;
    Millis allTime = 0;
    Fn<void()> endListener{};
};
/// Rolls a number up or down, and runs to its end even if the text goes meanwhile. The result stops it where it is,
/// without `endListener`.
Fn<void()> newNumEffect(NumEffectOptions options);

struct CountDownOptions {
    Group parent{};
    /// Pops at each change.
    bool isEffect = false;
    std::string style = "yellow14";
    std::optional<double> increateX{};
};

/// A number in digit pictures, centred on the root.
class CountDown : public View {
public:
    CountDown(Group parent, CountDownOptions options) : View(parent), options(std::move(options)) {}

    /// A negative or repeated value changes nothing.
    void update(Count value);

    Group imgNum;

private:
    CountDownOptions options;
    std::optional<Count> shown;
};
Ref<CountDown> createCountDownEffect(CountDownOptions options = {});

struct MatchOptions {
    Fn<void()> listener{};
};
/// Stamps 3, 2, 1 and 0 above every screen, and blocks touches meanwhile.
void startMatch(const MatchOptions& options = {});

}
