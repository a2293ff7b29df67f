/*
 * Lays out the race screen and then runs the race on it. The constructor builds the princes, the
 * buttons and the tool panel from figures read through callAction; a slider stores its choice with
 * setToolUse and the prediction is then worked out again from the stored counts. A confirmed start
 * hands the last prediction over as the run score, and startRace clears the middle of the screen,
 * sets endSecond and starts a frame timer. gamingView moves the picture until the server clock
 * passes endSecond; that and the skip button both lead to endRace, which submits once and shows
 * the result.
 */
#include "scenes/dragonBoatNew1/views/gameView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/maskLayer.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "store/settings/dragon.hpp"

namespace dragonBoatNew1 {
namespace {

const std::string art = "assets/scene/dragon/dragon_1/";
const std::string waterPath = art + "water.jpg";
/// The rows name the tools by their place in the order of `addition`.
constexpr const char* rowNames[] = {"旗 子", "唢 呐", "铜 锣", "呐 喊"};
// The prince list is given the difference of the two, 115 - 110 = 5, as the space it adds between
// faces.
constexpr double princeSize = 110, princePitch = 115;
constexpr double toolPitch = 180;
constexpr double bottomStrip = 240;  ///< what takes touches during a race
// An image number of 1000 or more is drawn through the crown prince award picture; 999 still gives
// a plain prince head.
constexpr int crownPrinceImages = 1000;
// gamingView draws 1 to 5 and takes 1 off, so the frames it sets are 0 to 4.
constexpr int splashFrames = 5;
// One boat is made for each entry, back to front, so the opaque one has to stay last: startRace
// takes the last boat as the front one.
constexpr double boatOpacities[] = {0.4, 0.7, 1.0};

// The race end and the start cooldown are both compared with this server clock, so the two sides
// of each comparison come from one source.
Stamp2010 now2010() { return timelib::getServer2010Stamp(); }

// The test is for presence, not for value: an empty Stock is a tool without a limit, while a held
// 0 is written as "0".
std::string stockText(const Stock& stock) { return stock ? text::cat(*stock) : std::string(unlimitedText); }

/// A counted tool's slider runs from 0 to the smaller of the race's limit and the stock; a stock below 0, as a mangled
/// reply may tell, offers nothing rather than a negative use.
Count choosableMost(Count stock, const Stock& limit) { return std::max<Count>(0, std::min(limit.value_or(0), stock)); }

// Presence is tested before the value is read, so an unlimited tool has its own colour and *stock
// is not touched when there is none.
const char* stockColor(const Stock& stock) {
    if (!stock) return "newColor7";
    return *stock <= 0 ? "newColor11" : "newColor1";
}

// A tool without an entry counts as 0 uses, and the lookup adds no entry to the map.
Count uses(const ToolCounts& counts, int tool) {
    const auto found = counts.find(tool);
    return found != counts.end() ? found->second : 0;
}

}

// With a base of 10, an artifact bonus of 50 and one use of tool 4 and two of tool 5, the sum goes
// 30 + 72 = 102, 132, 168 and the result is 1680; a null toolUse stops at 102 and gives 1020.
Count predictDistance(double baseSpeed, double artifactAdd, const ToolCounts* toolUse) {
    double sum = 60 * artifactAdd * 0.01 + 72;
    if (toolUse) {
        // The terms are added one by one in a fixed order because the rounding of doubles depends
        // on it, and the floor below turns a hair under a whole number into one metre less.
        sum = sum + 30 * static_cast<double>(uses(*toolUse, 4));
        sum = sum + 18 * static_cast<double>(uses(*toolUse, 5));
        sum = sum + 4.8 * static_cast<double>(uses(*toolUse, 6));
    }
    // A speed from the server may be anything: the distance saturates rather than overflow.
    return toCount(std::floor(baseSpeed * sum));
}

// Sorts a copy, so the settings keep their own order. The place in the result decides a tool's row
// and name, while stocks, limits and uses are keyed by listIndex; the two numbers must not be
// mixed.
std::vector<gSetting::DragonTool> sortedTools() {
    std::vector<gSetting::DragonTool> tools = gSetting::dragon().tools;
    std::ranges::stable_sort(tools, std::ranges::greater{}, &gSetting::DragonTool::addition);
    return tools;
}

GameView::GameView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    // Comes before the tool panel exists, so no slider has yet stored a count that this call could
    // disturb.
    callAction(&Action::initToolUse);
    board = gameUiMod::createNewBoardBgNew(
        root, {.style = 2, .sTitle = "赛龙舟", .closeListener = [this] { root.remove(); }});
    water1 = imgMod::newImage(board->gPanelBg, waterPath).at(screenMW(), screenMH());
    // The second picture's centre lies one width to the right of the first, so the two join
    // without a gap when gamingView scrolls them.
    water2 = imgMod::newImage(board->gPanelBg, waterPath).at(screenMW() + water1.width(), screenMH());
    // The top bar comes in front of the water, and the close control in front of the top bar.
    board->topBgGroup.toFront();
    board->btnClose.toFront();
    // What the race has to clear away goes into this group. The tool panel hangs on the board's
    // content instead, so it survives the clearing and is merely hidden.
    middle = display::newGroup(board->content);
    princeView();
    createAwardButton();
    createShopButton();
    createToolPanel();
    createStartControl();
}

// Runs twice: once from the constructor and again from startRace, which has just emptied the group
// that the first panel was in.
void GameView::princeView() {
    const double top = board->area.top() + 10;
    const Group panel = display::newGroup(middle);
    ui::newSprite9Image({.group = panel,
                         .path = "assets/unpack/box/bg_rect.png",
                         .width = 700,
                         .height = 190,
                         .x = screenMW(),
                         .y = top,
                         .anchorY = 0});
    const Rich addition = {{.content = "( 皇子加成："},
                           {.content = text::cat(std::floor(callAction(&Action::getPrinceAdd))), .color = "newColor7"},
                           {.content = "米/秒 ) "}};
    uiMod::richText(panel, addition, {.size = 22}).at(screenMW(), top + 25);
    const std::vector<Prince> princes = callAction(&Action::getPrinceList);
    // The lambda holds its own copy of the princes, so a cell can be drawn after this method has
    // returned. The list counts its members from 1, the vector from 0.
    const auto drawPrince = [panel, princes](int index) -> Object {
        const Prince& prince = princes[static_cast<std::size_t>(index - 1)];
        const Group cell = display::newGroup(panel);
        const Object face =
            prince.imageNum >= crownPrinceImages
                ? Object(goodsAwardMod::loadImg(cell, {.bigType = AwardKind::crownPrince}, {.width = princeSize}))
                : Object(headMod::newPrinceHead(cell, prince.boyOrGirl, prince.imageNum, princeSize, princeSize));
        // Both kinds of face are set by their top left corner, so they fill the cell alike
        // whichever loader made them.
        face.anchor(0, 0).at(0, 0);
        return cell;
    };
    ui::drawScrollList({.parent = panel,
                        .left = screenMW() - 330,
                        .top = top + 50,
                        .width = 660,
                        .height = princeSize + 10,
                        .totalMember = static_cast<int>(princes.size()),
                        .isHorizontal = true,
                        .addX = princePitch - princeSize,
                        .drawViewG = drawPrince,
                        .bottomPadding = 0});
}

void GameView::createAwardButton() {
    const double y = screenH() - EX_B() - bottomStrip / 2;
    awardButton = myWidget::newSingleSignBtn(middle, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                                      .signOffset = Point{35, -30}})
                      .at(110, y);
    // The button lives in the middle group, which startRace empties, hence the test before its
    // mark is touched. The mark is set once now and again when the awards screen calls back.
    const auto updateHover = [this] {
        if (awardButton) awardButton->hover.setVisible(callAction(&Action::getIsAwardRedDot));
    };
    updateHover();
    awardButton->setOnRelease([this, updateHover] { callAction(&Action::enterActivityAwards, guard(updateHover)); });
}

void GameView::createShopButton() {
    const double y = screenH() - EX_B() - bottomStrip / 2;
    myWidget::newButton(middle, {.defaultFile = art + "btn_shop_new.png",
                                 .onRelease =
                                     [this] {
                                         // refreshToolNum comes second because a changed stock may
                                         // lower the chosen counts; it ends with a prediction made
                                         // from the lowered ones.
                                         callAction(&Action::enterShop, guard([this] {
                                             refreshSpeedData();
                                             refreshToolNum();
                                         }));
                                     }})
        .at(screenMW() - 60, y);
}

// Builds one row for each tool and fills `rows`, which the slider listeners and refreshToolNum
// search or walk later. Four rows of 180 and 110 for the figures on top make the frame 830 high.
void GameView::createToolPanel() {
    toolPanel = display::newGroup(board->content);
    const double top = board->area.top() + 220;
    ui::newSprite9Image({.group = toolPanel,
                         .path = "assets/unpack/box/bg_rect.png",
                         .width = 700,
                         .height = 110 + toolPitch * 4,
                         .x = screenMW(),
                         .y = top,
                         .anchorY = 0});
    const double base = callAction(&Action::getBoatBaseSpeed);
    const double bonus = callAction(&Action::getArtifactAdd);
    // The sliders start at 0, so the first figure leaves the tools out. It is also what a start
    // without any choice hands over as the run score.
    myScore = predictDistance(base, bonus, nullptr);
    // Each entry points at the member that the loop fills, so the fields are usable only after it.
    // The caption is made first because its measured width decides where the value starts.
    const struct {
        const char* label;
        Text* value;
        double x;
    } figures[] = {
        {"基础速度 : ", &baseSpeedText, 45}, {"加成倍数 : ", &bonusText, 290}, {"预计成绩 : ", &predictionText, 500}};
    for (const auto& figure : figures) {
        const Text label =
            uiMod::newText(toolPanel, {figure.label, 22, "newColor1"}).anchor(0, 0.5).at(figure.x, top + 35);
        *figure.value =
            uiMod::newText(toolPanel, {"", 22, "newColor7"}).anchor(0, 0.5).at(figure.x + label.width(), top + 35);
    }
    baseSpeedText.setText(text::cat(std::floor(base), "米/秒"));
    bonusText.setText(text::cat(bonus, "%"));
    predictionText.setText(text::cat(myScore, "米"));

    const std::map<int, Stock> stocks = callAction(&Action::getToolsInfo);
    const std::map<int, Stock> limits = callAction(&Action::getToolsUseMax);
    for (int position = 0; const gSetting::DragonTool& tool : sortedTools()) {
        // This is the middle of the row: the first lies at top + 80 + 90 = top + 170, the second
        // at top + 350.
        const double y = top + 80 + toolPitch * position + toolPitch / 2;
        const Group row = display::newGroup(toolPanel);
        // A tool missing from the map gets a held 0, nothing in stock. An empty Stock would mean
        // unlimited.
        const Stock stock = stocks.contains(tool.listIndex) ? stocks.at(tool.listIndex) : Stock{0};
        const Stock limit = limits.contains(tool.listIndex) ? limits.at(tool.listIndex) : Stock{0};
        const Image picture = imgMod::newImage(row, text::cat(art, "tool", tool.listIndex, ".png")).at(110, y);
        uiMod::createFadeBox(row, {.normal = 3, .width = 120, .height = 32}).at(110, y + 45);
        ToolRow shown{.listIndex = tool.listIndex};
        shown.stock = uiMod::newText(row, {stockText(stock), 22, stockColor(stock)}).at(110, y + 45);
        // There are four names; a tool in a later place gets an empty one rather than a read past
        // the array.
        const char* name = position < 4 ? rowNames[position] : "";
        uiMod::newText(row, {name, 28, "newColor3"}).anchor(0, 0.5).at(190, y - 55);
        // The addition is a fraction: 0.5 is shown as 50%.
        uiMod::newText(row, {text::cat("道具效果：获得", tool.addition * 100, "%速度加成, 持续", tool.time1, "秒"), 20,
                             "newColor1", 480})
            .anchor(0, 0.5)
            .at(190, y - 20);
        uiMod::newText(row, {"道具数量: ", 22, "newColor1"}).anchor(0, 0.5).at(190, y + 20);
        const bool isCounted = stock.has_value();
        // With 7 in stock and a limit of 3 the row reads "0/3"; a counted tool without a limit
        // value can choose 0. An unlimited tool has no choice to make: its slider runs from 0 to 0
        // and the text shows freeToolUses.
        shown.maximum = isCounted ? choosableMost(*stock, limit) : 0;
        const std::string value = isCounted ? text::cat("0/", shown.maximum) : text::cat(freeToolUses);
        shown.value = uiMod::newText(row, {value, 22, isCounted && shown.maximum == 0 ? "newColor11" : "newColor3"})
                          .anchor(0, 0.5)
                          .at(300, y + 20);
        // The listener lives on after the loop and the sorted copy that `tool` refers to, so it
        // takes the index by value.
        const int index = tool.listIndex;
        shown.slider = gameUiMod::createValueSlider(
                           row, {.style = 2,
                                 .width = 420,
                                 .range = {.min = 0, .max = shown.maximum, .step = 1},
                                 .onValueChanged =
                                     [this, index, isCounted](Count chosen) {
                                         if (!isCounted) return;
                                         // The row is looked up at each change, since a pointer
                                         // into the vector would not survive push_back. Until the
                                         // row is stored below, the search finds nothing and the
                                         // change is dropped.
                                         const auto row = std::ranges::find(rows, index, &ToolRow::listIndex);
                                         if (row == rows.end()) return;
                                         row->value.setText(text::cat(chosen, "/", row->maximum));
                                         // The count is stored before the prediction, which reads
                                         // the stored counts and not the slider.
                                         callAction(&Action::setToolUse, index, chosen);
                                         showPrediction(true);
                                     }})
                           .at(420, y + 62);
        (void)picture;
        rows.push_back(shown);
        ++position;
    }
}

// Sets myScore and its text together, because the start control hands myScore on as the run score
// and the player must get the figure shown.
void GameView::showPrediction(bool withTools) {
    const ToolCounts toolUse = callAction(&Action::getToolUse);
    myScore = predictDistance(callAction(&Action::getBoatBaseSpeed), callAction(&Action::getArtifactAdd),
                              withTools ? &toolUse : nullptr);
    predictionText.setText(text::cat(myScore, "米"));
}

void GameView::refreshSpeedData() {
    baseSpeedText.setText(text::cat(std::floor(callAction(&Action::getBoatBaseSpeed)), "米/秒"));
    bonusText.setText(text::cat(callAction(&Action::getArtifactAdd), "%"));
    showPrediction(true);
}

// Brings the rows in line with the stock after a visit to the shop. The rows themselves stay;
// their texts, colours and slider ranges change.
void GameView::refreshToolNum() {
    const std::map<int, Stock> stocks = callAction(&Action::getToolsInfo);
    const std::map<int, Stock> limits = callAction(&Action::getToolsUseMax);
    for (ToolRow& row : rows) {
        const Stock stock = stocks.contains(row.listIndex) ? stocks.at(row.listIndex) : Stock{0};
        row.stock.setText(stockText(stock));
        uiMod::setFontColor(row.stock, stockColor(stock));
        // An unlimited tool has no maximum and no choice to adjust, so its row is finished once
        // the stock is written.
        if (!stock) continue;
        const Stock limit = limits.contains(row.listIndex) ? limits.at(row.listIndex) : Stock{0};
        row.maximum = choosableMost(*stock, limit);
        uiMod::setFontColor(row.value, row.maximum == 0 ? "newColor11" : "newColor3");
        // The choice stays as far as the new maximum allows, so that the slider, its text, the counts that the race
        // sends and the prediction agree.
        const Count chosen = std::min(row.slider ? row.slider->getValue() : 0, row.maximum);
        if (row.slider) {
            // The limit moves first, and the value after it already fits: a choice of 5 under a
            // new maximum of 3 becomes 3 and the text reads "3/3".
            row.slider->setLimitMax(row.maximum);
            row.slider->setValue(chosen);
        }
        row.value.setText(text::cat(chosen, "/", row.maximum));
        // Stored here directly, so the count is right whether or not setValue reports to the
        // slider's listener.
        callAction(&Action::setToolUse, row.listIndex, chosen);
    }
    showPrediction(true);
}

// Makes the start button and, if the cooldown still runs, hides it behind a countdown at the same
// place.
void GameView::createStartControl() {
    const Point place{screenW() - 130, screenH() - EX_B() - bottomStrip / 2};
    const Widget<myWidget::Button> start =
        myWidget::newButton(middle, {.defaultFile = art + "btn_start.png"}).at(place);
    start->setOnRelease([this, start] {
        // Whole division drops the begun hour and the comparison is strict: with an endHour of 22,
        // 82799 seconds give 22 and pass, 82800 give 23 and are refused.
        const Count hour = timelib::getNowTime() / secondsPerHour;
        if (callAction(&Action::getActivityCfg).endHour < hour) {
            func::prompt("今日活动已结束");
            if (start) start->setIsGray(true);
            return;
        }
        popupMod::createPromptBox({.parent = root,
                                   .label = {"开始比赛"},
                                   .container = {.text = "是否开始比赛？"},
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = guard([this] {
                                       // myScore is read when the player confirms, not when the
                                       // box opens. It has to be set before the race, since
                                       // endRace shows the run score.
                                       callAction(&Action::setRunScore, static_cast<double>(myScore));
                                       startRace();
                                       return true;
                                   })});
    });
    const Stamp2010 coolEnd = callAction(&Action::getActivityCd, CdKey::nextCompeteTime);
    const Stamp2010 now = now2010();
    if (!(coolEnd > now)) return;
    start.setVisible(false);
    const Text label =
        uiMod::strokeText(middle, {text::cat("冷却时间 : ", common::formatTime(coolEnd - now)), 24, "newColor3"})
            .at(place);
    // Each tick compares the clock with coolEnd instead of counting ticks, so late ticks do not
    // stretch the wait. At coolEnd itself the label goes and the button returns.
    timer::every(label, 1000, [label, start, coolEnd] {
        const Stamp2010 moment = now2010();
        if (moment < coolEnd) {
            label.setText(text::cat("刷新冷却 : ", common::formatTime(coolEnd - moment)));
            return;
        }
        label.remove();
        start.setVisible(true);
    });
}

// Turns the screen into the race. The scene is built first and endSecond set after it, so the time
// spent on building is not taken from the race; the frame timer comes last because gamingView uses
// all of these objects.
void GameView::startRace() {
    middle.removeChildren();
    princeView();
    toolPanel.setVisible(false);

    const auto levels = callAction(&Action::getArtifactInfo);
    // Without an entry for the boat, level 1 is used. The level follows the 1 in the file name, so
    // level 3 loads boat13.png.
    const int boatLevel = levels.contains(boat) ? levels.at(boat) : 1;
    const Group race = display::newGroup(middle);
    for (const double opacity : boatOpacities) {
        boats.push_back(imgMod::newImage(race, text::cat(art, "boat1", boatLevel, ".png"))
                            .at(screenMW(), screenMH() + 60)
                            .setAlpha(opacity));
    }
    const Image front = boats.back();
    glow = spriteMod::createSprite(race, {.sprName = "dragon_guang"});
    // The glow's right end reaches 25 into the boat from its left edge: a boat 300 wide at x 375
    // puts it at 250. It then goes to the back, behind all the boats.
    glow.anchor(1, 0.5).at(front.x() - front.width() / 2 + 25, front.y() + 10).play();
    glow.toBack();
    splash = spriteMod::createSprite(race, {.sprName = "water_flower"});
    splash.at(front.x() - 35, front.y() + front.height() / 2).setVisible(false).play();

    // Over the whole view, the frame's close control too; only the bottom strip with the skip control takes touches.
    const double maskHeight = screenH() - bottomStrip;
    ui::newMaskLayer(root, {.center = Point{screenMW(), maskHeight / 2}, .size = Size{screenW() + 100, maskHeight}});
    musicMod::playMusic("dragon", "dragonGame");

    const Stamp2010 start = now2010();
    // gamingView stops once the clock is past endSecond, so 1 is taken off: a race of 30 seconds
    // begun at 100 has its end at 129, counts from 29 down to 0 and stops at 130.
    endSecond = start + gSetting::dragon().singleGameTime - 1;
    splash.setVisible(true);
    const double stripY = screenH() - EX_B() - bottomStrip / 2;
    // The countdown sits low enough to clear the hint that the result view puts over the strip.
    countdown =
        uiMod::strokeText(race, {text::cat(endSecond - start, "s"), 36, "newColor3"}).at(screenMW(), stripY + 75);
    // The skip passes the present second, so the countdown freezes at the time that was left.
    myWidget::newButton(race, {.normal = 18, .label = {"跳  过"}, .onRelease = [this] { endRace(now2010()); }})
        .at(screenMW(), stripY - 30);
    racing = timer::everyFrame(race, [this] { gamingView(); });
}

// Runs on each frame. The end is tested before anything moves, so the picture stands still once
// the time is up.
void GameView::gamingView() {
    const Stamp2010 now = now2010();
    if (now > endSecond) return endRace(now);
    if (!water1 || !water2) {
        racing.cancel();
        return;
    }
    const double add = callAction(&Action::getToolsCurAdd);
    countdown.setText(text::cat(endSecond - now, "s"));
    // The water moves 8 per frame without any speed addition, and 12 with an addition of 5.
    const double step = 8 * (1 + add / 10);
    for (Image water : {water1, water2}) water.setX(water.x() - step);
    // A picture that has wholly left on the left goes to the right of the other. With widths of
    // 1000 and centres at -504 and 496, it moves to 1496. Both must have taken their step before
    // this, because the new place is reckoned from the other's.
    const auto wrap = [](Image moved, Image other) {
        if (moved.x() < -moved.width() / 2) moved.setX(other.x() + other.width() / 2 + moved.width() / 2);
    };
    wrap(water1, water2);
    wrap(water2, water1);
    // The first boat stays and each next one is drawn 2 x add further right: an addition of 5
    // spreads them by 10, and with 0 they lie on one another.
    for (std::size_t index = 1; index < boats.size(); ++index) boats[index].setX(boats[index - 1].x() + 10 * add / 5);
    glow.setVisible(true);
    splash.setFrame(rng::between(1, splashFrames) - 1);
}

// Both the frame timer and the skip button come here; the flag keeps a second arrival from
// submitting again and opening another result.
void GameView::endRace(Stamp2010 at) {
    if (hasEnded) return;
    hasEnded = true;
    // When the time runs out, `at` is already past endSecond, and the limit shows 0s instead of
    // -1s.
    countdown.setText(text::cat(std::max<Count>(endSecond - at, 0), "s"));
    racing.cancel();
    splash.setVisible(false);
    glow.setVisible(false);
    // Read before the submit, so nothing that the submit does to the stored score can change the
    // figure shown. The result opens at once, without waiting for the submit to call back.
    const double score = callAction(&Action::getRunScore);
    callAction(&Action::submitResult, Fn<void()>{[] {}});
    const Widget<gameUiMod::RewardView> result =
        gameUiMod::createCongratulationView({.parent = root, .height = 160, .maskListener = [this] {
                                                 musicMod::stopMusic(true);
                                                 callAction(&Action::updateMainInfo);
                                                 root.remove();
                                             }});
    const Group lines = result->getView();
    uiMod::newText(lines, {"划船已结束", 30, "newColor3"}).at(0, -30);
    const Rich distance = {{.content = "划船成绩："},
                           {.content = text::cat(std::floor(score), "米"), .color = "newColor7"}};
    uiMod::richText(lines, distance, {.size = 28}).at(0, 25);
}

}
