#include "host/kit/skin/skin.hpp"

#include <cstdlib>

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/search.hpp"
#include "engine/display/picture.hpp"
#include "host/kit/skin/catalogue.hpp"
#include "host/kit/skin/painters.hpp"
#include "store/items.hpp"
#include "store/settings/harem.hpp"
#include "store/settings/honours.hpp"
#include "store/settings/minister.hpp"
#include "store/settings/treasure.hpp"

namespace skin {
namespace {

struct Kind {
    std::string_view name;
    void (*paint)(const Canvas&, const Look&);
    Size usualSize;
};

// `lookOf` refuses kinds that are not listed here, so an entry is needed even for one that paints
// nothing, such as "blank".
constexpr Kind kinds[] = {
    {"backdrop", paintBackdrop, {750, 1624}},
    {"poster", paintPoster, {750, 420}},
    {"building", paintBuilding, {260, 190}},
    {"cloud", paintCloud, {260, 90}},
    {"panel", paintPanel, {90, 90}},
    {"bar", paintBar, {240, 40}},
    {"line", paintLine, {600, 4}},
    {"button", paintButton, {180, 64}},
    {"medal", paintMedal, {96, 96}},
    {"plaque", paintPlaque, {320, 64}},
    {"title", paintTitle, {260, 56}},
    {"stamp", paintStamp, {140, 90}},
    {"digit", paintDigit, {22, 34}},
    {"tile", paintTile, {100, 100}},
    {"icon", paintIcon, {100, 100}},
    {"thing", paintThing, {100, 100}},
    {"dice", paintDice, {80, 80}},
    {"emoji", paintEmoji, {100, 100}},
    {"sign", paintSign, {40, 40}},
    {"arrow", paintArrow, {40, 40}},
    {"ring", paintRing, {120, 120}},
    {"glow", paintGlow, {200, 200}},
    {"mask", paintMask, {200, 200}},
    {"ornament", paintOrnament, {64, 64}},
    {"figure", paintFigure, {400, 860}},
    {"portrait", paintPortrait, {120, 120}},
    {"blank", [](const Canvas&, const Look&) {}, {10, 10}},
};

/// An item of the shipped table, or else one that the server's shared configuration adds (an activity's prize).
std::string itemName(int id) {
    // The shipped table wins; the added items are asked only if it has no title. An id unknown to
    // both gives an empty name, for which `lookOf` offers no picture.
    if (std::string title = gSetting::treasure().get(id).title; !title.empty()) return title;
    const auto& added = gConfigure::superProps().byId;
    const auto found = added.find(id);
    return found == added.end() ? std::string{} : found->second.title;
}

/// A caption "@item 82" is looked up in the game's tables.
struct NameTable {
    std::string_view name;
    std::string (*nameOf)(int id);
};

constexpr NameTable nameTables[] = {
    {"@item", itemName},
    {"@resource", [](int id) { return gSetting::baseAttr().get(id).title; }},
    {"@minister", [](int id) { return gSetting::minister().get(id).name; }},
    {"@beauty", [](int id) { return gSetting::harem().get(id).name; }},
    {"@title", [](int id) { return gSetting::title().get(id).name; }},
};

struct State {
    State() {
        for (const std::string& name : dataModules::namesIn("art")) catalogue.add(dataModule(name));
    }

    Catalogue catalogue;
};
ModuleState<State> state{"host.kit.skin", Until::restart};

/// `part` is what the stand-in shows of the whole picture; without it the picture is painted at the size shown.
display::StandIn standInFor(const Look& look, std::optional<Rect> part = {}) {
    // The look and the part are captured by value, as painting happens after this function has
    // returned.
    const auto paint = [look, part](Bitmap& pixels, Size shown) {
        Look fitted = look;
        // A cut-out keeps the full size of its picture, or its parts would not line up with the
        // other frames.
        if (!part) fitted.size = shown;
        const Rect window = part.value_or(fitted.box());
        if (window.isEmpty()) return;
        // A window 100 wide on a bitmap of 200 gives a scale of 2. Shifting by the window's corner
        // then brings the wanted part to the bitmap's origin.
        const Canvas canvas(pixels, pixels.width / window.width);
        // Not checked for null, because looks come from `lookOf`, which lets only listed kinds
        // through.
        findBy(kinds, &Kind::name, look.kind)->paint(canvas.at({-window.x, -window.y}), fitted);
    };
    const bool isWritten = look.kind != "figure" && look.kind != "portrait" && look.kind != "emoji";
    return {.size = part ? part->size() : look.size, .caption = isWritten ? look.caption : "", .paint = paint};
}

std::optional<display::StandIn> provideFrame(const display::SheetData& sheet, int index) {
    const display::Frame& frame = sheet.frames.at(index);
    if (const auto whole = lookOf(sheet.path)) return standInFor(*whole, frame.area);

    // A sheet that names a folder is an animation, and each frame a picture in that folder.
    auto look = lookOf(sheet.path + "/" + frame.name + ".png");
    if (!look) return std::nullopt;
    // All frames share a seed taken from the sheet, so that chance picks the same details in each
    // and only the phase moves.
    look->seed = static_cast<unsigned>(std::hash<std::string>()(sheet.path));
    // Frame 6 of 8 gets 0.75; 1 is never reached, which suits loops whose end equals their start.
    look->phase = static_cast<double>(index) / static_cast<double>(sheet.frames.size());
    return standInFor(*look);
}

std::optional<display::StandIn> provide(const display::MissingPicture& missing) {
    if (missing.sheet) return provideFrame(*missing.sheet, missing.frame);
    const auto look = lookOf(missing.path);
    if (!look) return std::nullopt;
    const bool hasOwnShape = look->kind == "mask" && look->variant == "round";
    return missing.isMask && !hasOwnShape ? display::StandIn{look->size} : standInFor(*look);
}

}

void install() { display::setStandInProvider(provide); }

std::optional<Size> usualSize(std::string_view kind) {
    const Kind* known = findBy(kinds, &Kind::name, kind);
    return known ? std::optional(known->usualSize) : std::nullopt;
}

std::optional<Look> lookOf(const std::string& path) {
    auto look = state->catalogue.find(path);
    const auto size = look ? usualSize(look->kind) : std::nullopt;
    if (!size) return std::nullopt;
    // A size given in the catalogue takes precedence over the usual one of its kind.
    if (look->size == Size{}) look->size = *size;

    // "@item 82" splits into "@item" and the number, whose leading space atoi skips. Without a
    // space the whole caption is the first word and the id is read as 0. Captions that start with
    // no table's name stay as they are.
    const std::string firstWord = look->caption.substr(0, look->caption.find(' '));
    if (const NameTable* table = findBy(nameTables, &NameTable::name, firstWord)) {
        look->caption = table->nameOf(std::atoi(look->caption.c_str() + firstWord.size()));
        if (look->caption.empty()) return std::nullopt;
    }
    return look;
}

}
