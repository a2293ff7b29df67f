/*
 * Fills the desk at the foot of the card with four tabs of scrolling pictures. createTabView hands
 * the tab menu one creation function per tab, with a copy of the player's list inside it, and
 * opens the first tab. Each creation function turns its list into a count, a spacing and an item
 * maker, and leaves window, lazy creation and arrows to addStrip. A tap on a trophy or a treasure
 * opens a box in the card, not in the tab's page. Strips, tab buttons and desk picture all hang
 * from deskTop(), so they move together.
 */
#include "layer/playerCard/collectionTabs.hpp"

#include "config/ministerTreasureCfg.hpp"
#include "host/kit/gameUi/badges.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "host/scenes/buildingConfig.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/minister/ministerMod.hpp"
#include "store/settings/honours.hpp"

namespace playerInfoLayer {
namespace {

// The values count from 1 in the order of the labels in createTabView's `tabCfg`. A label moved
// there needs the same move here, or a tab opens another tab's page.
enum Tab { trophyTab = 1, titleTab, treasureTab, buildingTab };

constexpr double deskHeight = 290;
// The 40 taken off the width are the margins of 20 at either side; the scroll view's `left` of 20
// relies on them.
constexpr Size strip{screenW() - 40, 165};
constexpr double stripBelowDeskTop = 46;
/// So much may lie beyond the strip's end before the arrow points at it.
constexpr double unsignalledOverhang = 90;
// Measured from the strip's top. The arrows stand at this height too, and keep it when a tab gives
// its items another `y`.
constexpr double itemY = 74;

// ---- The strip that every tab scrolls

Image addArrow(Group page, const std::string& picture, Point place) {
    const Image arrow = imgMod::newImage(page, "assets/unpack/other_new/" + picture).at(place).setVisible(false);
    animations::apply20({.target = arrow, .time = 200, .alpha = 0.8});
    return arrow;
}

// The content's x is 0 at the start of the strip and falls below 0 as it scrolls, so the left
// arrow shows from the first step on. The right one tolerates some overhang: content that ends 60
// beyond the window shows no arrow, content that ends 100 beyond it does.
void refreshArrows(Group items, Image leftArrow, Image rightArrow) {
    leftArrow.setVisible(items.x() < 0);
    rightArrow.setVisible(items.x() + items.width() > strip.width + unsignalledOverhang);
}

// Sizes along the strip are taken from origin to origin, so an item's own width matters only for
// where the strip ends.
struct StripOptions {
    // Lifts window and arrows together. The items go up with them unless `y` grows by the same
    // amount.
    double rise = 0;
    double bottomPadding = 0;
    // Counts what stands side by side, not the entries of the list: the titles pass their columns.
    int totalMember = 0;
    /// Where the first item's origin stands, and the next ones after it.
    double start = 0;
    // From one origin to the next, not the gap between two items.
    double pitch = 0;
    /// Where the origins stand down the strip.
    double y = itemY;
    /// Makes item `index`, from 1, in the strip's content.
    Fn<Object(Group items, int index)> createItem{};
};

/// The items are made as they come near the window; the strip reaches as far beyond the last as the first reaches
/// beyond its origin.
void addStrip(Group page, StripOptions options) {
    const double top = deskTop() + stripBelowDeskTop - options.rise;
    const auto scroll = makeView<ScrollView>(page, ScrollView::Options{.left = 20,
                                                                       .top = top,
                                                                       .width = strip.width,
                                                                       .height = strip.height,
                                                                       .bottomPadding = options.bottomPadding,
                                                                       .rightPadding = 20,
                                                                       .verticalScrollDisabled = true});
    const Group items = scroll->getView();
    // Written when item 1 is made and read below for the width, so item 1 has to be made within
    // the stackInReach call. It is shared because the item maker that writes it is kept for items
    // that are made later.
    const auto overEnd = std::make_shared<double>(0);
    // In a horizontal stack `x` is the place across the run, which is why it takes the strip's
    // `y`. The stack is told not to set the scroll size, as the width is worked out below.
    ui::stackInReach(scroll, {.totalMember = options.totalMember,
                              .createItem =
                                  [items, overEnd, make = options.createItem](int index) {
                                      const Object item = make(items, index);
                                      // How far the item reaches to the right of its origin,
                                      // wherever it stands. One that is 120 wide and centred on
                                      // its origin gives 60, one anchored at its left edge gives
                                      // 120.
                                      if (index == 1) *overEnd = item.boundsInParent().right() - item.x();
                                      return item;
                                  },
                              .pitch = options.pitch,
                              .start = options.start,
                              .x = options.y,
                              .isHorizontal = true,
                              .isScrollHeightSet = false});
    // The width has to come from the count, as the later items don't exist yet. Five trophies give
    // 80 + 4 * 150 = 680, plus the reach of the first. Without the check, an empty list would
    // count minus one pitch.
    if (options.totalMember > 0)
        scroll->setScrollWidth(options.start + (options.totalMember - 1) * options.pitch + *overEnd);
    const Image leftArrow = addArrow(page, "arrow2.png", {24, top + itemY});
    const Image rightArrow = addArrow(page, "arrow16.png", {screenW() - 24, top + itemY});
    // No scroll event has come yet, so the first state of the arrows is set here.
    refreshArrows(items, leftArrow, rightArrow);
    scroll->setListener([=](const ScrollEvent& event) {
        if (event.phase != ScrollEvent::Phase::began) refreshArrows(items, leftArrow, rightArrow);
    });
    // A tap on an arrow turns the strip a window's width that way, no further than its ends.
    const auto turn = [scroll, leftArrow, rightArrow, items](double way) {
        // The function is kept for later taps, so the view is looked at again on each of them;
        // with an empty handle the tap does nothing.
        if (!scroll) return;
        // Turning right (`way` 1) lowers x by a window's width, turning left raises it. From x =
        // -100 a turn left would give a positive x and is held at 0; a turn right stops at
        // scrollLimit().x. std::clamp needs that limit to be no greater than 0.
        const double x = std::clamp(scroll->getContentPosition().x - way * strip.width, scroll->scrollLimit().x, 0.0);
        // The arrows depend on where the content comes to rest, so they are refreshed when the
        // move is complete.
        scroll->scrollToPosition({.x = x, .y = 0, .onComplete = [items, leftArrow, rightArrow] {
                                      refreshArrows(items, leftArrow, rightArrow);
                                  }});
    };
    uiMod::touchDelegate(leftArrow, [turn] { turn(-1); });
    uiMod::touchDelegate(rightArrow, [turn] { turn(1); });
}

// ---- Trophies and titles

void showTrophy(Group card, const UserInfo::Trophy& trophy) {
    // Icon and words are made without a parent. iconBesideWords joins them to the room the box
    // has, and the box takes the result as its container.
    const auto box = popupMod::createPromptBox(
        {.parent = card, .style = 5, .label = {trophy.name + "成就奖杯", 24}, .width = 608, .height = 297});
    const Group icon = display::newGroup({});
    imgMod::newImageRect(icon, "assets/unpack/box_draw/kuang_box5.png", 170, 170);
    gameUiMod::createHonorTrophy(icon, {.rankType = trophy.id.value_or(1),
                                        .lv = trophy.level.value_or(1),
                                        .isNoTreasure = true,
                                        .isLock = true,
                                        .isNoTouch = true});
    // The name and the condition are the server's: however long, they stay in the box, and scroll there.
    const Group words = uiMod::richText({}, {{"获得" + trophy.name + trophy.condition}}, {.width = 300, .size = 26});
    box->addContainer(popupMod::iconBesideWords(icon, words, -170, -45, box->room.height));
}

// Without trophies the page stays empty, with neither strip nor arrows.
void createHonorTrophy(Group page, Group card, const std::vector<UserInfo::Trophy>& trophies) {
    if (trophies.empty()) return;
    // The window begins 10 higher and the items stand 10 lower in it, so their origins keep the
    // screen height they have at the default `itemY`. The trophies just gain 10 of visible room
    // above.
    addStrip(page, {.rise = 10,
                    .totalMember = static_cast<int>(trophies.size()),
                    .start = 80,
                    .pitch = 150,
                    .y = itemY + 10,
                    .createItem = [card, trophies](Group items, int index) {
                        // `index` counts from 1, the list from 0. The reference points into the
                        // maker's own copy of the list; the release handler captures the trophy by
                        // value and so doesn't depend on that copy.
                        const UserInfo::Trophy& trophy = trophies[index - 1];
                        return Object(gameUiMod::createHonorTrophy(
                            items, {.rankType = trophy.id.value_or(1),
                                    .lv = trophy.level.value_or(0),
                                    .isNoTreasure = true,
                                    .isLock = true,
                                    .onRelease = [card, trophy] { showTrophy(card, trophy); }}));
                    }});
}

/// Two to a column.
void createTitleIcon(Group page, const std::vector<int>& titles) {
    // Rounded up, so an odd title gets a column of its own: five titles make three columns.
    addStrip(page, {.totalMember = static_cast<int>((titles.size() + 1) / 2),
                    .start = 25,
                    .pitch = 150,
                    .y = 0,
                    .createItem = [titles](Group items, int column) {
                        const Group pair = display::newGroup(items);
                        // Column 1 takes places 0 and 1, column 2 takes 2 and 3. With five titles,
                        // column 3 would take 4 and 5, but the list's size ends the loop after 4.
                        // Even places form the upper row.
                        for (std::size_t place = 2 * (column - 1);
                             place < std::min(titles.size(), static_cast<std::size_t>(2 * column)); ++place) {
                            const int titleId = titles[place];
                            headMod::newTitleIcon(pair, titleId)
                                .setScale(gSetting::title().get(titleId).customTitleType ? 0.7 : 1)
                                .anchor(0, 0.5)
                                .at(0, place % 2 == 0 ? 35 : 95);
                        }
                        return Object(pair);
                    }});
}

// ---- Treasures and buildings

void createTreasureInfoView(Group card, int treasureId) {
    const ministerTreasureCfg::Treasure& treasure = ministerTreasureCfg::treasures().get(treasureId);
    const Group content =
        popupMod::createPromptBox({.parent = card, .style = 5, .label = {"宝物详情"}, .height = 582})->content;
    const Group icon = goodsAwardMod::newCreateMinisterTreasureImg(content, treasureId).at(0, -165);
    uiMod::shrinkToFit(icon, {140, 140});
    uiMod::newText(content, {treasure.title, 24, "newColor2"}).at(0, -70);
    // Hung by its upper edge, so a longer description grows downwards and keeps clear of the
    // title.
    uiMod::newText(content, {treasure.detail, 22, "newColor4", 520, Align::center}).anchor(0.5, 0).at(0, -44);

    ui::newSprite9Image(
        {.group = content, .path = "assets/unpack/box_draw/common_box_xi1.png", .width = 534, .height = 181, .y = 168});
    gameUiMod::createTitleWithBox(content, {.style = 2, .label = {"宝物信息", 26}, .width = 300}).at(0, 112);
    // The treasure's id serves as the minister's id as well, so it also finds the name of the
    // owner.
    const Rich lines = {{.content = "专属大臣：", .color = "newColor4"},
                        {.content = ministerMod::getMinisterName({.id = treasureId})},
                        {.content = "获得方式：", .color = "newColor4", .yPadding = 10},
                        {.content = treasure.from}};
    uiMod::richText(content, lines, {.width = 470, .size = 24}).anchor(0, 0).at(-235, 156);
}

void createTreasureList(Group page, Group card, const std::vector<int>& treasureIds) {
    addStrip(page, {.totalMember = static_cast<int>(treasureIds.size()),
                    .start = 60,
                    .pitch = 130,
                    .createItem = [card, treasureIds](Group items, int index) {
                        const int id = treasureIds[index - 1];
                        const Group icon = goodsAwardMod::createMinisterTreasureNoBoxImg(items, id);
                        // Shrunk while it is still a plain icon; the button then takes the
                        // finished picture as its face.
                        uiMod::shrinkToFit(icon, {112, 112});
                        return Object(myWidget::newButton(items, {.defaultFile = icon, .onRelease = [card, id] {
                                                                      createTreasureInfoView(card, id);
                                                                  }}));
                    }});
}

// `place` is the middle of the building's left edge. The picture is drawn at a fixed size, while
// the board's offsets are in the skin's own size and have to be scaled: with a skin 360 wide, an
// offsetX of 40 becomes 40 * 180 / 360 + 50 = 70. Width and height scale separately.
void addBuilding(Group items, const buildingConfig::Skin& skin, Point place) {
    constexpr Size shown{180, 115};
    imgMod::newImageRect(items, skin.path, shown.width, shown.height).anchor(0, 0.5).at(place);
    // The offsets are divided by the skin's size, so a size of 0 or less leaves the building
    // without its board, as does a skin that has none.
    if (!skin.board || skin.width <= 0 || skin.height <= 0) return;
    const Point boardPlace = place + Point{skin.board->offsetX * shown.width / skin.width + 50,
                                           skin.board->offsetY * shown.height / skin.height};
    // The plate comes first and the picture of the name second, at the same point, so that the
    // name lies on the plate.
    imgMod::newImage(items, "assets/unpack/button/map_text_bg1.png").setScale(0.5).at(boardPlace);
    imgMod::newImage(items, skin.board->textPath).setScale(0.5).at(boardPlace);
}

/// Only the buildings whose skin is known stand on the strip.
void createBuildList(Group page, const std::vector<UserInfo::Building>& buildings) {
    // Filtered before the strip is built, because count and index must refer to the same list:
    // five buildings with one unknown skin give four items in a row, without a gap. The maker
    // holds the list through the shared pointer.
    const auto skins = std::make_shared<std::vector<buildingConfig::Skin>>();
    for (const auto& [buildId, skinId] : buildings) {
        if (std::optional<buildingConfig::Skin> skin = buildingConfig::skin(buildId, skinId))
            skins->push_back(std::move(*skin));
    }
    addStrip(page, {.bottomPadding = 40,
                    .totalMember = static_cast<int>(skins->size()),
                    .start = 30,
                    .pitch = 220,
                    .createItem = [skins](Group items, int index) {
                        // Picture and board go into one group, so that the strip can place them as
                        // a single item.
                        const Group building = display::newGroup(items);
                        addBuilding(building, (*skins)[index - 1], {0, 0});
                        return Object(building);
                    }});
}
}

// The card uses this too, to fit figure and column above the desk.
double deskTop() { return screenH() - EX_B() - deskHeight; }

void createTabView(Group parent, Group card, const UserInfo& info) {
    imgMod::newImage(parent, "assets/scene/playerInfoLayer/player_info_desk.png")
        .anchor(0.5, 0)
        .at(screenMW(), deskTop());
    // The buttons stand at 290 - 44 = 246 below the desk's top. A strip ends at 46 + 165 = 211,
    // which leaves 35 between the two; a taller strip would use that up.
    const auto menu = tabPanel::createTabMenu(parent, {.tabCfg = {"奖 杯", "称 号", "宝 物", "建 筑"},
                                                       .x = 102,
                                                       .y = deskTop() + deskHeight - 44,
                                                       .spacing = 182,
                                                       .labelSize = 25,
                                                       .defaultFile = "assets/unpack/button/style37_default.png",
                                                       .overFile = "assets/unpack/button/style37_over.png"});
    // The menu keeps these functions, so each one captures its list by value instead of referring
    // to `info`, which belongs to the caller.
    menu->addCreateFunc(trophyTab,
                        [card, list = info.honorTrophy](Group page) { createHonorTrophy(page, card, list); });
    menu->addCreateFunc(titleTab, [list = info.titles](Group page) { createTitleIcon(page, list); });
    menu->addCreateFunc(treasureTab,
                        [card, list = info.treasureList](Group page) { createTreasureList(page, card, list); });
    menu->addCreateFunc(buildingTab, [list = info.buildList](Group page) { createBuildList(page, list); });
    // Comes last, as the page is made by the function registered above.
    menu->showTabContent(trophyTab);
}

}
