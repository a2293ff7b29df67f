/*
 * Draws the lucky pool: a map of boxes that scrolls sideways, a sliding list of teams, the clocks
 * and the closing result. The constructor builds the map, the list and the clocks once from the
 * record; later updates change those objects in place, finding boxes by position and team rows by
 * order. Box states and the round's countdown are set from replies, while the pool's clock, the
 * phase and the team marks follow the scene's tick. Touches leave through the Action delegate, and
 * the view reads the live record back the same way when it redraws a box.
 */
#include "scenes/doubleAppraisal/luckPool/view.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/system/timeMod.hpp"

namespace doubleAppraisal::luckPool {
namespace {

const std::string art = "assets/scene/double_appraisal/";
constexpr int ruleBook = 96;
constexpr double mapWidth = 1500, fieldWidth = 727;
// The pitches run from one box to the next, so box {2, 1} lies 262 right of and 149 below box {0,
// 0}. The other two run from box {0, 0} to the spot of the left field picture, which ties the
// backdrop to the grid.
constexpr double boxPitchX = 131, boxPitchY = 149, originLeft = 356, originAbove = 425;
/// The grid keeps clear of the list's sliding arrow on its left and of the curtain on its right.
constexpr double boxScale = 0.88, gapAfterList = 48, gapBeforeCurtain = 6;
constexpr double panelWidth = 284, panelHeight = 333, rowPitch = 40, markPitch = 30;
// Places of the list's centre. At 142 the panel, 284 wide, spans 0 to 284; at -110 its right edge
// is at 32, which leaves the arrow handle within reach.
constexpr double panelIn = 142, panelOut = -110;
constexpr Millis slideTime = 200, revealStill = 2000, revealFade = 1000;
// Used for a team that has a name but no entry in the list of player counts.
constexpr int defaultPlayers = 2;

}

PoolView::PoolView(Group parent, Delegate<Action> delegate, const PoolModel& model) : ActivityView(parent, delegate) {
    gView = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                  .sTitle = "双人鉴宝",
                                                  .bgPath = "assets/unpack/bg/doubleappraisal_bg.jpg",
                                                  .ruleIndex = ruleBook,
                                                  .closeListener = action(&Action::goBack)});
    gView->topBgGroup.setVisible(false);
    // The frame's own close button is hidden; the one made further down takes over, with the same
    // way back.
    gView->btnClose.setVisible(false);
    const Group back = gView->gPanelBg;
    imgMod::newImage(back, art + "top_mask.png").anchor(0.5, 0).at(screenMW(), EX_T());
    imgMod::newImage(back, art + "bottom_mask.png").anchor(0.5, 1).at(screenMW(), screenH());
    // The layer is made now but filled by addMap, once the frame's decoration and buttons are in
    // place.
    gMapLayer = display::newGroup(back);

    // Under the frame's own buttons, so that the rule book stays in sight.
    const Group decoration = gView->content;
    imgMod::newImage(decoration, art + "luckpool_curtain_top.png").anchor(0.5, 0).at(screenMW(), EX_T());
    display::newRect(decoration, 553, 37).setFillColor(Color::black(0.5)).at(screenMW(), EX_T() + 130);
    imgMod::newImage(decoration, "assets/unpack/box_new/top_board.png").anchor(0.5, 0).at(screenMW(), EX_T());
    commonLayer::createChatBar(
        gView, {.style = 4, .schemeType = 20, .pubChatId = callAction(&Action::getChatId), .y = screenH() - 70});
    myWidget::newButton(gView,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = action(&Action::goBack)})
        .at(screenW() - 50, EX_T() + 50);

    addMap(model.luckPoolData);
    addTeamList(model.luckPoolData);
    const Group prize = display::newGroup(gView).at(80, EX_T() + 220);
    headMod::newAwardItem(prize, {.award = model.finalBigReward, .width = 110, .numberType = 1});
    uiMod::newText(prize, {"终极奖励", 22, "newColor7"}).at(0, 72);
    gLuckPoolTime = display::newGroup(gView).at(screenMW(), EX_T() + 130);
    // The zero is a placeholder: the scene ticks once right after building the view and sets the
    // real time.
    poolCountdown = uiMod::newText(gLuckPoolTime, {"奖池结束倒计时：" + timelib::formatTime(0), 24, "newColor7"});
    addRoundDisplay();
    timer::every(gLuckPoolMap, 500, [this] { clampMap(); });
}

// ---- The map

void PoolView::addMap(const LuckPoolData& luckPoolData) {
    scrollView =
        makeView<ScrollView>(gMapLayer, ScrollView::Options{.x = screenMW(),
                                                            .y = (screenH() + EX_T()) / 2,
                                                            .width = screenW(),
                                                            .height = screenH() - EX_T(),
                                                            .scrollWidth = mapWidth,
                                                            .verticalScrollDisabled = true,
                                                            .isBounceEnabled = false,
                                                            .listener = [this](const ScrollEvent&) { clampMap(); }});
    // The group starts without a parent and is then handed to the scroll view. Everything put into
    // it uses map coordinates, 0 to 1500 across, not screen coordinates.
    gLuckPoolMap = display::newGroup();
    scrollView->insert(gLuckPoolMap);
    const double height = screenH() - EX_T();
    imgMod::newImage(gLuckPoolMap, art + "luckpool_bg.jpg").anchor(0, 1).at(0, height);
    // The fields are created before the boxes so that the boxes lie on top, but they get their
    // places only further down, when the curtain's width has settled where the grid starts.
    const Image leftField = imgMod::newImage(gLuckPoolMap, art + "luckpool_box_bg.png");
    const Image rightField = imgMod::newImage(gLuckPoolMap, art + "luckpool_box_bg.png").setXScale(-1);
    const Image curtain = imgMod::newImage(gLuckPoolMap, art + "chuanglian.png").anchor(0, 0.5).at(0, height / 2);
    imgMod::newImage(gLuckPoolMap, art + "chuanglian.png").anchor(0, 0.5).setXScale(-1).at(mapWidth, height / 2);
    int columns = 0;
    // The highest column number counts, not the number of columns present, so gaps keep their
    // room: columns 0, 1 and 4 give 5.
    for (const auto& [posX, column] : luckPoolData.boxList) columns = std::max(columns, posX + 1);
    // This is the centre of box {0, 0}. With a height of 1000 its y is 500 + 120 - 425 = 195,
    // which puts the fields at 620.
    const Point origin{firstColumnX(columns, curtain.width()), height / 2 + 120 - originAbove};
    leftField.at(origin.x + originLeft, origin.y + originAbove);
    rightField.at(origin.x + originLeft + fieldWidth, origin.y + originAbove);
    for (const auto& [posX, column] : luckPoolData.boxList) {
        for (const auto& [posY, box] : column) {
            // Creates the entry that updateBoxList later looks up. The position is stored with it,
            // and the closed picture carries the touch that asks for this box.
            BoxItem& item = items[posX][posY];
            item.posX = posX;
            item.posY = posY;
            item.group = display::newGroup(gLuckPoolMap).at(origin.x + posX * boxPitchX, origin.y + posY * boxPitchY);
            const Widget<myWidget::Button> closed = myWidget::newButton(
                item.group,
                {.defaultFile = art + "appraisal_box.png", .onRelease = action(&Action::selectLuckBox, posX, posY)});
            closed.setScale(boxScale);
            item.closed = closed;
        }
    }
    // Boxes that are already open or picked take on that state at once, without waiting for a
    // reply.
    updateBoxList(luckPoolData.boxList);
}

double PoolView::firstColumnX(int columns, double curtainWidth) {
    // The picture's width is known only from a loaded image, so one is made, measured and removed
    // again.
    const Image probe = imgMod::newImage(gLuckPoolMap, art + "appraisal_box.png");
    const double boxWidth = probe.width() * boxScale;
    probe.remove();
    // The floor of 0 keeps an empty pool from giving a negative pitch; it is measured as a single
    // box.
    const double gridWidth = std::max(0, columns - 1) * boxPitchX + boxWidth;
    // With the map at its left end the list of teams lies over its first columns: the grid starts right of the
    // list where it fits between the list and the right curtain, and is centred on the map where it does not.
    const double roomLeft = panelWidth + gapAfterList, roomRight = mapWidth - curtainWidth - gapBeforeCurtain;
    // Take a scaled box of 120 and a curtain of 150: the room runs from 332 to 1344, which is
    // 1012. Seven columns need 906 and start at 332; eight need 1037, do not fit, and start at
    // 231.5.
    const double start = gridWidth <= roomRight - roomLeft ? roomLeft : (mapWidth - gridWidth) / 2;
    return start + boxWidth / 2;
}

void PoolView::clampMap() {
    if (!scrollView) return;
    const Point at = scrollView->getContentPosition();
    // On a screen 750 wide, x may run from -750, the map's right end, to 0, its left end.
    // std::clamp needs its lower bound not to exceed the upper one, so this relies on a screen no
    // wider than the map.
    const double x = std::clamp(at.x, screenW() - mapWidth, 0.0);
    // The position is written only when it is off, so the repeated calls from the listener, the
    // timer and the tick leave a map that is within bounds alone.
    if (x != at.x || at.y != 0) scrollView->setContentPosition({x, 0});
}

void PoolView::updateBoxList(const BoxList& boxList) {
    if (!gLuckPoolMap) return;
    for (const auto& [posX, column] : boxList) {
        for (const auto& [posY, box] : column) {
            auto* shown = lookUp(items, posX);
            // A box that was not in the record when the map was built has no item here and is
            // passed over.
            if (BoxItem* item = shown ? lookUp(*shown, posY) : nullptr) updateBox(*item, box);
        }
    }
}

void PoolView::updateBox(BoxItem& item, const PoolBox& box) {
    const LuckPoolData& pool = callAction(&Action::getLuckPoolData);
    // The prize is shown once for each box, and only in the show phase of the round that opened
    // it. Replies keep coming during that phase, so without isShown each would lay another icon on
    // the box. A box opened in round 3 but first seen open in round 4 just loses its closed
    // picture.
    if (!item.isShown && box.item && box.openRoundIndex == pool.curRoundIndex && pool.roundState == showPhase) {
        item.isShown = true;
        const Widget<headMod::AwardItem> icon =
            headMod::newAwardItem(item.group, {.award = *box.item, .width = 100, .height = 100, .numberType = 1});
        // The icon stands for 2000 ms, fades for 1000 ms and then removes itself, so nothing else
        // has to keep track of it.
        tween::to(icon,
                  {.time = revealFade, .delay = revealStill, .alpha = 0.01, .onComplete = [icon] { icon.remove(); }});
        musicMod::playMusic("loulanLandmark", "box_open");
    }
    // Having an item is what makes a box open, whatever the round or phase.
    item.closed.setVisible(!box.item);
    // The mark changes only when the picked state and the mark disagree, so a running animation is
    // not restarted by every reply. A pick that the record has dropped loses its mark again.
    if (box.isSelect && !item.selectMark) {
        // The mark loops over a picked box, as its design has it; the rest check knows.
        const Skeleton mark = spineMod::create(item.group, {.spineName = "doubleappraisal_select", .isLoop = true});
        mark.setScale(0.6);
        mark.play();
        item.selectMark = mark;
    } else if (!box.isSelect && item.selectMark) {
        item.selectMark.remove();
        // The handle is emptied as well, so that a later pick of this box makes a new mark.
        item.selectMark = {};
    }
}

// ---- The teams

void PoolView::addTeamList(const LuckPoolData& luckPoolData) {
    gTeamList = display::newGroup(gView).at(panelIn, EX_T() + 520);
    imgMod::newImage(gTeamList, art + "team_list_bg.png").setSize({panelWidth, panelHeight});
    // Rows are placed from the panel's centre: the first lies at -166.5 + 30 = -136.5 and the
    // third, two pitches lower, at -56.5.
    const double top = -panelHeight / 2 + 30;
    for (std::size_t at = 0; at < luckPoolData.teamNameList.size(); ++at) {
        // Teams count from 1 in the record, so the list position is raised by one before it is
        // compared with myTeamIndex.
        const Count index = static_cast<Count>(at) + 1;
        const double y = top + rowPitch * static_cast<double>(at);
        TeamRow row{
            .name = uiMod::newText(gTeamList, {text::cat(index) + "." + luckPoolData.teamNameList[at], 20, "newColor1"})
                        .setAnchorX(0)
                        .at(-panelWidth / 2 + 30, y)};
        if (index == luckPoolData.myTeamIndex)
            imgMod::newImage(gTeamList, "assets/unpack/other_new/my_circle1.png").at(-panelWidth / 2 + 14, y);
        row.marks = display::newGroup(gTeamList).at(panelWidth / 2 - 70, y);
        const Count players =
            at < luckPoolData.teamPlayerCountList.size() ? luckPoolData.teamPlayerCountList[at] : defaultPlayers;
        // At most six marks are drawn, so a count of 9 gives 6, and a negative count gives none.
        for (Count slot = 0; slot < std::clamp<Count>(players, 0, 6); ++slot) {
            imgMod::newImage(row.marks, art + "select_box1.png").at(static_cast<double>(slot) * markPitch, 0);
            // The filled mark lies exactly over the empty one; updateCdTime shows or hides it, and
            // the empty one stays beneath.
            row.filled.push_back(
                imgMod::newImage(row.marks, art + "select_box2.png").at(static_cast<double>(slot) * markPitch, 0));
        }
        teamRows.push_back(row);
    }
    // The handle is a child of the list and slides along with it, 14 beyond the panel's right
    // edge.
    const Group handle = display::newGroup(gTeamList).at(panelWidth / 2 + 14, 0);
    arrow = imgMod::newImage(handle, "assets/unpack/other_new/arrow_left.png").setXScale(-1);
    // The arrow is small: an invisible area takes the finger.
    uiMod::touchDelegate(display::newRect(handle, 30, 80).setFillColor(Color::clear()), [this] { slideTeams(); });
}

void PoolView::slideTeams() {
    // Touches during the 200 ms slide are ignored, so a second tween cannot start against the
    // first. isTeamListIn already holds the new state when the target is chosen, and the arrow
    // turns round only on arrival.
    if (isSliding || !gTeamList) return;
    isSliding = true;
    isTeamListIn = !isTeamListIn;
    tween::to(gTeamList, {.time = slideTime, .x = isTeamListIn ? panelIn : panelOut, .onComplete = [this] {
                              isSliding = false;
                              arrow.setXScale(isTeamListIn ? -1 : 1);
                          }});
}

// ---- The clocks

void PoolView::addRoundDisplay() {
    gCurRoundTime = display::newGroup(gView).at(screenMW(), EX_T() + 190);
    // The name ends 6 left of the centre and the phase begins 6 right of it, so the gap stays at
    // 12 however long the texts are. Both are empty until the first tick.
    roundTeam = uiMod::newText(gCurRoundTime, {"", 24, "newColor7"}).setAnchorX(1).at(-6, 0);
    roundPhase = uiMod::newText(gCurRoundTime, {"", 24, "newColor3"}).setAnchorX(0).at(6, 0);
    roundCountdown = animations::createCountDownEffect(
        {.parent = gCurRoundTime, .isEffect = true, .style = "yellow18", .increateX = 30});
    roundCountdown.root().setScale(0.8).at(0, 50);
}

void PoolView::updateCdTime(UnixStamp endStamp, const LuckPoolData& luckPoolData) {
    // The time left is worked out anew from the fixed end on every call and held at 0 once the end
    // has passed.
    if (poolCountdown)
        poolCountdown.setText("奖池结束倒计时：" +
                              timelib::formatTime(std::max<Count>(0, endStamp - timeMod::getTime())));
    clampMap();
    const Count current = luckPoolData.currentTeamIndex();
    if (gCurRoundTime) {
        // Without teams current is 0, and the name is left empty.
        const std::string* name = current > 0 ? nth(luckPoolData.teamNameList, static_cast<int>(current)) : nullptr;
        roundTeam.setText(name ? *name : "");
        roundPhase.setText(luckPoolData.roundState == decisionPhase ? "决策阶段" : "展示阶段");
    }
    for (std::size_t at = 0; at < teamRows.size(); ++at) {
        // Row 0 is team 1. The marks show for the team whose turn it is and are hidden for the
        // others, since the record holds a single list of pick states.
        const bool isCurrent = static_cast<Count>(at) + 1 == current;
        uiMod::setFontColor(teamRows[at].name, isCurrent ? "newColor2" : "newColor1");
        teamRows[at].marks.setVisible(isCurrent);
        for (std::size_t slot = 0; slot < teamRows[at].filled.size(); ++slot) {
            // Slots beyond the end of the state list count as not picked: with states {1, 0} and
            // three players, only the first mark is filled.
            const bool picked =
                slot < luckPoolData.curTeamSelectState.size() && luckPoolData.curTeamSelectState[slot] == 1;
            teamRows[at].filled[slot].setVisible(picked);
        }
    }
}

void PoolView::updateRoundCdTime(const LuckPoolData& luckPoolData) {
    // Called with each reply of a running pool, not by the tick, so the countdown gets a fresh
    // value from the server every time.
    if (roundCountdown) roundCountdown->update(luckPoolData.roundCdTime);
}

// ---- The end

void PoolView::createResultView(const std::optional<WinningTeam>& finalBigRewardTeam) {
    const Group view = display::newGroup(root.parent());
    // A touch on the mask leaves the scene, as the close button does.
    uiMod::createMaskLayer(view, {.alpha = 0.8, .maskListener = action(&Action::goBack)});
    // A pool can end without a winner; a plain notice then takes the place of the team's cards.
    if (!finalBigRewardTeam) {
        display::newRect(view, screenW(), 300).setFillColor(Color::black(0.6)).at(screenMW(), screenMH());
        uiMod::newText(view, {"本组奖池已结束", 30, "newColor7"}).at(screenMW(), screenMH() - 30);
        uiMod::newText(view, {"本组无人获得终极奖励", 26, "newColor1"}).at(screenMW(), screenMH() + 30);
        return;
    }
    imgMod::newImage(view, art + "piaodai.png").anchor(0.5, 0).at(screenMW(), EX_T() + 60);
    const Group title = display::newGroup(view).at(screenMW(), EX_T() + 260);
    uiMod::createFadeBox(title, {.normal = 4, .width = 250, .height = 37});
    uiMod::newText(title, {finalBigRewardTeam->teamName, 26, "newColor7"});
    uiMod::newText(view, {"获得终极奖励", 26, "newColor3"}).at(screenMW(), EX_T() + 310);
    const double count = static_cast<double>(finalBigRewardTeam->teamList.size());
    for (double index = 0; const WinningTeam::Member& member : finalBigRewardTeam->teamList) {
        // Centres the cards, 360 apart: two members stand at -180 and 180 from the middle, three
        // at -360, 0 and 360. The index is a double, like the count, so the half steps are kept.
        const Group card = display::newGroup(view).at(screenMW() + (index - (count - 1) / 2) * 360, screenMH() + 60);
        imgMod::newImage(card, art + "team_bg1.png");
        // A member without a name still gets both card backgrounds, but the figure is hidden.
        headMod::createRoleHalfBody_role_half(card, {.headMark = member.headMark, .style = 3, .scale = 0.7})
            .at(0, 20)
            .setVisible(!member.name.empty());
        imgMod::newImage(card, art + "team_bg2.png");
        uiMod::newText(card, {member.name, 24, "newColor7"}).at(0, 200);
        ++index;
    }
}

}
