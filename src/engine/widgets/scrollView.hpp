// A window onto content that the finger drags and flings.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/touch.hpp"
#include "engine/display/view.hpp"
#include "engine/motion/tween.hpp"

struct ScrollEvent {
    /// The first three are the finger's. `gliding` comes in every frame in which the content moves on by itself after
    /// a drag, and `stopped` when it has come to rest.
    enum class Phase { began, moved, ended, gliding, limitReached, stopped };
    /// The way the content was going: `up` meets the end of a vertical list, `down` its start.
    enum class Direction { none, up, down, left, right };

    Phase phase = Phase::began;
    /// Only with `limitReached`, which comes at most once for each drag and axis, after the finger has let go.
    Direction direction = Direction::none;
    /// With `ended`: false when the finger never dragged the content.
    bool wasDragged = false;
    /// With `ended`: the touch was cancelled (another view took it, or the app went away) rather than lifted.
    bool isCancelled = false;
    /// With `ended`: whether the finger moved at all, and where it came down.
    bool hasMoved = false;
    Point start{};
    /// The finger on the screen, where it was last seen.
    Point finger{};
};

/// The content's origin is the window's top left corner. Its position is 0 at the start and negative further on.
/// A drag that begins on a button inside is taken over by the view, and the button hears its touch cancelled.
class ScrollView : public View {
public:
    struct Options {
        /// The centre, unless the edge is given.
        double x = 0;
        double y = 0;
        std::optional<double> left{};
        std::optional<double> top{};
        double width = 0;
        double height = 0;
        /// Without them the content reaches as far as what is in it.
        std::optional<double> scrollWidth{};
        std::optional<double> scrollHeight{};
        double topPadding = 0;
        double bottomPadding = 0;
        double leftPadding = 0;
        double rightPadding = 0;
        bool horizontalScrollDisabled = false;
        bool verticalScrollDisabled = false;
        bool isBounceEnabled = true;
        /// The share of its speed that a fling keeps from frame to frame.
        double friction = 0.95;
        /// Units a millisecond.
        double maxVelocity = 6;
        Color backgroundColor = Color::clear();
        Fn<void(const ScrollEvent&)> listener{};
    };

    struct Destination {
        std::optional<double> x{};
        std::optional<double> y{};
        /// 0 jumps there at once.
        Millis time = 400;
        Fn<void()> onComplete{};
    };
    enum class Edge { top, bottom, left, right };

    /// The root group stands at the window's centre.
    ScrollView(Group parent, Options options);
    ~ScrollView() override;

    /// The innermost scroll view whose content holds the object, or none.
    static Ref<ScrollView> around(Object object);

    void insert(Object child) const { content.insert(child); }
    /// The group that scrolls.
    Group getView() const { return content; }

    Point getContentPosition() const { return content.position(); }
    /// Moves the content at once, also past its ends and also under the finger.
    void setContentPosition(Point position);
    /// The position at which the end is reached; 0 on an axis whose content fits.
    Point scrollLimit() const;
    /// Goes where it is told, also past the ends. A drag cuts it short, and `onComplete` is then not called.
    void scrollToPosition(Destination destination);
    void scrollTo(Edge edge, Millis time = 400, Fn<void()> onComplete = {});

    Size size() const { return {options.width, options.height}; }
    /// The top left corner stays where it is.
    void setSize(Size size);
    /// How far the content reaches, without the paddings.
    Size scrollSize() const;
    void setScrollWidth(std::optional<double> width) { options.scrollWidth = width; }
    void setScrollHeight(std::optional<double> height) { options.scrollHeight = height; }

    /// A locked view ignores the finger, but can be scrolled by code.
    void setIsLocked(bool isLocked);
    bool isDragging() const { return grip == Grip::dragging; }
    void setListener(Fn<void(const ScrollEvent&)> listener) { options.listener = std::move(listener); }
    /// Hears of every `scrollToPosition` and `scrollTo` as it starts.
    void setDestinationListener(Fn<void(const Destination&)> listener) { onDestination = std::move(listener); }
    /// Hears whenever the part of the content in sight may have changed: a drag, a glide or a scroll by code.
    void setSightListener(Fn<void()> listener) { onSight = std::move(listener); }
    /// Hears the same, beside the sight listener, for as long as `owner` lives: for what lies deep in the content and
    /// fills itself in as it comes into sight.
    void addSightHearer(Owner owner, Fn<void()> hearer);
    /// The part of the content that is in sight, in its own coordinates.
    Rect visibleArea() const;

    /// Takes over a touch that began elsewhere, and drags from where the finger is now.
    void takeFocus(const Touch& touch);

protected:
    /// Called whenever that part may have changed.
    virtual void onScrolled() {}
    /// Brings content that has become shorter back into the window.
    void keepInBounds();

private:
    /// `declined` is a touch that went off along an axis that does not scroll.
    enum class Grip { none, pressed, declined, dragging };

    void layOut();
    bool watch(const Touch& touch);
    bool follow(const Touch& touch);
    bool claims(Point travel) const;
    void beginDrag(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch);
    void glide();
    void halt();
    void report(ScrollEvent event);

    Options options;
    Container window;
    Object background;
    Group padded;
    Group content;
    Fn<void(const Destination&)> onDestination;
    Fn<void()> onSight;
    std::vector<std::pair<Owner, Fn<void()>>> sightHearers;

    bool isLocked = false;
    Grip grip = Grip::none;
    Touch lastTouch;
    bool hasMoved = false;
    Point velocity;
    bool hasMetXLimit = false;
    bool hasMetYLimit = false;
    Timer gliding;
    Tween journey;
};
