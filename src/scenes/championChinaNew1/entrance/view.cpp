/*
 * Draws the contest hub in two stages. The constructor builds the lasting part: the frame, the
 * looping skeletons and the buttons. load then fills two groups from the reply: the info panel,
 * the contended tripods or a bare heading, the winner when there is one, and the server list
 * button. Other helpers use the heading, box and fire that addInfoPanel leaves in members, so it
 * has to run first.
 */
#include "scenes/championChinaNew1/entrance/view.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/skin/skin.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "scenes/championChinaNew1/component.hpp"

namespace championChinaNew1::entrance {
namespace {

constexpr int ruleBook = 109;
constexpr double infoBoxWidth = 320, infoBoxHeight = 119, tripodRowPitch = 40;
constexpr double buttonsAboveBottom = 90, buttonPitch = 120, firstButtonX = 80;
constexpr double infoBottomAboveScreen = 200;
constexpr double serverListY = 150, rankScoreY = 260;
constexpr int winnerTitle = 36;
// The figure, about 775 high, stands whole between the title and the tripod; the plate lies over its waist.
constexpr double winnerFigureY = 480, winnerPlateY = 560;
const std::string button = "assets/unpack/button/";

// The text for the info panel; isFire lights the flame on the tripod along with it.
struct Heading {
    std::string text;
    bool isFire;
};
const Heading soon{"即将争夺：", false}, tomorrow{"明日争夺：", false}, now{"正在争夺：", true};

// The heading over a list of tripods: 4 gives tomorrow, 2 gives soon, and every other state gives
// the burning one.
Heading listedHeading(int activityState) {
    if (activityState == 4) return tomorrow;
    if (activityState == 2) return soon;
    return now;
}

// The choice when no tripod is listed goes by other states: 7 is tomorrow, 8 is soon, and the
// rest, 9 among them, is now.
Heading emptyHeading(int activityState) {
    if (activityState == 7) return tomorrow;
    if (activityState == 8) return soon;
    return now;
}

// Both ends count, so the picture appears under each of the three headings that emptyHeading can
// give.
bool showsNineTripods(int activityState) { return activityState >= 7 && activityState <= 9; }

}

EntranceView::EntranceView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    const auto frame = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                             .titleImage = "champion_china_new",
                                                             .bgPath = "assets/unpack/bg/championchina_bg.jpg",
                                                             .isNotBottom = true,
                                                             .ruleIndex = ruleBook,
                                                             .rankListener = action(&Action::goRank),
                                                             .closeListener = action(&Action::goBack)});
    panel = frame->getOnBgGroup();
    addSpines();
    // Made after the skeletons and before the buttons. Since load replaces only the children, the
    // group keeps this depth in the panel.
    content = display::newGroup(panel);
    addButtons();
}

void EntranceView::addSpines() {
    // Both skeletons loop, as their design has it, so the hub never rests; the rest check knows.
    spineMod::create(panel, {.spineName = "champion_china", .isLoop = true}).play().at(screenMW(), screenMH());
    // Created between the two skeletons to fix its depth: a winner drawn much later still stands
    // over the first and under the second.
    figureLayer = display::newGroup(panel);
    spineMod::create(panel, {.spineName = "champion_china", .animationName = "ditu", .isLoop = true})
        .play()
        .at(screenMW(), screenH() - EX_B());
}

void EntranceView::addButtons() {
    const double y = screenH() - EX_B() - buttonsAboveBottom;
    // Columns run to the right from x 80 in steps of 120, so column 2 sits at 320. The button is
    // returned so that the caller can keep or move it.
    const auto add = [this, y](int column, const std::string& picture, Fn<void()> onRelease) {
        return myWidget::newButton(panel, {.defaultFile = button + picture,
                                           .tRedCfg = {.offsetX = -15, .offsetY = 15, .scale = 0.8},
                                           .onRelease = std::move(onRelease)})
            .at(firstButtonX + column * buttonPitch, y);
    };
    add(0, "btn_activity_shop_new.png", action(&Action::goShop));
    btnAward = add(1, "btn_activity_award_new.png", action(&Action::goReward));
    btnAchievement = add(2, "btn_achievement2.png", action(&Action::goAchievement));
    // Column 0 is only a start here; the next line moves the button to the right edge, away from
    // the shop button.
    const auto enter = add(0, "btn_enter_new.png", action(&Action::goMap));
    enter.at(screenW() - 110, y - 20);
    // A child of the button, so it goes where the button goes; addWinner hides it.
    enterSprite = spriteMod::createSprite(enter, {.sprName = "champion_china_enter"}).play().setBlend(Blend::add);
}

void EntranceView::load(const EnterData& data) {
    // Both groups are emptied first, so nothing from an earlier reply stays; addInfoPanel then
    // renews the members that pointed into content.
    content.removeChildren();
    figureLayer.removeChildren();
    addInfoPanel(data);
    // With a winner and no tripod neither branch runs, and the heading keeps the empty text it was
    // made with.
    if (!data.curFightTripodIdList.empty()) {
        addTripodList(data);
    } else if (!data.resultInfo) {
        const Heading shown = emptyHeading(data.activityState);
        setHeading(shown.text, shown.isFire);
        if (showsNineTripods(data.activityState))
            imgMod::newImage(content, "assets/unpack/text/nine_tripod.png").at(heading.x(), heading.y() + 50);
    }
    if (data.resultInfo) {
        addWinner(*data.resultInfo);
        // Without a contended tripod the winner takes the place of the info panel; the heading is
        // empty here and needs no hiding. With both, the panel stays.
        if (data.curFightTripodIdList.empty()) {
            infoBox.setVisible(false);
            tripod.setVisible(false);
            fire.setVisible(false);
        }
    }
    addServerListButton(data);
    if (!data.reissueGift.empty()) showReissueGift(data.reissueGift);
    if (data.isShowPoint == 1) btnAward->setRoundNum(true);
    // Asked of the scene, not read from data. The model stores the reply before load runs, so the
    // answer belongs to this reply.
    btnAchievement->setRoundNum(callAction(&Action::achievementIsShowRedPoint));
    gameUiMod::createRankScoreBtn(content, {.style = 2, .activityType = 3, .id = 79}).at(60, EX_T() + rankScoreY);
}

void EntranceView::addInfoPanel(const EnterData& data) {
    // At least one row, so an empty list still gets the base height of 119. Three tripods give 119
    // + 40 * 2 = 199.
    const int rows = std::max<int>(1, static_cast<int>(data.curFightTripodIdList.size()));
    const double height = infoBoxHeight + tripodRowPitch * (rows - 1);
    const double bottom = screenH() - EX_B() - infoBottomAboveScreen;
    // The foot is fixed and the height varies, so the box hangs on its bottom edge, and the
    // tripod, fire and heading are placed from its upper edge.
    infoBox = ui::newSprite9Image({.group = content,
                                   .path = "assets/unpack/box_new/tip_info_box3.png",
                                   .width = infoBoxWidth,
                                   .height = height,
                                   .x = screenMW(),
                                   .y = bottom,
                                   .anchorY = 1});
    tripod = imgMod::newImage(content, "assets/scene/champion_china/ding.png")
                 .anchor(0.5, 1)
                 .at(screenMW(), bottom - height);
    fire = spriteMod::createSprite(content, {.sprName = "ding_fire"}).play().at(screenMW(), bottom - height - 60);
    // Dark until setHeading asks for it.
    fire.setVisible(false);
    heading = uiMod::newText(content, {"", 20, "newColor1"}).at(screenMW(), bottom - height + 24);
}

void EntranceView::setHeading(const std::string& text, bool isFire) {
    heading.setText(text);
    fire.setVisible(isFire);
}

void EntranceView::addTripodList(const EnterData& data) {
    const Heading shown = listedHeading(data.activityState);
    setHeading(shown.text, shown.isFire);
    // The first picture lies 24 + 44 = 68 below the box's top and the last 51 above its foot,
    // whatever the count: for three rows 199 - 68 - 80 = 51.
    double y = heading.y() + 44;
    // The panel grows upwards by a row a tripod and does not scroll: rows above the screen's top are not drawn.
    for (const int id : data.curFightTripodIdList) {
        // An id without a row gives no picture, but y still moves on, so its place in the column
        // stays empty.
        const component::TripodRow* row = y + tripodRowPitch >= 0 ? component::tripodRow(id) : nullptr;
        if (row) imgMod::newImage(content, row->imgText).setScale(1.2).at(screenMW(), y);
        y += tripodRowPitch;
    }
}

void EntranceView::addWinner(const ResultInfo& info) {
    // A head mark that gave no head id falls back to head 1001.
    headMod::createRoleWholeBody_role_half(
        figureLayer, {.headMark = info.headMark, .headId = info.headId.value_or(1001), .style = 3, .scale = 0.9})
        .at(screenMW(), EX_T() + winnerFigureY);
    const double plateY = EX_T() + winnerPlateY;
    imgMod::newImage(content, "assets/unpack/box_new/champion_china_result_box.png").at(screenMW(), plateY);
    headMod::newTitleIcon(content, winnerTitle, 0).at(screenMW(), plateY - 24);
    const Rich line = {{.content = "【" + func::createAreaTxt(info.areaId) + "】", .color = "newColor11"},
                       {.content = info.name, .color = "newColor1"}};
    uiMod::richText(content, line, {.size = 24}).anchor(0.5, 0.5).at(screenMW(), plateY + 30);
    enterSprite.setVisible(false);
}

void EntranceView::addServerListButton(const EnterData& data) {
    const std::string face = button + "btn_guide3.png";
    // The handler keeps its own copy of data, so the list shows the reply this button was built
    // from.
    myWidget::newButton(content, {.defaultFile = face, .onRelease = [this, data] { showServerList(data); }})
        .at(60, EX_T() + serverListY);
    // Without its picture the button would wear the same help sign as the rule book beside it.
    if (skin::lookOf(face)) uiMod::strokeText(content, {"区服", 20, "newColor2"}).at(60, EX_T() + serverListY + 40);
}

void EntranceView::showServerList(const EnterData& data) {
    constexpr Size listPanel{528, 460};
    constexpr Size listWindow{510, 400};
    constexpr double rowPitch = 55, lineWidth = 486;
    const auto box = popupMod::createPromptBox({.parent = root, .style = 5, .label = {"区服列表"}, .height = 616});
    const Group inside = box->content;
    ui::newSprite9Image({.group = inside,
                         .path = "assets/unpack/box_draw/common_box_xi1.png",
                         .width = listPanel.width,
                         .height = listPanel.height,
                         .y = -20});
    // The panel is centred at -20, so its top is -20 - 230 = -250. The rest is placed from there:
    // the list window runs from -200 to 200, and the link sits at 240, below the panel's foot at
    // 210.
    const double top = -20 - listPanel.height / 2;
    uiMod::newText(inside, {text::cat("匹配区服数量：", data.groupingArea.size()), 24, "newColor2"}).at(0, top + 26);
    const auto list = makeView<ScrollView>(inside, ScrollView::Options{.x = 0,
                                                                       .y = top + 50 + listWindow.height / 2,
                                                                       .width = listWindow.width,
                                                                       .height = listWindow.height,
                                                                       .horizontalScrollDisabled = true});
    // The height is told apart from the row, as 55 for each index, and has to match what
    // createItem draws: the dividing line lies at 53.
    ui::stackInReach(
        list, {.totalMember = static_cast<int>(data.groupingArea.size()),
               .createItem =
                   [list, areas = data.groupingArea, middle = listWindow.width / 2](int index) {
                       const Group row = display::newGroup(list->getView());
                       // The stack counts its items from 1, the vector from 0.
                       const int areaId = areas[static_cast<std::size_t>(index - 1)];
                       uiMod::newText(row, {func::createAreaTxt(areaId), 24, "newColor4"}).at(middle, rowPitch / 2);
                       uiMod::createLine(row, {.width = lineWidth}).at(middle, rowPitch - 2);
                       return row;
                   },
               .heightOf = [](int) -> std::optional<double> { return rowPitch; },
               .isScrollHeightSet = false});
    if (data.isShowAreaRank) {
        // The tap comes later than the building of the box, so the box is tested before it serves
        // as a parent.
        const Rich link = {{.content = "查看霸榜排名>", .color = "newColor3", .isUnderLine = true, .onRelease = [box] {
                                if (box) gameUiMod::createAreaRankView({.parent = box, .activityType = 3, .id = 79});
                            }}};
        uiMod::richText(inside, link, {.size = 26}).anchor(0.5, 0.5).at(0, top + listPanel.height + 30);
    }
}

void EntranceView::showReissueGift(const Awards& gift) {
    gameUiMod::createCongratulationView({.parent = root, .title = "补发礼包", .isNoBg = true, .tAward = gift});
}

}
