/*
 * Builds the cells of a desert board, refreshes them and animates what happens on them. A `Grid`
 * draws its event picture under its cover and the obstacle and forbid marks over both; `update`
 * takes a whole record, compares it with the last one and decides what to show, play or rebuild.
 * Taps change nothing here: they go out through the two listeners, and the cell moves on when a
 * new record arrives. `GridList` lays the cells, hands them fresh records and sends rewards flying
 * from one of them. Whether an event picture is built again hangs on `builtEventId`, so change
 * that field with care.
 */
#include "scenes/desertDungeon/common/grid.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::grid {
namespace {

const std::string gridArt = "assets/scene/desert_dungeon/game/grid/";
struct Skin {
    std::string touchable, untouchable;
    // Obstacle pictures are numbered from 1 to this count, and both themes draw from the same set.
    int obstacles;
};
const Skin gridSkin[] = {{gridArt + "gobi_theme/grid1.png", gridArt + "gobi_theme/grid2.png", 3},
                         {gridArt + "arab_theme/grid1.png", gridArt + "arab_theme/grid2.png", 4}};

constexpr double eventBelowCentre = 3;
constexpr double tapAreaSize = 131, tapAreaAboveCentre = 5;
constexpr double barWidth = 140, barHeight = 25, barBelowCentre = 45;
constexpr Millis shrinkTime = 50, animationDelay = 800, fadeTime = 500;
constexpr double shrunk = 0.8;
constexpr double trapTextFrom = 10, trapTextTo = 150;
// The fade starts at 1000 ms and `fadeTime` takes 500, so a trap text is gone just as its 1500 ms
// rise ends.
constexpr Millis riseTime = 1500, fadeAfter = 1000;
constexpr Millis blowTime = 500;
constexpr double shakeRange = 5;
constexpr double faded = 0.01;

const Json& gridEventConfig() { return dataModule("config/desertGridEventConfig"); }

}

// The order of creation is the order of drawing: the event layer comes first and the cover over
// it, so a closed cell hides its event.
Grid::Grid(Group parent, GridOptions given) : View(parent), options(std::move(given)) {
    eventLayer = display::newGroup(root);
    const Skin& skin = gridSkin[options.skinId == 1 ? 1 : 0];
    cover = display::newGroup(root);
    coverTouchable = imgMod::newImageRect(cover, skin.touchable, coverSize, coverSize);
    coverUntouchable = imgMod::newImageRect(cover, skin.untouchable, coverSize, coverSize);
    uiMod::touchDelegate(cover, {.onRelease = [this](const Touch&) { tapCover(); }, .isNotMusic = true});
    obstructBg = imgMod::newImage(root, gridArt + "obstruct/obstructBg.png");
    obstruct = imgMod::newImage(root, text::cat(gridArt, "obstruct/obstruct", rng::between(1, skin.obstacles), ".png"));
    forbid = imgMod::newImage(root, gridArt + "forbid.png");
    // As the first update, this shows a cell that is already open without its opening animation.
    update(options.data);
}

Ref<Grid> newGrid(Group parent, GridOptions options) { return makeView<Grid>(parent, std::move(options)); }

// Judged by the latest record, not the one the cell was built with: an obstacle, an untouchable
// cell or a forbidden one swallows the tap.
void Grid::tapCover() {
    if (data.isObstruct == 1 || data.isTouchable == 0 || data.isForbid == 1) return;
    if (options.openListener) options.openListener();
}

void Grid::update(const baseLogic::GridCell& cell) {
    const bool isOpen = cell.isOpen == 1;
    // The forbid mark gives way to an obstacle and goes once the cell is open.
    forbid.setVisible(cell.isForbid == 1 && !isOpen && cell.isObstruct == 0);
    obstructBg.setVisible(cell.isObstruct == 1);
    obstruct.setVisible(cell.isObstruct == 1);
    data = cell;
    // Only a closed cell that turns open plays the effect. Another open record during the 50 ms
    // shrink takes the other branch and hides the cover at once.
    if (!isFirstUpdate && !wasOpen && isOpen)
        playOpening();
    else
        cover.setVisible(!isOpen);
    isFirstUpdate = false;
    wasOpen = isOpen;
    coverTouchable.setVisible(cell.isTouchable != 0);
    coverUntouchable.setVisible(cell.isTouchable == 0);
    createEvent(cell.gridEventData);
}

void Grid::playOpening() {
    cover.setVisible(true).setScale(1);
    musicMod::playMusic("common", "btnTouch");
    tween::to(
        cover,
        {.time = shrinkTime, .scale = shrunk, .onComplete = [this] {
             // The scale goes back to 1 so that a cover shown again has its full size.
             cover.setVisible(false).setScale(1);
             spriteMod::createSprite(root, {.sprName = "desert_opengrid", .loopCount = 1, .autoRemove = true}).play();
         }});
}

// Leaves `builtEventId` as it is: a still or looping picture taken away here is not rebuilt by
// another record with the same event id, so a beaten monster stays gone.
void Grid::removeEvent() {
    gEvent.remove();
    gEvent = {};
    progress = {};
}

// Compares ids only. While a still or looping picture stands, new blood figures in a record with
// the same id are not drawn; the bar moves through `updateBlood`.
void Grid::createEvent(const baseLogic::GridEventData& event, bool isGridEventDisappear) {
    if (!eventLayer || event.eventId == builtEventId) return;
    builtEventId = event.eventId;
    removeEvent();
    if (event.eventId <= 0) return;
    gEvent = display::newGroup(eventLayer);
    // The sprite's callback keeps its own handle on this group, since `gEvent` may hold a later
    // event's picture by the time the sprite ends.
    const Group shown = gEvent;
    const Container box = display::newContainer(gEvent, width, height);
    box.at(0, eventBelowCentre);
    const Json& entry = gridEventConfig()[text::cat(event.eventId)];
    const std::string type = entry["type"].string();
    const std::string path = entry["gridEventPath"].string();
    const Json& property = entry["property"];
    // One-shot means no `loop` at all or a `loop` of 1; any other value keeps the id below, so the
    // picture is not started anew by each record.
    const bool isOneShot = !property["loop"].exists() || property["loop"].integer() == 1;
    Object picture;
    if (type == "image") {
        picture = imgMod::newImage(box, path);
        if (isGridEventDisappear) gEvent.setVisible(false);
    } else if (type == "sprite") {
        const Sprite sprite = spriteMod::createSprite(
            box,
            {.sprName = path, .loopCount = property["loop"].integer(1), .onComplete = [shown, isGridEventDisappear] {
                 if (isGridEventDisappear) shown.setVisible(false);
             }});
        timer::after(sprite, animationDelay, [sprite] { sprite.play(); });
        picture = sprite;
    } else if (type == "spine") {
        const Skeleton spine = spineMod::create(
            box, {.spineName = path, .isLoop = property["loop"].integer(1) != 1 && property.has("loop")});
        spine.setBlend(Blend::add);
        const std::optional<double> timeScale = property["timeScale"].optNumber();
        timer::after(spine, animationDelay, [spine, timeScale] {
            if (timeScale) spine.setSpeed(*timeScale);
            spine.play();
        });
        // `disappearTime` counts from the start of play: with 1200 the fade starts at 800 + 1200 =
        // 2000 ms and is done at 2500.
        if (const auto disappear = property["disappearTime"].optCount())
            tween::to(spine, {.time = fadeTime, .delay = animationDelay + *disappear, .alpha = faded});
        picture = spine;
    }
    // Forgetting the id lets the next record with the same event build and play a one-shot again.
    // An id of 0 then counts as unchanged and leaves the picture standing; `removeEvent` or
    // another event takes it away.
    if ((type == "sprite" || type == "spine") && isOneShot) builtEventId = 0;
    imgEvent = picture;
    if (picture) {
        picture.at(property["x"].number(), property["y"].number());
        picture.setScale(property["scale"].number(1));
    }
    if (event.reduceBloodPercent.value_or(0) > 0) addTrapText(*event.reduceBloodPercent);
    if (event.blood && event.maxBlood) {
        progress = gameUiMod::createProgressBarNew(gEvent, {.color = "red",
                                                            .width = barWidth,
                                                            .height = barHeight,
                                                            .curValue = *event.blood,
                                                            .maxValue = *event.maxBlood,
                                                            .isBoard = false,
                                                            .label = {numlib::formatYiWanNZNew(*event.blood), 18}});
        progress.at(0, barBelowCentre);
    }
    // Added last, so it lies over the picture and the bar and gives events the same target
    // whatever the size of their art.
    const Shape tapArea = display::newRect(gEvent, tapAreaSize, tapAreaSize).at(0, -tapAreaAboveCentre);
    tapArea.setAlpha(faded);
    uiMod::touchDelegate(tapArea, {.onRelease =
                                       [this, isGridEventDisappear](const Touch&) {
                                           if (isGridEventDisappear || !options.checkEventListener) return;
                                           // `data` is read at the tap, so the position comes from
                                           // the latest record.
                                           options.checkEventListener(data.pos);
                                       },
                                   .isNotMusic = true});
}

void Grid::addTrapText(double percent) {
    musicMod::playMusic("loulanLandmark", "trap");
    const Text trap =
        uiMod::newText(gEvent, {text::cat("血量-", numlib::formatYiWanNZNew(percent), "%"), 26, "newColor11"})
            .at(0, -trapTextFrom);
    tween::to(trap, {.time = riseTime, .y = -trapTextTo});
    tween::to(trap, {.time = fadeTime, .delay = fadeAfter, .alpha = faded, .onComplete = [trap] { trap.remove(); }});
}

// `blood` is what the monster has left, not the damage. The number changes at once while the bar
// slides for 500 ms; 30 left of 120 takes it to 0.25.
void Grid::updateBlood(double blood, Fn<void()> onComplete) {
    if (!gEvent || !progress) return;
    animations::shake({.target = gEvent, .time = blowTime, .range = shakeRange});
    const double maximum = progress->getMaxValue();
    // A maximum of 0 empties the bar instead of dividing by it. `onComplete` runs before the
    // picture is removed, so the caller can still use `gEvent` in it.
    progress->setBarScale(maximum > 0 ? blood / maximum : 0, blowTime, guard([this, blood, onComplete] {
                              if (onComplete) onComplete();
                              if (blood <= 0) removeEvent();
                          }));
    progress->setText(numlib::formatYiWanNZNew(blood));
}

void GridList::layCells(Group layer, const baseLogic::MapData& map, int skinId, const Fn<Point(int x, int y)>& place,
                        const Fn<void(GridOptions& cell)>& listen) {
    cells.remove();
    byColumn.clear();
    cells = display::newGroup(layer);
    std::map<int, std::vector<Object>> byRow;
    for (const auto& [x, column] : map.gridList) {
        for (const auto& [y, record] : column) {
            GridOptions options{.data = record, .skinId = skinId};
            // The listeners must be in the options before the cell is built, because the options
            // are moved into it.
            listen(options);
            const auto cellView = newGrid(cells, std::move(options));
            const Point at = place(x, y);
            cellView.root().at(at.x, at.y);
            byColumn[x][y] = cellView;
            byRow[y].push_back(cellView.root());
        }
    }
    // The map is walked column by column, which would leave a later column's top cell over an
    // earlier column's lower ones. Raising the rows in ascending y puts each row in front of those
    // above it.
    for (const auto& [y, row] : byRow) {
        for (const Object& object : row) object.toFront();
    }
}

// Null where no cell was laid. The pointer is borrowed and `layCells` lets go of the cell behind
// it, so look it up again rather than keep it.
Grid* GridList::cell(baseLogic::Pos pos) const {
    const auto column = byColumn.find(pos.x);
    if (column == byColumn.end()) return nullptr;
    const auto found = column->second.find(pos.y);
    return found == column->second.end() ? nullptr : found->second.get();
}

void GridList::updateAllGrid(const baseLogic::MapData& map, std::optional<baseLogic::Pos> curPos, bool isUpdateCurPos) {
    for (auto& [x, column] : byColumn) {
        for (auto& [y, cellView] : column) {
            if (!cellView) continue;
            // A skipped cell keeps its old state, so the update it gets later can still play its
            // opening.
            if (curPos && !isUpdateCurPos && *curPos == baseLogic::Pos{x, y}) continue;
            if (const baseLogic::GridCell* record = map.cell({x, y})) cellView->update(*record);
        }
    }
}

// Each call sends one item and books the next: items 0, 1 and 2 start at 0, 500 and 1000 ms. The
// cell is looked up anew each time, which ends the chain once it is gone. The waiting timer holds
// `this`, so `owner` must not outlive the list.
void GridList::flyRewards(Group layer, Owner owner, baseLogic::Pos pos, Awards rewards, bool isOwnRiseCut,
                          std::size_t next) {
    constexpr Millis gap = 500, rise = 1000;
    constexpr double from = 40, to = 140;
    const Grid* start = cell(pos);
    if (!layer || !start || next >= rewards.size()) return;
    const Point centre = layer.contentToLocal(start->root.localToContent());
    const Group effect = component::onFlyItemEffect(layer, rewards[next], centre.x, centre.y - from);
    // Has to come before the tween below, which a later cancel would stop as well.
    if (isOwnRiseCut) tween::cancel(effect);
    tween::to(effect, {.time = rise, .y = centre.y - to, .onComplete = [effect] { effect.remove(); }});
    if (next + 1 < rewards.size())
        timer::after(owner, gap, [this, layer, owner, pos, rewards, isOwnRiseCut, next] {
            flyRewards(layer, owner, pos, rewards, isOwnRiseCut, next + 1);
        });
}

}
