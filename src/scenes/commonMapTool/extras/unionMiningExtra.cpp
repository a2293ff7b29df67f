/*
 * Adds marking and counting to the map editor. `toggleMarking` switches between painting and
 * marking; while marking, `selectKind` chooses what to place and a touch on the mask goes to
 * `placeMark`, which puts the mark on the map and records it in the shared model. Two events drive
 * the rest: entering the edit shows the controls and the stored marks, and each repainted cell
 * leads to a new count.
 */
#include "scenes/commonMapTool/extras/unionMiningExtra.hpp"

#include <algorithm>

#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/events.hpp"

namespace commonMapTool {
namespace {

constexpr int campId = 4, strongholdId = 5;
constexpr double kindButtonsY = 196, kindButtonPitch = 220;
constexpr Size markPlate{84, 36};
/// A mark stands on its cell like a pin: its plate rises over the cell's top corner, clear of the cell's own
/// position and terrain captions below it.
constexpr double markRise = -31;

}

UnionMiningExtra::UnionMiningExtra(Group parent, Ref<MapView> mapView, std::shared_ptr<Model> model)
    : View(parent), mapView(mapView), model(std::move(model)) {
    // Holds the marks out of sight until `insertExtraObj` is given one to place.
    const Group unplaced = display::newGroup(root).setVisible(false);
    marking = display::newGroup(root).setVisible(false);
    uiMod::touchDelegate(uiMod::createMaskLayer(marking, {.alpha = 0.1}),
                         {.onRelease = [this](const Touch& touch) { placeMark(touch.position()); }});
    // Starts half a pitch left of the middle, so the two buttons stand at 110 to either side. A
    // third kind would need another start.
    double x = screenMW() - kindButtonPitch / 2;
    for (MarkKind& kind : kinds) {
        kind.mark = display::newGroup(unplaced);
        imgMod::newKitImage(kind.mark, "pill", markPlate).at(0, markRise);
        uiMod::strokeText(kind.mark, {kind.name, 28, "newColor10"}).at(0, markRise);
        const auto select = [this, id = kind.buildingId] { selectKind(id); };
        kind.button =
            myWidget::newButton(marking, {.label = {kind.name}, .onRelease = select}).at(x, EX_T() + kindButtonsY);
        x += kindButtonPitch;
    }
    // Comes before the listeners, because `recount` writes into texts that are made here.
    addControls();
    func::addEventListener(root, events::onEnterEdit, [this] { onEnterEdit(); });
    func::addEventListener(root, events::updateSkin, [this] { recount(); });
}

void UnionMiningExtra::addControls() {
    controls = display::newGroup(root).at(0, EX_T() + 50).setVisible(false);
    toggle = myWidget::newButton(controls, {.label = {"踩点"}, .onRelease = [this] { toggleMarking(); }}).at(305, 0);
    imgMod::newKitImage(controls, "card", {210, 80}).at(515, 0);
    camps = uiMod::strokeText(controls, {.size = 25}).anchor(0, 0.5).at(432, -17);
    strongholds = uiMod::strokeText(controls, {.size = 25}).anchor(0, 0.5).at(432, 17);
    recount();
}

void UnionMiningExtra::onEnterEdit() const {
    controls.setVisible(true);
    for (const Mark& stored : model->extraData) {
        // A stored mark of an unknown kind is not shown, but it stays in the model and is saved
        // again.
        if (const MarkKind* kind = findBy(kinds, &MarkKind::buildingId, stored.buildingId))
            mapView->insertExtraObj(kind->mark, stored.position);
    }
}

void UnionMiningExtra::recount() const {
    const auto countOf = [this](int id) {
        // Counts the model's cells, not the drawn ones, going through the whole map each time.
        // `Model::actionBrushing` has already changed them when it gives its stroke.
        return std::ranges::count(model->mapData, id, [](const auto& entry) { return entry.second.id; });
    };
    camps.setText(text::cat("营地数量：", countOf(campId)));
    strongholds.setText(text::cat("据点数量：", countOf(strongholdId)));
}

void UnionMiningExtra::toggleMarking() {
    isPoint = !isPoint;
    marking.setVisible(isPoint);
    // Brushes and marking exclude each other, so that a touch does one or the other.
    mapView->setBrushToolVisible(!isPoint);
    toggle->setText(isPoint ? "不踩点" : "踩点");
    // Each switch, in either direction, drops the chosen kind, so marking begins with none
    // selected.
    selectKind(std::nullopt);
}

void UnionMiningExtra::selectKind(std::optional<int> buildingId) {
    selectedKind = buildingId;
    for (const MarkKind& kind : kinds)
        kind.button->setText(kind.buildingId == buildingId ? "正在选" + kind.name : kind.name);
}

void UnionMiningExtra::placeMark(Point point) const {
    // With no kind selected nothing is found, and the touch ends at the return below without
    // changing the model.
    const MarkKind* kind = findBy(kinds, &MarkKind::buildingId, selectedKind);
    const std::optional<Position> position = kind ? mapView->insertExtraObj(kind->mark, point) : std::nullopt;
    if (!position) return;
    // There is one mark per kind: an exit moved from (2,3) to (4,1) changes its record's position
    // and adds no second one.
    if (Mark* stored = findBy(model->extraData, &Mark::buildingId, kind->buildingId))
        stored->position = *position;
    else
        model->extraData.push_back({*position, kind->buildingId});
}

}
