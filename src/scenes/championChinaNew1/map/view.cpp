/*
 * Lays out the map screen and keeps it moving: a scrolled map with the tripods, birds and clouds
 * over it, and a countdown, final entrance and chat bar that stay put while the map scrolls. The
 * constructor builds what needs no data; `load` adds the tripods and the rest once the first reply
 * is in, and `updateState` only refreshes what `load` made. `tripods`, keyed by id, links the two.
 * `lastPoll` holds back polling until `load` has run, and the scene asks `isPollDue` when to
 * refresh.
 */
#include "scenes/championChinaNew1/map/view.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "lib/animations/comicMod.hpp"
#include "lib/common/bounded.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "store/contests.hpp"
#include "store/role.hpp"

namespace championChinaNew1::map {
namespace {

constexpr int ruleBook = 109;
constexpr double mapTopBelowInset = 80;
constexpr double tripodAbovePos = 100;
constexpr double countdownHeight = 52, countdownMargin = 190, countdownBelowInset = 120;
constexpr Count pollSpacing = 5;  // seconds past the last poll
constexpr double cloudAboveCentre = 290;
/// The entrance stands at the right in the band between the frame's bar and the map's highest tripod, where no
/// tripod's name goes whichever way the map is scrolled: at the bottom of a short phone the lowest names pass
/// under every place that the entrance could take.
constexpr Point finalEntranceFromMapTop{-80, 77};
/// The title lies on the entrance's ring, 150 high, and no higher than it.
constexpr Point titleOnEntrance{0, 0};

// Start and end are measured from the centre of the sky, in which the flock's group lies.
struct Flock {
    double startX, startY, endX, endY;
    Millis time;
};
// Read with the same index as `birdPlaces`, so both need the same length. The unequal cycles keep
// the three birds of a flock from beating their wings in step.
constexpr Millis birdCycles[] = {2000, 2100, 2200};
constexpr Point birdPlaces[] = {{0, 0}, {100, 0}, {90, 100}};

// An unlisted stage has no caption; if it is above 0, the bar shows the time alone.
std::string stageTip(int stageState) {
    switch (stageState) {
        case 1: return "活动未开始：";
        case 2: return "灵石探索中：";
        case 3: return "州鼎争夺中：";
        default: return "";
    }
}

// Must agree with the test in `MapScene::goHegemony`, which decides whether a tap on the entrance
// goes through.
bool isFinalOpen(int finalState) { return finalState == 1 || finalState == 2; }

}

MapView::MapView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    const auto frame = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                             .titleImage = "champion_china",
                                                             .isNotBottom = true,
                                                             .ruleIndex = ruleBook,
                                                             .rankListener = action(&Action::goRank),
                                                             .closeListener = action(&Action::goBack)});
    addMap(frame->getOnBgGroup());
    addCountdown();
}

void MapView::addMap(Group panel) {
    const double top = EX_T() + mapTopBelowInset;
    scrollView = makeView<ScrollView>(panel, ScrollView::Options{.left = 0,
                                                                 .top = top,
                                                                 .width = screenW(),
                                                                 .height = screenH() - top,
                                                                 .verticalScrollDisabled = true,
                                                                 .isBounceEnabled = false});
    scrollView->setListener(guard([this](const ScrollEvent&) {
        const Point at = scrollView->getContentPosition();
        // Keeps the ground over the whole width of the screen: 640 wide with a ground of 1000, x
        // stays between -360 and 0. `std::clamp` needs the low bound not to exceed the high one,
        // so the ground must be at least as wide as the screen. Only a position out of bounds is
        // written back.
        const double x = std::clamp(at.x, screenW() - bottomSize.width, 0.0);
        if (x != at.x || at.y != 0) scrollView->setContentPosition({x, 0});
    }));
    const Group content = scrollView->getView();
    imgMod::newImageRect(content, "assets/scene/champion_china/map_bottom_bg.png", bottomSize.width, bottomSize.height)
        .anchor(0, 0);
    imgMod::newImageRect(content, "assets/scene/champion_china/map_bg.png", mapSize.width, mapSize.height).anchor(0, 0);
    // Made empty here to fix its depth: the tripods that `load` puts in later still lie above the
    // map and below the sky.
    tripodLayer = display::newGroup(content);
    const Container sky = display::newContainer(content, bottomSize.width, bottomSize.height)
                              .at(bottomSize.width / 2, bottomSize.height / 2);
    // The sky covers the tripods, so it must let taps through to them.
    sky.setHitTestable(false);
    addBirds(sky);
    // The clouds loop and the birds fly again and again, as their design has it; the rest check knows.
    spineMod::create(sky, {.spineName = "championchina_map_cloud", .isLoop = true}).play().at(0, -cloudAboveCentre);
}

void MapView::addBirds(Container sky) {
    const double w = bottomSize.width, h = bottomSize.height;
    // The first flock goes from the middle of the bottom edge to 100 beyond the top left corner in
    // 70 s, the second from the bottom right corner to 100 left of the middle, above the top edge,
    // in 80 s.
    const Flock flocks[] = {{0, h / 2, -w / 2 - 100, -h / 2 - 100, 70'000}, {w / 2, h / 2, -100, -h / 2 - 100, 80'000}};
    for (const Flock& flock : flocks) {
        const Group birds = display::newGroup(sky).at(flock.startX, flock.startY);
        for (std::size_t i = 0; i < std::size(birdPlaces); ++i)
            spriteMod::createSprite(birds, {.sprName = "champion_china_bird", .time = birdCycles[i]})
                .play()
                .at(birdPlaces[i]);
        // The first step takes no time and puts the flock back at its start, so each round begins
        // there and not where the last one ended.
        tween::repeat(birds, {{.time = 0, .x = flock.startX, .y = flock.startY},
                              {.time = flock.time, .x = flock.endX, .y = flock.endY}});
    }
}

void MapView::addCountdown() {
    countdown = display::newGroup(root).at(screenMW(), EX_T() + countdownBelowInset);
    display::newRoundedRect(countdown, screenW() - countdownMargin, countdownHeight, 10)
        .setFillColor(Color::black(0.7));
    tipText = uiMod::newText(countdown, {"", 24, "newColor1"});
    timeText = uiMod::newText(countdown, {"", 24, "newColor7"});
    // Hidden until `updateCdTime` brings a stage above 0.
    countdown.setVisible(false);
}

void MapView::updateCdTime(const CdTime& cdTime) {
    if (!root) return;
    countdown.setVisible(cdTime.stageState > 0);
    tipText.setText(stageTip(cdTime.stageState));
    // The time left is worked out anew from the end stamp at each tick, so a late tick does not
    // make the clock drift: an end of 1090 at 1030 gives 60.
    timeText.setText(timelib::formatTime(cdTime.endStamp - timeMod::getTime()));
    // The new texts may differ in width, so the pair is centred again after both are set.
    uiMod::layout({tipText, timeText}, {.align = "center"});
}

bool MapView::isPollDue() {
    // Nothing is due before `load` has set `lastPoll`. The spacing must be exceeded, not just
    // reached: after a poll at 100, 105 is still too early and 106 is due.
    if (!root || !lastPoll || timeMod::getTime() - *lastPoll <= pollSpacing) return false;
    // Set when the poll is granted and not when it is answered, so a slow reply does not let every
    // 500 ms step send another.
    lastPoll = timeMod::getTime();
    return true;
}

// Brings `mapX` to the middle of the screen as far as the map's edges allow. With a screen of 640,
// its middle at 320 and a map of 1000: 500 gives -180, 100 would give 220 and is held at 0, 950
// would give -630 and is held at -360.
double MapView::scrollTarget(double mapX) {
    return std::min(0.0, std::max(screenMW() - mapX, screenW() - mapSize.width));
}

// Picks the tripod to scroll to: the first running one with sign-up, else the last running one,
// else the second in state 4, else the first of the list. It is null only for an empty list, and
// points into the list that was passed in.
const Tripod* MapView::chooseTarget(const std::vector<Tripod>& tripodList) {
    if (tripodList.empty()) return nullptr;
    for (const Tripod& tripod : tripodList)
        if (tripod.state == running && tripod.isSignup) return &tripod;
    const Tripod* lastRunning = nullptr;
    for (const Tripod& tripod : tripodList)
        if (tripod.state == running) lastRunning = &tripod;
    if (lastRunning) return lastRunning;
    int fours = 0;
    // `fours` rises only on rows in state 4, as the state is tested first; a single such row
    // therefore falls through to the front of the list.
    for (const Tripod& tripod : tripodList)
        if (tripod.state == 4 && ++fours == 2) return &tripod;
    return &tripodList.front();
}

// Meant for the first reply alone, since each call adds tripods, an entrance and a chat bar; later
// replies go to `updateState`.
void MapView::load(const std::vector<Tripod>& tripodList) {
    lastPoll = timeMod::getTime();
    if (!root) return;
    // A tripod stands in the place of its id: of rows with the same id the last lies on top, and it alone is drawn.
    for (const std::size_t index :
         common::lastOfEach(tripodList, [](const Tripod& tripod) { return tripod.tripodId; })) {
        const Tripod& tripod = tripodList[index];
        const auto group = makeView<TripodGroup>(tripodLayer, delegate, tripod);
        const component::TripodRow* row = component::tripodRow(tripod.tripodId);
        // The scroll target below is read from the group's x, so the groups must be placed before
        // it is worked out. A tripod without a place in the table stays at the layer's origin.
        if (row && row->pos) group.root().at(row->pos->x, row->pos->y - tripodAbovePos);
        tripods[tripod.tripodId] = group;
    }
    const Tripod* target = chooseTarget(tripodList);
    const auto found = target ? tripods.find(target->tripodId) : tripods.end();
    scrollView->setContentPosition({found != tripods.end() ? scrollTarget(found->second.root().x()) : 0.0, 0});
    addFinalEntrance();
    addChatBar();
}

void MapView::addFinalEntrance() {
    // Hung on `root` and not on the scrolled content, so it holds its place: 80 in from the right
    // edge and 80 + 77 = 157 below the inset.
    const Group entrance = display::newGroup(root).at(screenW() + finalEntranceFromMapTop.x,
                                                      EX_T() + mapTopBelowInset + finalEntranceFromMapTop.y);
    imgMod::newImage(entrance, "assets/scene/champion_china_new/btn_final_enter.png");
    vortex = spineMod::create(entrance, {.spineName = "champion_china_final", .isLoop = true});
    const Group title = display::newGroup(entrance).at(titleOnEntrance);
    // Turned by 90 degrees, the plate of 145 by 97 stands 97 wide and 145 high, which fits the
    // ring's 150.
    ui::newSprite9Image(
        {.group = title, .path = "assets/scene/linklinklook/entergame_bg.png", .width = 145, .height = 97})
        .setRotation(90);
    uiMod::verticalText(title, {"九州争霸", 22, "newColor2"});
    // The title lies over the entrance and takes none of its taps, so a tap on it is one on the entrance beneath.
    uiMod::touchDelegate(entrance, action(&Action::goHegemony));
    playVortex();
}

// Runs when the entrance is made and after each refresh, as the final may open meanwhile. The
// `isPlaying` test keeps a refresh from calling `play` on a vortex that already turns.
void MapView::playVortex() {
    if (!vortex) return;
    if (isFinalOpen(callAction(&Action::getFinalState))) {
        vortex.setVisible(true);
        if (!vortex.isPlaying()) vortex.play();
    } else {
        vortex.pause();
    }
}

void MapView::addChatBar() {
    commonLayer::createChatBar(root, {.style = 4,
                                      .schemeType = 17,
                                      .channelId = gEnum::Chat::CHANNEL_CHAMPION_CHINA_NEW,
                                      .pubChatId = gConfigure::championChinaNew().chatId});
}

void MapView::updateState(const std::vector<Tripod>& tripodList) {
    if (!root) return;
    for (const Tripod& tripod : tripodList) {
        const auto found = tripods.find(tripod.tripodId);
        // A tripod that `load` did not draw is passed over, and one absent from the list keeps its
        // last look.
        if (found != tripods.end() && found->second) found->second->updateState(tripod.isSignup, tripod.state);
    }
    playVortex();
}

Widget<popupMod::PromptBox> MapView::createSignupViewNew(int tripodId) {
    const std::string name = component::tripodName(tripodId);
    const auto box = popupMod::createPromptBox({.parent = root, .style = 4, .label = {"报 名"}, .height = 600});
    const Group inside = box->content;
    imgMod::newImage(inside, "assets/scene/champion_china_new/ding.png").at(0, -150);
    uiMod::newText(inside, {name + "鼎", 28, "newColor4"}).at(0, -50);
    uiMod::newText(inside, {"报名后当日无法前往其他州鼎，", 24, "newColor13"}).at(0, 0);
    uiMod::newText(inside, {"是否确定选择报名" + name + "？", 24, "newColor13"}).at(0, 36);
    const int kingLv = gConfigure::kingLv();
    const int condition = callAction(&Action::getSignUpCondition);
    // Taken once, when the box opens, so its look, its text and its button agree even if a poll
    // changes the condition meanwhile. With a condition of 30, level 29 is refused and level 30
    // may sign up.
    const bool isTooLow = kingLv < condition;
    const auto signupButton = myWidget::newButton(
        inside, {.normal = 17, .label = {"报 名"}, .onRelease = [this, box, tripodId, isTooLow, condition] {
                     // Tested here as well, so that a press on the grey button explains itself and
                     // sends nothing.
                     if (isTooLow) {
                         func::prompt(text::cat("君王等级", condition, "才可以报名"));
                         return;
                     }
                     callAction(&Action::signup, tripodId, guard([this, box, tripodId] {
                         func::prompt("报名成功");
                         box.remove();
                         // With this switch at 1 the player goes straight on to the tripod. The
                         // model has marked the sign-up by now, so the scene's guard lets the call
                         // pass.
                         if (logicMod::getKgState("optimize8_3") == 1) callAction(&Action::checkEnterType, tripodId);
                     }));
                 }});
    signupButton.at(0, 120);
    if (isTooLow) signupButton->setIsGray(true, true);
    uiMod::newText(inside, {text::cat("*报名条件：君王等级", condition, "级"), 20, "newColor3"}).at(0, 180);
    return box;
}

// Without an id the tip names tripod 1.
void MapView::createSignupedTip(std::optional<int> tripodId) {
    func::prompt("已报名" + component::tripodName(tripodId.value_or(1)) + "，请勿重复报名");
}

}
