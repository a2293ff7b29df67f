/*
 * Shows the festival's central figure and, below it, the selected item between two buttons that
 * use it. The constructor decides once whether the figure is a skeletal animation or a still
 * picture, and updateAvatar keeps to that choice. Both buttons end in use, which sends the request
 * and names listeners.onUsed for the result; the item itself is a button that opens the shop.
 * After a change of selection updateSelectItem has to be called, and throwItem relies on the
 * hidden picture that it prepares.
 */
#include "scenes/commonActivity/views/centerView.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/prompt.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/commonActivity/animation.hpp"

namespace commonActivity {
namespace {

constexpr double figureAboveBottom = 667;
constexpr double controlsAboveBottom = 296;
constexpr double buttonSpread = 215;

// With no offset and no inset, a screen 1600 high puts the figure at 1600 - 667 = 933 and the
// controls at 1600 - 296 = 1304.
Point figurePlace() {
    const model::AvatarOffset offset = model::getAvatarOffset();
    // Measured, as the controls under it are, from above the screen's bottom inset.
    return {screenMW() + offset.x, screenH() - EX_B() - figureAboveBottom + offset.y};
}

/// Below the first threshold the figure looks as it does at 0.
std::string stagePictureName() { return text::cat("state", model::getState().threshold.value_or(0)); }

// One file missing is enough for the still picture to be used instead.
bool hasSkeletonFiles() {
    return std::ranges::all_of(std::array{"spineatlas", "spinepng", "spinejson"}, [](const char* name) {
        return imgDownloadMod::isImageExist(model::getImgUrl(name).path);
    });
}

/// The three files of a skeleton share a folder and a base name.
struct SkeletonFiles {
    std::string name;
    std::string folder;
};

// Splits a path into folder and base name: "a/b/fig.png" gives "a/b/" and "fig". Only the three
// known extensions are cut off, so "fig.v2" stays whole and "fig.v2.png" becomes "fig.v2".
SkeletonFiles onTransformationSpineUrl(const std::string& path) {
    const std::size_t nameStart = path.rfind('/') + 1;  // 0 without a slash
    SkeletonFiles files{.name = path.substr(nameStart), .folder = path.substr(0, nameStart)};
    for (const std::string_view extension : {".atlas", ".png", ".json"}) {
        if (files.name.ends_with(extension)) return {files.name.substr(0, files.name.rfind('.')), files.folder};
    }
    return files;
}

Group newBuyFace(Group parent) {
    const Group face = display::newGroup(parent);
    imgMod::newImage(face, "assets/unpack/box_new/buy_bg.png");
    animations::repeatScale({.target = imgMod::newImage(face, "assets/unpack/other_new/buy_text.png"), .scale2 = 1});
    return face;
}

std::optional<std::string> oneKeyRefusal() {
    const model::OneKeyNeed need = model::getOnKeyNeed();
    // Either condition is enough, so only a player who misses both is refused: where level 5 or
    // power 1000 is needed, level 5 with power 10 passes. The hours are checked after that, and an
    // empty result means that nothing stands in the way.
    if (roleRtUtils::getRoleVipLv() < need.vipLevel && globalFunction::getTotalStrength() < need.power)
        return text::cat("开启条件：VIP等级达到", need.vipLevel, "级/国力达到", need.power);
    if (!model::getIsOneKeyTime()) return "不在" + model::getText("mainViewBtn1") + "使用期间";
    return std::nullopt;
}

}

// The buttons, the item and the start of the throw are all placed from this area's centre, so they
// move together when it changes.
Rect CenterView::controlsArea() {
    return Rect::around({screenMW(), screenH() - EX_B() - controlsAboveBottom}, {706, 164});
}

CenterView::CenterView(Group parent, Delegate<Action> delegate, Listeners given)
    : ActivityView(parent, delegate), listeners(std::move(given)) {
    // The figure comes first so that the controls are drawn in front of it.
    addFigure();
    addUseButtons();
    updateSelectItem();
}

void CenterView::addFigure() {
    if (!hasSkeletonFiles()) {
        imgAvatar = newPicture(root, stagePictureName()).at(figurePlace());
        return;
    }
    const SkeletonFiles files = onTransformationSpineUrl(model::getImgUrl("spinepng").path);
    const auto drawFigure = [files](Group body) {
        // The skeleton's name has lost its extension, so the picture's path is put together again
        // here, and it is read from the documents folder.
        imgMod::newImage(body, files.folder + files.name + ".png", display::Source::documents);
    };
    // The skeletal figure loops, as its design has it, so the festival never rests; the rest check knows.
    skeleton = spineMod::create(root, {.jsonName = files.name, .isLoop = true, .drawFigure = drawFigure});
    skeleton.at(figurePlace());
    updateAvatar();
}

// The two kinds of figure follow different values of the state: the skeleton plays "animation"
// plus the number, while the still picture is chosen by the threshold.
void CenterView::updateAvatar() const {
    if (skeleton) {
        skeleton.show({.animationName = text::cat("animation", model::getState().number), .isLoop = true}).play();
        return;
    }
    const model::ImageEntry entry = model::getImgUrl(stagePictureName());
    imgAvatar->update(entry.path, entry.download);
}

void CenterView::addUseButtons() {
    constexpr double hoursY = 54;
    useButtons = display::newGroup(root).at(controlsArea().center());
    myWidget::newButton(useButtons,
                        {.normal = 18, .label = {model::getText("mainViewBtn1")}, .onRelease = [this] { useMany(); }})
        .at(-buttonSpread, 0);
    uiMod::createFadeBox(useButtons, {.width = 250, .height = 30}).at(-buttonSpread, hoursY);
    uiMod::newText(useButtons, {"开启时间:" + model::getOneKeyTimeHoursStr(), 20, "newColor4"})
        .at(-buttonSpread, hoursY);
    myWidget::newButton(useButtons, {.label = {model::getText("mainViewBtn2")}, .onRelease = [this] { useOne(); }})
        .at(buttonSpread, 0);
}

// Rebuilds the item button from the model's selection. The constructor calls it while both handles
// are still empty.
void CenterView::updateSelectItem() {
    itemButton.remove();
    itemToThrow.remove();
    const Point place = controlsArea().center();
    const std::optional<ShopEntry> item = model::getSelectItem();
    const Group face = item ? Group(createItemBox(root, *item)) : newBuyFace(root);
    // The selection is read when the button is pressed, not when it is built, so the tab fits the
    // item held at that moment.
    const auto openShop = [this] { listeners.openShop(model::getSelectItem() ? ShopTab::depot : ShopTab::shop); };
    itemButton = myWidget::newButton(root, {.defaultFile = face, .onRelease = openShop}).at(place);
    // A hidden second picture waits behind the button, ready for throwItem to show it in flight.
    if (item) itemToThrow = newItemPicture(root, *item).at(place).setVisible(false);
}

// Needs a selected item, since the picture comes from the last updateSelectItem. It also takes the
// controls away: a later updateSelectItem rebuilds the item button, but does not show the use
// buttons again.
void CenterView::throwItem(Fn<void()> onArrival) const {
    useButtons.setVisible(false);
    itemButton.remove();
    // The flight has a group of its own, so that it arrives whatever becomes of the selection.
    const Group flight = display::newGroup(root).at(controlsArea().center());
    // The picture changes its parent but stays reachable through itemToThrow, so updateSelectItem
    // may remove it in mid-flight; the tween runs on the group and still ends in onArrival.
    flight.insert(itemToThrow.at(0, 0).setVisible(true));
    rotateFlyTo(flight, figurePlace(), [flight, onArrival] {
        flight.remove();
        onArrival();
    });
}

void CenterView::useOne() const {
    if (const std::optional<ShopEntry> item = model::getSelectItem())
        use(*item, 1);
    else
        func::prompt("道具不足");
}

void CenterView::use(const ShopEntry& item, Count count) const {
    callAction(&Action::actionUseItem, item, count, listeners.onUsed);
}

void CenterView::useMany() const {
    // Checked before the selection, so a player who may not use many yet learns the reason even
    // with no item selected.
    if (const std::optional<std::string> refusal = oneKeyRefusal()) {
        func::prompt(*refusal);
        return;
    }
    const std::optional<ShopEntry> item = model::getSelectItem();
    // With no item or a single one there is no count to choose; useOne covers both and gives the
    // prompt when nothing is selected.
    if (!item || item->num <= 1) return useOne();

    const auto describePoints = [item](Count count) {
        return Rich{{"积分: "}, {.content = text::cat(item->accumulateOf(count)), .color = "newColor7"}};
    };
    // The box is placed in the parent of this view and can outlast it, hence the guard on the
    // confirmation. The item is a copy from the moment of opening, so the limit does not follow
    // later changes; the slider starts at the full stock.
    askForCount(root.parent(), {.title = model::getText("mainViewBtn1"),
                                .item = *item,
                                .initial = item->num,
                                .most = item->num,
                                .countLabel = "数量: ",
                                .describeTotal = describePoints,
                                .onConfirm = guard([this, item](Count count) { use(*item, count); })});
}

}
