/*
 * Draws the background and the cells in one layer that pans as a whole, with the controls in a
 * separate group that stays put. Stored places are measured in the background's frame, and `place`
 * and `storedAt` convert between these and the layer. A drag or a new cell writes its place to the
 * model first, then `place` reads it back, so the picture shows what is stored. The ids here
 * mirror the model's and change inside its callbacks.
 */
#include "scenes/9YearSilkroad/tool/view.hpp"

#include "engine/core/json.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"

namespace silkRoad::tool {
namespace {

/// The layout's frame is 1334 units high, its bottom on the background's bottom.
constexpr double frameHeight = 1334;
// Units per frame, so at 60 frames a second a held key pans 300 units a second.
constexpr double panStep = 5;
constexpr Size fieldSize{90, 40};
/// A cell's id field stands under its 80 high picture, which stays whole to be seen and dragged.
constexpr double cellFieldY = 64;
constexpr double controlsY = 60;

// How far the frame's top lies below the screen's top. On a screen 1600 high it is 266, so a
// stored y of 100 is drawn at 366 in the layer; on a screen lower than the frame it is negative.
double offsetY() { return screenH() - frameHeight; }

int numberIn(const std::string& typed) { return static_cast<int>(Json(typed).count()); }

}

EditorView::EditorView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    topography = display::newGroup(root);
    // Anchored by its bottom left corner to the screen's bottom, which is the position that
    // `offsetY` assumes.
    imgMod::newImage(topography, "assets/unpack/bg/silk_road_bg.jpg").anchor(0, 1).at(0, screenH());
    addControls();

    // Key events just record which arrow is down; the frame timer below does the moving, so the
    // pan goes on without further events. The release of any key ends it.
    display::onKey(root, [this](const Key& key) {
        if (key.phase == Key::Phase::up) {
            heldKey.clear();
            return false;
        }
        if (key.name == "left" || key.name == "right" || key.name == "up" || key.name == "down") heldKey = key.name;
        return false;
    });
    timer::everyFrame(root, [this] {
        if (!heldKey.empty()) moveTopographyLayer(heldKey);
    });
}

void EditorView::addControls() {
    const Group controls = display::newGroup(root);
    myWidget::newButton(controls, {.defaultFile = "assets/unpack/other_new/add_new.png",
                                   .onRelease =
                                       [this] {
                                           // Waits for the first `load`, which throws away the
                                           // cells drawn before it.
                                           if (isLoaded) callAction(&Action::newGrid);
                                       }})
        .at(60, EX_T() + controlsY);
    myWidget::newButton(controls, {.normal = 18,
                                   .label = {"remove"},
                                   .width = 130,
                                   .onRelease =
                                       [this] {
                                           if (selected) callAction(&Action::removeGrid, *selected);
                                       }})
        .at(190, EX_T() + controlsY);
    gameUiMod::createInputBox(controls, 1, fieldSize.width + 20, fieldSize.height + 10).at(340, EX_T() + controlsY);
    goField = myWidget::newTextField(controls, {.width = fieldSize.width,
                                                .height = fieldSize.height,
                                                .text = "1",
                                                .inputType = display::InputType::number,
                                                .onEnd =
                                                    [this](const std::string& typed) {
                                                        goId = numberIn(typed);
                                                        // A newly typed id has to be visited itself before
                                                        // the button starts stepping on from it.
                                                        isNext = false;
                                                        goButton->setText("go");
                                                    }})
                  .at(340, EX_T() + controlsY);
    goButton = myWidget::newButton(controls, {.normal = 17,
                                              .label = {"go"},
                                              .width = 110,
                                              .onRelease =
                                                  [this] {
                                                      // With 5 typed, the first press jumps to 5 and the
                                                      // second to 6, which is also written into the field.
                                                      // The number moves on even when no such cell exists,
                                                      // so repeated presses walk across gaps in the ids.
                                                      if (isNext) {
                                                          ++goId;
                                                          goField.setText(text::cat(goId));
                                                      }
                                                      jumpTo(goId);
                                                      isNext = true;
                                                      goButton->setText("next");
                                                  }})
                   .at(470, EX_T() + controlsY);
    myWidget::newButton(controls,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = action(&Action::goBack)})
        .at(screenW() - 50, EX_T() + controlsY);
}

void EditorView::load(const std::map<int, GridPos>& mapData) {
    // The groups belong to the display and are removed by hand before the map that leads to them
    // is cleared.
    for (const auto& [id, cell] : cells) cell->group.remove();
    cells.clear();
    selected.reset();
    for (const auto& [id, grid] : mapData) addCell(id);
    isLoaded = true;
}

// The model must already hold the id, since `place` at the end asks for its position; otherwise
// the cell stays where its group was made.
void EditorView::addCell(int id) {
    // Shared, because the cell's own field and picture keep listeners that need it. They hold it
    // weakly: a strong hold would form a ring, with the cell owning the listener and the listener
    // the cell.
    auto cell = std::make_shared<CellView>(CellView{.id = id});
    cell->group = display::newGroup(topography);
    cell->picture = imgMod::newImage(cell->group, "assets/unpack/other_new/topography.png");
    cell->label = uiMod::newText(cell->group, {text::cat("id:", id), 22, "newColor1"}).at(0, -10);
    gameUiMod::createInputBox(cell->group, 1, fieldSize.width, fieldSize.height).at(0, cellFieldY);
    cell->field =
        myWidget::newTextField(cell->group, {.width = fieldSize.width - 10,
                                             .height = fieldSize.height,
                                             .text = text::cat(id),
                                             .size = 20,
                                             .align = Align::center,
                                             .inputType = display::InputType::number,
                                             .onEnd =
                                                 [this, weak = std::weak_ptr(cell)](const std::string& typed) {
                                                     const auto edited = weak.lock();
                                                     if (!edited || typed.empty()) return;
                                                     const int wanted = numberIn(typed);
                                                     if (wanted < 1) return;
                                                     // The callback runs after the model has moved the
                                                     // cell to its new id. If the model refuses, it does
                                                     // not run and the cell keeps its old id here as
                                                     // well.
                                                     callAction(&Action::changeId, edited->id, wanted,
                                                                guard([this, edited, wanted] {
                                                                    // Changing 3 to 7 drops key 3, moves the selection
                                                                    // along if it was on 3, and files the same cell
                                                                    // under 7. `edited` keeps the cell alive between the
                                                                    // erase and the insertion.
                                                                    cells.erase(edited->id);
                                                                    if (selected == edited->id) selected = wanted;
                                                                    edited->id = wanted;
                                                                    cells[wanted] = edited;
                                                                    edited->label.setText(text::cat("id:", wanted));
                                                                }));
                                                 }})
            .at(0, cellFieldY);
    // The listener holds the cell and not its id, so touches go to the right entry after the id
    // has been changed.
    cell->picture.onTouch([this, weak = std::weak_ptr(cell)](const Touch& touch) {
        if (const auto touched = weak.lock()) onCellTouch(touched, touch);
        return true;
    });
    cells[id] = cell;
    place(*cell);
}

void EditorView::place(CellView& cell) {
    const std::optional<GridPos> stored = callAction(&Action::getGrid, cell.id);
    if (stored) cell.group.at(stored->x, stored->y + offsetY());
}

void EditorView::select(int id) {
    for (const auto& [key, cell] : cells) cell->picture.setEffect({});
    if (const auto found = cells.find(id); found != cells.end()) {
        found->second->picture.setEffect(Effect::outline(0.5));
        // Brings the cell above its neighbours, so it is not hidden by them while it is dragged.
        found->second->group.toFront();
        selected = id;
    }
}

void EditorView::onCellTouch(std::shared_ptr<CellView> cell, const Touch& touch) {
    if (touch.phase == Touch::Phase::began) {
        display::setFocus(touch.target);
        select(cell->id);
        dragStart = touch.position();
        // The start is kept twice, as the touch on the screen and as the stored place, so later
        // events can add the distance travelled to the latter.
        dragFrom = callAction(&Action::getGrid, cell->id).value_or(GridPos{});
        return;
    }
    if (touch.phase == Touch::Phase::cancelled) return;
    // Measured from the start of the drag and not from the previous event, so errors do not add
    // up. A cell stored at 200, 300 and touched at 150, 400 goes to 220, 290 when the touch
    // reaches 170, 390.
    const double x = dragFrom.x + (touch.x - dragStart.x), y = dragFrom.y + (touch.y - dragStart.y);
    callAction(&Action::setGridPos, cell->id, x, y, guard([this, cell] { place(*cell); }));
    // The final event stores its position like the moves before it, then gives the focus back.
    if (touch.phase == Touch::Phase::ended) display::setFocus({});
}

Point EditorView::storedAt(Point screen) const {
    // The reverse of `place`: the conversion takes out the pan, the subtraction the frame's
    // offset. With the layer panned to x -100 under parents at the origin, screen x 320 gives 420.
    const Point local = topography.contentToLocal(screen);
    return {local.x, local.y - offsetY()};
}

void EditorView::onNewGrid(int id) {
    // The cell is drawn first, at the model's initial 0, 0, so that the callback below finds it
    // and can move it to the middle of the screen.
    addCell(id);
    const Point centre = storedAt({screenMW(), screenMH()});
    callAction(&Action::setGridPos, id, centre.x, centre.y, guard([this, id] {
        if (const auto found = cells.find(id); found != cells.end()) place(*found->second);
    }));
}

void EditorView::onRemoveGrid(int id) {
    if (const auto found = cells.find(id); found != cells.end()) {
        found->second->group.remove();
        cells.erase(found);
    }
    if (selected == id) selected.reset();
}

void EditorView::jumpTo(int id) {
    const std::optional<GridPos> stored = callAction(&Action::getGrid, id);
    if (!stored || !cells.contains(id)) {
        func::prompt(text::cat("不存在id:", id));
        return;
    }
    // Sets the layer's position outright, whatever the pan was before. With the screen's middle at
    // 320 and a stored x of 500 the layer goes to -180, which shows the cell at 320.
    topography.at(screenMW() - stored->x, screenMH() - (stored->y + offsetY()));
}

void EditorView::moveTopographyLayer(const std::string& key) {
    // The key moves the layer and not a camera: left shifts the map left and brings its right side
    // into view.
    if (key == "left") topography.moveBy(-panStep, 0);
    if (key == "right") topography.moveBy(panStep, 0);
    if (key == "up") topography.moveBy(0, -panStep);
    if (key == "down") topography.moveBy(0, panStep);
}

}
