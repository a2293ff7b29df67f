// Check boxes, sliders, progress bars, resource bars and input frames.
#pragma once

#include "engine/motion/tween.hpp"
#include "host/kit/uiMod.hpp"

namespace gameUiMod {

struct CheckBoxOptions {
    int style = 1;  ///< 1 is square, 2 round.
    bool isSelected = false;
    Label label{};  ///< To the right of the box; it takes taps too.
    /// The box has flipped itself.
    Fn<void(bool isSelected)> onCheck{};
    /// With it the box does not flip: the caller decides, and calls `setSelected`.
    Fn<void()> onRelease{};
};

/// The box is centred on its position, whatever the label.
class CheckBox : public View {
public:
    CheckBox(Group parent, const CheckBoxOptions& options);

    bool isSelected() const { return tick.isVisible(); }
    /// Tells no listener.
    void setSelected(bool isSelected) const { tick.setVisible(isSelected); }

private:
    Image tick;
};

Widget<CheckBox> createCheckBox(Group parent, const CheckBoxOptions& options = {});

struct SliderOptions {
    struct Range {
        Count min = 1;
        Count max = 1;
        Count step = 1;
    };

    int style = 1;
    double width = 440;  ///< With its minus and plus buttons.
    Range range{};
    Fn<void(Count value)> onValueChanged{};
};

/// It starts at the minimum, which it does not report.
class ValueSlider : public View {
public:
    ValueSlider(Group parent, SliderOptions options);

    Count getValue() const { return value; }
    /// Moves to the nearest allowed value and reports it, changed or not.
    void setValue(Count wanted);
    /// A new upper end; a value above it comes down to it, without a report.
    void setLimitMax(Count max);

private:
    Count allowed(double wanted) const;
    void moveTo(double wanted);
    void draw() const;

    SliderOptions options;
    double trackWidth;
    Count value;
    Image fill;
    Image handle;
};

Widget<ValueSlider> createValueSlider(Group parent, const SliderOptions& options);

struct ProgressBarOptions {
    std::string color = "yellow";  ///< Also "orange", "red", "green", "blue" and "purple".
    double width = 300;
    double height = 26;
    double curValue = 0;
    double maxValue = 1;
    bool isBoard = true;  ///< With the trough behind it.
    Label label{};
    /// Pictures of the caller's own, and the size of the fill where it is smaller than the trough.
    std::string bgPath{};
    std::string fillPath{};
    Size barSize{};
};

class ProgressBar : public View {
public:
    ProgressBar(Group parent, const ProgressBarOptions& options);

    /// Fills a share from 0 to 1, at once or over a time.
    void setBarScale(double share, Millis time = 0, Fn<void()> onComplete = {});
    double getBarScale() const { return shownShare; }
    double getMaxValue() const { return maxValue; }
    void setText(std::string_view text) const { label.setText(text); }
    void setColor(std::string_view color) const;

    Text label;

private:
    void show(double share);

    double maxValue;
    double shownShare = 0;
    Image fill;
    Tween filling;
};

Widget<ProgressBar> createProgressBarNew(Group parent, const ProgressBarOptions& options = {});
inline Widget<ProgressBar> createProgressBar(Group parent, const ProgressBarOptions& options = {}) {
    return createProgressBarNew(parent, options);
}

enum class Currency { diamond, gold };

struct ResourceBarOptions {
    Currency kind = Currency::diamond;
    bool hideBg = false;
    Fn<void()> onAdd{};  ///< With it, a plus button.
};

/// The player's gold or diamonds, kept up to date by the event bus.
class ResourceBar : public View {
public:
    ResourceBar(Group parent, const std::vector<ResourceBarOptions>& purses);

    void refreshNum() const;

private:
    std::vector<std::pair<Currency, Text>> amounts;
};

Widget<ResourceBar> createResourceBar(Group parent, const ResourceBarOptions& options = {});
/// Diamonds and gold side by side.
Widget<ResourceBar> createCommonResourceBar(Group parent);

/// The frame behind a text field. Style 5 has round ends.
Image createInputBox(Group parent, int style, double width, double height = 50);

struct MoreLayerBloodOptions {
    double curValue = 0;
    double unitValue = 0;  ///< The blood of one layer; 0 or less draws one layer.
    double width = 300;
    double height = 24;
    bool isShowNum = true;
    double numTextSize = 0;  ///< Follows the height without it.
};

/// Blood as stacked bars of one unit each: the layer being spent over the next one, each layer of its own colour.
class MoreLayerBlood : public View {
public:
    MoreLayerBlood(Group parent, const MoreLayerBloodOptions& options);

    /// Moves the bar to this blood.
    void changeBar(double curValue);
    /// Starts again with another unit.
    void init(double curValue, double unitValue);
    double getValue() const { return curValue; }

private:
    void draw();

    double curValue;
    double unitValue;
    Image back;
    Image front;
    Text number;
};

Widget<MoreLayerBlood> createMoreLayerBlood(Group parent, const MoreLayerBloodOptions& options = {});

struct CircleProgressOptions {
    double radius = 40;
    Color color = Color::black(0.6);
    double percentage = 0;  ///< From 0 to 1, filled clockwise from the top.
};

/// A radial ring, as over an icon on cool-down.
class CircleProgress : public View {
public:
    CircleProgress(Group parent, const CircleProgressOptions& options);

    void setPercentage(double share);
    double getPercentage() const { return share; }

private:
    CircleProgressOptions options;
    double share = 0;
    Shape sector;
};

Widget<CircleProgress> createCircleProgress(Group parent, const CircleProgressOptions& options = {});

}
