// Icons of awards, and small badges.
#include <algorithm>

#include "config/emoji.hpp"
#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/stack.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/award/iconPaths.hpp"
#include "store/settings/treasure.hpp"

namespace headMod {
namespace {

// Height kept for a name under its icon. The item fits its name into it, and the grid adds it to
// the row gap when names show, so both must use the same value.
constexpr double nameRoom = 34;
constexpr const char* attributeIcons = "assets/unpack/icon/minister_attr/";
/// The light reaches this far beyond the icon on each side.
constexpr double lightMargin = 12;

// Items take their text from the treasure table and resources from the base attribute table.
// Another kind of award gives an empty string, so its detail box has no description.
std::string descriptionOf(const AwardTuple& award) {
    if (award.bigType == AwardKind::item) return gSetting::treasure().get(award.smallType).detail3;
    return award.bigType == AwardKind::resource ? gSetting::baseAttr().get(award.smallType).detail : "";
}

/// The icons of a grid larger than a few screens, made as they come near the window of the scroll view that holds the
/// grid, from the moment after it is made, when its caller has placed it. Until then, or if it never stands in one, the
/// icons of its start are made.
struct GridCells {
    Group grid;
    Awards awards;
    // A pattern for the icons: `makeCell` overwrites its `award` before each one is built, so the
    // award found here is that of the last icon made.
    AwardItemOptions item;
    Fn<void(const Widget<AwardItem>& icon, int index)> dress;
    Fn<Object(Group grid)> lastCell;
    uiMod::GridOptions places;
    /// The columns and rows of icons that a few screens hold.
    Size mostCells;
    // One flag for each cell, the extra last cell included. It is filled for a long grid alone; a
    // short one calls `makeCell` directly, so `make` must not be called there.
    std::vector<bool> isMade;

    // The extra cell takes the index just after the awards. With 10 awards, a last cell and 4 to a
    // row there are 11 cells, and (11 + 3) / 4 gives 3 rows.
    int count() const { return static_cast<int>(awards.size()) + (lastCell ? 1 : 0); }
    int perRow() const { return std::max(places.numOfLine, 1); }
    int rows() const { return (count() + perRow() - 1) / perRow(); }

    // Calls may overlap in what they ask for, since the start and each later area share cells; the
    // flag keeps a cell from being made twice. The place depends on the index and the full count,
    // not on the order of making.
    void make(int index) {
        if (isMade[index]) return;
        isMade[index] = true;
        makeCell(index).at(uiMod::gridPlace(index, count(), places));
    }

    // Builds a cell without placing it: `make` places it at once, while a short grid lays out all
    // its cells together afterwards.
    Object makeCell(int index) {
        if (index == std::ssize(awards)) return lastCell(grid);
        item.award = awards[index];
        const Widget<AwardItem> icon = newAwardItem(grid, item);
        if (dress) dress(icon, index);
        return icon;
    }

    /// The icons of the first rows and columns.
    void makeStart(int rowCount, int columnCount) {
        for (int row = 0; row < std::min(rowCount, rows()); ++row) {
            // The third bound is what remains for this row. Of 11 cells at 4 to a row, row 2 has
            // 11 - 8 = 3, so no index runs past the end.
            for (int column = 0; column < std::min({columnCount, perRow(), count() - row * perRow()}); ++column)
                make(row * perRow() + column);
        }
    }

    /// The icons whose places lie in `area` of the grid, and one more on each side.
    void makeWithin(const Rect& area) {
        // The value is limited before it becomes an int, so an area far outside the grid gives the
        // nearest row or column, not a number out of range. The limit must not be negative, which
        // holds because a grid that comes here has at least one cell.
        const auto clamp = [](double value, int most) { return static_cast<int>(std::clamp(value, 0.0, 1.0 * most)); };
        const int lastRow = rows() - 1;
        // Turns distances into row numbers. With rows 120 apart from y 0, an area from 500 to 900
        // gives floor(4.17) - 1 = 3 and ceil(7.5) + 1 = 9, so rows 3 to 9 are made if the grid has
        // that many.
        const int firstShown = clamp(std::floor((area.top() - places.y) / places.yPadding) - 1, lastRow);
        const int lastShown = clamp(std::ceil((area.bottom() - places.y) / places.yPadding) + 1, lastRow);
        for (int row = firstShown; row <= lastShown; ++row) {
            const int first = row * perRow();
            const int inRow = std::min(perRow(), count() - first);
            // The start is asked of `gridPlace` for this row, so that the columns are reckoned
            // from where the row's own first cell is placed, whatever the alignment.
            const double left = uiMod::gridPlace(first, count(), places).x;
            const int from = clamp(std::floor((area.left() - left) / places.xPadding) - 1, inRow - 1);
            // Limited by the cells in this row, not by `perRow()`, or a short last row would ask
            // for indices beyond the flags.
            const int to = clamp(std::ceil((area.right() - left) / places.xPadding) + 1, inRow - 1);
            for (int column = from; column <= to; ++column) make(first + column);
        }
    }

    /// What is in sight of the view, and as far beyond on each side as the stacked lists make their rows.
    void makeInReachOf(const ScrollView& view) {
        if (!grid) return;
        const Rect sight = view.visibleArea();
        const Rect reach{sight.x - ui::reachInLengths * sight.width, sight.y - ui::reachInLengths * sight.height,
                         (1 + 2 * ui::reachInLengths) * sight.width, (1 + 2 * ui::reachInLengths) * sight.height};
        // Two opposite corners go through content coordinates into the grid's own, so scrolling
        // and any scale between view and grid are accounted for. The sizes below come from
        // absolute differences, so the order of the corners does not matter.
        const Point one = grid.contentToLocal(view.getView().localToContent({reach.left(), reach.top()}));
        const Point other = grid.contentToLocal(view.getView().localToContent({reach.right(), reach.bottom()}));
        // A grid shrunk to fit has the whole window in reach: it makes no more than one that is not.
        const Size most{places.xPadding * mostCells.width, places.yPadding * mostCells.height};
        // The limit is applied around the middle of the reach. With cells 120 apart and 10 columns
        // allowed, the width is at most 1200: a reach of 1000 seen by a grid at half scale is 2000
        // of its units, and is cut to 600 on each side of the middle.
        const Point middle{(one.x + other.x) / 2, (one.y + other.y) / 2};
        makeWithin(Rect::around(middle, {std::min(std::abs(other.x - one.x), most.width),
                                         std::min(std::abs(other.y - one.y), most.height)}));
    }

    /// Stands in for the icons not made, so that the grid is anchored and measured as if they all were.
    void holdTheirPlace(Rect firstIcon) {
        // The first icon's bounds are stretched by the distance to the last column and the last
        // row. An icon of 100 centred on the origin, with 4 columns and 40 rows 120 apart, gives a
        // right edge of 50 + 360 = 410 and a bottom of 50 + 4680 = 4730.
        const Point first = uiMod::gridPlace(0, count(), places);
        const Point lastColumn = uiMod::gridPlace(std::min(perRow(), count()) - 1, count(), places);
        const double lastRowY = places.y + (rows() - 1) * places.yPadding;
        const Rect extent =
            Rect::fromEdges(firstIcon.left(), firstIcon.top(), firstIcon.right() + lastColumn.x - first.x,
                            firstIcon.bottom() + lastRowY - first.y);
        display::newRect(grid, extent).setVisible(false);
    }
};

/// Makes the rest of the grid as it comes near the window, if it stands in a scroll view.
void followSight(const std::shared_ptr<GridCells>& cells) {
    const Ref<ScrollView> view = ScrollView::around(cells->grid);
    if (!view) return;
    // The closure shares ownership of the cells, which keeps their flags and options alive after
    // `newAwardGrid` has returned. The view is tested again at each call.
    view->addSightHearer(cells->grid, [cells, view] {
        if (view) cells->makeInReachOf(*view);
    });
    // The first pass is made here, so that cells in reach do not wait for the view to report a
    // change.
    cells->makeInReachOf(*view);
}

// Keeps the picture's proportions: one of 80 by 100 asked for at width 40 becomes 40 by 50. An
// empty image is returned before its width is used as a divisor.
Image newPropIcon(Group parent, const std::string& prop, double width) {
    const Image icon = imgMod::newImage(parent, "assets/unpack/icon/prop_small/" + prop + ".png");
    return icon ? icon.setSize(icon.size() * (width / icon.width())) : icon;
}

}

AwardItem::AwardItem(Group parent, const AwardItemOptions& given, const std::string& picture)
    : View(parent), options(given) {
    // Settled in the stored copy first, because the count's size limit in `setNumber` and the
    // light read the height from there later.
    if (options.height <= 0) options.height = options.width;
    const auto [width, height] = Size{options.width, options.height};
    if (picture.empty()) {
        goodsAwardMod::loadImg(root, options.award,
                               {.width = width, .height = height, .itemBgType = options.itemBgType});
    } else {
        // With a picture of the caller's own the frame is drawn here, before the picture so that
        // it lies behind. An empty path means no frame.
        if (const std::string box = goodsAwardMod::itemBoxPath(options.itemBgType); !box.empty())
            imgMod::newImage(root, box).setSize(width, height);
        imgMod::newImage(root, picture).setSize(width, height);
    }
    if (!options.hideSprite)
        spriteMod::createSprite(root, {.sprName = "award_light_sprite", .time = 1400})
            .setSize(width + 10, height + 10)
            .play();
    // A title is held once, and its plaque carries no count.
    const bool isCounted = !options.hideNumber && options.award.bigType != AwardKind::title;
    // The group sits just inside the lower right corner, at (43, 45) for an icon of 100, and the
    // count is anchored by its own lower right, so longer counts grow to the left. It is made even
    // when hidden, since the setters write into it.
    number = display::newGroup(root).at(width / 2 - 7, height / 2 - 5).setVisible(isCounted);
    setNumber(options.award.num);
    if (options.isShowName) {
        const Text name = uiMod::newText(root, {goodsAwardMod::GetGoodsName(options.award), 22, "newColor4"});
        // For an icon of 100 by 100 the name is centred at y 50 + 20.4 and shrinks to fit 126 by
        // 34, a little wider than the icon.
        uiMod::shrinkToFit(name.at(0, height / 2 + nameRoom * 0.6), {width + 26, nameRoom});
    }
    // Ends the constructor early, so anything that an untouchable icon also needs must be set up
    // above this line.
    if (options.touchDisabled) return;
    // The options are read when the icon is touched, so the box gets the award with the count that
    // `setNumber` last stored.
    const Fn<void()> showDetail = [this] {
        createItemDetailBox(options.award, options.extraDetail, options.onDetailClose);
    };
    uiMod::touchDelegate(root, options.onRelease ? options.onRelease : showDetail);
}

// Stores the count in the award as well, which keeps `award()` and the detail box in step with
// what is written. The group's visibility is left alone, so a hidden count stays hidden.
void AwardItem::setNumber(double count) {
    options.award.num = count;
    number.removeChildren();
    const std::string digits = numlib::formatYiWanNZ(count);
    const Object text = options.numberType == 1
                            ? Object(uiMod::createNumImage(number, {.str = digits, .color = "green1"}))
                            : uiMod::strokeText(number, {digits, numberSize(), options.numberColor});
    // Keeps the count within the icon: at 100 by 100 it may take 88 by 32, and longer text is made
    // smaller.
    uiMod::shrinkToFit(text.anchor(1, 1), {options.width - 12, options.height * 0.32});
}

double AwardItem::numberSize() const {
    // A given size is taken as it is. Otherwise it is 22% of the width, held between 16 and 26:
    // width 100 gives 22, width 60 gives 16 and width 150 gives 26.
    return options.numberSize.value_or(std::clamp(options.width * 0.22, 16.0, 26.0));
}

// Changes the writing alone: the award keeps its count, and a later `setNumber` replaces these
// words. Digit pictures are not used here, whatever `numberType` says.
void AwardItem::setNumberText(const std::string& words) {
    number.removeChildren();
    const Text text = uiMod::strokeText(number, {words, numberSize(), options.numberColor});
    uiMod::shrinkToFit(text.anchor(1, 1), {options.width - 12, options.height * 0.32});
}

void AwardItem::setLightVisible(bool isVisible) {
    // The sprite is built the first time it is to show, so icons that never glow do not carry one;
    // after that it is merely shown or hidden.
    if (!light && isVisible) {
        // The same glow as the one of a new icon, which loops for as long as it shows; the rest check knows.
        light = spriteMod::createSprite(root, {.sprName = "award_light_sprite", .loopCount = 0})
                    .setSize(options.width + 2 * lightMargin, options.height + 2 * lightMargin)
                    .play();
        // The light was added after the count and would cover it.
        number.toFront();
    }
    light.setVisible(isVisible);
}

Widget<AwardItem> newAwardItem(Group parent, const AwardItemOptions& options) {
    return makeView<AwardItem>(parent, options);
}

Widget<AwardItem> newGrowPointIcon(Group parent, const AwardItemOptions& options) {
    const AwardTuple& award = options.award;
    // The attribute goes straight into the picture's file name, so values outside the range of
    // growth points are turned away first.
    if (award.bigType != AwardKind::minister || award.attribute < MinisterAward::firstPoints ||
        award.attribute > MinisterAward::lastPoints)
        return {};
    return makeView<AwardItem>(parent, options, text::cat(attributeIcons, "grow_point_", award.attribute, ".png"));
}

Widget<AwardItem> newFeatsIcon(Group parent, Count count, AwardItemOptions options) {
    if (std::ranges::count(featsCounts, count) == 0) return {};
    // Only the minister's id survives from the caller's award. The count still goes into the
    // tuple, for the detail box, though the number is hidden because the picture shows it.
    options.award = {AwardKind::minister, options.award.smallType, MinisterAward::exploit, static_cast<double>(count)};
    options.hideNumber = true;
    return makeView<AwardItem>(parent, options, text::cat(attributeIcons, "feats_", count, ".png"));
}

// Takes one of three ways: a scroll window holding an inner grid when the column or row limit cuts
// the list, all cells at once when they are few, or the first cells now and the rest as they come
// near.
Group newAwardGrid(Group parent, const Awards& awards, const AwardGridOptions& options) {
    const AwardItemOptions& item = options.item;
    // The same rule as in `AwardItem`, needed here because the rows are spaced before an icon
    // exists.
    const double iconHeight = item.height > 0 ? item.height : item.width;
    // With a gap of 20 and names showing this is 34 + 10 = 44, so icons 100 high stand 144 apart;
    // without names they stand 120 apart.
    const double rowGap = options.rowGap.value_or(item.isShowName ? nameRoom + options.gap / 2 : options.gap);
    const uiMod::GridOptions places{.numOfLine = options.numOfLine,
                                    .xPadding = item.width + options.gap,
                                    .yPadding = iconHeight + rowGap,
                                    .align = options.align};
    const int count = static_cast<int>(awards.size()) + (options.lastCell ? 1 : 0);
    const int perRow = std::max(options.numOfLine, 1);
    const int columns = std::min(perRow, count);
    const int rows = uiMod::gridRows(count, perRow);
    const int shownColumns = options.mostColumns > 0 ? std::min(columns, options.mostColumns) : columns;
    const int shownRows = options.mostRows > 0 ? std::min(rows, options.mostRows) : rows;
    if (shownColumns < columns || shownRows < rows) {
        // The window takes the cells' own room: its first cell where the first icon would stand, or centred.
        const Group frame = display::newGroup(parent).setAnchorChildren();
        const Size size{shownColumns * places.xPadding, shownRows * places.yPadding};
        // Half a cell up and left of the first icon's centre: icons of 100 with gaps of 20 put the
        // corner at (-60, -60). A centred grid moves left by half the window instead.
        const Point corner{options.align == Align::center ? -size.width / 2 : -places.xPadding / 2,
                           -iconHeight / 2 - rowGap / 2};
        const auto window =
            makeView<ScrollView>(frame, ScrollView::Options{.left = corner.x,
                                                            .top = corner.y,
                                                            .width = size.width,
                                                            .height = size.height,
                                                            .scrollWidth = columns * places.xPadding,
                                                            .scrollHeight = rows * places.yPadding,
                                                            .horizontalScrollDisabled = shownColumns == columns,
                                                            .verticalScrollDisabled = shownRows == rows});
        AwardGridOptions inside = options;
        // Without limits the inner call cannot come back to this branch, so the nesting ends after
        // one level. Left alignment makes its columns start at the window's left edge.
        inside.mostColumns = inside.mostRows = 0;
        inside.align = Align::left;
        newAwardGrid(window->getView(), awards, inside)
            .setAnchorChildren(false)
            .at(places.xPadding / 2, iconHeight / 2 + rowGap / 2);
        return frame;
    }
    const Group grid = display::newGroup(parent).setAnchorChildren();
    // A few screens of icons are all made; a longer list from a server makes what comes near the window.
    const int mostRows = std::max(1, static_cast<int>((1 + ui::reachInLengths) * screenH() / places.yPadding));
    const int mostColumns = std::max(1, static_cast<int>((1 + ui::reachInLengths) * screenW() / places.xPadding));
    const auto cells = std::make_shared<GridCells>(GridCells{.grid = grid,
                                                             .awards = awards,
                                                             .item = item,
                                                             .dress = options.dress,
                                                             .lastCell = options.lastCell,
                                                             .places = places,
                                                             .mostCells = {1.0 * mostColumns, 1.0 * mostRows},
                                                             .isMade = {}});
    // Both directions must fit. An empty list also ends here, with an empty grid, so the code
    // below can count on a first cell.
    if (cells->rows() <= mostRows && std::min(cells->perRow(), cells->count()) <= mostColumns) {
        std::vector<Object> made;
        for (int index = 0; index < count; ++index) made.push_back(cells->makeCell(index));
        uiMod::gridLayout(made, places);
        return grid;
    }
    // The flags must have their full length before `makeStart`, which reads them by index.
    cells->isMade.assign(count, false);
    cells->makeStart(mostRows, mostColumns);
    // Cell 0 is made first, so it is the front child. Its real bounds, name included, serve as the
    // measure for the cells not yet made.
    const Object first = grid.children().front();
    cells->holdTheirPlace(first.boundsInParent());
    // The caller places the grid once it is made: what lies in reach is reckoned where it then stands.
    timer::after(grid, 0, [cells] { followSight(cells); });
    return grid;
}

Group createItemDetailBox(const AwardTuple& award, const Rich& extraDetail, Fn<void()> onClose) {
    Rich lines{{goodsAwardMod::GetGoodsName(award), 30, "newColor2"},
               {.content = descriptionOf(award), .yPadding = 8},
               {.yPadding = 6}};
    lines.insert(lines.end(), extraDetail.begin(), extraDetail.end());
    // The words are built without a parent, because the box needs their height before it can be
    // created.
    const Group words = uiMod::richText({}, lines, {.width = 370, .size = 24, .color = "newColor4"});
    const auto box = popupMod::createPromptBox(
        {.style = 5, .height = std::max(words.height() + 100, 220.0), .closeListener = onClose});
    box->addContainer(popupMod::iconBesideWords(goodsAwardMod::loadImg({}, award, {.width = 120}), words, -204, -120,
                                                box->room.height));
    uiMod::touchDelegate(box->mask, [box] { box->close(); });
    return box;
}

Image newSmallPropIcon(Group parent, const std::string& prop) { return newPropIcon(parent, prop, 40); }

Image newMidPropIcon(Group parent, const std::string& prop) { return newPropIcon(parent, prop, 64); }

Image newTitleIcon(Group parent, int titleId, int style, Size size) {
    const Image icon = imgMod::newImage(parent, text::format("assets/unpack/icon/title/{}_{}.png", titleId, style));
    if (!icon || size == Size{}) return icon;
    // The smaller factor fits the whole picture inside: 200 by 80 into 100 by 60 takes 0.5 and
    // becomes 100 by 40. Both sides must be given, as a 0 in one makes the factor 0.
    return icon.setSize(icon.size() * std::min(size.width / icon.width(), size.height / icon.height()));
}

Group newVIPIcon(Group parent, int vip, double scale) {
    // The scale is set on the group, so the picture and the words over it change together.
    const Group badge = display::newGroup(parent).setAnchorChildren().setScale(scale);
    imgMod::newKitImage(badge, "vip");
    uiMod::strokeText(badge, {text::cat("VIP", vip), 20});
    return badge;
}

Image newNobilityIcon(Group parent, int sex, int rank) {
    return imgMod::newImage(parent, text::format("assets/unpack/icon/nobility/{}_{}.png", sex, rank));
}

Group newEmojiIcon(Group parent, const EmojiOptions& options) {
    const Group icon = display::newGroup(parent).setAnchorChildren();
    const emoji::Emoji* entry = lookUp(emoji::all(), options.emojiKey);
    // An unknown key gives an empty group, not an empty handle, so the caller can still place it.
    if (!entry) return icon;
    // A moving emoji asked for as static uses its plain picture path. Either kind is then set to
    // the given width and height, without keeping its proportions.
    const Image picture = entry->isDynamic && !options.isStatic
                              ? spriteMod::createSprite(icon, {.sprName = entry->spriteName}).play()
                              : imgMod::newImage(icon, entry->path);
    picture.setSize(options.width, options.height);
    return icon;
}

}
