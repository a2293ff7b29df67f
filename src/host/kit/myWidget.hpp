// Buttons, text fields, pagers and swipe areas.
#pragma once

#include "engine/display/textField.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/uiMod.hpp"

namespace myWidget {

/// The picture of a button: a path, or an object that the button takes over.
struct Face {
    Face() = default;
    Face(const char* picture) : path(picture) {}
    Face(std::string picture) : path(std::move(picture)) {}
    Face(const Object& ready) : object(ready) {}

    std::string path;
    Object object;
};

/// Where the red dot sits, measured from the top right corner.
struct RedDotPlace {
    double offsetX = 0;
    double offsetY = 0;
    double scale = 1;
};

struct ButtonOptions {
    /// The look, unless there is a `defaultFile`: 17 is red and 18 amber, both 180 by 64. See data/art/kit.json.
    int normal = 17;
    Face defaultFile{};
    Face overFile{};  ///< Shown while it is pressed.
    Label label{};
    std::string iconPath{};  ///< A small picture before the label.
    /// A picture with only one of them keeps its shape.
    double width = 0;
    double height = 0;
    Size bounds{};  ///< A larger area for the finger.
    RedDotPlace tRedCfg{};
    /// Where a sign button's sign has its centre, measured from the button's centre; without it, where the red dot is.
    std::optional<Point> signOffset{};
    bool isGray = false;
    Fn<void()> onRelease{};
};

class Button : public View {
public:
    Button(Group parent, const ButtonOptions& options);

    void setText(std::string_view text);
    /// A grey button takes no taps unless `isTouchable`.
    void setIsGray(bool isGray, bool isTouchable = false);
    bool isGray() const { return isGrayed; }
    /// Stops or resumes taking taps, without a change of looks.
    void setEnabled(bool isEnabled) { takesTaps = isEnabled; }
    /// The red dot, with a count in it when there is one.
    void setRoundNum(bool isShown, std::optional<Count> count = {});
    void setOnRelease(Fn<void()> listener) { onRelease = std::move(listener); }

    Text label;
    /// The red dot, which sign buttons call their sign.
    Group hover;

private:
    void addLabel(const ButtonOptions& options);
    void arrangeLabel();
    void showPressed(bool isPressed);

    Group body;
    Object face;
    Object pressedFace;
    Image icon;
    Size faceSize;
    RedDotPlace redDotPlace;
    std::optional<Point> signOffset;
    Fn<void()> onRelease;
    bool isGrayed = false;
    bool takesTaps = true;
};

Widget<Button> newButton(Group parent, const ButtonOptions& options);
/// A button of a look whose caption is the picture `textName` of a folder.
Widget<Button> newSingleBtn(Group parent, const ButtonOptions& options, const std::string& textName,
                            const std::string& text_dPath = "assets/unpack/button/text_btn/");
/// A button whose `hover` is there from the start, hidden, for the caller to show.
Widget<Button> newSingleSignBtn(Group parent, const ButtonOptions& options);

struct TextFieldOptions {
    double width = 300;
    double height = 50;
    std::string text{};
    std::string holder{};  ///< Shown while the field is empty.
    double size = 24;
    std::string color = "newColor1";
    Align align = Align::left;
    display::InputType inputType = display::InputType::any;
    bool multi = false;
    bool isSecure = false;
    int maxLength = 0;
    /// Each gets the field's text.
    Fn<void(const std::string&)> onBegan{};
    Fn<void(const std::string&)> onEditing{};
    Fn<void(const std::string&)> onEnd{};
};

/// It has no frame; `gameUiMod::createInputBox` draws one.
TextField newTextField(Group parent, const TextFieldOptions& options);

/// Where each page of a slide view stands, by its distance from the centre in pages: the first value is the centre
/// page's, the second its neighbours', and so on; a page between two places takes a value between theirs, and one
/// beyond the list the last value.
struct SlidePlaces {
    std::vector<double> scales{1};
    std::vector<double> alphas{1};
    /// The y of a page's origin from the top of the area; the middle of the area without them.
    std::vector<double> ys{};
};

struct SlideOptions {
    /// The centre of the area that the finger swipes, which also clips the pages; the screen's middle without them.
    std::optional<double> x{};
    std::optional<double> y{};
    double width = 750;
    double height = 0;
    /// The distance between two pages; the width of the area without it.
    double pageSpacing = 0;
    SlidePlaces places{};
    /// The name of the root group.
    std::string tag{};
    /// Where it opens, without telling the listener; kept within the pages.
    int firstPage = 1;
    /// How long a page takes to slide into the centre.
    Millis slideTime = 300;
    /// Hears the page, from 1, at every jump by code and whenever a swipe or a slide brings another page to the centre.
    Fn<void(int page)> onPageShown{};
};

/// A row of pages that the finger swipes one by one into the centre, or a carousel when the pages stand closer than
/// the width and shrink or fade by their place. Each page's origin stands at its centre, and a drag that begins on a
/// button of a page turns the pages all the same.
///
///     slide = myWidget::newSlideView(root, {.y = 700, .height = 420, .pageSpacing = 340,
///                                           .places = {{1, 0.6, 1}, {1, 0.8, 0.4}, {180}}, .firstPage = 4,
///                                           .onPageShown = [this](int page) { setArrows(page); }}, cards);
class SlideView : public ScrollView {
public:
    SlideView(Group parent, SlideOptions options, std::vector<Object> pages);

    int getPageCount() const { return static_cast<int>(pages.size()); }
    /// 0 without pages.
    int getCurrentPage() const { return currentPage; }
    /// The page's group, empty beyond the pages.
    Group getPage(int page) const;

    /// Shows the page at once, or with `time` slides it there; both tell the listener, even of the page shown.
    void jumpToPage(int page, Millis time = 0);
    void slideToPage(int page) { jumpToPage(page, slideOptions.slideTime); }
    /// They slide, and do nothing at the first or the last page.
    void prevPage();
    void nextPage();

private:
    void onScrolled() override;
    void hear(const ScrollEvent& event);
    double positionOf(int page) const;
    double placeValue(const std::vector<double>& values, double distance, double usual) const;
    Group makePage(int page) const;
    /// The x in the content that stands at the window's centre.
    double centre() const;
    /// Scales, fades and raises the page by its distance from the centre.
    void place(int page, Group group) const;

    SlideOptions slideOptions;
    /// An empty one for a page that has not been asked for yet.
    mutable std::vector<Group> pages;
    int currentPage = 0;
    /// The page in the centre and the content's place as the finger came down.
    int pageAtTouch = 0;
    double xAtTouch = 0;
};

/// `pages` go in as they are, each into a page of its own; with none, it makes `pageCount` empty pages.
Widget<SlideView> newSlideView(Group parent, const SlideOptions& options, std::vector<Object> pages = {},
                               int pageCount = 0);

struct PageViewOptions {
    /// The centre of the pager; the screen's middle without them.
    std::optional<double> x{};
    std::optional<double> y{};
    double width = 750;
    double height = 0;
    int pageCount = 0;
    /// Hears every change of page, the first jump too.
    Fn<void(int page)> onPageChanged{};
};

/// A pager of full pages, one a swipe. It stands at page 1 but reports nothing until the caller's first jump.
Widget<SlideView> newPageView(Group parent, const PageViewOptions& options);

struct LoopSlideOptions {
    /// The centre; the screen's middle without them.
    std::optional<double> x{};
    std::optional<double> y{};
    double width = 750;
    double height = 0;
    /// A swipe to the right asks for the page before, one to the left for the page after.
    Fn<void()> onPrevious{};
    Fn<void()> onNext{};
};

/// An invisible area that turns the finger's sideways swipes into asks for the page before or after; the caller
/// decides where they lead, so it can go round in a loop or stop at the ends.
Object newLoopSlide(Group parent, const LoopSlideOptions& options);

/// A row of marks under a pager, one a page, `pitch` apart and centred on the screen.
struct PageMarks {
    int count = 0;
    double pitch = 0;

    /// Where the mark of the page stands.
    double x(int page) const;
    /// The first and the last page whose mark lies within the screen, so that a row longer than the screen is drawn
    /// only where it shows; the first is above the last when none does.
    std::pair<int, int> inSight() const;
};

}
