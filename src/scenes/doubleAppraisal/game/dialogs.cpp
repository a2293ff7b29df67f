// The board's five dialogs: how to pay, what boxes may hold, the VIP card, the tip settings and a passed chapter.
#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/doubleAppraisal/game/view.hpp"
#include "scenes/doubleAppraisal/main/records.hpp"

namespace doubleAppraisal::game {
namespace {

// A std::string and not a character array, so that file names can be joined to it with a plus.
const std::string art = "assets/scene/double_appraisal/";
constexpr char goldIcon[] = "assets/unpack/icon/prop_small/gold.png";

// The strip and the text sit at the centre of the bar's own group, so y is the middle of the bar.
Group titleBar(Group parent, const std::string& text, double y) {
    const Group bar = display::newGroup(parent).at(0, y);
    uiMod::createFadeBox(bar, {.normal = 2, .width = 460, .height = 40});
    uiMod::newText(bar, {text, 24, "newColor7"});
    return bar;
}

}

// Offers gold and the key item as ways to open the box at this position. Both end in
// Action::reveal and differ only in the use type they pass.
void BoardView::createBuyAppraisalView(int posX, int posY) {
    auto box = popupMod::createPromptBox({.parent = root, .style = 4, .label = {"提 示"}, .height = 560});
    // The button handlers keep this handle by value, since they run after the method has returned
    // and must remove the whole box, not just its content.
    const Group content = box->content, whole = box;
    const Rich gold = {{.imgPath = goldIcon}, {.content = " " + text::cat(roleRtUtils::getGoldNum())}};
    uiMod::richText(content, gold, {.size = 24}).anchor(0.5, 0.5).at(0, -170);

    // Lays out what both ways share: the icon at the left, the name 20 above the row's middle and
    // the hint 18 below it. The buttons differ and are added by the caller.
    const auto addRow = [content](double y, Group icon, const std::string& name) {
        icon.at(-200, y);
        uiMod::newText(content, {name, 26, "newColor3"}).setAnchorX(0).at(-130, y - 20);
        uiMod::newText(content, {"使用可鉴定当前宝箱", 22, "newColor1"}).setAnchorX(0).at(-130, y + 18);
    };
    Group goldKey = display::newGroup(content);
    imgMod::newImage(goldKey, art + "gold_key.jpg");
    addRow(-60, goldKey, "元宝钥匙");
    myWidget::newButton(content, {.label = {text::cat(model.goldNum)},
                                  .iconPath = goldIcon,
                                  .width = 150,
                                  .height = 60,
                                  .onRelease =
                                      [this, posX, posY, whole] {
                                          // The box goes before the reveal is asked for, so that
                                          // it does not stay open beside whatever the reveal
                                          // shows.
                                          whole.remove();
                                          callAction(&Action::reveal, posX, posY, std::optional<int>(byGold));
                                      }})
        .at(190, -60);

    const Count held = goodsAwardMod::GetGoodsNum({2, keyItem, 0, 1});
    // The icon bears the count held.
    Group keyIcon = display::newGroup(content);
    headMod::newAwardItem(keyIcon, {.award = {2, keyItem, 0, static_cast<double>(held)}, .width = 90});
    addRow(110, keyIcon, "慧眼金钥");
    // The key row depends on how many keys one reveal costs. With a cost of 2, holding 2 gives the
    // use button, while holding 1 gives the way to the shop.
    if (held >= model.keyNum) {
        myWidget::newButton(content, {.label = {"使 用"},
                                      .width = 150,
                                      .height = 60,
                                      .onRelease =
                                          [this, posX, posY, whole] {
                                              whole.remove();
                                              callAction(&Action::reveal, posX, posY, std::optional<int>(byKeyItem));
                                          }})
            .at(190, 110);
    } else {
        uiMod::newText(content, {"活动商店购买", 20, "newColor11"}).at(190, 66);
        // Unlike the two paying buttons, this one does not remove the box itself.
        myWidget::newButton(
            content,
            {.normal = 18, .label = {"前 往"}, .width = 150, .height = 60, .onRelease = action(&Action::enterKeysShop)})
            .at(190, 110);
    }
}

void BoardView::createAppraisalPreviewView(const Preview& preview) {
    const double rows = uiMod::gridRows(std::ssize(preview.suitList));
    // The fixed part takes 420 and each row of gems 150, so two rows make a box 720 high.
    const double height = 420 + rows * 150;
    auto box = popupMod::createPromptBox({.parent = root, .style = 5, .label = {"鉴宝结果预览"}, .height = height});
    // The gems are the server's: when more come than the box holds on the screen, they scroll in it.
    const Group content = display::newGroup({});
    // Runs down the content as the parts are placed: the card's section takes 170, and the gems
    // are laid out from there.
    double y = 0;
    titleBar(content, "贵宾卡 (每天" + openingClock(preview.vipCardDailyEndOn) + "前几率获得)", y);
    imgMod::newImage(content, "assets/unpack/box_draw/common_box_xi1.png").setSize({120, 90}).at(0, y + 80);
    imgMod::newImage(content, art + "vipcard.png").at(0, y + 80);
    y += 170;
    titleBar(content, "宝石原石（几率鉴定到）", y);
    uiMod::newText(content, {"鉴宝值:", 22, "newColor1"}).setAnchorX(0).at(-230, y + 40);
    for (std::size_t at = 0; at < preview.suitList.size(); ++at) {
        const ItemData& gem = preview.suitList[at];
        // Four cells to a row, with the division done on whole numbers before the conversion. Gem
        // 5, counted from 0, is in column 1 of row 1: x is -165 + 110 = -55, and cellY is 170 +
        // 110 + 150 = 430.
        const double x = -165 + 110.0 * static_cast<double>(at % 4),
                     cellY = y + 110 + 150.0 * static_cast<double>(at / 4);
        imgMod::newImage(content, art + "type_box_bg.png").setSize({96, 96}).at(x, cellY);
        imgMod::newImage(content, art + "appraisal_type_new/" + text::cat(gem.type) + ".png").at(x, cellY);
        uiMod::newText(content, {text::cat(gem.value), 22, "newColor7"}).at(x, cellY + 64);
    }
    // The content is drawn without a parent and handed over once it is complete.
    box->addContainer(content);
}

void BoardView::createCheckBoxView() {
    // Shared by the tick box and the confirm listener, which both run after this method has
    // returned. The tick changes only this value; the setting is sent on confirming, so cancelling
    // leaves it as it was.
    auto ticked = std::make_shared<bool>(model.getSecondTipState());
    auto box =
        popupMod::createPromptBox({.parent = root,
                                   .style = 4,
                                   .label = {"提醒设置"},
                                   .height = 360,
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = [this, ticked] { callAction(&Action::setSecondTipState, *ticked); }});
    uiMod::newText(box->content, {"关闭元宝消费提醒", 26, "newColor1"}).setAnchorX(1).at(40, -50);
    gameUiMod::createCheckBox(box->content,
                              {.isSelected = *ticked, .onCheck = [ticked](bool isSelected) { *ticked = isSelected; }})
        .at(90, -50);
    uiMod::newText(box->content, {"* 消费元宝时，关闭二次提醒弹窗", 22, "newColor3"}).at(0, 20);
}

void BoardView::createPassRewardView(const ChapterRewards& chapterRewards, Fn<void()> listener) {
    // Without gView nothing is shown, and the listener is not called either.
    if (!gView) return;
    const Json& suits = chapterRewards.suitList;
    const double itemRows = uiMod::gridRows(std::ssize(chapterRewards.rewards));
    // Two rows of items and three suits give 330 + 2 * 110 + 3 * 120 = 910. The steps of y below
    // use the same 110 and 120, so a change to one needs the other.
    const double height = 330 + itemRows * 110 + static_cast<double>(suits.size()) * 120;
    // The heading is the first title; the kit's touch layer adds "点击屏幕继续游戏" at the bottom.
    auto view =
        gameUiMod::createAwardView({.parent = gView, .title = "道具奖励", .height = height, .maskListener = listener});
    const Group content = view->getView();
    // The first row of icons stands clear of the title banner.
    double y = -height / 2 + 110;
    for (std::size_t at = 0; at < chapterRewards.rewards.size(); ++at) {
        headMod::newAwardItem(content, {.award = chapterRewards.rewards[at], .width = 90})
            .at(-150 + 100.0 * static_cast<double>(at % 4), y + 110.0 * static_cast<double>(at / 4));
    }
    // Moves past all the item rows at once, as the loop above left y alone.
    y += itemRows * 110;
    uiMod::newText(content, {"积分奖励", 28, "newColor3"}).at(0, y);
    uiMod::newText(content, {"个人积分：" + text::cat(chapterRewards.score), 24, "newColor7"}).at(0, y + 44);
    uiMod::newText(content, {"*包括基础积分和宝石积分", 20, "newColor2"}).at(0, y + 78);
    y += 150;
    for (const Json& suit : suits) {
        const Group row = display::newGroup(content).at(0, y);
        const Count collectNum = suit["collectNum"].count();
        // A suit that was not completed keeps its row but hides this label.
        uiMod::newText(row, {"集齐" + text::cat(collectNum) + "套", 22, "newColor7"})
            .at(-260, 0)
            .setVisible(collectNum > 0);
        display::newRect(row, 520, 100).setFillColor(Color::black(0.3)).at(60, 0);
        // x starts anew for each suit and moves 120 per gem.
        for (double x = -140; const Json& entry : suit["suitDetail"]) {
            Group icon = goodsAwardMod::loadImg(row, readAward(entry["reward"]), {.width = 80}).at(x, 0);
            const Count addNum = entry["addNum"].count();
            // A gem that was added gets a badge with its number at the icon's upper right. One
            // with nothing added has no badge and is faded.
            if (addNum > 0) {
                display::newCircle(row, 16).setFillColor(Color::rgb(0xc0392b)).at(x + 34, -34);
                uiMod::newText(row, {"+" + text::cat(addNum), 16, "white"}).at(x + 34, -34);
            } else {
                icon.setAlpha(0.4);
            }
            x += 120;
        }
        y += 120;
    }
}

}
