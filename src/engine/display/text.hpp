// Texts on the screen. They are measured as soon as they are made or changed.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/object.hpp"

struct Bitmap;

enum class Align { left, center, right };

namespace display {

/// Every font name is drawn in the one free font; the bold system font is drawn heavier.
inline constexpr const char* systemFont = "system";
inline constexpr const char* systemFontBold = "system-bold";

struct TextOptions {
    std::string text{};
    double size = 24;
    /// Above 0, the text wraps inside this width and is that wide.
    double width = 0;
    /// Above 0, the text is that high and lines that do not fit are left out.
    double height = 0;
    Align align = Align::left;
    Color color{};
    std::string font = systemFont;
};

}

class Text : public display::Setters<Text, Object> {
public:
    using Setters::Setters;
    static constexpr bool accepts(display::Kind kind) { return kind == display::Kind::text; }

    Text setText(std::string_view text) const;
    Text setFontSize(double size) const;
    Text setAlign(Align align) const;
    /// A rim around the letters, which does not count in the size.
    Text setStroke(Color color, double width) const;

    std::string text() const;
    double fontSize() const;
    std::string font() const;
    Align align() const;
    int lineCount() const;
};

namespace display {

Text newText(Group parent, TextOptions options);
Text newText(Group parent, std::string_view text, double size);

/// The size that `newText` would give, without making an object.
Size measureText(TextOptions options);
/// Lets the app adjust the options of every text made or measured from now on; an empty hook ends that.
void setTextHook(Fn<void(TextOptions&)> hook);

/// For painters: the size of a text, and its drawing around `center`, both in pixels and without the hook.
Size measurePaintedText(const TextOptions& options);
void paintText(Bitmap& target, Point center, const TextOptions& options);

}
