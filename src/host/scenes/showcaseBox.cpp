/*
 * Opens a box of samples, where each button shows one detail view, award effect or notice with
 * made-up data. `details`, `celebrations` and `notices` each give a list of labels with the
 * function to run, and `addButtons` turns such a list into a grid. `open` stacks these grids,
 * their headings and a row of icons at fixed heights, so a longer list does not push down what
 * follows it.
 */
#include "host/scenes/showcaseBox.hpp"

#include "host/kit/gameUi/notes.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/flyEffects.hpp"
#include "lib/func/goldBox.hpp"
#include "lib/func/itemDetails.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/lists.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "lib/func/sceneGroup.hpp"
#include "lib/func/shortage.hpp"
#include "lib/ui/awards.hpp"
#include "lib/ui/box.hpp"
#include "lib/ui/texts.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace showcaseBox {
namespace {

constexpr Size boxSize{690, 1040};
constexpr double iconWidth = 88;
// Six exhibits fill two rows. A seventh in `details` would begin a third row at -200 + 2 * 78 =
// -44, right on the next heading at -40.
constexpr int buttonsInRow = 3;
constexpr Size buttonCell{205, 78};

/// Effects without a dark layer of their own start in the free room at the foot of the box.
constexpr double stageY = 480;

constexpr int ministerId = 7, beautyId = 5;
// Has to stand before `goods`, which copies it: constants of one file are set up in the order they
// are written.
const AwardTuple gold{AwardKind::resource, Resource::gold, 0, 50};
const Awards goods{gold, {AwardKind::item, 1, 0, 2}, {AwardKind::item, 2, 0, 5}};
const Awards honours{{AwardKind::title, 1, 1, 1}, {AwardKind::iconTreasure, 1, 0, 1}};
// The order matters to `addIcons`, which takes entries 0 and 2 to show one beauty award and one
// minister award.
const Awards personalGains{{AwardKind::beauty, beautyId, BeautyAward::intimacy, 10},
                           {AwardKind::beauty, beautyId, BeautyAward::charm, 4},
                           {AwardKind::minister, ministerId, MinisterAward::firstTalent, 3},
                           {AwardKind::minister, ministerId, MinisterAward::exploit, 90},
                           {AwardKind::minister, ministerId, MinisterAward::debris, 20}};
constexpr auto sampleNote = "样式预览，并未发放";
constexpr auto sampleTitle = "assets/scene/main_city/main_city_1/sample_title.png";
const std::vector<func::Gain> gains{{"商业", 1200}, {"农业", 800}, {"军事", 350}};

// Gathers the lists in the order given into a new one, so the shared samples stay as they are.
Awards joined(std::initializer_list<Awards> lists) {
    Awards all;
    for (const Awards& list : lists) func::inserToTable(all, list);
    return all;
}

void showScroll() {
    constexpr const char* beam = "assets/unpack/scroll/top.png";
    // The box is 300 high and its lower edge is set 150 below the middle of the screen, which
    // centres it there; the lines of text, at -70, 10 and 56, are placed by hand to fit inside.
    const Group box = ui::drawBox(mainPopupGroup(), {.topImg = beam,
                                                     .centerImg = "assets/unpack/scroll/center.png",
                                                     .downImg = beam,
                                                     .boxDownY = screenMH() + 150,
                                                     .boxHeight = 300});
    ui::newText(box, {.text = "奉天承运，皇帝诏曰：", .size = 36, .color = "newColor2"})
        .at(screenMW(), screenMH() - 70);
    ui::newText(box, {.text = "边关大捷，四海升平。", .size = 26, .color = "newColor2"})
        .at(screenMW(), screenMH() + 10);
    ui::newText(box, {.text = "特赦天下，减赋一年。钦此。", .size = 26, .color = "newColor2"})
        .at(screenMW(), screenMH() + 56);
}

void floatAwards() {
    // The callback has to remove the group that `oldFloatAward` is only about to return. The
    // shared holder lets it be made first and filled by the assignment, and keeps the group within
    // reach once this function has returned.
    const auto shown = std::make_shared<Group>();
    constexpr Millis lastRise = 500;
    *shown = ui::oldFloatAward(goods, [shown] { func::delayToRemove(*shown, lastRise); });
    mainPopupGroup().insert(shown->at(screenMW() - 60, screenMH() + stageY));
}

void flyGains() {
    func::flyEffect(func::getCurrentSceneGroup(), gains, {.posX = screenMW(), .posY = screenMH() + stageY});
}

// A button's label, and what a press on it runs.
struct Exhibit {
    const char* name;
    Fn<void()> show;
};

// The first two open the same view and differ only in the kind of debris they pass.
std::vector<Exhibit> details() {
    return {{"大臣碎片", [] { func::createMinisterDebrisDetailView(ministerId, MinisterAward::debris); }},
            {"宝物碎片", [] { func::createMinisterDebrisDetailView(ministerId, MinisterAward::treasureDebris); }},
            {"大臣皮肤",
             [] {
                 func::ministerSkinInfoView({AwardKind::minister, ministerId, MinisterAward::skin, 1});
             }},
            {"头像边框", [] { func::headWearDetailView(3, [] { return "掉落概率：5%"; }); }},
            {"古宝碎片", [] { func::headReikiTreasureDetailView(2); }},
            {"侠客兵器", [] {
                 func::swordsmanItemsDetailView({AwardKind::swordsmanWeapon, 1, 2, 1});
             }}};
}

/// How the awards of other screens are shown. Nothing is given here, and the boxes say so.
std::vector<Exhibit> celebrations() {
    // The first two use the same effect with lists of different length: 3 goods and 2 honours make
    // 5 awards, and the 5 personal gains bring the second to 10.
    return {{"一匣样式",
             [] {
                 ui::awardEffect1({.tAward = joined({goods, honours}), .title = sampleTitle, .text = sampleNote});
             }},
            {"长卷样式",
             [] {
                 ui::awardEffect1(
                     {.tAward = joined({goods, honours, personalGains}), .title = sampleTitle, .text = sampleNote});
             }},
            {"升腾样式", floatAwards},
            {"唱名样式", [] { func::showEffect(mainPopupGroup(), {.awardTable = goods}); }},
            {"属性唱名", [] { func::showListAward(display::newGroup(mainPopupGroup()), gains, {.isHide = true}); }},
            {"属性飞升", flyGains}};
}

/// Below these the player is short of what the cheapest goods cost, and the shortage notices say so; above them the
/// notices would tell him an untruth.
constexpr Count shortOfGold = 100, shortOfSilver = 10'000;

// The purse is read at the press, not when the box opens, so gold gained or spent meanwhile
// counts. The limit itself is enough: 100 gives the prompt, 99 leads to the recharge.
void warnOfGold() {
    if (roleRtUtils::getGoldNum() >= shortOfGold) return void(func::prompt("圣上元宝尚足，无需充值"));
    func::goRecharge();
}

// Works as `warnOfGold` does, with silver: from 10,000 up it only prompts.
void warnOfSilver() {
    if (roleRtUtils::getSilverNum() >= shortOfSilver) return void(func::prompt("圣上银两尚足，无需征收"));
    func::goDillgence({.isUseItem = true});
}

std::vector<Exhibit> notices() {
    return {{"元宝告急", warnOfGold},
            {"银两告急", warnOfSilver},
            {"圣旨", showScroll},
            {"捷报", [] { func::showMessage("边关大捷，四海升平", true); }},
            {"口谕", [] { func::prompt("众卿平身"); }}};
}

void addIcons(Group content, double y) {
    const Group row = display::newGroup(content);
    // One sample of each look, picked by place: `back()` takes the last entry, here the second
    // item and the icon treasure. Reordering the lists above changes what is shown.
    for (const AwardTuple& award : {gold, goods.back(), honours.back(), personalGains[0], personalGains[2]}) {
        ui::newAwardItem(row, {.params = award, .width = iconWidth});
    }
    // Described by its own picture, name and texts, without an `AwardTuple`.
    func::newFakeAwardItem(row, {.path = "assets/unpack/icon/treasure/chess.png",
                                 .count = 77,
                                 .width = iconWidth,
                                 .itemName = "骰子",
                                 .detail = "掷出几点，便走几步",
                                 .output = "活动产出"});
    // As many to a line as there are icons keeps them all in one row. Six at a pitch of 88 + 16 =
    // 104 span 5 * 104 + 88 = 608, within the box's 690; a seventh would need 712.
    uiMod::gridLayout(row.children(),
                      {.numOfLine = row.numChildren(), .y = y, .xPadding = iconWidth + 16, .align = Align::center});
}

void addHeading(Group content, const char* title, double y) {
    gameUiMod::createTitleWithLine(content, {.label = {title}}).at(0, y);
}

void addButtons(Group content, const std::vector<Exhibit>& exhibits, double y) {
    std::vector<Object> buttons;
    // The list is a temporary of the call in `open` and is gone before a button can be pressed, so
    // each button needs its own copy of `show`.
    for (const auto& [name, show] : exhibits) {
        buttons.push_back(myWidget::newButton(content, {.label = {name}, .onRelease = show}));
    }
    uiMod::gridLayout(buttons, {.numOfLine = buttonsInRow,
                                .y = y,
                                .xPadding = buttonCell.width,
                                .yPadding = buttonCell.height,
                                .align = Align::center});
}

}

void open() {
    // The box belongs to the current scene's group, while the scroll and several award effects go
    // to `mainPopupGroup()`, which stands above it.
    const Group content = popupMod::createPromptBox({.parent = func::getCurrentSceneGroup(),
                                                     .label = {std::string(title)},
                                                     .width = boxSize.width,
                                                     .height = boxSize.height})
                              ->content;
    // Heights from here on count from the middle of the box, which reaches from -520 to 520.
    func::goldBox(content, func::GoldBox::Style::box).at(0, -465);
    addHeading(content, "珍玩", -380);
    addIcons(content, -300);
    addButtons(content, details(), -200);
    addHeading(content, "赏赐样式", -40);
    addButtons(content, celebrations(), 30);
    addHeading(content, "告示", 200);
    addButtons(content, notices(), 270);
}

}
