// Shows every picture kind and every member of the kit, for `./dev tour`.
#include <gtest/gtest.h>

#include "config/emoji.hpp"
#include "engine/core/text.hpp"
#include "host/kit/dialogMod.hpp"
#include "host/kit/effectMod.hpp"
#include "host/kit/gameUi/dropDown.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/particleMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"
#include "support/devices.hpp"
#include "support/kitPhone.hpp"

namespace {

using popupMod::Buttons;

// Other exhibits rely on the order as well as on the contents: the first three are used as a short
// list, awards[0] as the prize of a new level, and awards[4] as the item whose detail box must
// show 藏宝图.
const Awards awards{{1, 4, 0, 50}, {1, 1, 0, 1234567}, {1, 2, 0, 8000}, {1, 3, 0, 300}, {2, 1, 0, 2}, {2, 3, 0, 1}};

// Each test gets its own phone, as high as the test's parameter, and builds exhibits on page. An
// exhibit ends with lookAt(), which checks for a text and empties the screen, so a board made
// before that call must not be used after it.
class Gallery : public testing::TestWithParam<int> {
protected:
    // Returns the content of the board moved down by EX_T(). Positions inside a board therefore
    // leave EX_T() out, while points given to the phone must add it.
    Group newBoard(const std::string& title, const std::string& bgPath = {}) {
        return gameUiMod::createNewBoardBgNew(page, {.sTitle = title, .bgPath = bgPath, .ruleIndex = 1})
            ->content.setY(EX_T());
    }

    /// Centres the objects in a row under the one before.
    void addRow(double distance, const std::vector<Object>& objects) {
        // rowY grows before it is used, so distance is measured from the row above to this one:
        // from 70, a first call with 90 puts its row at 160. lookAt() does not reset rowY, so rows
        // on a second board in the same test would go on from there.
        uiMod::layout(objects, {.align = "center", .x = screenMW(), .y = rowY += distance, .padding = 20});
    }

    /// Stops at what has been built, and clears the screen for the next exhibit.
    void lookAt(std::string_view text) {
        // Half a second lets what was just built appear before the text is looked for. Boxes that
        // are opened without page as their parent are not among its children, which is why the
        // main groups are removed as well.
        phone.wait(500);
        phone.expect(text);
        page.removeChildren();
        screen::removeMainGroups();
    }

    // Members are initialised in the order of their declaration, and newGroup() needs the phone to
    // be running, so phone has to stay above page.
    KitPhone phone{{.device = phoneOfHeight(GetParam())}};
    Group page = display::newGroup().toBack();
    double rowY = 70;
};

TEST_P(Gallery, Pictures) {
    for (const char* name :
         {"player_info_bg", "hunting_bg2", "taihe_bg1", "desert_dungeon_main", "visit_ship_bg", "harem_bg"}) {
        // A backdrop has no text of its own, so its name is written over it to give lookAt()
        // something to find.
        EXPECT_TRUE(imgMod::newBackdrop(page, text::cat("assets/unpack/bg/", name, ".jpg")));
        uiMod::strokeText(page, {name}).at(screenMW(), screenH() - 100);
        lookAt(name);
    }
    const Group sheet = display::newGroup(newBoard("图  样"));
    // The string literals are joined into one before the split, so each but the last must end in a
    // space, or two names would run together.
    for (const std::string& name : text::split(
             "button/btn_rank button/btn_activity_shop_2 button/btn_achievement button/btn_back button/btn_challenge "
             "button/btn_guide3 button/btn_sendflower button/btn_get button/skip stamp/geted text/comwin1 "
             "box_new/rank_1 "
             "icon/treasure/diamond icon/treasure/redbox_1 icon/treasure/dragon_coin icon/treasure/chess "
             "icon/treasure/fairyland_ticket icon/treasure/2 icon/treasure/40 icon/treasure/dragon icon/medal/medal1 "
             "icon/emoji/s_1 icon/emoji/s_2 icon/emoji/s_7 other_new/reward2 other_new/lock other_new/like "
             "other_new/finger "
             "other_new/arrow4 other_new/animation_cloud other_new/design_6 light/light16 num/count_down/3 "
             "../scene/open_condition_1/popu_union ../scene/any/red_flag ../scene/any/grid1",
             " ")) {
        // Names are under assets/unpack unless they begin with "../": "stamp/geted" becomes
        // assets/unpack/stamp/geted.png, and "../scene/any/grid1" becomes
        // assets/scene/any/grid1.png.
        const std::string path = name.starts_with("../") ? name.substr(3) : "unpack/" + name;
        const Image picture = imgMod::newImage(sheet, "assets/" + path + ".png");
        EXPECT_TRUE(picture) << name;
        // The pictures differ widely in size. Held within 140x130, they fit the grid's pitch of
        // 145 without touching.
        uiMod::shrinkToFit(picture, {140, 130});
    }
    uiMod::gridLayout(sheet.children(), {.numOfLine = 5, .x = 85, .y = 190, .xPadding = 145, .yPadding = 145});
    lookAt("图  样");

    const Group faces = display::newGroup(newBoard("表  情"));
    // One face is made for each entry, so an emoji added to the configuration appears here by
    // itself. The name goes 64 below the middle of the face, for which the grid leaves a pitch of
    // 160 instead of 145.
    for (const auto& [key, entry] : emoji::all()) {
        const Group face = headMod::newEmojiIcon(faces, {key, 90, 90}).setAnchorChildren(false);
        uiMod::newText(face, {entry.name, 22}).at(0, 64);
    }
    uiMod::gridLayout(faces.children(), {.numOfLine = 5, .x = 85, .y = 190, .xPadding = 145, .yPadding = 160});
    // Looks for the name of one emoji and not for the title, so the entries themselves must have
    // been drawn.
    lookAt("早安");
}

TEST_P(Gallery, Controls) {
    const Group board = newBoard("部  件");
    // Kept in a variable because its round number is set after it is made; the other buttons go
    // straight into the row.
    const auto marked = myWidget::newButton(board, {.label = {"领  取"}});
    marked->setRoundNum(true, 3);
    addRow(90, {marked,
                myWidget::newButton(board,
                                    {.normal = 18, .label = {"一键领取"}, .iconPath = uiMod::getDiamondAssetsPath()}),
                myWidget::newButton(board, {.label = {"未达成"}, .isGray = true})});
    addRow(86, {gameUiMod::createTitleWithBox(board, {.label = {"资  质"}}),
                gameUiMod::createTitleWithBox(board, {2, {"宝物信息"}, 300})});
    addRow(66, {gameUiMod::createTitleWithLine(board, {.label = {"第1~3名"}})});
    addRow(70, {gameUiMod::createCheckBox(board, {.isSelected = true, .label = {"不再提示"}}),
                gameUiMod::createCheckBox(board, {.style = 2, .label = {"批量购买"}}), headMod::newVIPIcon(board, 12),
                headMod::newTitleIcon(board, 1)});
    // The value is set before the row is laid out and must lie in the range, which ends at 10.
    const auto slider = gameUiMod::createValueSlider(board, {.range = {.max = 10}});
    slider->setValue(4);
    addRow(76, {slider, gameUiMod::createInputBox(board, 1, 200)});
    // curValue is a share of the whole, so 0.6 goes with the label 60/100 and 1 is a full bar. The
    // label is a text of its own and is not worked out from the value.
    addRow(66, {gameUiMod::createProgressBarNew(board, {.curValue = 0.6, .label = {"60/100"}}),
                gameUiMod::createProgressBarNew(board, {.color = "red", .curValue = 1})});
    addRow(66, {gameUiMod::createCommonResourceBar(board),
                gameUiMod::createResourceBar(board, {gameUiMod::Currency::gold, false, [] {}})});
    // The numbers are passed as text, since signs and letters are drawn along with the digits.
    addRow(66, {uiMod::createNumImage(board, {"+1280", "green1"}), uiMod::createNumImage(board, {"3d45wy"}),
                uiMod::createNumImage(board, {"-96", "red2"}), gameUiMod::createDrillGroundSeasonLevel(board, 3, 2)});
    addRow(44, {uiMod::createLine(board, {.normal = 7, .width = 320}), uiMod::createPointLine(board, 320)});
    addRow(60, {uiMod::createPromptBar(board, {.label = {"圣上乖，请跟着指引走!"}})});
    // Five pieces run on as one paragraph: plain text, a picture, a coloured number, more text and
    // an underlined link. The width of 360 is far less than they need together, so the paragraph
    // has to wrap.
    addRow(130, {uiMod::richText(board,
                                 {{"是否花费"},
                                  {.imgPath = "assets/unpack/icon/prop_small/gold.png"},
                                  {"500", 32, "newColor2"},
                                  {"元宝，购买一份厚礼？此事关乎社稷，还请圣上三思。"},
                                  {.content = "查看详情", .color = "newColor7", .isUnderLine = true}},
                                 {.width = 360}),
                 gameUiMod::createBubbleBox(board, {.label = {"客官需要点啥？随便看~"}, .width = 240}),
                 uiMod::verticalText(board, {"宜出行"})});
    addRow(160, {headMod::newAwardGrid(board, awards, {.item = {.isShowName = true}, .numOfLine = 6})});
    addRow(150, {gameUiMod::createHonorTrophy(board, {.lv = 6}), spriteMod::createSprite(board, {"loading"}).play(),
                 spriteMod::createSprite(board, {.sprName = "dice", .time = 200, .strIndex = "four"}).play(),
                 spriteMod::createSprite(board, {"update_star"}).play(),
                 spineMod::create(board, {"shine"}).play().setScale(0.3)});
    lookAt("部  件");
}

TEST_P(Gallery, Goods) {
    const Group board = newBoard("物  品");
    std::vector<Object> frames;
    // Steps of two give the five frames 0, 2, 4, 6 and 8, around items 2, 4, 6, 8 and 10. The
    // count is written 1.0 + frame because braces do not allow an int variable to become a
    // floating-point field.
    for (int frame = 0; frame <= 8; frame += 2)
        frames.push_back(headMod::newAwardItem(board, {.award = {AwardKind::item, 2 + frame, 0, 1.0 + frame},
                                                       .width = 110,
                                                       .hideSprite = true,
                                                       .itemBgType = frame}));
    addRow(120, frames);
    const auto material = headMod::newAwardItem(
        board, {.award = {AwardKind::item, 5, 0, 1}, .width = 110, .hideSprite = true, .itemBgType = 5});
    // Replaces the number that the award itself would give, which is 1, with a text of have and
    // need.
    material->setNumberText("3/5");
    const auto ready = headMod::newAwardItem(board, {.award = {AwardKind::item, 6, 0, 2}, .width = 110});
    ready->setLightVisible(true);
    addRow(150, {material, ready,
                 headMod::newAwardItem(board, {.award = {AwardKind::resource, 127, 0, 1},
                                               .width = 40,
                                               .hideSprite = true,
                                               .hideNumber = true,
                                               .itemBgType = 0})});
    std::vector<Object> points;
    // The third field of the award selects the attribute. Both ends of the range are included, so
    // the row follows MinisterAward if its first or last value moves.
    for (int attribute = MinisterAward::firstPoints; attribute <= MinisterAward::lastPoints; ++attribute)
        points.push_back(headMod::newGrowPointIcon(
            board, {.award = {AwardKind::minister, 1, attribute, 10}, .width = 116, .hideSprite = true}));
    addRow(150, points);
    std::vector<Object> feats;
    // One icon for each count that headMod offers. The list must contain 500, because the test
    // ends by looking for 功勋500.
    for (const int count : headMod::featsCounts) feats.push_back(headMod::newFeatsIcon(board, count, {.width = 92}));
    addRow(140, feats);
    // The avatars are not part of a row and hang from the last one. The rows have brought rowY to
    // 70 + 120 + 150 + 150 + 140 = 630, so both stand at 910. A row added above moves them along.
    headMod::newCrownPrinceAvatar(board, {.index = 1001, .scale = 0.4}).at(250, rowY + 280);
    headMod::newCrownPrinceAvatar(board, {.index = 1002, .showHalo = true, .scale = 0.4}).at(500, rowY + 280);
    lookAt("功勋500");
}

TEST_P(Gallery, Trimmings) {
    const Group board = newBoard("点  缀");
    addRow(120, {headMod::newSmallPropIcon(board, "gold"), headMod::newMidPropIcon(board, "money"),
                 headMod::newNobilityIcon(board, 1, 3), uiMod::createAreaLvNum(board, 12),
                 gameUiMod::createAreaTypeText(board, {102001}), gameUiMod::createRedBallGroup(board, 120)});
    addRow(70, {uiMod::createFadeBox(board, {.width = 210}), uiMod::createFadeBox(board, {.normal = 2, .width = 210}),
                uiMod::createFadeBox(board, {.width = 210, .color = "newColor7"})});
    const auto signButton = myWidget::newSingleSignBtn(board, {.label = {"签  到"}});
    // Sets the button's hover part visible by hand, as nothing touches the button in this test.
    signButton->hover.setVisible(true);
    addRow(80, {myWidget::newSingleBtn(board, {}, "fight"), signButton, gameUiMod::createTabOver(board, {"当前页"})});
    addRow(90, {uiMod::createRegularNinePatchImage(board, {"assets/kit/panel.png", 240, 80, 30, 30}),
                gameUiMod::createInputBox(board, 5, 200), gameUiMod::createDropDown(board, {{"身份证", "护照"}})});
    addRow(210, {headMod::createRoleHead(board, {.headId = 9004, .isNpc = true}),
                 headMod::createRoleHalfBody_role_half(board, {.scale = 0.6, .isShowSpine = true}),
                 gameUiMod::createHonorTrophy(board, {.lv = 0, .isNoTreasure = true, .isLock = true})});
    double x = 0;
    // x grows before each use, so the four emitters stand at 150, 300, 450 and 600.
    for (const char* color : {"red", "green", "blue", "particle_texture"})
        particleMod::newEmitter(board, color).at(x += 150, 940);
    // The text is the shortened number and the function supplies the full one for the bubble, so
    // it is asked at the touch and not when the text is made.
    uiMod::touchShowBubble(uiMod::newText(board, {"12.3万"}).at(screenMW(), 1200), {[] { return "123456"; }});
    phone.tap("12.3万");
    // Taps the option that the closed list displays. 护照 is the other one and is looked for after
    // this, with the list open.
    phone.tap("身份证");
    lookAt("护照");
}

TEST_P(Gallery, Faces) {
    const Group board = newBoard("人  物", "assets/unpack/bg/taihe_bg1.jpg");
    // Laid out directly and not with addRow(), because five heads need the narrower padding of 14
    // and the figures below have fixed places that do not follow rowY.
    uiMod::layout({headMod::createRoleHeadWithBox(board, {}), headMod::createRoleHeadWithBox(board, {2003, 5}),
                   headMod::newMinisterSquareHead(board, {1}), headMod::newMinisterCircleHead(board, {4}),
                   headMod::newPrinceHead(board, 1, 1, 120, 120)},
                  {.align = "center", .x = screenMW(), .y = 190, .padding = 14});
    headMod::createRoleWholeBody_role_half(board, {.scale = 0.6}).at(130, 520);
    headMod::createRoleWholeBody_role_half(board, {.headId = 2001, .scale = 0.6}).at(375, 520);
    headMod::createMinisterWholeBody(board, {.ministerId = 3, .skinId = 119, .scale = 0.6}).at(620, 520);
    headMod::newMinisterHalfWithName(board, {.ministerId = 2, .scale = 0.7}).at(150, 1000);
    headMod::newBeautyCard(board, {5, "杨玉环"}).at(400, 1000);
    headMod::createCrossWholeRunHead(board, {1, "承天大帝", "1003"}).at(635, 1000);
    lookAt("人  物");

    // The first board went with lookAt(), so the conversation gets a new one behind it. The dialog
    // takes no parent and lies over the page.
    newBoard("", "assets/unpack/bg/player_info_bg.jpg");
    // The outer braces hold the list of steps, here a single one made of the speaker, the words
    // and the two answers. Finding the first answer shows that the choice is offered and not just
    // the speech.
    dialogMod::createDialogView_new({.dialog = {{{dialogMod::Speaker::minister, 4, 2},
                                                 "启禀圣上，边关急报，敌军已至城下，请圣上早做定夺！",
                                                 {"御驾亲征", "从长计议"}}}});
    lookAt("御驾亲征");
}

TEST_P(Gallery, Boards) {
    const auto panel = tabPanel::createTabPanelNew(page, {.board = {.sTitle = "棋局奖励",
                                                                    .bgPath = "assets/unpack/bg/lottery_bg.jpg",
                                                                    .isBlackRoundRect = true,
                                                                    .isLongBottom = true,
                                                                    .ruleIndex = 1,
                                                                    .rankListener = [] {}},
                                                          .tabCfg = {"个人奖励", "全服奖励", "排名奖励"}});
    const std::string picture = "assets/unpack/icon/treasure/chess.png";
    // The first three awards serve as a short list beside the full one, so that rows of different
    // length stand next to each other.
    const Awards few(awards.begin(), awards.begin() + 3);
    // The content of a tab is built when the tab is shown, so the function must be registered
    // before showTabContent(1). It captures by reference and reads panel, picture and few at that
    // moment, so all three must still be alive.
    panel->tabPanelGroup->addCreateFunc(1, [&](Group tab) {
        // Each goal's number is put into the pattern of its group: "累计投掷%d次" with the goals 10 and
        // 20 gives two lines, and "达到%s级" with 3 gives 达到3级. The two checks below cover one
        // pattern with %d and one with %s.
        gameUiMod::createAchieveScrollView(tab, {panel->area,
                                                 {{"累计投掷", "累计投掷%d次", picture, {}, 12, {{10, few}, {20, few}}},
                                                  {"棋局等级", "达到%s级", picture, {}, 1, {{3, awards}}},
                                                  {"走到宝箱", "走到%d次", picture, {}, 5, {{5, few, true}}}}});
    });
    panel->tabPanelGroup->showTabContent(1);
    panel->tabPanelGroup->setRoundNum(3, true);
    // expect() leaves the screen as it is, so a second text can be checked on the same exhibit
    // before lookAt() clears it.
    phone.expect("达到3级");
    lookAt("累计投掷10次");

    const auto board = gameUiMod::createNewFestivalBg(
        page, {.style = 1, .titleImage = "title", .bgPath = "assets/unpack/bg/harem_bg.jpg"});
    // A reward row begins with the first and last rank that it covers. 2 and 10 are written as
    // 第2~10名, which is checked below.
    gameUiMod::createRankRewardView(board->content, {board->area, {{1, 1, awards}, {2, 10, few, {{"另赠称号"}}}}});
    // The notices are drawn only when the billboard is expanded, which the tap on its plan text
    // does. The check looks for 攻下了洛阳, the end of the notice, since a part of a text is enough.
    const auto listNotices = [](Group sheet, Size size) {
        uiMod::newText(sheet, {"承天大帝攻下了洛阳"}).at(size.width / 2, 100);
    };
    gameUiMod::createBillboard(board, {.planText = "前方暂无战事", .onExpand = listNotices});
    phone.expect("第2~10名");
    phone.tap("前方暂无战事");
    lookAt("攻下了洛阳");

    // With isNotBottom false the board has a bottom box. The button is a child of that box and
    // takes its height from the middle of bottomArea, so it follows the box on both screen
    // heights.
    const auto wooden = gameUiMod::createNewBoardBgNew(page, {.sTitle = "木  框",
                                                              .bgPath = "assets/unpack/bg/visit_qiqiao_bg.jpg",
                                                              .isBlackRect = true,
                                                              .isShowTopWood = true,
                                                              .isNotBottom = false});
    myWidget::newButton(wooden->bottomBox, {.label = {"一键征收"}}).at(screenMW(), wooden->bottomArea.center().y);
    lookAt("一键征收");
}

TEST_P(Gallery, AStripOfTabsScrollsToTheOneShown) {
    const std::vector<std::string> captions{"世界", "联盟", "跨服", "私聊", "系统", "活动", "战报"};
    // Seven tabs share a strip 700 wide. Showing the seventh has to scroll the strip, and 系统, the
    // fifth, must then be within reach of a finger.
    const auto panel = tabPanel::createTabPanelNew(
        page, {.board = {.sTitle = "频  道", .isBlackRoundRect = true}, .tabCfg = captions, .stripWidth = 700});
    // A second menu inside the panel's content has a scroll view of its own, 600 wide and only
    // horizontal, with cursors at its ends. It is moved to its third tab independently of the
    // strip above.
    const auto withArrows = tabPanel::createTabMenu(
        panel->content,
        {.tabCfg = {"正月", "二月", "三月", "四月", "五月"},
         .x = 90,
         .y = 35,
         .tScrParams = {{.left = 75, .top = 500, .width = 600, .height = 70, .verticalScrollDisabled = true}},
         .scrollViewCursorParams = {{.isHorizontal = true}}});
    withArrows->showTabContent(3);
    panel->tabPanelGroup->setRoundNum(6, true, 8);
    panel->tabPanelGroup->showTabContent(7);
    // The strip needs time to scroll to the seventh tab. The tap that follows goes to where the
    // caption is on the screen at that moment.
    phone.wait(500);
    phone.tap("系统");
    EXPECT_EQ(panel->tabPanelGroup->currentTab(), 5);
    lookAt("跨服");
}

TEST_P(Gallery, PagersAndAStripOfItems) {
    const Group board = newBoard("翻  页");
    std::vector<Object> cards;
    // The cards are made without a parent and handed to the slide view, where their order in the
    // vector gives their page numbers, from 1.
    for (int index = 1; index <= 5; ++index) {
        const Group card = display::newGroup();
        imgMod::newImageRect(card, "assets/unpack/box_bar/catastrophe_bar.png", 300, 380);
        imgMod::newImage(card, "assets/scene/pvp/head_bg.png").at(0, -70);
        uiMod::strokeText(card, {text::cat("第", index, "页"), 30}).at(0, 60);
        myWidget::newButton(card, {.label = {"挑  战"}}).at(0, 135);
        cards.push_back(card);
    }
    // The arrows are declared before the slide view because its callback refers to them, and
    // filled after it because their taps need the view. Until then they are empty handles, so
    // setArrows(3) is called by hand once they exist.
    Image arrows[2];
    const auto setArrows = [&arrows](int page) {
        arrows[0].setVisible(page > 1);
        arrows[1].setVisible(page < 5);
    };
    const auto slide = myWidget::newSlideView(board,
                                              {.x = screenMW(),
                                               .y = 420,
                                               .width = screenW() - 50,
                                               .height = 420,
                                               .pageSpacing = 340,
                                               .places = {{1, 0.6, 1}, {1, 0.8, 0.4}, {180}},
                                               .firstPage = 3,
                                               .onPageShown = setArrows},
                                              cards);
    // Side 0 is the left arrow at x = 35 and goes back; side 1 is the same picture mirrored by a
    // negative scale, at 715, and goes on. The tap captures side by value, since the loop variable
    // is gone when it runs.
    for (const int side : {0, 1}) {
        arrows[side] = imgMod::newImage(board, "assets/unpack/other_new/arrow2.png").at(side ? 715 : 35, 420);
        arrows[side].setXScale(side ? -1 : 1);
        arrows[side].onTap([slide, side] { side ? slide->nextPage() : slide->prevPage(); });
    }
    setArrows(3);

    const std::vector<std::string> names{"扔鸡蛋", "泼冷水", "放老鼠", "唱反调",
                                         "掀桌子", "打哈欠", "敲锣鼓", "撒花瓣"};
    // The list counts its members from 1 and the vector from 0, hence index - 1. names is captured
    // by reference and has to outlive the list, which may ask for members after the call that
    // creates it.
    const auto item = [&names](int index) {
        const Group group = display::newGroup();
        imgMod::newImageRect(group, "assets/unpack/other_new/banquet_icon_bg.png", 150, 150).setAlpha(0.79).at(75, 90);
        uiMod::newText(group, {names[static_cast<std::size_t>(index - 1)], 28, "newColor1"}).at(75, 195);
        myWidget::newButton(group, {.label = {"100"}, .width = 129, .height = 55}).at(75, 260);
        return Object(group);
    };
    ui::drawScrollList({.parent = board,
                        .left = 30,
                        .top = 720,
                        .width = screenW() - 60,
                        .height = 316,
                        .totalMember = static_cast<int>(names.size()),
                        .isHorizontal = true,
                        .addX = 15,
                        .drawViewG = item,
                        .delayRow = 6});
    phone.wait(500);
    phone.expect("第3页");
    phone.tourStop();
    // The cards lie at y = 420 inside the board, whose content is EX_T() lower on the screen. A
    // pull of 250 to the left, less than the page spacing of 340, is enough to turn exactly one
    // page, from 3 to 4.
    phone.drag({500, 420 + EX_T()}, {250, 420 + EX_T()});
    EXPECT_EQ(slide->getCurrentPage(), 4);
    // Page 4 is not the last of five, so the arrow to the right must still be there. The tap at x
    // = 35 then meets the left arrow and leads back to 3.
    EXPECT_TRUE(arrows[1].isVisible());
    phone.tap({35, 420 + EX_T()});
    EXPECT_EQ(slide->getCurrentPage(), 3);
    lookAt("第3页");

    // Full pages, one a year, and below them a swipe area that goes round the years.
    const Group years = newBoard("年  份");
    // Leaves 300 below the pager. The line of text takes its place at +40, and the swipe area, 160
    // high around +150, reaches from +70 to +230.
    const double pagerHeight = screenH() - EX_T() - 300;
    // Declared ahead of the pager so that its callback can refer to it, and given a real text only
    // after the pages are filled. jumpToPage(2) comes later still, and so its callback writes into
    // a text that exists.
    Text shown;
    const auto pager = myWidget::newPageView(
        years, {.y = pagerHeight / 2, .height = pagerHeight, .pageCount = 3, .onPageChanged = [&shown](int page) {
                    shown.setText(text::cat("第", page, "年 / 共3年"));
                }});
    for (int page = 1; page <= 3; ++page) {
        const Group content = pager->getPage(page);
        imgMod::newImageRect(content, "assets/unpack/box_bar/catastrophe_bar.png", 600, pagerHeight - 200);
        uiMod::strokeText(content, {text::cat(2023 + page, "年度帝星"), 34});
    }
    shown = uiMod::newText(years, {"", 26}).at(screenMW(), pagerHeight + 40);
    // Past the last year comes the first again, and before the first the last.
    const auto turn = [pager](int step) { pager->jumpToPage((pager->getCurrentPage() - 1 + step + 3) % 3 + 1); };
    // The area only reports the direction of a swipe. The round trip is made by turn, which each
    // callback holds as a copy.
    const Object swipeArea = myWidget::newLoopSlide(
        years,
        {.y = pagerHeight + 150, .height = 160, .onPrevious = [turn] { turn(-1); }, .onNext = [turn] { turn(1); }});
    uiMod::newText(years, {"左右滑动此处切换年份", 24, "newColor4"}).at(screenMW(), swipeArea.y());
    pager->jumpToPage(2);
    phone.expect("2025年度帝星");
    phone.expect("第2年 / 共3年");
    // A pull to the left means next: the first leads from page 2 to 3, and the second, the same
    // movement, goes past the end to page 1, whose year is 2023 + 1 = 2024.
    phone.drag({600, swipeArea.y() + EX_T()}, {200, swipeArea.y() + EX_T()});
    phone.expect("第3年 / 共3年");
    phone.drag({600, swipeArea.y() + EX_T()}, {200, swipeArea.y() + EX_T()});
    phone.expect("第1年 / 共3年");
    lookAt("2024年度帝星");
}

TEST_P(Gallery, Dialogs) {
    // Each pair holds a text that must be visible and the call that brings it up. Some texts are
    // passed in by the call itself; others, such as those for SCENE_PRINCE and SCENE_THRONE, must
    // be supplied by the kit. The functions capture nothing, which works because awards is a
    // constant of the namespace and not of the test.
    const std::pair<const char*, Fn<void()>> exhibits[] = {
        {"断交",
         [] {
             popupMod::createPromptBox({.label = {"提  示"},
                                        .container = {"圣上是否确定与该友邦断交？"},
                                        .buttonType = Buttons::confirmAndCancel});
         }},
        {"加速?", [] { popupMod::createCostGoldBox({.sContent = "加速?", .needGold = 20}); }},
        {"重新登录",
         [] {
             popupMod::alertView({.lines = {"与服务器的连接已断开", "请圣上重新登录"}});
         }},
        {"点击任意处", [] { popupMod::alertView({.lines = {"点击任意处关闭"}, .isGive = false, .isTouch = true}); }},
        {"获得一名皇子", [] { gameUiMod::createOpenCoditionPopu(Scene::SCENE_PRINCE); }},
        {"功能尚未开启", [] { gameUiMod::createOpenCoditionPopu(Scene::SCENE_THRONE); }},
        {"加载中", [] { effectMod::createLoadingEffect(mainGroup()); }},
        {"政务处理中", [] { effectMod::createGovernanceMonthlyCardLoading(mainGroup()); }},
        {"再接再厉", [] { gameUiMod::createFailedView({.label = {"胜败乃兵家常事，请圣上再接再厉"}}); }},
        {"连胜三场",
         [] {
             gameUiMod::createSettlementBox({.titles = {"大获全胜", "连胜三场"}, .awardT = awards});
         }},
        {"VIP3", [] { gameUiMod::createVipUpgradeNew({.preLv = 2, .curLv = 3}); }},
        {"自行填写", [] { uiMod::newText(gameUiMod::createAwardView()->getView(), {"自行填写"}); }},
        {"挑选3个", [] { gameUiMod::showAwardBoxEffectView({.tAward = awards, .lineNum = 3}); }},
        {"暂无记录", [] { gameUiMod::showGuideBox({}, {.normal = 2, .label = {"暂无记录"}}); }},
        {"言语辱骂", [] { popupMod::createReportBox({.name = "承天大帝"}); }},
        {"参与区服",
         [] {
             popupMod::createJoinAreaBox({.tAreaList = {1, 2, 3, 4, 5}, .isShowAreaRank = true});
         }},
        {"下一页", [] { popupMod::createTutorialView({.key = "unionDrill"}); }},
        {"规则说明", [] { gameUiMod::openRuleBook({}); }},
        {"恭喜获得",
         [] { gameUiMod::createCongratulationView({.label = {"活动期间每日进入可得"}, .tAward = awards}); }},
        {"Lv.5", [] { gameUiMod::createLvUpBox({.preLv = 4, .curLv = 5, .tAward = {awards[0]}}); }},
        {"喜得佳人", [] { gameUiMod::showNewBeautyEffect({.beautyId = 2}); }},
        {"礼包预览", [] { gameUiMod::createGiftPreview("礼包预览", awards); }},
        {"藏宝图", [] { headMod::createItemDetailBox(awards[4]); }},
        {"赠送鲜花",
         [] {
             gameUiMod::handselFlower({.flowerList = {1, 2, 3}});
         }},
        {"西域女王",
         [] {
             gameUiMod::showFlowerEffect(
                 {.myName = "承天大帝", .friendHeadMark = "2004", .friendName = "西域女王", .flowerId = 1});
         }},
        {"活动时间",
         [] { gameUiMod::createCommonActivityInitView({.timeText = "正月初一至十五", .contentText = "普天同庆。"}); }},
        {"前往征收",
         [] {
             // Three effects are on the screen together here, but only the guide box is checked by
             // its text; the prompt and the strength effect just have to run beside it.
             gameUiMod::showGuideBox({}, {.label = {"圣上，国库空虚"}, .content = {{"前往征收"}}, .onRelease = [] {}});
             gameUiMod::showPrompt({.label = {"元宝不足"}, .y = 1100});
             effectMod::strength(effectMod::Trend::up, 900);
         }},
    };
    for (const auto& [text, open] : exhibits) {
        // lookAt() removes the backdrop with the rest of the page, so each exhibit starts with a
        // new one. It is made before open(), so that the box is drawn over it.
        imgMod::newBackdrop(page, "assets/unpack/bg/player_info_bg.jpg");
        open();
        lookAt(text);
    }
}

// Runs every Gallery test twice, once for each height, which GetParam() hands to the phone. Fixed
// positions in the tests must therefore suit the lower screen of 1334 as well, and whatever hangs
// from the lower edge has to be worked out from screenH().
INSTANTIATE_TEST_SUITE_P(ContentHeights, Gallery, testing::Values(1334, 1624));

}
