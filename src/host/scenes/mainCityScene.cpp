/*
 * Builds the main city from top to bottom: the emperor's header and stocks, the palace halls, a
 * shelf of doors under tabs, the chat bar and two gates. The vertical layout hangs on one ground
 * line, worked out in `create`, on which the halls stand and below which the shelf starts. Texts
 * that follow the store are gathered in `figures` with a function that reads each, and a timer
 * writes them anew. The shelf and the gates are kept as groups, because the guide hooks hide them
 * when a guide needs the room. The chosen tab and the first visit are remembered outside the
 * scene.
 */
#include "host/scenes/mainCityScene.hpp"

#include <algorithm>

#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "host/scenes/accountDoors.hpp"
#include "host/scenes/doors.hpp"
#include "host/scenes/guideHooks.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "lib/func/recharge.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/navigation/activityWindows.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/viewState.hpp"

namespace {

using mainCity::Door;

constexpr double headerHeight = 200;
constexpr double palaceHeight = 330;
/// A taller screen shares its extra height between the sky and the doors.
constexpr double shortestScreen = 1334, skyShare = 0.45;
/// Left free at the bottom for the chat bar and the two gates beside it.
constexpr double footerHeight = 212;
// The heights of the gates and of the chat bar are measured upwards from the usable bottom edge,
// `screenH() - EX_B()`.
constexpr double gateRise = 138;
constexpr double chatBarRise = 39;
constexpr double margin = 16;
constexpr double tabHeight = 64;
// Four cards and the three gaps between them take 4 * 162 + 3 * 12 = 684 across, which has to fit
// between the margins.
constexpr int doorsInRow = 4;
constexpr Size doorSize{162, 154};
constexpr double doorGap = 12;
/// Of the sign that the doors go on, below the shelf and between the gates.
constexpr double moreBelowY = doorGap + 24;
constexpr Millis moreScrollTime = 300;
/// Pop-ups over the city change the stocks, and most of them send no event.
constexpr Millis refreshInterval = 250;

constexpr struct Hall {
    const char* name;
    const char* picture;
    Scene id;
    double x;
} halls[] = {
    {"司礼监", "side_hall", Scene::SCENE_SILIJIAN, 112},
    {"后宫", "side_hall", Scene::SCENE_HAREM, 638},
    {"金銮殿", "great_hall", Scene::SCENE_THRONE, 375},
};

// A picture and the function that reads the amount. The function is called at each refresh, so the
// table itself holds no amounts.
constexpr struct Stock {
    const char* picture;
    Count (*read)();
} stocks[] = {
    {"silver", roleRtUtils::getSilverNum},
    {"food", roleRtUtils::getFoodNum},
    {"soldiers", roleRtUtils::getSoldierNum},
};

constexpr Stock purses[] = {{"gold", roleRtUtils::getGoldNum}, {"diamonds", roleRtUtils::getDiamondNum}};

// Tabs count from 1, as the tab menu does, so a first visit opens the first quarter.
struct Visit {
    int tab = 1;
    bool hasHappened = false;
};
// It outlives the scene object, so a player who comes back to the city finds the tab he left open.
ModuleState<Visit> lastVisit{"scenes.mainCity", Until::login};

Image newPicture(Group parent, const std::string& name) {
    return imgMod::newImage(parent, "assets/scene/main_city/main_city_1/" + name + ".png");
}

/// A pill with the stock's picture; gives the text for the amount.
Text addPill(Group pill, const Stock& stock, double width) {
    imgMod::newKitImage(pill, "pill", {width, 42});
    newPicture(pill, stock.picture).setSize(48, 48).at(-width / 2 + 20, 0);
    return uiMod::newText(pill, {"", 24}).at(10, 0);
}

Group newDoor(Group parent, const Door& door) {
    const Group card = display::newGroup(parent);
    imgMod::newKitImage(card, "card", doorSize);
    imgMod::newKitImage(card, "glow", {140, 130}).at(0, -22).setAlpha(0.3);
    if (door.entryButton) {
        // The button takes the taps on itself; the card around it opens the same door.
        door.entryButton(card, door.open).at(0, -22);
    } else {
        uiMod::shrinkToFit(newPicture(card, "door_" + door.emblem).at(0, -22), {120, 92});
        // A long name is shrunk to stay on its card: at most 162 - 16 = 146 wide.
        uiMod::shrinkToFit(uiMod::strokeText(card, {door.name, 26}).at(0, 50), {doorSize.width - 16, 40});
    }
    uiMod::btnClickEffect(card, door.open);
    return card;
}

/// It stands clear of the chat bar, yet takes touches where the tutorial points: 150 and 100 above the screen's edge.
Group newGate(Group city, const std::string& picture, double x) {
    const Group gate = display::newGroup(city).at(x, screenH() - EX_B() - gateRise);
    const Size size = newPicture(gate, picture).size();
    // The touch area keeps the picture's top edge and reaches further down by EX_B. With a picture
    // 100 high and EX_B 40 it is 140 high and centred 20 lower, so it runs from 50 above the
    // gate's centre to 90 below it. The low alpha keeps it out of sight.
    display::newRect(gate, size.width, size.height + EX_B()).at(0, EX_B() / 2).setAlpha(0.01);
    return gate;
}

void addDoorList(Group page, Rect area, const std::vector<Door>& doors) {
    const auto list = makeView<ScrollView>(page, ScrollView::Options{.left = area.left(),
                                                                     .top = area.top(),
                                                                     .width = area.width,
                                                                     .height = area.height,
                                                                     .bottomPadding = doorGap,
                                                                     .horizontalScrollDisabled = true});
    // A step is a card and its gap, 174 by 166. In an area 718 wide the first column is centred at
    // (718 - 3 * 174) / 2 = 98 and the fourth at 620, which leaves the same 17 free on both sides.
    const Size step{doorSize.width + doorGap, doorSize.height + doorGap};
    std::vector<Object> cards;
    for (const Door& door : doors) cards.push_back(newDoor(list->getView(), door));
    uiMod::gridLayout(cards, {.numOfLine = doorsInRow,
                              .x = (area.width - (doorsInRow - 1) * step.width) / 2,
                              .y = step.height / 2,
                              .xPadding = step.width,
                              .yPadding = step.height});

    // The rows end at the window's edge, so that nothing but this tells that more doors lie below. It leads there.
    const Image more =
        imgMod::newKitImage(page, "arrow").setRotation(180).at(area.center().x, area.bottom() + moreBelowY);
    // The content's y falls towards the scroll limit as the list moves down, so the sign shows
    // while there is more than one unit left to go. That unit keeps a rounding remainder from
    // holding the sign up at the very end.
    const auto showWhetherMore = [more, window = list.get()] {
        more.setVisible(window->getContentPosition().y > window->scrollLimit().y + 1);
    };
    // Set once by hand, since a list whose doors all fit may never send a scroll event. The tap on
    // the sign asks again when its scrolling is over.
    showWhetherMore();
    list->setListener([showWhetherMore](const ScrollEvent&) { showWhetherMore(); });
    uiMod::btnClickEffect(more, [window = list.get(), showWhetherMore] {
        window->scrollTo(ScrollView::Edge::bottom, moreScrollTime, showWhetherMore);
    });
}

}

// The parts are added from back to front: the backdrop first, and the header after the palace.
void MainCityScene::create() {
    gConfigure::lastThroneRoomOrMainMapSceneId() = static_cast<int>(Scene::SCENE_MAIN_CITY);
    globalFunction::getMilitaryValue();  // It goes out with every command from here on.

    // On a screen 1534 high with EX_T 0 the sky gains (1534 - 1334) * 0.45 = 90, so the ground
    // lies at 200 + 330 + 90 = 620. A shorter screen gives a negative share, which is cut to 0 so
    // that the palace never moves up into the header.
    const double extraSky = (screenH() - shortestScreen - EX_T()) * skyShare;
    const double groundY = EX_T() + headerHeight + palaceHeight + std::max(extraSky, 0.0);
    imgMod::newBackdrop(view(), "assets/scene/main_city/main_city_1/backdrop.jpg");
    addPalace(groundY);
    addEmperor();
    addStocks();
    // The shelf takes what remains between the ground and the footer. In the example above, with
    // EX_B 0, that is 1534 - 212 - 620 = 702.
    addDoors({margin, groundY, screenW() - 2 * margin, screenH() - EX_B() - footerHeight - groundY});
    commonLayer::createChatBar(view(), {.y = screenH() - EX_B() - chatBarRise});
    addGates();
    // The texts are created empty, so they are filled here at once and not a quarter of a second
    // later.
    showFigures();
    timer::every(*this, refreshInterval, [this] { showFigures(); });
}

void MainCityScene::didShow() {
    guideHooks::onMainCityShown(view(), {doorShelf, gates});
    // The first show passes true and marks the visit, and later ones pass false for as long as
    // that state is kept.
    mainCity::remindOfBinding(!std::exchange(lastVisit->hasHappened, true));
}

void MainCityScene::addPalace(double groundY) const {
    // The clouds drift over and back once as the emperor arrives, and then rest: an idle city draws no frame.
    for (const Point place : {Point{130, groundY - 270}, Point{630, groundY - 240}}) {
        tween::to(newPicture(view(), "cloud").at(place).setAlpha(0.45),
                  {.time = 9000, .dx = 40, .easing = Easing::inOutQuad, .reflect = true});
    }
    // The terrace hangs from its top edge, 66 above the ground line. The halls stand on their
    // bottom edge 56 above it, so their feet are 10 inside the terrace. Move the two together.
    newPicture(view(), "terrace").anchor(0.5, 0).at(screenMW(), groundY - 66);
    for (const Hall& hall : halls) {
        const Group building = display::newGroup(view()).at(hall.x, groundY - 56);
        newPicture(building, hall.picture).anchor(0.5, 1);
        imgMod::newKitImage(building, "name_plate", {150, 46}).at(0, 12);
        uiMod::strokeText(building, {hall.name, 26}).at(0, 12);
        uiMod::btnClickEffect(building, mainCity::to(hall.id));
    }
}

void MainCityScene::addEmperor() {
    // The bar starts at the very top and covers EX_T as well, while the header's contents start
    // below it.
    imgMod::newKitImage(view(), "top_bar", {screenW(), EX_T() + headerHeight}).anchor(0, 0);
    const Group header = display::newGroup(view()).at(0, EX_T());
    headMod::createRoleHeadWithBox(header, {roleRtUtils::getRoleHeadID(), roleRtUtils::getRoleHeadBoxID()})
        .setScale(0.86)
        .at(82, 70);
    title = display::newGroup(header);
    showTitle();

    const Text strength = uiMod::strokeText(header, {"", 28, "newColor2"}).anchor(0, 0.5).at(160, 96);
    uiMod::touchDelegate(strength, mainCity::to(Scene::SCENE_STRENGTH));
    figures.push_back({strength, [] { return "国力 " + numlib::formatWan(globalFunction::getTotalStrength()); }});
}

// The three stocks stand in one row at x 135, 375 and 615. The two purses stand at 42 and 96 above
// the last of them, and a tap on one leads to the recharge screen.
void MainCityScene::addStocks() {
    const auto add = [this](const Stock& stock, Point place, double width) {
        const Group pill = display::newGroup(view()).at(place.x, EX_T() + place.y);
        // The stock is captured by copy, because the reader is called long after `add` has
        // returned.
        figures.push_back({addPill(pill, stock, width), [stock] { return numlib::formatWan(stock.read()); }});
        return pill;
    };
    for (double x = 135; const Stock& stock : stocks) {
        add(stock, {x, 164}, 216);
        x += 240;
    }
    for (double y = 42; const Stock& purse : purses) {
        const Group pill = add(purse, {615, y}, 216);
        imgMod::newKitImage(pill, "plus", {44, 44}).at(90, 0);
        uiMod::btnClickEffect(pill, [] { func::gotoRecharScene(); });
        y += 54;
    }
}

void MainCityScene::addDoors(Rect area) {
    const std::vector<mainCity::Quarter> quarters = mainCity::quarters();
    const Rect shelf{area.left(), area.top() + tabHeight, area.width, area.height - tabHeight};
    doorShelf = display::newGroup(view());
    imgMod::newKitImage(doorShelf, "panel", {shelf.width, shelf.height}).at(shelf.center());

    // Each tab gets an equal share of the width, and the first is centred half a share in from the
    // margin. With four quarters and an area 718 wide a share is (718 - 32) / 4 = 171.5.
    const double spacing = (area.width - 2 * margin) / static_cast<double>(quarters.size());
    tabPanel::TabMenuOptions tabs{.x = area.left() + margin + spacing / 2,
                                  .y = area.top() + tabHeight / 2 + 2,
                                  .spacing = spacing,
                                  .tabSize = {spacing - 6, tabHeight - 4},
                                  .labelSize = 28,
                                  .onTabRelease = [](int tab) { lastVisit->tab = tab; }};
    for (const auto& quarter : quarters) tabs.tabCfg.push_back(quarter.name);

    const auto menu = tabPanel::createTabMenu(doorShelf, tabs);
    const Rect window{shelf.left(), shelf.top() + doorGap, shelf.width, shelf.height - 2 * doorGap};
    for (int tab = 0; const auto& quarter : quarters) {
        // The number goes up before use, so the first quarter becomes tab 1. Each page holds its
        // own copy of the doors, since it may be built after the local list of quarters is gone.
        menu->addCreateFunc(++tab, [window, doors = quarter.doors](Group page) { addDoorList(page, window, doors); });
    }
    // This comes after the loop, as the tab to show needs its create function first.
    menu->showTabContent(lastVisit->tab);
}

void MainCityScene::addGates() {
    gates = display::newGroup(view());
    uiMod::btnClickEffect(newGate(gates, "btn_hanlin", 70), guideHooks::enterMinisterHall);
    // The handler copies both groups when it is made. `addDoors` therefore has to run before this
    // method, and `gates` has to be set above.
    uiMod::btnClickEffect(newGate(gates, "btn_leave", 690), [city = view(), givesWay = std::vector{doorShelf, gates}] {
        // Outside that part of the tutorial the hook gives false, and the gate leads to its usual
        // target.
        if (!guideHooks::offerCampaign(city, givesWay)) logicMod::gotoInstanceEnter();
    });
}

void MainCityScene::showTitle() {
    // Noted before drawing, so that `showFigures` finds no difference until the level changes
    // again.
    shownVip = roleRtUtils::getRoleVipLv();
    title.removeChildren();
    uiMod::layout(
        {uiMod::strokeText(title, {roleRtUtils::getRoleName(), 32}), headMod::newVIPIcon(title, shownVip, 0.8)},
        {.x = 160, .y = 44, .padding = 14});
}

void MainCityScene::showFigures() {
    for (const Figure& figure : figures) figure.text.setText(figure.read());
    // Texts are simply set anew on each pass, but the title is rebuilt from new objects, so that
    // is done on a changed level alone.
    if (roleRtUtils::getRoleVipLv() != shownVip) showTitle();
}
