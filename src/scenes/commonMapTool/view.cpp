/*
 * Draws the editor in two stages: a start page with buttons to create or modify a map, then, once
 * load is called, a brush bar and the map's cells. Painting goes from a touch to the scene, which
 * may answer with a stroke, and showCell makes, changes or removes the cell's view to match. Pixel
 * places come from the scene and are relative to the topography layer, whose own offset carries
 * the scrolling. New cells land on top of older ones, so the stacking is put right after a load
 * and at the end of a touch.
 */
#include "scenes/commonMapTool/view.hpp"

#include <algorithm>

#include "engine/display/capture.hpp"
#include "engine/platform/folders.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/events.hpp"
#include "lib/func/prompt.hpp"
#include "scenes/commonMapTool/dialogs.hpp"

namespace commonMapTool {
namespace {

constexpr double buttonRowY = 50, brushBarTop = 96, mapTop = 300;
constexpr Size brushStrip{610, 200};
constexpr double brushGap = 14;
// Distance the layer moves per frame: the direction {1, 0} shifts it by 5 to the right.
constexpr double scrollStep = 5;

}

MapView::MapView(Group parent, Delegate<Action> delegate, Config config)
    : ActivityView(parent, delegate), config(std::move(config)) {
    imgMod::newImage(root, "assets/unpack/bg/territory_tool_bg.jpg").anchor(0.5, 1).at(screenMW(), screenH());
    editor = display::newGroup(root);

    // The start buttons show until a map is loaded, so their visibility tells the stage: before
    // loading the button leaves at once, afterwards it goes through the scene's exit.
    const auto close = [this] { callAction(startButtons.isVisible() ? &Action::goBack : &Action::exit); };
    myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = close})
        .at(screenW() - 50, EX_T() + buttonRowY);
    imageButton = myWidget::newButton(root, {.label = {"生成图片"}, .onRelease = [this] { generateImage(); }})
                      .at(110, EX_T() + buttonRowY)
                      .setVisible(false);

    startButtons = display::newGroup(root).at(screenMW(), screenMH());
    // The handler copies the delegate parameter, which is gone by the time the button is released.
    myWidget::newButton(startButtons,
                        {.label = {"创 建"}, .onRelease = [=, this] { openCreateDialog(root, delegate); }});
    myWidget::newButton(startButtons,
                        {.label = {"修 改"}, .onRelease = [=, this] { openModifyDialog(root, delegate); }})
        .at(0, 100);
}

void MapView::load(const std::map<Position, Cell>& mapData) {
    startButtons.setVisible(false);
    imageButton.setVisible(true);
    addBrushBar();
    // Must come before the loop, since showCell puts its views into the layer that is made here.
    addMapArea();
    for (const auto& [position, cell] : mapData) showCell({position, cell.id});
    // One sort after all cells are in is enough, whatever order the map gave them in.
    resetTopographyLayer();
    func::dispatchEvent(events::onEnterEdit);
}

void MapView::addBrushBar() {
    // The group sits half a strip down, at 96 + 200 / 2 = 196 below EX_T(), which leaves the
    // strip's lower edge at 296, just clear of the map at 300.
    brushBar = display::newGroup(editor).at(screenMW(), EX_T() + brushBarTop + brushStrip.height / 2);
    imgMod::newKitImage(brushBar, "panel", {brushStrip.width + 60, brushStrip.height - 20});
    const auto strip = makeView<ScrollView>(
        brushBar,
        ScrollView::Options{.width = brushStrip.width, .height = brushStrip.height, .verticalScrollDisabled = true});
    std::vector<Object> items;
    for (const Brush& brush : config.topographyList) {
        const Group item = display::newGroup(strip->getView());
        // Kept by brush id so that selectBrush can find the picture to outline.
        brushItems[brush.id] = imgMod::newImage(item, config.pictureOf(brush));
        uiMod::strokeText(item, {brush.text, 22, brush.color});
        uiMod::touchDelegate(item, [this, id = brush.id] { selectBrush(id); });
        items.push_back(item);
    }
    uiMod::layout(items, {.y = brushStrip.height / 2, .padding = brushGap});
}

void MapView::selectBrush(int id) const {
    // The outline follows the scene's answer, not the tapped id. An empty answer equals no brush
    // id, so it clears the outline from all of them.
    const std::optional<int> selected = callAction(&Action::selectBrush, id);
    for (const auto& [brushId, picture] : brushItems)
        picture.setEffect(brushId == selected ? Effect::outline(0.2) : Effect{});
}

void MapView::addMapArea() {
    const Rect area = Rect::fromEdges(0, EX_T() + mapTop, screenW(), screenH());
    const Container window = display::newContainer(editor, area.width, area.height).at(area.center());
    // The touch listener sits on this rectangle, which stays put while the layer scrolls, so
    // places without a cell can be painted too.
    display::newRect(window, area.width, area.height)
        .setFillColor(Color::black(0.1))
        .onTouch([this](const Touch& touch) { return paint(touch); });
    gTopographyLayer = display::newGroup(window);
}

// The touch is converted into the layer's own coordinates, so painting hits the right cell however
// far the map is scrolled. Sorting waits until the touch is over instead of running for every
// stroke.
bool MapView::paint(const Touch& touch) {
    if (touch.isOver())
        resetTopographyLayer();
    else if (const auto stroke = callAction(&Action::brushing, gTopographyLayer.contentToLocal(touch.position())))
        showCell(*stroke);
    return true;
}

void MapView::showCell(const Stroke& stroke) {
    if (stroke.id == eraser) {
        // extract takes the entry out of the map but keeps the view alive in the node, so it can
        // still be removed from the screen. Erasing where there is no cell ends here, without an
        // event.
        const auto erased = tTopography.extract(stroke.position);
        if (!erased) return;
        erased.mapped().remove();
        func::dispatchEvent(events::updateSkin);
        return;
    }
    // For a new position this adds an empty reference, which is filled just below; a cell that
    // already exists keeps its view and place and only changes its skin.
    Ref<CellView>& cell = tTopography[stroke.position];
    if (!cell) {
        cell = makeView<CellView>(gTopographyLayer, stroke.position, config.imageSize);
        cell.root().at(callAction(&Action::posToPixel, stroke.position));
    }
    const Brush brush = config.brush(stroke.id);
    cell->updateSkin(brush, config.pictureOf(brush));
}

/// A cell that is lower on the screen covers those above it; the extra tool's objects stay on top.
void MapView::resetTopographyLayer() const {
    // The loop below reorders the layer, so it works from this separate list.
    std::vector<Object> objects = gTopographyLayer.children();
    // false sorts before true, so cells come first, by their y, and other objects follow. Cells at
    // y 100 and 50 with an extra object at 10 end up as 50, 100, extra; equal keys keep their
    // present order.
    std::ranges::stable_sort(objects, {},
                             [](Object object) { return std::pair(!viewOf<CellView>(object), object.y()); });
    // Each call lifts its object above the rest, so the last one in the sorted list ends on top.
    for (const Object& object : objects) object.toFront();
}

void MapView::moveTopographyLayer(Point direction) const {
    // Only the layer moves, so the cells keep their places within it and need no new layout.
    gTopographyLayer.at(gTopographyLayer.position() + direction * scrollStep);
}

std::optional<Position> MapView::insertExtraObj(Object obj, Position position) const {
    if (!tTopography.contains(position)) return std::nullopt;
    // The object gets the same layer coordinates as the cell's own view, so it scrolls along with
    // the cell.
    gTopographyLayer.insert(obj.at(callAction(&Action::posToPixel, position)));
    return position;
}

std::optional<Position> MapView::insertExtraObj(Object obj, Point point) const {
    return insertExtraObj(obj, callAction(&Action::correctPostion, gTopographyLayer.contentToLocal(point)));
}

/// A picture that is written says nothing, nor does a map without cells; a picture that cannot be written leaves the
/// old one and says so.
void MapView::generateImage() const {
    const Bitmap picture = display::capture(gTopographyLayer);
    if (picture.isEmpty()) return;
    const auto file = folders::pathForFile(callAction(&Action::getGenerationImgName), Directory::documents);
    // A missing path is tested first, because file is dereferenced right after; both failures give
    // the same message.
    if (!file || !picture.save(file->string())) func::prompt("保存失败");
}

void MapView::checkExitView(Group parent) const {
    // A failed save does not leave, so the unsaved map stays open in the editor.
    const auto saveAndLeave = [this] {
        if (callAction(&Action::saveMap)) callAction(&Action::goBack);
    };
    // Cancel is the way out without saving: it goes straight to goBack.
    popupMod::createPromptBox({.parent = parent,
                               .style = 5,
                               .label = {"提  示"},
                               .container = {.text = "是否保存并退出", .size = 24, .width = 510},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .confirmLabel = {.text = "保存并退出"},
                               .cancelLabel = {.text = "退  出"},
                               .okListener = saveAndLeave,
                               .cancelListener = action(&Action::goBack)});
}

}
