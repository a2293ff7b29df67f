// A finger and a pair of eyes on the sandbox. Taps go through the real hit test.
#pragma once

#include <stdexcept>

#include "engine/display/geometry.hpp"
#include "support/sandbox.hpp"

/// A step that could not be played. Its message says what was on screen.
struct StepFailed : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Wherever a text is asked for, a part of a visible text, of a picture's caption or of a picture's path will do.
class Phone : public Sandbox {
public:
    using Sandbox::Sandbox;

    /// Waits for the text, taps its topmost appearance, and lets a moment pass.
    void tap(std::string_view text);
    /// The same for one of several appearances, counted from 1 in reading order.
    void tapNth(std::string_view text, int position);
    /// The same for the appearance that is nearest to another text: the button of one row.
    void tapNear(std::string_view text, std::string_view landmark);
    /// Taps are apart, as a player's are; `doubleTap` gives two as quick as a finger's, with `gap` between them.
    void tap(Point point);
    void doubleTap(Point point, Millis gap = 120);
    void drag(Point from, Point to, Millis duration = 300);
    /// Into the field that is being edited.
    void type(std::string_view text);
    /// Down and up.
    void press(std::string_view key);

    /// Right now. What merely lies under a box still counts.
    bool sees(std::string_view text) const { return count(text) > 0; }
    int count(std::string_view text) const;
    /// Throws unless the text is visible, or gone, within the limit.
    void expect(std::string_view text, Millis limit = 5000);
    void expectGone(std::string_view text, Millis limit = 5000);
    /// Waits for the text, and gives the place of its topmost appearance.
    Rect locate(std::string_view text);
    /// Texts and captions, topmost first.
    std::vector<std::string> texts() const;
    /// Waits for the text, and gives every place where it appears.
    std::vector<Rect> placesOf(std::string_view text);

    void shot(const std::string& file) const;
    /// Under `./dev tour`, keeps a picture of the screen if it shows something new. Taps and `expect` do this too.
    void tourStop();

    /// The app goes to the background for that long.
    void suspendFor(Millis span);

    [[noreturn]] void fail(std::string_view why) const;

private:
    std::vector<std::size_t> touredScreens;
};
