/*
 * Draws the race's shop as a panel with two tabs: artifacts raised level by level, and cheering
 * tools bought in packages. Prices and effects come from the dragon settings, while the player's
 * levels and stock are read through actions. A press on a row's button checks the purse, sends the
 * action, and the action's callback then brings the purse line and that row up to date. Closing
 * removes the view and calls the function handed in by whoever opened it.
 */
#include "scenes/dragonBoatNew1/views/shopView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/recharge.hpp"
#include "lib/func/shortage.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/dragonBoatNew1/views/gameView.hpp"
#include "store/settings/dragon.hpp"

namespace dragonBoatNew1 {
namespace {

const std::string art = "assets/scene/dragon/dragon_1/";
const std::string goldIcon = "assets/unpack/icon/treasure/gold.png";
const std::string silverIcon = "assets/unpack/icon/treasure/money.png";
// Indexed by level - 1, so the bounds check in levelName must follow the length of this table.
constexpr const char* levelNames[] = {"一级", "二级", "三级", "四级", "五级"};
// Indexed by an artifact's listIndex - 1; the level is appended to form the file name, as in
// "gu3.png".
constexpr const char* artifactPictures[] = {"boat", "gu", "jiang"};
constexpr double rowWidth = 680, rowHeight = 200;
// Space kept free under both lists; the note at bottom + 40 stands in it.
constexpr double bottomMargin = 130;
// The currency code in an artifact's cost that means silver. The code here treats every other
// value as gold.
constexpr int silverCurrency = 1;

struct EffectLabel {
    const char* label;
    const char* unit;
};
// The boat's addition is a speed in metres per second; that of the other artifacts is a
// percentage.
EffectLabel effectOf(int listIndex) {
    return listIndex == boat ? EffectLabel{"速度 : ", "米/s"} : EffectLabel{"加成 : ", "%"};
}

// Levels 1 to 5 have written names, so 3 gives "三级"; outside that range the number itself is used,
// so 6 gives "6级".
std::string levelName(int level) { return level >= 1 && level <= 5 ? levelNames[level - 1] : text::cat(level, "级"); }

// An empty Stock means unlimited and is not the same as zero: it gets its own colour, while a
// count of zero or less gets the one for having none.
const char* stockColor(const Stock& stock) {
    if (!stock) return "newColor7";
    return *stock <= 0 ? "newColor11" : "newColor1";
}

std::string stockText(const Stock& stock) { return stock ? text::cat(*stock) : std::string(unlimitedText); }

/// A picture and a count rise and fade over a row.
void riseOver(Group row, Point place, Object picture, const std::string& words) {
    // Picture and words share one group, so a single tween moves and fades both, and removing the
    // group at the end clears both.
    const Group effect = display::newGroup(row);
    effect.at(place);
    effect.insert(picture);
    // The caller made the picture in the row, so it is set to the group's origin once it has been
    // moved in.
    picture.at(0, 0);
    uiMod::newText(effect, {words, 26, "newColor7"}).at(50, 0);
    tween::to(effect, {.time = 1000, .dy = -80, .alpha = 0, .onComplete = [effect] { effect.remove(); }});
}

}

// The order matters: addPurse reads area and the panel's content, and the create functions must be
// registered before the first tab is shown. Tabs are numbered from 1, in the order of tabCfg.
ShopView::ShopView(Group parent, Delegate<Action> delegate, Fn<void()> refresh)
    : ActivityView(parent, delegate), refreshFunc(std::move(refresh)) {
    panel = tabPanel::createTabPanelNew(
        root, {.board = {.style = 2, .sTitle = "龙舟商店", .isBlackRect = true, .closeListener = [this] { close(); }},
               .tabCfg = {"神  器", "助  威"}});
    area = panel->area;
    addPurse();
    panel->tabPanelGroup->addCreateFunc(1, [this](Group page) { addArtifactTab(page); });
    panel->tabPanelGroup->addCreateFunc(2, [this](Group page) { addToolTab(page); });
    panel->tabPanelGroup->showTabContent(1);
}

// Places the icons and amounts back from the right screen edge, just above the list area. The
// texts start empty and refreshPurse fills them.
void ShopView::addPurse() {
    const double y = area.top() - 40;
    imgMod::newImageRect(panel->content, goldIcon, 36, 36).at(screenW() - 330, y);
    goldText = uiMod::newText(panel->content, {"", 22, "newColor3"}).anchor(0, 0.5).at(screenW() - 305, y);
    imgMod::newImageRect(panel->content, silverIcon, 36, 36).at(screenW() - 170, y);
    silverText = uiMod::newText(panel->content, {"", 22, "newColor3"}).anchor(0, 0.5).at(screenW() - 145, y);
    refreshPurse();
}

// Must run after anything that changes gold or silver, since the texts hold no link to the
// amounts. Silver is read as a big number and shortened for display; gold is written in full.
void ShopView::refreshPurse() {
    goldText.setText(text::cat(roleRtUtils::getGoldNum()));
    silverText.setText(numlib::formatYiWanNZ(roleRtUtils::getSilverNum(roleRtUtils::isBigNum)));
}

// ---- Artifacts

void ShopView::addArtifactTab(Group page) {
    const double bottom = screenH() - EX_B() - bottomMargin;
    // The number of rows comes from the player's artifact records, but their contents come from
    // the settings by position. A row past the end of the settings list is left empty by
    // drawArtifactRow.
    const std::size_t count = callAction(&Action::getArtifactInfo).size();
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = area.top() + 10,
                        .width = rowWidth,
                        .height = bottom - area.top() - 10,
                        .totalMember = static_cast<int>(count),
                        .addY = 5,
                        .drawViewG = [this, page](int index) -> Object {
                            const Group row = display::newGroup(page);
                            // The list counts rows from 1 and the settings from 0, so row 1 shows
                            // artifact[0].
                            drawArtifactRow(row, static_cast<std::size_t>(index - 1));
                            return row;
                        },
                        .bottomPadding = 0,
                        .isMsg = true});
    uiMod::newText(page, {"*神器等级将永久保存。", 22, "newColor11"}).at(screenMW(), bottom + 40);
}

// Clears and rebuilds the whole row, so it serves both the first drawing and the redraw after an
// upgrade. Anything else placed in the row is lost when it runs.
void ShopView::drawArtifactRow(Group row, std::size_t index) {
    row.removeChildren();
    const auto& list = gSetting::dragon().artifact;
    if (index >= list.size()) return;
    const gSetting::DragonArtifact& entry = list[index];
    const auto levels = callAction(&Action::getArtifactInfo);
    // An artifact with no record counts as level 1.
    const int level = levels.contains(entry.listIndex) ? levels.at(entry.listIndex) : 1;
    // The length of the cost table is taken as the highest level. With five entries, level 4 still
    // offers the price under 5, and level 5 shows the stamp instead of a button.
    const int highest = entry.cost.length();
    const EffectLabel effect = effectOf(entry.listIndex);
    ui::newSprite9Image({.group = row,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = rowWidth,
                         .height = rowHeight,
                         .anchorX = 0,
                         .anchorY = 0});
    // listIndex 1, 2 and 3 give "boat", "gu" and "jiang"; any other index falls back to the boat's
    // picture, which keeps the lookup inside the table.
    const char* picture = entry.listIndex >= 1 && entry.listIndex <= 3 ? artifactPictures[entry.listIndex - 1] : "boat";
    imgMod::newImage(row, text::cat(art, picture, level, ".png")).at(100, rowHeight / 2).setName("artifact");
    uiMod::newText(row, {text::cat(levelName(level), "·", entry.title.get(level)), 28, "newColor3"})
        .anchor(0, 0.5)
        .at(200, 40);
    const std::string now = text::cat("神器", effect.label, entry.addition.get(level), effect.unit);
    // At the highest level the row ends here, because the price and effect below are looked up at
    // level + 1.
    if (level >= highest) {
        uiMod::newText(row, {now, 22, "newColor1"}).anchor(0, 0.5).at(200, 100);
        imgMod::newImage(row, "assets/unpack/stamp/max_level.png").at(rowWidth - 100, rowHeight / 2);
        return;
    }
    // Costs are stored under the level they lead to: going from 2 to 3 costs the entry for 3.
    const auto [currency, amount] = entry.cost.get(level + 1);
    const Rich price = {{.content = "价格 : "},
                        {.imgPath = currency == silverCurrency ? silverIcon : goldIcon, .width = 30, .height = 30},
                        {.content = text::cat(amount), .color = "newColor7"}};
    uiMod::richText(row, price, {.size = 22}).anchor(0, 0.5).at(200, 80);
    uiMod::newText(row, {now, 22, "newColor1"}).anchor(0, 0.5).at(200, 120);
    uiMod::newText(row, {text::cat("升级", effect.label, entry.addition.get(level + 1), effect.unit), 22, "newColor7"})
        .anchor(0, 0.5)
        .at(200, 155);
    myWidget::newButton(
        row,
        {.normal = 17, .label = {"升  级"}, .width = 150, .onRelease = [this, row, index] { upgrade(row, index); }})
        .at(rowWidth - 100, rowHeight / 2);
}

// Asks for confirmation, then pays and upgrades. The level is read again here rather than passed
// from the row. It relies on drawArtifactRow giving no button at the highest level, since level +
// 1 is not checked against the cost table.
void ShopView::upgrade(Group row, std::size_t index) {
    const gSetting::DragonArtifact& entry = gSetting::dragon().artifact[index];
    const auto levels = callAction(&Action::getArtifactInfo);
    const int level = levels.contains(entry.listIndex) ? levels.at(entry.listIndex) : 1;
    const auto [currency, amount] = entry.cost.get(level + 1);
    const bool isSilver = currency == silverCurrency;
    const Rich question = {{.content = "是否确认使用"},
                           {.xPadding = 10},
                           {.imgPath = isSilver ? silverIcon : goldIcon, .width = 36, .height = 36},
                           {.xPadding = 10},
                           {.content = text::cat(amount), .color = "newColor7"},
                           {.yPadding = 10},
                           {.content = "升级该神器？"}};
    // Copied so that the callbacks below carry plain values and no reference to the settings
    // entry.
    const int listIndex = entry.listIndex;
    popupMod::createPromptBox(
        {.parent = root,
         .label = {"提 示"},
         .container = {.rich = question},
         .buttonType = popupMod::Buttons::confirmAndCancel,
         .okListener = guard([this, row, index, isSilver, amount, listIndex] {
             // The purse is checked when the player confirms, not when the prompt opens, so the
             // amount compared is the current one. Too little silver leads to the shortage dialog,
             // whose listener refreshes the purse but does not resume the upgrade; too little gold
             // leads to recharging.
             if (isSilver && roleRtUtils::getSilverNum() < amount) {
                 return func::goDillgence({.label = "银两不足，无法升级",
                                           .isUseItem = true,
                                           .useType = 1,
                                           .refreshListener = guard([this](const BigInt&) { refreshPurse(); })});
             }
             if (!isSilver && roleRtUtils::getGoldNum() < amount) return func::goRecharge();
             callAction(&Action::updateArtifact, listIndex, guard([this, row, index] {
                 musicMod::playMusic("common", "upgrade2");
                 callAction(&Action::goldSpent);
                 refreshPurse();
                 // The redraw comes before the cover and the sprite are made, because it removes
                 // all children of the row and would take them with it.
                 drawArtifactRow(row, index);
                 // An almost invisible sheet over the row that swallows touches, so the freshly
                 // drawn upgrade button cannot be pressed while the animation runs.
                 const Shape cover = display::newRect(row, rowWidth, rowHeight);
                 cover.anchor(0, 0).setFillColor(Color::white(0.01)).swallowTouches();
                 // One run: the sprite goes when it ends, and with it the cover over the row.
                 Sprite levelUp = spriteMod::createSprite(
                     row, {.sprName = "update_lv", .autoRemove = true, .onComplete = [cover] { cover.remove(); }});
                 // Same place as the artifact's picture, so the animation plays over it.
                 levelUp.at(100, rowHeight / 2).setScale(0.8).play();
             }));
         })});
}

// ---- Cheering tools

void ShopView::addToolTab(Group page) {
    const double bottom = screenH() - EX_B() - bottomMargin;
    // A local list, so the row callback captures it by copy; a reference would dangle once this
    // method has returned.
    const std::vector<gSetting::DragonTool> tools = sortedTools();
    ui::drawScrollList(
        {.parent = page,
         .x = screenMW(),
         .top = area.top() + 10,
         .width = rowWidth,
         .height = bottom - area.top() - 10,
         .totalMember = static_cast<int>(tools.size()),
         .addY = 5,
         .drawViewG = [this, page,
                       tools](int index) { return drawToolRow(page, tools[static_cast<std::size_t>(index - 1)]); },
         .bottomPadding = 0,
         .isMsg = true});
    uiMod::newText(page, {"*助威道具可以在短期内大幅提高龙舟速度。", 22, "newColor11"}).at(screenMW(), bottom + 40);
}

// Builds one tool's row. The stock line and the picture are handed on to buy, which updates the
// row in place instead of redrawing it.
Object ShopView::drawToolRow(Group page, const gSetting::DragonTool& tool) {
    const Group row = display::newGroup(page);
    ui::newSprite9Image({.group = row,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = rowWidth,
                         .height = rowHeight,
                         .anchorX = 0,
                         .anchorY = 0});
    const auto stocks = callAction(&Action::getToolsInfo);
    // A tool with no record counts as zero in stock. An empty Stock would be shown as unlimited.
    const Stock stock = stocks.contains(tool.listIndex) ? stocks.at(tool.listIndex) : Stock{0};
    const Image picture = imgMod::newImage(row, text::cat(art, "tool", tool.listIndex, ".png")).at(100, rowHeight / 2);
    uiMod::createFadeBox(row, {.normal = 3, .width = 120, .height = 32}).at(100, rowHeight / 2 + 45);
    const Text stockLine = uiMod::newText(row, {stockText(stock), 22, stockColor(stock)}).at(100, rowHeight / 2 + 45);
    // A tool that comes in no package, as the free one given without end, is named alone: "x0" beside "无限" reads
    // as none.
    const std::string name = tool.package > 0 ? text::cat(tool.title, "x", tool.package) : tool.title;
    uiMod::newText(row, {name, 28, "newColor3"}).anchor(0, 0.5).at(200, 35);
    // The free tool gets a line saying the system provides it, in place of a price and a buy
    // button.
    if (tool.listIndex == freeTool) {
        uiMod::newText(row, {"由系统提供", 22, "newColor7"}).anchor(0, 0.5).at(200, 80);
    } else {
        const Rich price = {{.content = "价格 : "},
                            {.imgPath = goldIcon, .width = 30, .height = 30},
                            {.content = text::cat(tool.cost), .color = "newColor7"}};
        uiMod::richText(row, price, {.size = 22}).anchor(0, 0.5).at(200, 80);
        // The tool is captured by copy, as the button outlives this call and its reference
        // parameter.
        myWidget::newButton(
            row, {.normal = 17,
                  .label = {"购  买"},
                  .width = 150,
                  .onRelease = [this, tool, row, stockLine, picture] { buy(tool, row, stockLine, picture); }})
            .at(rowWidth - 100, rowHeight / 2);
    }
    uiMod::newText(row, {text::cat("速度加成 : ", tool.addition, "倍"), 22, "newColor1"}).anchor(0, 0.5).at(200, 120);
    uiMod::newText(row, {text::cat("持续时间 : ", tool.time1, "秒"), 22, "newColor1"}).anchor(0, 0.5).at(200, 155);
    return row;
}

// Tools are paid for in gold and bought without a prompt, one package per press. With too little
// gold the player is sent to recharge and no purchase is made.
void ShopView::buy(const gSetting::DragonTool& tool, Group row, Text stockLine, Image picture) {
    if (roleRtUtils::getGoldNum() < tool.cost) return func::goRecharge();
    callAction(&Action::buyTools, tool.listIndex, guard([this, tool, row, stockLine, picture] {
        callAction(&Action::goldSpent);
        // The new count is read back from the records, not worked out by adding the package to the
        // old one.
        const auto stocks = callAction(&Action::getToolsInfo);
        const Stock stock = stocks.contains(tool.listIndex) ? stocks.at(tool.listIndex) : Stock{0};
        stockLine.setText(stockText(stock));
        // The colour has to follow the count: a first purchase takes the line from none to some.
        uiMod::setFontColor(stockLine, stockColor(stock));
        refreshPurse();
        musicMod::playMusic("common", "award");
        const Image flying = imgMod::newImageRect(row, text::cat(art, "tool", tool.listIndex, ".png"), 50, 50);
        // Rises from the tool's picture with the size of the package, so a package of 5 shows
        // "+5".
        riseOver(row, picture.position(), flying, text::cat("+", tool.package));
    }));
}

// The view is taken off the screen first, then the opener's function runs and can redraw what lies
// beneath.
void ShopView::close() {
    root.remove();
    func::tryCall(refreshFunc);
}

}
