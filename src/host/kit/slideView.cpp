#include <algorithm>
#include <cmath>

#include "engine/display/shape.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace myWidget {
namespace {

/// A drag this far, or a quarter of the spacing when that is less, turns the page.
constexpr double turningDrag = 50;
/// A swipe of the swipe area is at least this long, and leans more sideways than up or down.
constexpr double swipeLength = 50;
/// A page may reach this many spacings beyond its own place, as a carousel's grown centre page does.
constexpr double pagesBeyondSight = 2;

ScrollView::Options windowOf(const SlideOptions& options, int pageCount) {
    const double spacing = options.pageSpacing > 0 ? options.pageSpacing : options.width;
    return {.x = options.x.value_or(screenMW()),
            .y = options.y.value_or(screenMH()),
            .width = options.width,
            .height = options.height,
            .scrollWidth = options.width + std::max(pageCount - 1, 0) * spacing,
            .scrollHeight = options.height,
            .verticalScrollDisabled = true};
}

}

SlideView::SlideView(Group parent, SlideOptions options, std::vector<Object> given)
    : ScrollView(parent, windowOf(options, static_cast<int>(given.size()))), slideOptions(std::move(options)) {
    if (slideOptions.pageSpacing <= 0) slideOptions.pageSpacing = slideOptions.width;
    if (!slideOptions.tag.empty()) root.setName(slideOptions.tag);
    pages.resize(given.size());
    for (int page = 1; const Object& content : given) {
        if (content) makePage(page).insert(content);
        ++page;
    }
    setListener([this](const ScrollEvent& event) { hear(event); });
    if (pages.empty()) return;
    currentPage = std::clamp(slideOptions.firstPage, 1, getPageCount());
    setContentPosition({-positionOf(currentPage) + positionOf(1), 0});
}

double SlideView::positionOf(int page) const { return slideOptions.width / 2 + (page - 1) * slideOptions.pageSpacing; }

/// An empty page is made when it is first asked for, so that a long row of them costs nothing until it is shown.
Group SlideView::getPage(int page) const {
    if (page < 1 || page > getPageCount()) return {};
    const Group made = pages[static_cast<std::size_t>(page - 1)];
    return made ? made : makePage(page);
}

Group SlideView::makePage(int page) const {
    const Group made = display::newGroup(getView()).at(positionOf(page), 0);
    pages[static_cast<std::size_t>(page - 1)] = made;
    place(page, made);
    return made;
}

double SlideView::centre() const { return slideOptions.width / 2 - getContentPosition().x; }

void SlideView::place(int page, Group group) const {
    const double distance = std::abs(positionOf(page) - centre()) / slideOptions.pageSpacing;
    const SlidePlaces& places = slideOptions.places;
    group.setScale(placeValue(places.scales, distance, 1))
        .setAlpha(placeValue(places.alphas, distance, 1))
        .setY(placeValue(places.ys, distance, slideOptions.height / 2));
}

void SlideView::jumpToPage(int page, Millis time) {
    if (pages.empty()) return;
    currentPage = std::clamp(page, 1, getPageCount());
    scrollToPosition({.x = positionOf(1) - positionOf(currentPage), .time = time});
    func::tryCall(slideOptions.onPageShown, currentPage);
}

void SlideView::prevPage() {
    if (currentPage > 1) slideToPage(currentPage - 1);
}

void SlideView::nextPage() {
    if (currentPage < getPageCount()) slideToPage(currentPage + 1);
}

void SlideView::hear(const ScrollEvent& event) {
    const double x = getContentPosition().x;
    if (event.phase == ScrollEvent::Phase::began) {
        pageAtTouch = currentPage;
        xAtTouch = x;
    }
    if (event.phase != ScrollEvent::Phase::ended || !event.wasDragged || pages.empty()) return;
    const double travel = x - xAtTouch;
    const double spacing = slideOptions.pageSpacing;
    int page = static_cast<int>(std::lround(-x / spacing)) + 1;
    if (std::abs(travel) >= std::min(turningDrag, spacing / 4)) {
        const int pagesAcross = std::max(1, static_cast<int>(std::lround(std::abs(travel) / spacing)));
        page = pageAtTouch + (travel < 0 ? pagesAcross : -pagesAcross);
    }
    page = std::clamp(page, 1, getPageCount());
    if (page == currentPage) {
        scrollToPosition({.x = positionOf(1) - positionOf(page), .time = slideOptions.slideTime});
        return;
    }
    slideToPage(page);
}

double SlideView::placeValue(const std::vector<double>& values, double distance, double usual) const {
    if (values.empty()) return usual;
    const auto last = static_cast<double>(values.size() - 1);
    const double place = std::min(distance, last);
    const auto below = static_cast<std::size_t>(std::floor(place));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return std::lerp(values[below], values[above], place - static_cast<double>(below));
}

/// Only the pages near the window are placed again: those further off keep their last place out of sight, and are
/// placed when they come near.
void SlideView::onScrolled() {
    const double spacing = slideOptions.pageSpacing;
    const double centrePage = (centre() - slideOptions.width / 2) / spacing + 1;
    const double reach = std::ceil(slideOptions.width / 2 / spacing) + pagesBeyondSight;
    const int first = static_cast<int>(std::max(1.0, std::floor(centrePage - reach)));
    const int last = static_cast<int>(std::min<double>(getPageCount(), std::ceil(centrePage + reach)));
    std::vector<std::pair<double, Group>> byDistance;
    for (int page = first; page <= last; ++page) {
        const Group group = pages[static_cast<std::size_t>(page - 1)];
        if (!group) continue;
        place(page, group);
        byDistance.emplace_back(std::abs(positionOf(page) - centre()) / spacing, group);
    }
    if (slideOptions.pageSpacing >= slideOptions.width) return;
    // Closer pages overlap, so the one nearest the centre lies on top.
    std::ranges::stable_sort(byDistance, std::ranges::greater{}, &std::pair<double, Group>::first);
    for (const auto& [distance, group] : byDistance) group.toFront();
}

Widget<SlideView> newSlideView(Group parent, const SlideOptions& options, std::vector<Object> pages, int pageCount) {
    if (pages.empty()) pages.resize(static_cast<std::size_t>(std::max(pageCount, 0)));
    return makeView<SlideView>(parent, options, std::move(pages));
}

Widget<SlideView> newPageView(Group parent, const PageViewOptions& options) {
    return newSlideView(parent,
                        {.x = options.x,
                         .y = options.y,
                         .width = options.width,
                         .height = options.height,
                         .onPageShown = options.onPageChanged},
                        {}, options.pageCount);
}

Object newLoopSlide(Group parent, const LoopSlideOptions& options) {
    return display::newRect(parent, options.width, options.height)
        .setFillColor(Color::clear())
        .setHitTestable(true)
        .at(options.x.value_or(screenMW()), options.y.value_or(screenMH()))
        .onTouch([options](const Touch& touch) {
            // The rest of the swipe comes here even where it ends over something that takes touches.
            if (touch.phase == Touch::Phase::began) display::setFocus(touch.target);
            const Point travel = touch.position() - touch.start();
            const bool isSwipe = std::abs(travel.x) >= swipeLength && std::abs(travel.x) > std::abs(travel.y);
            if (touch.phase == Touch::Phase::ended && isSwipe) {
                func::tryCall(travel.x > 0 ? options.onPrevious : options.onNext);
            }
            return true;
        });
}

double PageMarks::x(int page) const { return screenMW() + (page - 1 - (count - 1) / 2.0) * pitch; }

std::pair<int, int> PageMarks::inSight() const {
    if (count <= 0 || pitch <= 0) return {1, count};
    // A mark is no wider than its pitch, and one that stands half out still shows.
    const double half = screenMW() / pitch + 1;
    const double middle = (count + 1) / 2.0;
    return {std::max(1, static_cast<int>(std::floor(middle - half))),
            std::min(count, static_cast<int>(std::ceil(middle + half)))};
}

}
